// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {
namespace {

using namespace Qt::StringLiterals;
using Action = CommandLine::Action;

struct Case {
    std::vector<const char*> arguments;  // after the program's name
    Action action;
    bool fullScreen = false;
    const char* platform = "";
    const char* display = "";
    const char* error = "";
};

CommandLine Parse(const std::vector<const char*>& arguments) {
    QStringList list{u"nupura"_s};
    for (const char* argument : arguments)
        list.append(QString::fromUtf8(argument));
    return ParseCommandLine(list);
}

std::string Joined(const std::vector<const char*>& arguments) {
    std::string joined = "nupura";
    for (const char* argument : arguments)
        joined += std::string(" ") + argument;
    return joined;
}

const Case kCases[] = {
    {{}, Action::OpenWindow},
    {{"--full-screen"}, Action::OpenWindow, true},
    {{"-f"}, Action::OpenWindow, true},
    {{"-full-screen"}, Action::OpenWindow, true},
    {{"--help"}, Action::ShowHelp},
    {{"-h"}, Action::ShowHelp},
    {{"-help"}, Action::ShowHelp},
    {{"--version"}, Action::ShowVersion},
    {{"-v"}, Action::ShowVersion},
    // Help comes before everything else that is asked, and a usage error before help.
    {{"-f", "--help"}, Action::ShowHelp, true},
    {{"--version", "--help"}, Action::ShowHelp},
    {{"--help", "--bogus"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unknown option '--bogus'; see 'nupura --help'"},
    {{"--bogus"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unknown option '--bogus'; see 'nupura --help'"},
    {{"-bogus=1"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unknown option '-bogus'; see 'nupura --help'"},
    // Short options are not run together: "-fv" is one unknown word, as Qt reads "-platform".
    {{"-fv"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unknown option '-fv'; see 'nupura --help'"},
    {{"drill"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unexpected argument 'drill'; see 'nupura --help'"},
    {{"-h", "drill"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unexpected argument 'drill'; see 'nupura --help'"},
    {{"--", "-f"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unexpected argument '-f'; see 'nupura --help'"},
    // After "--" a joined Qt option is an argument too, not an option Qt would leave unread.
    {{"--", "-platform=offscreen"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unexpected argument '-platform=offscreen'; see 'nupura --help'"},
    {{"-platform"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: missing value after '-platform'; see 'nupura --help'"},
    {{"--help=yes"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unexpected value after '--help'; see 'nupura --help'"},
    // Qt reads a value joined to the option for a few of its options alone.
    {{"-platform=offscreen"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unknown option '-platform=offscreen'; see 'nupura --help'"},
    {{"--display=:3", "-f"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unknown option '--display=:3'; see 'nupura --help'"},
    // Nor one that takes no value: Qt leaves "-reverse=1" unread, as it does "-platform=xcb".
    {{"-reverse=1"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unknown option '-reverse=1'; see 'nupura --help'"},
    {{"-f", "--nograb=yes"},
     Action::UsageError,
     false,
     "",
     "",
     "nupura: unknown option '--nograb=yes'; see 'nupura --help'"},
    // Qt's own options pass, with their values, as QApplication reads them.
    {{"-platform", "offscreen", "-f"}, Action::OpenWindow, true, "offscreen"},
    {{"--platform", "xcb", "-platform", "wayland"}, Action::OpenWindow, false, "wayland"},
    {{"-display", ":3", "--version"}, Action::ShowVersion, false, "", ":3"},
    {{"-qwindowtitle", "-f"}, Action::OpenWindow},  // "-f" is the title
    // Those that take no value leave the next option to the command line.
    {{"-reverse", "--version"}, Action::ShowVersion},
    {{"--reverse", "-f"}, Action::OpenWindow, true},
    {{"-testability", "-v"}, Action::ShowVersion},
    {{"-widgetcount", "--version"}, Action::ShowVersion},
    {{"-qdevel", "--version"}, Action::ShowVersion},
    {{"-qdebug", "--version"}, Action::ShowVersion},
    {{"-nograb", "--version"}, Action::ShowVersion},
    {{"-dograb", "--version"}, Action::ShowVersion},
    {{"-style", "fusion", "-style=windows", "-stylesheet=a.qss", "-reverse", "-widgetcount"},
     Action::OpenWindow},
    {{"-platformtheme", "qt6ct", "-platformpluginpath", "/p", "-plugin", "evdevtouch",
      "-qwindowgeometry", "640x480+0+0", "-qwindowicon", "i", "-session", "s", "-testability"},
     Action::OpenWindow},
    {{"-geometry", "640x480", "-title", "t", "-icon", "i", "-name", "n", "-visual", "33", "-nograb",
      "-dograb", "-qmljsdebugger=port:1234", "-qdevel", "-qdebug"},
     Action::OpenWindow},
};

TEST(ParseCommandLine, ReadsOwnAndQtOptionsAndNamesWhatItCannotRead) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(Joined(c.arguments));
        const CommandLine line = Parse(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_EQ(line.error.toStdString(), c.error);
        if (c.action == Action::UsageError)
            continue;
        EXPECT_EQ(line.fullScreen, c.fullScreen);
        EXPECT_EQ(line.platform.toStdString(), c.platform);
        EXPECT_EQ(line.display.toStdString(), c.display);
    }
}

TEST(UsageText, EveryOptionItListsIsReadAndEveryOwnOptionIsListed) {
    const QString text = UsageText();
    // The option lines: "  -f, --full-screen  全画面で開きます".
    QStringList names;
    for (const QString& line : text.split(u'\n')) {
        if (!line.startsWith("  -"_L1))
            continue;
        const QStringList listed = line.trimmed().section("  "_L1, 0, 0).split(", "_L1);
        for (const QString& name : listed) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_NE(ParseCommandLine({u"nupura"_s, name}).action, Action::UsageError);
            names.append(name);
        }
    }
    EXPECT_EQ(names, (QStringList{u"-f"_s, u"--full-screen"_s, u"-h"_s, u"--help"_s, u"-v"_s,
                                  u"--version"_s}));
    EXPECT_TRUE(text.endsWith(u'\n'));
}

}  // namespace
}  // namespace app
