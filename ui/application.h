// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the whole application needs before it builds the window: Qt's own texts (the boxes'
// context menu and the like) in Japanese like the rest of the window, the window's views for
// assistive technology (ui/accessibility.h), and the window's font as the application's.
// The program's main makes the call, and so does each test's set-up, before any Form1 exists.

#include <QString>

class QApplication;

namespace ui {

// Sets the application up for the window. Made again, it changes nothing.
void SetUpApplication(QApplication& application);

// Qt's own folder of catalogues, where Debian's qt6-translations-l10n puts them; on Windows, the
// program's own folder.
QString ToolkitTranslationsFolder();

// Installs Qt's Japanese catalogue (qtbase_ja.qm) from `folder`, unless this application already
// holds it. Returns whether the application then holds it. A missing or unreadable catalogue
// leaves Qt's English texts, and nothing is said about it.
bool LoadToolkitJapanese(const QString& folder);

}  // namespace ui
