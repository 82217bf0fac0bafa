// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/drill_view.h"

#include <charconv>

namespace drill {

std::string NameOf(Box box) {
    return "Text" + std::to_string(static_cast<int>(box) + 1);
}

std::string NameOf(ModeButton button) {
    return "Option" + std::to_string(static_cast<int>(button));
}

std::optional<ModeButton> ModeButtonNamed(std::string_view name) {
    constexpr std::string_view prefix = "Option";
    if (!name.starts_with(prefix))
        return std::nullopt;
    name.remove_prefix(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error != std::errc{} || end != name.data() + name.size() || name.starts_with('0')) {
        return std::nullopt;
    }
    if (number < 1 || number > 27 || number == 13)
        return std::nullopt;
    return static_cast<ModeButton>(number);
}

}  // namespace drill
