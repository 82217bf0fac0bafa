// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line's list of Qt's options, held against the installed Qt: every option on it,
// written with one dash and with two, and followed by its value where it takes one, is taken out
// of argv by QApplication, value and all, and leaves the next argument where it is; and a value
// joined to it with "=" is accepted exactly where Qt takes it so.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/command_line.h"

namespace app {
namespace {

using namespace Qt::StringLiterals;

// The arguments QApplication leaves, on a platform: "xcb" at an X display nobody answers, where
// Qt gives up after the X11 plugin has taken its options, or "offscreen", where QApplication
// goes on to take its own.
QStringList LeftBy(const QString& platform, const QStringList& arguments) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    environment.insert(u"DISPLAY"_s, u"unix:59999"_s);
    for (const char* name : {"WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    probe.setProcessEnvironment(environment);
    probe.setProcessChannelMode(QProcess::SeparateChannels);
    probe.start(QStringLiteral(NUPURA_QT_OPTION_PROBE), arguments);
    if (!probe.waitForFinished(60000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        ADD_FAILURE() << "the probe did not finish: " << probe.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromLocal8Bit(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

// What QApplication leaves in argv on the platform where the option belongs: the X11 plugin's
// are taken on xcb, QApplication's own only once a platform is up.
QStringList TakenByQt(const QStringList& arguments) {
    const QStringList left = LeftBy(u"xcb"_s, arguments);
    return left == QStringList{u"next"_s} ? left : LeftBy(u"offscreen"_s, arguments);
}

using Row = std::pair<QtOption, const char*>;  // an option and its dashes

class QtOptionsTest : public ::testing::TestWithParam<Row> {};

TEST_P(QtOptionsTest, QApplicationTakesTheOptionAndItsValue) {
    const auto& [option, dashes] = GetParam();
    QStringList arguments{QLatin1StringView(dashes) + option.name};
    if (option.takesValue)
        arguments << u"value"_s;
    arguments << u"next"_s;
    // The command line reads it so too: what follows is an argument of its own.
    QStringList line = arguments;
    line.prepend(u"nupura"_s);
    EXPECT_EQ(ParseCommandLine(line).error.toStdString(),
              "nupura: unexpected argument 'next'; see 'nupura --help'");
    EXPECT_EQ(TakenByQt(arguments), QStringList{u"next"_s});
}

// A value joined to the option, "-style=fusion" or "-reverse=1": where the command line accepts
// it, Qt takes it; where it does not, Qt leaves it in argv, and the command line names it whole
// as an option it does not know.
class JoinedValueTest : public ::testing::TestWithParam<Row> {};

TEST_P(JoinedValueTest, QApplicationTakesItWhereTheCommandLineAcceptsIt) {
    const auto& [option, dashes] = GetParam();
    const QString joined = QLatin1StringView(dashes) + option.name + u"=value"_s;
    const QStringList arguments{joined, u"next"_s};
    const QString error = ParseCommandLine(QStringList{u"nupura"_s} + arguments).error;
    const bool accepted = error.contains(u"'next'"_s);
    EXPECT_EQ(accepted, TakenByQt(arguments) == QStringList{u"next"_s});
    if (!accepted) {
        EXPECT_EQ(error.toStdString(),
                  "nupura: unknown option '" + joined.toStdString() + "'; see 'nupura --help'");
    }
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (const QtOption& option : QtOptions()) {
        rows.emplace_back(option, "-");
        rows.emplace_back(option, "--");
    }
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    return (std::string(info.param.second) == "-" ? "" : "dashes_") +
           info.param.first.name.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryQtOption, QtOptionsTest, ::testing::ValuesIn(Rows()), RowName);
INSTANTIATE_TEST_SUITE_P(EveryQtOption, JoinedValueTest, ::testing::ValuesIn(Rows()), RowName);

}  // namespace

// A row as GoogleTest prints it: "-reverse".
void PrintTo(const QtOption& option, std::ostream* out) {
    *out << option.name.toString().toStdString();
}

namespace {}  // namespace
}  // namespace app
