// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's command line: its own options, read with QCommandLineParser before any window
// system is needed, so that --help, --version and a mistyped option are answered without one.
//
//   -f, --full-screen   open the window full screen
//   -h, --help          print the usage text and exit 0
//   -v, --version       print "nupura VERSION" and exit 0
//
// Qt's standard options (-platform NAME, -style NAME, -display NAME, -reverse …) are accepted
// and left where they are, in argv, for QApplication to take. Options are read as words with one
// dash or two (-platform, --platform, -help), as Qt reads its own, and a Qt option's value joined
// to it with "=" only where Qt reads it so (-style=fusion, not -platform=xcb nor -reverse=1: an
// unknown option, as Qt would leave it unread). Anything else, an unknown option or an argument
// that is not an option, is a usage error.

#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <span>

namespace app {

struct CommandLine {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, UsageError };

    Action action = Action::OpenWindow;
    bool fullScreen = false;
    QString platform;  // the last -platform given, empty when none
    QString display;   // the last -display given, empty when none
    QString error;     // for a usage error: one line naming the argument, no newline
};

// One of Qt's options that the command line accepts and leaves in argv: its name, without dashes;
// whether a value follows it, as in "-platform xcb"; and whether Qt also reads the value joined
// to it, as in "-style=fusion" (only a few: "-platform=xcb" is a usage error, which Qt would
// leave in argv unread).
struct QtOption {
    QLatin1StringView name;
    bool takesValue;
    bool takesJoinedValue = false;
};

// The options that QApplication and its platform plugins take out of argv themselves.
std::span<const QtOption> QtOptions();

// The arguments as QCommandLineParser takes them, the program's name first.
QStringList ArgumentsOf(int argc, const char* const* argv);

CommandLine ParseCommandLine(const QStringList& arguments);

// The usage text, in Japanese and English, and the version line; each ends with a newline.
QString UsageText();
QString VersionText();

}  // namespace app
