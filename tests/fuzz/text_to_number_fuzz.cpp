// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: arbitrary bytes for drill::TextToNumber, checked against the second reading
// in text_to_number_check.h. A disagreement aborts, so libFuzzer keeps the input as a crash file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/fuzz/text_to_number_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto problem = drill::fuzz::CheckTextToNumber(text)) {
        std::fputs(problem->c_str(), stderr);
        std::abort();
    }
    return 0;
}
