// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the program's texts for the command line (its usage, its version, a usage error) go. On
// Linux that is standard output and standard error as they are. A Windows program of the GUI
// subsystem starts with neither: run from a console, it writes to that console instead, and
// where its output is redirected to a file or a pipe, there.

namespace app {

#if defined(_WIN32)
// Joins the console of the process that started the program, where there is one and standard
// output and standard error are not already redirected, with UTF-8 output until the program
// ends.
void UseParentConsole();
#else
inline void UseParentConsole() {}
#endif

}  // namespace app
