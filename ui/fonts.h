// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window's fonts. The layout names the Japanese face "ＭＳ Ｐゴシック" with the Shift-JIS
// character set; where that face is missing the window asks for the Japanese proportional
// sans-serif faces of a Linux desktop in its place, which hold the same characters.

#include <QFont>
#include <QStringList>

#include "ui/control_table.h"

namespace ui {

// "ＭＳ Ｐゴシック", then "IPAPGothic" and the other Japanese proportional sans-serif faces; on
// Windows, "ＭＳ Ｐゴシック" and the Japanese faces every Windows 10 and 11 has come first.
QStringList JapaneseSansFamilies();

// The font a control of the table asks for: its face with the Japanese faces after it as the one
// face the desktop resolves them to, the named face where it has it, with Qt's font merging for a
// character that face lacks; an empty face gives DefaultFont().
QFont FontFor(const ControlFont& wanted);

// The window's default font, which every control without a face of its own takes: Japanese, and
// small enough for a column header's three characters to stand one a line in 17 × 41 pixels.
QFont DefaultFont();

// The font in which the fixed captions `captions` are drawn in `font`: `font` drawn from its one
// resolved face, without Qt's font merging, when that face is one of JapaneseSansFamilies() and
// holds every character of the captions; otherwise `font` itself. Merging looks up a substitute
// face for every script a text uses (kanji, kana, Latin), which text that one face holds never
// needs. The fonts of the boxes and the title, one face each (FontFor()), keep merging.
QFont CaptionFont(const QFont& font, const QString& captions);

// The font of the window itself, which its controls without a face of their own take (the column
// and row headers, the push buttons and the mode buttons): DefaultFont() as the caption font of
// their captions.
QFont WindowFont();

}  // namespace ui
