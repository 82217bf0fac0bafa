// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A mark that the program runs, as Windows programs leave one for their installers: on Windows a
// named mutex, NUPURA_RUNNING_MUTEX, held from the moment the window is about to open until the
// program ends, when Windows closes it. The installer and the uninstaller look for it and ask
// for ぬぷら練習 to be closed first, as files in use can be neither replaced nor removed. Nothing
// on Linux, where a running program's files can be.

namespace app {

#if defined(_WIN32)
void MarkRunning();
#else
inline void MarkRunning() {}
#endif

}  // namespace app
