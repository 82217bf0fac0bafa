// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <iterator>

namespace ui {

using namespace Qt::StringLiterals;

namespace {

constexpr double kDefaultPoints = 9;

QFont JapaneseSans(double points) {
    QFont font;
    font.setFamilies(JapaneseSansFamilies());
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

// `families` as the one face that a font of them is drawn from, where that is one of them: Qt's
// font merging then looks up a substitute face only for a character that face lacks, as it comes. A
// font of several families looks up substitutes for all but the first at once, for each script its
// text uses, and where two fonts differ only in their lists of families each opens a face of its
// own. Resolved as the window's default font, without merging, resolves them (the window's own font
// when `families` are JapaneseSansFamilies()).
QStringList OneFace(const QStringList& families) {
    QFont probe = JapaneseSans(kDefaultPoints);
    probe.setFamilies(families);
    probe.setStyleStrategy(QFont::NoFontMerging);
    const QString face = QFontInfo(probe).family();
    return families.contains(face) ? QStringList{face} : families;
}

}  // namespace

QStringList JapaneseSansFamilies() {
#if defined(Q_OS_WIN)
    // ＭＳ Ｐゴシック comes with Windows' Japanese supplemental fonts, which a Japanese Windows
    // has; its English name is how Windows lists it to a program in another language. Yu Gothic
    // UI and Meiryo hold the same characters; Yu Gothic UI is on every Windows 10 and 11. The
    // Linux faces follow for Wine, which has none of these.
    return {u"ＭＳ Ｐゴシック"_s, u"MS PGothic"_s,  u"Yu Gothic UI"_s,     u"Meiryo"_s,
            u"IPAPGothic"_s,      u"IPAexGothic"_s, u"Noto Sans CJK JP"_s, u"Source Han Sans JP"_s};
#else
    return {u"ＭＳ Ｐゴシック"_s,    u"IPAPGothic"_s, u"IPAexGothic"_s, u"Noto Sans CJK JP"_s,
            u"Source Han Sans JP"_s, u"VL PGothic"_s, u"TakaoPGothic"_s};
#endif
}

QFont FontFor(const ControlFont& wanted) {
    if (wanted.face.empty())
        return DefaultFont();
    QFont font = JapaneseSans(wanted.points);
    QStringList families = JapaneseSansFamilies();
    const QString face = ToQString(wanted.face);
    families.removeAll(face);
    families.prepend(face);
    font.setFamilies(OneFace(families));
    font.setWeight(static_cast<QFont::Weight>(wanted.weight));
    return font;
}

QFont DefaultFont() {
    return JapaneseSans(kDefaultPoints);
}

QFont CaptionFont(const QFont& font, const QString& captions) {
    QFont single = font;
    single.setStyleStrategy(QFont::NoFontMerging);
    // The face is resolved for Latin and digits first, as the boxes' fonts are, so that both
    // share the one search for a substitute of a missing first face.
    if (!JapaneseSansFamilies().contains(QFontInfo(single).family()))
        return font;
    const QFontMetrics metrics(single);
    for (const char32_t c : captions.toUcs4()) {
        if (!metrics.inFontUcs4(c))
            return font;
    }
    return single;
}

QFont WindowFont() {
    QString captions;
    for (const Control& control : ControlTable()) {
        if (control.kind != ControlKind::TextBox && control.font.face.empty())
            captions += CaptionOf(control);
    }
    return CaptionFont(DefaultFont(), captions);
}

}  // namespace ui
