// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/desktop_entry.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QString>

#include "ui/first_frame.h"

namespace app {

namespace {

// The name of the program's desktop entry, org.nupura.Nupura.desktop, and of its icon.
const QString kDesktopEntry = QStringLiteral("org.nupura.Nupura");

// The program's own copy of its icon: the installed SVG drawn at 16, 32, 48 and 64 pixels. The
// desktop's icon theme is not asked: its icon of this name is the same picture, and reading the
// theme's index costs more than the rest of the start-up after the first frame. Read as PNG, which
// Qt reads itself, so that no image format plugin is loaded to tell what the files hold.
QIcon WindowIcon() {
    QIcon own;
    for (const int size : {16, 32, 48, 64}) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1/%2.png").arg(size).arg(kDesktopEntry),
                            "png");
        reader.setAutoDetectImageFormat(false);
        own.addPixmap(QPixmap::fromImage(reader.read()));
    }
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
