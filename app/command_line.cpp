// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <span>

namespace app {
namespace {

using namespace Qt::StringLiterals;

// Turns the program's arguments into one CommandLine for the caller to act on, and builds the
// usage and version texts. The table of the program's own options feeds both the parser and the
// usage text, so the two cannot disagree; Qt's options are registered beside them so that the
// parser lets them pass. A joined value that Qt would not read is looked for first, then the
// parser's errors, then stray arguments, and the first problem found becomes the result. Nothing
// here prints or changes argv.
struct OwnOption {
    QLatin1StringView shortName;
    QLatin1StringView longName;
    const char* japanese;  // UTF-8
    const char* english;
};

// In the order the usage text lists them.
constexpr OwnOption kFullScreen{"f"_L1, "full-screen"_L1, "全画面で開きます",
                                "open the window full screen"};
constexpr OwnOption kHelp{"h"_L1, "help"_L1, "この説明を出して終わります",
                          "show this help and exit"};
constexpr OwnOption kVersion{"v"_L1, "version"_L1, "バージョンを出して終わります",
                             "show the version and exit"};
constexpr OwnOption kOwnOptions[] = {kFullScreen, kHelp, kVersion};

// The options that QApplication and the platform plugins take from argv themselves, in Qt 6:
// QCoreApplication's, QGuiApplication's, QApplication's and the X11 (xcb) plugin's. A test holds
// the list against the installed Qt.
constexpr QtOption kQtOptions[] = {
    {"qmljsdebugger"_L1, true, true},  // QCoreApplication
    {"platform"_L1, true},             // QGuiApplication
    {"platformpluginpath"_L1, true},
    {"platformtheme"_L1, true},
    {"plugin"_L1, true},
    {"qwindowgeometry"_L1, true},
    {"qwindowicon"_L1, true},
    {"qwindowtitle"_L1, true},
    {"reverse"_L1, false},
    {"session"_L1, true},
    {"style"_L1, true, true},
    {"testability"_L1, false},
    {"stylesheet"_L1, true, true},  // QApplication
    {"widgetcount"_L1, false},
    {"qdevel"_L1, false},  // taken and ignored
    {"qdebug"_L1, false},
    {"display"_L1, true},  // X11
    {"geometry"_L1, true},
    {"icon"_L1, true},
    {"title"_L1, true},
    {"name"_L1, true},
    {"visual"_L1, true},
    {"nograb"_L1, false},
    {"dograb"_L1, false},
};

QCommandLineOption OptionOf(const OwnOption& own) {
    return QCommandLineOption({own.shortName, own.longName}, QString::fromUtf8(own.english));
}

QCommandLineOption OptionOf(const QtOption& qt) {
    QCommandLineOption option(qt.name);
    // The value name is what makes the parser expect a value. Without it, the "xcb" of "-platform
    // xcb" would count as a positional argument and end in a usage error.
    if (qt.takesValue)
        option.setValueName(u"value"_s);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

// The argument as typed that names the unknown option `name`: "--bogus" for "bogus".
QString TypedOption(const QStringList& arguments, const QString& name) {
    // Skips the program's name. An empty list has none to skip, and subspan(1) of an empty span
    // would be undefined.
    for (const QString& argument : std::span(arguments).subspan(arguments.isEmpty() ? 0 : 1)) {
        if (argument == "--"_L1)
            break;
        // The parser reports names without dashes or value, so both are cut before comparing:
        // "--bogus=1" becomes "--bogus", then "bogus".
        const QString typed = argument.section(u'=', 0, 0);
        if (typed.startsWith(u'-') &&
            QStringView(typed).sliced(typed.startsWith("--"_L1) ? 2 : 1) == name)
            return typed;
    }
    return u"-"_s + name;
}

CommandLine UsageError(const QString& problem) {
    CommandLine line;
    line.action = CommandLine::Action::UsageError;
    line.error = u"nupura: %1; see 'nupura --help'"_s.arg(problem);
    return line;
}

}  // namespace

// The span views a constant table with static storage, so it stays valid for the whole run.
std::span<const QtOption> QtOptions() {
    return kQtOptions;
}

QStringList ArgumentsOf(int argc, const char* const* argv) {
    QStringList arguments;
    arguments.reserve(argc);
    // argc must be the number of strings in argv; the null pointer that ends argv stays outside
    // the span.
    for (const char* argument : std::span(argv, static_cast<std::size_t>(argc)))
        arguments.append(QString::fromLocal8Bit(argument));
    return arguments;
}

// The first argument that joins a value to a Qt option that Qt does not read so: one that takes
// its value apart, "-platform=xcb", or none at all, "-reverse=1". Qt leaves either in argv.
QString JoinedValueQtDoesNotRead(const QStringList& arguments) {
    for (const QString& argument : std::span(arguments).subspan(arguments.isEmpty() ? 0 : 1)) {
        // After a bare "--" the parser reads everything as positional, so "-platform=xcb" there is
        // no option.
        if (argument == "--"_L1)
            break;
        if (!argument.startsWith(u'-') || !argument.contains(u'='))
            continue;
        const QString typed = argument.section(u'=', 0, 0);
        const QStringView name = QStringView(typed).sliced(typed.startsWith("--"_L1) ? 2 : 1);
        for (const QtOption& qt : kQtOptions) {
            // "--platform=xcb" gives the name "platform", which takes no joined value, and is
            // returned whole; "-style=fusion" passes. The program's own options are not in this
            // table, so "--help=1" is left to the parser.
            if (qt.name == name && !qt.takesJoinedValue)
                return argument;
        }
    }
    return {};
}

CommandLine ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Makes "-help" one word; by default the parser would read it as the short options h, e, l and
    // p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OwnOption& own : kOwnOptions)
        parser.addOption(OptionOf(own));
    for (const QtOption& qt : kQtOptions)
        parser.addOption(OptionOf(qt));

