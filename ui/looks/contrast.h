// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How well two colours stand apart, as WCAG 2 measures it: the relative luminance of each sRGB
// colour, and the contrast ratio of two, from 1 (the same) to 21 (black on white); and the one way
// the window's looks mix two colours. The window's marks are darkened until they reach their
// contrast by it, its focus frames are coloured by it, and the tests measure its pixels by it.

#include <QColor>
#include <QRgb>

namespace ui {

// The colour's relative luminance, 0 for black to 1 for white; its alpha is ignored.
double Luminance(QRgb rgb);

// (L1 + 0.05) / (L2 + 0.05), the lighter colour's luminance over the darker's.
double Contrast(QRgb a, QRgb b);

// Whichever of black and white stands out more from the colour.
QRgb StarkestAgainst(QRgb rgb);

// `from` moved `amount` of the way (0 to 1) towards `to`, channel by channel, rounded.
QColor Mix(QColor from, QColor to, double amount);

// `preferred`, or where it does not stand out from `under` by `contrast`, moved towards whichever
// of black and white stands out more from `under`, a tenth of the way at a time, as far as it
// takes.
QColor StandingOut(QColor preferred, QColor under, double contrast);

}  // namespace ui
