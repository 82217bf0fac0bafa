// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window must show, as the monkey expects it from the actions it has sent.
//
// The model is written from the drill's rules as a user sees them, not from the drill's code: it
// knows the mode grid, the count, the practice step and which addends the last question put up,
// and from those it predicts every box's text, whether Text3 is shown and which mode button is
// on. The one thing it cannot predict is a random draw. It learns each question's addends from
// Text1 and Text2 the moment the question has put them up, after checking that they are whole
// numbers in the selected mode's ranges; from then on it predicts the sum that 答え shows, also
// after the user has typed over the boxes. Text typed into a box is likewise taken as the user
// left it: the model only requires that nothing else changed.

#include <QString>

#include "ui/window_shown.h"

namespace monkey {

// The count box holds a signed 16-bit count: this many questions can be asked, no more.
inline constexpr int kCountLimit = 32767;

// What the window shows: each box's text and whether it is shown (Text1 to Text4), and the mode
// buttons that are on, by name.
using Shown = ui::WindowShown;

// The longest text the monkey's reports write out whole; longer ones are cut short.
inline constexpr qsizetype kReportedText = 24;

// A mode button by its number as in its name: 1 to 12 and 14 in the test row, 15 to 27 in the
// practice row.
QString ModeButtonName(int number);
bool IsModeButtonNumber(int number);

class WindowModel {
  public:
    // The window as it opens: Option1 on, the boxes empty, Text3 hidden, no question asked.
    WindowModel();

    const Shown& expected() const { return expected_; }
    int questions() const { return count_; }
    int selected() const { return on_; }
    bool atCountLimit() const { return count_ == kCountLimit; }

    // The user turned mode button `number` on, or clicked it while it was on.
    void SelectMode(int number);
    // A click on 答え.
    void ShowAnswer();
    // A click on 問題１. `after` is what the window shows right after it; the addends are read
    // from it. Returns what is wrong with them, or an empty text when they are as they must be.
    QString NewQuestion(const Shown& after);
    // The user changed the text of box `box` (0 for Text1 … 3 for Text4) to `text`.
    void Typed(int box, const QString& text);

    // What differs between `shown` and what the model expects, or an empty text.
    QString Difference(const Shown& shown) const;

  private:
    Shown expected_;
    int on_ = 1;     // the mode button that is on
    int count_ = 0;  // questions asked
    int a_ = 0;      // the first addend the drill holds: 答え shows a_ + b_
    int b_ = 1;      // the second addend; start-up and the test row's columns 1 to 10 set it
    int step_ = 0;   // the practice step: the last first addend of a practice column 1 to 10
};

}  // namespace monkey
