// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program, run with no window system at all: what it prints on standard output and
// standard error, and its exit status, for help, the version, a usage error and the check for a
// window system, which all answer before any window system is needed.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "tests/app/refusing_port.h"

namespace app {
namespace {

using namespace Qt::StringLiterals;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with `arguments` and an environment with neither X11 nor Wayland, plus
// `variables` (NAME=value), and a runtime folder of its own.
Outcome RunProgram(const QStringList& arguments, const QStringList& variables = {}) {
    const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(u"XDG_RUNTIME_DIR"_s, runtime.path());
    for (const QString& variable : variables)
        environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(runtime.path());
    program.start(QStringLiteral(NUPURA_PROGRAM), arguments);
    Outcome run;
    if (!program.waitForFinished(30000)) {
        program.kill();
        program.waitForFinished();
        ADD_FAILURE() << "the program did not finish";
        return run;
    }
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    run.out = program.readAllStandardOutput().toStdString();
    run.err = program.readAllStandardError().toStdString();
    return run;
}

const std::string kReached = "nupura: no window system can be reached: ";

struct Case {
    std::vector<const char*> arguments;
    int status;
    std::string out;
    std::string err;
};

std::string Joined(const std::vector<const char*>& arguments) {
    std::string joined = "nupura";
    for (const char* argument : arguments)
        joined += std::string(" ") + argument;
    return joined;
}

TEST(Program, AnswersWithoutAWindowSystem) {
    const std::string help = UsageText().toStdString();
    const std::string version = VersionText().toStdString();
    const std::string unknown = "nupura: unknown option '--bogus'; see 'nupura --help'\n";
    const std::string nothing = kReached + "DISPLAY is not set, WAYLAND_DISPLAY is not set\n";
    const std::vector<Case> cases = {
        {{"--help"}, 0, help, ""},
        {{"-h"}, 0, help, ""},
        {{"-f", "--help"}, 0, help, ""},
        {{"--version"}, 0, version, ""},
        {{"-v"}, 0, version, ""},
        // A Qt option that takes no value leaves the next option to the command line.
        {{"-reverse", "--version"}, 0, version, ""},
        {{"-platform", "xcb", "--version"}, 0, version, ""},
        {{"--bogus"}, 2, "", unknown},
        {{"--help", "--bogus"}, 2, "", unknown},
        {{"drill"}, 2, "", "nupura: unexpected argument 'drill'; see 'nupura --help'\n"},
        {{"-platform"}, 2, "", "nupura: missing value after '-platform'; see 'nupura --help'\n"},
        // Qt would leave it in argv, unread, and find a platform of its own choice.
        {{"-platform=offscreen"},
         2,
         "",
         "nupura: unknown option '-platform=offscreen'; see 'nupura --help'\n"},
        {{}, 1, "", nothing},
        {{"-f"}, 1, "", nothing},
        {{"-platform", "xcb"}, 1, "", kReached + "DISPLAY is not set\n"},
        {{"-platform", "wayland"}, 1, "", kReached + "WAYLAND_DISPLAY is not set\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        QStringList arguments;
        for (const char* argument : c.arguments)
            arguments << QString::fromUtf8(argument);
        const Outcome run = RunProgram(arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

// An X server named in DISPLAY, local or on another host, that nobody answers: one line and
// status 1, not Qt's abort.
TEST(Program, NamesTheXServerThatDoesNotAnswer) {
    const RefusingPort port;
    ASSERT_GE(port.display(), 0);
    const std::string remote = "127.0.0.1:" + std::to_string(port.display());
    const Outcome run = RunProgram({}, {QString::fromStdString("DISPLAY=" + remote)});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, kReached + "no X server answers at DISPLAY=" + remote +
                           ", WAYLAND_DISPLAY is not set\n");
}

}  // namespace
}  // namespace app
