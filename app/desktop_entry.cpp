// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop_entry.h"

#include <QApplication>
#include <QIcon>
#include <QString>

#include "ui/first_frame.h"

namespace app {

namespace {

// The name of the program's desktop entry, org.nupura.Nupura.desktop, and of its icon.
const QString kDesktopEntry = QStringLiteral("org.nupura.Nupura");

// The installed icon, else the program's own copy. Without Qt's SVG icon engine the theme finds
// none in the installed SVG; the copy, in PNG, needs no plugin, and is read only where the theme
// has none.
QIcon WindowIcon() {
    const QIcon installed = QIcon::fromTheme(kDesktopEntry);
    if (!installed.isNull())
        return installed;
    QIcon own;
    for (const int size : {16, 32, 48, 64})
        own.addFile(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(kDesktopEntry));
    return own;
}

}  // namespace

void UseDesktopEntry() {
    QGuiApplication::setDesktopFileName(kDesktopEntry);
}

void SetIconAfterFirstFrame(QWidget& window) {
    // Qt on Wayland shows no window icon of its own: the compositor takes the icon from the
    // desktop entry the app id names.
    if (QGuiApplication::platformName().startsWith(QStringLiteral("wayland")))
        return;
    ui::AfterFirstFrame(window, [] { QApplication::setWindowIcon(WindowIcon()); });
}

}  // namespace app
