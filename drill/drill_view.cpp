// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drill_view.h"

namespace drill {

std::string NameOf(Box box) {
    return "Text" + std::to_string(static_cast<int>(box) + 1);
}

std::string NameOf(ModeButton button) {
    return "Option" + std::to_string(static_cast<int>(button));
}

}  // namespace drill
