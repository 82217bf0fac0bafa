// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/accessibility.h"
#include "ui/fonts.h"

namespace ui {

using namespace Qt::StringLiterals;

namespace {

// The object name of the catalogue's translator among the application's children.
constexpr auto kToolkitJapanese = "nupura_qtbase_ja"_L1;

}  // namespace

void SetUpApplication(QApplication& /*application*/) {
    InstallAccessibleViews();
    LoadToolkitJapanese(ToolkitTranslationsFolder());
    // The program's default font is the window's: a box lays out its text in the application's
    // font before its own reaches it, and the desktop's default face would be one more font to
    // look up and open at start-up for text that is never drawn in it. There is one window a run.
    QApplication::setFont(WindowFont());
}

QString ToolkitTranslationsFolder() {
#if defined(Q_OS_WIN)
    // A Windows program carries its Qt along, the catalogue beside it.
    return QCoreApplication::applicationDirPath();
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

bool LoadToolkitJapanese(const QString& folder) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application->findChild<QTranslator*>(kToolkitJapanese, Qt::FindDirectChildrenOnly))
        return true;
    auto* translator = new QTranslator(application);
    translator->setObjectName(kToolkitJapanese);
    if (!translator->load(u"qtbase_ja"_s, folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace ui
