// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The window as assistive technology (a screen reader) sees and works it: a tree that holds the
// controls a user works with and none of the drawn lines, mode buttons whose Toggle chooses
// their mode as a click does, and the notification object of ui/announcer.h.

namespace ui {

// Gives the window, the mode buttons and the notification object their views for assistive
// technology, in every window from then on. Once per process is enough; again changes nothing.
void InstallAccessibleViews();

}  // namespace ui
