// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_shown.h"

namespace ui {

using namespace Qt::StringLiterals;

QString CutShort(const QString& text, qsizetype longest) {
    // A negative limit, the default in Describe, turns cutting off.
    if (longest < 0 || text.size() <= longest)
        return text;
    // The count is the full length: "12345" cut to 3 gives "123…(5 chars)", longer than the text
    // itself.
    return text.left(longest) + u"…("_s + QString::number(text.size()) + u" chars)"_s;
}

QString WindowShown::Describe(qsizetype longest) const {
    QStringList parts;
    for (const drill::Box box : drill::kBoxes) {
        // The box's value indexes both arrays, so it must stay below kBoxes.size().
        const auto n = static_cast<std::size_t>(box);
        const QString text = CutShort(texts[n], longest);
        parts << QString::fromStdString(drill::NameOf(box)) + u'=' +
                     (visible[n] ? text : u'(' + text + u')');
    }
    // With no button on, this reads "on=none" rather than ending bare.
    parts << u"on="_s + (on.isEmpty() ? u"none"_s : on.join(u','));
    return parts.join(u' ');
}

}  // namespace ui
