// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the program's texts for the command line (its usage, its version, a usage error) go. On
// Linux that is standard output and standard error as they are. A Windows program of the GUI
// subsystem starts with neither, and the console's code page need not be UTF-8: there a text
// goes to a console through the console's own UTF-16 interface, whatever its code page; to a file
// or a pipe in UTF-8; and where the program has no standard stream at all, to the console of the
// process that started it, where there is one.

#include <QString>

#if !defined(_WIN32)
#include <cstdio>
#endif

namespace app {

#if defined(_WIN32)
// Writes the text to standard output, or standard error.
void WriteOut(const QString& text);
void WriteError(const QString& text);
// Leaves the console the program was handed, if any, as the window opens: a window started from a
// console (through nupura.com, which waits for it) writes nothing there; Qt's messages go to the
// debugger as a GUI program's do. A stream redirected to a file or a pipe stays as it is.
void LeaveConsole();
#else
inline void WriteOut(const QString& text) {
    std::fputs(text.toUtf8().constData(), stdout);
}
inline void WriteError(const QString& text) {
    std::fputs(text.toUtf8().constData(), stderr);
}
inline void LeaveConsole() {}
#endif

}  // namespace app
