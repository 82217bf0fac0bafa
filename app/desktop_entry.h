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

// Gives the application's windows their icon once `window`'s first frame is shown: the installed
// icon as the desktop's icon theme finds it, else the program's own copy. Finding it reads the
// whole icon theme's index, and nothing in the first frame shows the icon: the window manager or
// compositor takes it up when it comes.
void SetIconAfterFirstFrame(QWidget& window);

}  // namespace app
