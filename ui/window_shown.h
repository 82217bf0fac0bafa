// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window shows of the drill: each box's text and whether it is shown, and the mode
// buttons that are on. The window compares it before and after an operation, to know whether a
// screen reader has anything new to hear; the window tests and the monkey compare it with what
// they expect, and write it down. Qt Core alone, and nothing to link.

#include <QString>
#include <QStringList>
#include <array>

#include "drill/drill_view.h"

namespace ui {

// `text`, or where it is longer than `longest` characters its first `longest` and its length.
inline QString CutShort(const QString& text, qsizetype longest) {
    if (longest < 0 || text.size() <= longest)
        return text;
    using namespace Qt::StringLiterals;
    return text.left(longest) + u"…("_s + QString::number(text.size()) + u" chars)"_s;
}

struct WindowShown {
    std::array<QString, drill::kBoxes.size()> texts;  // Text1 to Text4
    std::array<bool, drill::kBoxes.size()> visible{};
    QStringList on;  // the mode buttons that are on, by name

    friend bool operator==(const WindowShown&, const WindowShown&) = default;

    // One line, e.g. "Text1=8 Text2=1 Text3=(9) Text4=2 on=Option1": a hidden box's text in
    // parentheses, each text cut short to `longest` characters where one is given.
    QString Describe(qsizetype longest = -1) const {
        using namespace Qt::StringLiterals;
        QStringList parts;
        for (std::size_t n = 0; n < texts.size(); ++n) {
            const QString text = CutShort(texts[n], longest);
            parts << u"Text"_s + QString::number(n + 1) + u'=' +
                         (visible[n] ? text : u'(' + text + u')');
        }
        parts << u"on="_s + (on.isEmpty() ? u"none"_s : on.join(u','));
        return parts.join(u' ');
    }
};

}  // namespace ui
