// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drill.h"

#include "drill/mode_grid.h"

namespace drill {

namespace {

void EmptyBoxes(DrillView& view) {
    view.SetBoxText(Box::Text1, "");
    view.SetBoxText(Box::Text2, "");
    view.SetBoxText(Box::Text3, "");
}

// The practice-row button that is on, asking in column order and stopping at the first.
std::optional<ModeButton> PracticeButtonOn(const DrillView& view) {
    for (int column = 1; column <= kColumns; ++column) {
        const ModeButton button = ButtonAt(Row::Practice, column);
        if (view.IsModeButtonOn(button))
            return button;
    }
    return std::nullopt;
}

}  // namespace

void StartUp(DrillState& state, DrillView& view) {
    state.b = 1;
    view.SetModeButtonOn(ModeButton::Option1);
    EmptyBoxes(view);
}

void SelectMode(DrillState& state, DrillView& view, ModeButton button) {
    const GridPlace place = PlaceOf(button);
    if (place.row == Row::Practice) {
        state.i = 0;
    } else if (place.column <= kFixedAddendColumns) {
        state.b = static_cast<std::int16_t>(place.column);
    }
    // Option14 changes no value; it empties the boxes like its neighbours all the same.
    EmptyBoxes(view);
}

void NewQuestion(DrillState& state, DrillView& view, RandomSource& source) {
    // Every overflowing addition ends the question where it happens. In use only the count can
    // overflow, on the 32,768th question, before anything is drawn or shown.
    const auto count = CheckedAdd(state.k, 1);
    if (!count)
        return;
    state.k = *count;
    view.SetBoxText(Box::Text4, IntToText(state.k));

    state.a = Draw(source, 9, 1);
    if (state.i > 9)
        state.i = 0;

    // The repeat check compares with what Text1 shows now, which the user may have edited.
    if (static_cast<double>(state.a) == TextToNumber(view.GetBoxText(Box::Text1))) {
        state.a = Draw(source, 9, 1);
    }

    if (view.IsModeButtonOn(ModeButton::Option11)) {
        state.b = Draw(source, 10, 1);
    }
    if (view.IsModeButtonOn(ModeButton::Option12)) {
        state.a = Draw(source, 90, 10);
        state.b = Draw(source, 10, 1);
    }
    if (view.IsModeButtonOn(ModeButton::Option14)) {
        state.a = Draw(source, 90, 10);
        state.b = Draw(source, 90, 10);
    }

    view.SetBoxVisible(Box::Text1, true);
    view.SetBoxVisible(Box::Text2, true);
    view.SetBoxVisible(Box::Text3, false);

    if (const auto practice = PracticeButtonOn(view)) {
        const int column = PlaceOf(*practice).column;
        if (column <= kFixedAddendColumns) {
            const auto step = CheckedAdd(state.i, 1);
            if (!step)
                return;
            state.i = *step;
            state.a = state.i;
            state.b = static_cast<std::int16_t>(column);
        } else if (column == 11) {
            state.b = Draw(source, 10, 1);
        } else if (column == 12) {
            state.a = Draw(source, 90, 10);
            state.b = Draw(source, 10, 1);
        } else {
            state.a = Draw(source, 90, 10);
            state.b = Draw(source, 90, 10);
        }
        view.SetBoxVisible(Box::Text3, true);
        const auto sum = CheckedAdd(state.a, state.b);
        if (!sum)
            return;
        view.SetBoxText(Box::Text3, IntToText(*sum));
    }

    view.SetBoxText(Box::Text1, IntToText(state.a));
    view.SetBoxText(Box::Text2, IntToText(state.b));
}

void ShowAnswer(DrillState& state, DrillView& view) {
    const auto sum = CheckedAdd(state.a, state.b);
    if (!sum)
        return;
    state.c = *sum;
    view.SetBoxText(Box::Text3, IntToText(state.c));
    view.SetBoxVisible(Box::Text3, true);
}

}  // namespace drill