    // Must come before parse(), which would accept "-platform=xcb" as a platform with its value.
    if (const QString joined = JoinedValueQtDoesNotRead(arguments); !joined.isEmpty())
        return UsageError(u"unknown option '%1'"_s.arg(joined));
    // parse() only reports failure, where process() would print a message and end the program
    // itself.
    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
            return UsageError(u"unknown option '%1'"_s.arg(TypedOption(arguments, unknown[0])));
        // Qt's own text, such as "Missing value after '-platform'.", as part of the line.
        QString problem = parser.errorText();
        // The text goes on with "; see 'nupura --help'", so the full stop and the capital go:
        // "missing value after '-platform'".
        if (problem.endsWith(u'.'))
            problem.chop(1);
        if (!problem.isEmpty())
            problem[0] = problem[0].toLower();
        return UsageError(problem);
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        return UsageError(u"unexpected argument '%1'"_s.arg(stray[0]));

    CommandLine line;
    // Help wins when both help and version are given. Asking by the long name also finds the short
    // one, as both belong to one option.
    if (parser.isSet(kHelp.longName))
        line.action = CommandLine::Action::ShowHelp;
    else if (parser.isSet(kVersion.longName))
        line.action = CommandLine::Action::ShowVersion;
    line.fullScreen = parser.isSet(kFullScreen.longName);
    // values() keeps the order of the command line, so "-platform xcb -platform wayland" gives
    // "wayland".
    if (const QStringList platforms = parser.values(u"platform"_s); !platforms.isEmpty())
        line.platform = platforms.last();
    if (const QStringList displays = parser.values(u"display"_s); !displays.isEmpty())
        line.display = displays.last();
    return line;
}

QString UsageText() {
    QString text = QString::fromUtf8(
        "使い方: nupura [オプション]\n"
        "Usage:  nupura [options]\n"
        "\n"
        "ぬぷら練習: 小さな子どものためのたし算ドリルです。\n"
        "ぬぷら練習: an addition drill for young children.\n"
        "\n");
    for (const OwnOption& own : kOwnOptions) {
        // The names fill a column of 21: "  -f, --full-screen" is 19 characters and gets two
        // spaces. The English line below is indented by the same 21, so both numbers must change
        // together; a long name of 13 letters or more would leave no gap.
        const QString names = u"  -%1, --%2"_s.arg(own.shortName, own.longName);
        text += names.leftJustified(21) + QString::fromUtf8(own.japanese) + u'\n';
        text += QString(21, u' ') + QString::fromUtf8(own.english) + u'\n';
    }
    text += QString::fromUtf8(
        "\n"
        "Qt の標準オプション（-platform、-style など）も使えます。\n"
        "Qt's standard options, such as -platform and -style, apply too.\n");
    return text;
}

QString VersionText() {
    return u"nupura "_s + QLatin1StringView(NUPURA_VERSION) + u'\n';
}

}  // namespace app
