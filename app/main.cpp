// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ぬぷら練習: reads the command line, creates the one window and runs its event loop until the
// window is closed. Exits 0 then, and after --help or --version; 1 when no window system can be
// reached; 2 on a usage error. The last three open no window and need no window system.

#include <QApplication>
#include <cstdio>

#include "app/command_line.h"
#include "app/console.h"
#include "app/desktop_entry.h"
#include "app/full_screen.h"
#include "app/running_copy.h"
#if defined(__linux__)
#include "app/window_system.h"
#endif
#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char* argv[]) {
    const app::CommandLine line = app::ParseCommandLine(app::ArgumentsOf(argc, argv));
    switch (line.action) {
        case app::CommandLine::Action::ShowHelp:
            app::WriteOut(app::UsageText());
            return 0;
        case app::CommandLine::Action::ShowVersion:
            app::WriteOut(app::VersionText());
            return 0;
        case app::CommandLine::Action::UsageError:
            app::WriteError(line.error + u'\n');
            return 2;
        case app::CommandLine::Action::OpenWindow:
            break;
    }
#if defined(__linux__)
    if (const auto unreachable = app::UnreachableWindowSystem(app::PlacesFor(line))) {
        std::fprintf(stderr, "%s\n", unreachable->c_str());
        return 1;
    }
#endif

    app::LeaveConsole();
    app::MarkRunning();
    app::UseDesktopEntry();
    // QApplication takes Qt's own options out of argv.
    QApplication application(argc, argv);
    ui::SetUpApplication(application);
    ui::Form1 form;
    app::SetIconAfterFirstFrame(form);
    if (line.fullScreen)
        app::ShowFullScreenFromTheStart(form);
    else
        form.show();
    return QApplication::exec();
}
