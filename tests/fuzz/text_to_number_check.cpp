// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/fuzz/text_to_number_check.h"

#include <locale.h>
#include <stdlib.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "drill/numbers.h"

namespace drill::fuzz {
namespace {

// The characters that read as ASCII, each with the ASCII character it reads as.
struct Folding {
    std::string_view utf8;
    char ascii;
};

constexpr Folding kFoldings[] = {
    {"\uFF10", '0'}, {"\uFF11", '1'}, {"\uFF12", '2'}, {"\uFF13", '3'}, {"\uFF14", '4'},
    {"\uFF15", '5'}, {"\uFF16", '6'}, {"\uFF17", '7'}, {"\uFF18", '8'}, {"\uFF19", '9'},
    {"\uFF0E", '.'}, {"\uFF0B", '+'}, {"\uFF0D", '-'}, {"\u3000", ' '},
};

// The text with every folding applied from left to right; every other byte is kept as it is.
std::string Fold(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    while (!text.empty()) {
        const Folding* match = nullptr;
        // Every folding starts with a byte beyond ASCII, and that first byte alone rules out
        // nearly all of them.
        if (static_cast<unsigned char>(text.front()) >= 0x80) {
            for (const Folding& f : kFoldings) {
                if (text.front() == f.utf8.front() && text.starts_with(f.utf8)) {
                    match = &f;
                    break;
                }
            }
        }
        folded.push_back(match ? match->ascii : text.front());
        text.remove_prefix(match ? match->utf8.size() : 1);
    }
    return folded;
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (c == locale_t{}) {
        std::fputs("text_to_number_check: cannot make the C locale\n", stderr);
        std::abort();
    }
    return c;
}

// At most limit bytes of the text, with everything outside printable ASCII escaped.
std::string Escaped(std::string_view text, std::size_t limit) {
    std::string out;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\' || byte == '"') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7F) {
            out += static_cast<char>(byte);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    if (text.size() > limit)
        out += "...";
    return out;
}

std::string Describe(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%a (%.17g)", v, v);
    return text;
}

bool SameBits(double x, double y) {
    return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
}

}  // namespace

Reading ReadReference(std::string_view text) {
    const std::string folded = Fold(text);
    const std::size_t size = folded.size();
    std::size_t at = 0;
    while (at < size && (folded[at] == ' ' || folded[at] == '\t'))
        ++at;

    Reading reading;
    std::string number;
    if (at < size && (folded[at] == '+' || folded[at] == '-'))
        number.push_back(folded[at++]);
    std::size_t digits = 0;
    const auto take_digits = [&] {
        for (; at < size && IsAsciiDigit(folded[at]); ++at, ++digits)
            number.push_back(folded[at]);
    };
    take_digits();
    if (at < size && folded[at] == '.') {
        number.push_back('.');
        ++at;
        take_digits();
    }
    if (digits == 0)
        return reading;  // no number: +0

    // strtod rounds correctly everywhere: beyond the double range it gives ±HUGE_VAL, which is
    // ±infinity, and in and below the subnormal range the nearest subnormal or a zero of the
    // number's sign (it sets ERANGE then, which changes nothing here).
    char* end = nullptr;
    reading.value = strtod_l(number.c_str(), &end, CLocale());
    if (end != number.c_str() + number.size()) {
        std::fprintf(stderr, "text_to_number_check: strtod stopped early in \"%s\"\n",
                     Escaped(number, 200).c_str());
        std::abort();
    }
    reading.number = std::move(number);
    return reading;
}

std::optional<std::string> CheckTextToNumber(std::string_view text) {
    const double first = TextToNumber(text);
    const std::string copy(text);
    const double again = TextToNumber(copy);
    const Reading reference = ReadReference(text);

    std::string problem;
    if (std::isnan(first)) {
        problem = "TextToNumber gave NaN";
    } else if (!SameBits(first, again)) {
        problem = "TextToNumber gave " + Describe(first) + ", then " + Describe(again);
    } else if (!SameBits(first, reference.value)) {
        problem = "TextToNumber gave " + Describe(first) + ", the reference reading " +
                  Describe(reference.value) + " from \"" + Escaped(reference.number, 400) + "\"";
    } else {
        return std::nullopt;
    }
    return problem + "\n  text (" + std::to_string(text.size()) + " bytes): \"" +
           Escaped(text, 400) + "\"\n";
}

}  // namespace drill::fuzz
