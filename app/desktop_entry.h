// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program as the desktop knows it: by its desktop entry, org.nupura.Nupura.desktop, and by
// the icon of that name.

class QWidget;

namespace app {

// Names the desktop entry that the desktop ties the window to: on Wayland it is the window's app
// id; on X11 the entry's StartupWMClass names the WM_CLASS that Qt sets, "nupura" from the
// program's name. Made before QApplication exists, which may hand it to the desktop at once.
void UseDesktopEntry();

// Gives the application's windows their icon, the program's own copy, once `window`'s first frame
// is shown: nothing in the first frame shows the icon, and the window manager takes it up when it
// comes. On Wayland Qt shows no window icon: the compositor takes the desktop entry's.
void SetIconAfterFirstFrame(QWidget& window);

}  // namespace app
