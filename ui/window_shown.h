// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window shows of the drill: each box's text and whether it is shown, and the mode
// buttons that are on. The window compares it before and after an operation, to know whether a
// screen reader has anything new to hear; the window tests and the monkey compare it with what
// they expect, and write it down. Qt Core alone.

#include <QString>
#include <QStringList>
#include <array>

#include "drill/drill_view.h"

namespace ui {

// `text`, or where it is longer than `longest` characters its first `longest` and its length.
QString CutShort(const QString& text, qsizetype longest);

struct WindowShown {
    std::array<QString, drill::kBoxes.size()> texts;  // Text1 to Text4
    std::array<bool, drill::kBoxes.size()> visible{};
    QStringList on;  // the mode buttons that are on, by name

    friend bool operator==(const WindowShown&, const WindowShown&) = default;

    // One line, e.g. "Text1=8 Text2=1 Text3=(9) Text4=2 on=Option1": a hidden box's text in
    // parentheses, each text cut short to `longest` characters where one is given.
    QString Describe(qsizetype longest = -1) const;
};

}  // namespace ui
