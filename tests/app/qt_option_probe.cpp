// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, one a line, the arguments that QApplication leaves in argv: those it and its platform
// plugin did not take. The platform is QT_QPA_PLATFORM's. Where the platform cannot start (the X11
// plugin with no X server), the plugin has already taken its options when Qt gives up, and the
// arguments are printed from Qt's fatal message instead of its abort.

#include <unistd.h>

#include <QApplication>
#include <cstdio>

namespace {

int* gArgc = nullptr;
char** gArgv = nullptr;

void PrintArguments() {
    for (int i = 1; i < *gArgc; ++i)
        std::printf("%s\n", gArgv[i]);
    std::fflush(stdout);
}

void OnMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    PrintArguments();
    ::_exit(0);
}

}  // namespace

int main(int argc, char* argv[]) {
    gArgc = &argc;
    gArgv = argv;
    qInstallMessageHandler(OnMessage);
    const QApplication application(argc, argv);
    PrintArguments();
    return 0;
}
