// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <windows.h>

#include "app/running_copy.h"

namespace app {

void MarkRunning() {
    // In the session's own namespace, where the user's installer looks. A second copy of the
    // program opens the same mutex; Windows closes each handle as its process ends, and the
    // mutex with the last of them.
    CreateMutexW(nullptr, FALSE, NUPURA_RUNNING_MUTEX);
}

}  // namespace app
