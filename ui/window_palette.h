// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace ui {

// The window's own colours: the ordinary light ones, with the window's pale green. The
// backgrounds are the window's own pale colours, so the text, lines and marks on them must be the
// dark ones of a light scheme whatever the desktop's scheme is: a dark or high-contrast scheme's
// light text would all but vanish on them. None of them comes from the desktop: in Qt 6 the
// application's palette and a style's standard palette both follow the platform theme's scheme.
// With every role set, the window and its controls take nothing from the application's palette,
// now or when it changes.
QPalette WindowPalette();

}  // namespace ui
