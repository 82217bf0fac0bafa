// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How the window meets the Linux desktop it runs on: Qt's own texts (the boxes' context menu and
// the like) in Japanese like the rest of the window, an accessibility tree that holds the controls
// a user works with and none of the drawn lines, and a place on the screen that a Wayland
// compositor chooses itself. Form1 calls JoinDesktop() before it builds its first control.

#include <QString>

namespace ui {

// Puts Qt's Japanese texts into the application, once per application, and gives every Form1 its
// accessibility tree.
void JoinDesktop();

// Qt's own folder of catalogues, where Debian's qt6-translations-l10n puts them.
QString ToolkitTranslationsFolder();

// Installs Qt's Japanese catalogue (qtbase_ja.qm) from `folder`, unless this application already
// holds it. Returns whether the application then holds it. A missing or unreadable catalogue
// leaves Qt's English texts, and nothing is said about it.
bool LoadToolkitJapanese(const QString& folder);

// Whether the window system places the window itself, so that the window asks for a size and no
// position: on Wayland a client cannot place its own windows.
bool PlacedByWindowSystem();

}  // namespace ui
