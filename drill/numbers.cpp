// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drill/numbers.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace drill {

std::int16_t Draw(RandomSource& source, int n, int base) {
    return DrawFromUniform(source.NextUniform(), n, base);
}

std::int16_t DrawFromUniform(float u, int n, int base) {
    const double p = static_cast<double>(u) * static_cast<double>(n);  // exact for 24-bit u
    const double f = std::floor(p);
    return static_cast<std::int16_t>(f + static_cast<double>(base));
}

std::string IntToText(std::int16_t v) {
    char digits[8];
    const auto result = std::to_chars(digits, digits + sizeof digits, v);
    return std::string(digits, result.ptr);
}

std::optional<std::int16_t> CheckedAdd(std::int16_t x, std::int16_t y) {
    const int sum = int{x} + int{y};
    if (sum < std::numeric_limits<std::int16_t>::min() ||
        sum > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(sum);
}

namespace {

// Reads one character of the text as the number reader sees it: full-width digits, point and
// signs become their ASCII forms, U+3000 becomes a space, anything else is kept byte by byte.
class FoldedReader {
  public:
    explicit FoldedReader(std::string_view text) : text_(text) {}

    // The next folded character, or '\0' at the end of the text. Does not move on.
    char Peek(std::size_t* width) const {
        if (pos_ >= text_.size()) {
            *width = 0;
            return '\0';
        }
        const auto byte = [&](std::size_t at) {
            return pos_ + at < text_.size() ? static_cast<unsigned char>(text_[pos_ + at]) : 0u;
        };
        const unsigned lead = byte(0);
        if (lead == 0xEF && byte(1) == 0xBC) {
            const unsigned last = byte(2);
            if (last >= 0x90 && last <= 0x99)
                return Wide(width, static_cast<char>('0' + last - 0x90));
            if (last == 0x8E)
                return Wide(width, '.');
            if (last == 0x8B)
                return Wide(width, '+');
            if (last == 0x8D)
                return Wide(width, '-');
        }
        if (lead == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80)
            return Wide(width, ' ');
        *width = 1;
        // A NUL byte inside the text is an ordinary non-number character, not the end.
        return lead == 0 ? '\x01' : static_cast<char>(lead);
    }

    void Advance(std::size_t width) { pos_ += width; }

  private:
    static char Wide(std::size_t* width, char ascii) {
        *width = 3;
        return ascii;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

}  // namespace

double TextToNumber(std::string_view text) {
    FoldedReader reader(text);
    std::size_t width = 0;
    char ch = reader.Peek(&width);
    while (ch == ' ' || ch == '\t') {
        reader.Advance(width);
        ch = reader.Peek(&width);
    }

    // The longest leading number, in ASCII, without a '+' (from_chars takes none).
    std::string number;
    bool negative = false;
    if (ch == '+' || ch == '-') {
        negative = ch == '-';
        reader.Advance(width);
        ch = reader.Peek(&width);
    }
    bool any_digit = false;
    bool nonzero_whole_part = false;
    while (IsDigit(ch)) {
        number.push_back(ch);
        any_digit = true;
        nonzero_whole_part = nonzero_whole_part || ch != '0';
        reader.Advance(width);
        ch = reader.Peek(&width);
    }
    if (ch == '.') {
        number.push_back('.');
        reader.Advance(width);
        ch = reader.Peek(&width);
        while (IsDigit(ch)) {
            number.push_back(ch);
            any_digit = true;
            reader.Advance(width);
            ch = reader.Peek(&width);
        }
    }
    if (!any_digit)
        return 0.0;

    double magnitude = 0.0;
#if defined(__cpp_lib_to_chars)
    const char* first = number.data();
    const char* last = first + number.size();
    const auto [end, error] = std::from_chars(first, last, magnitude, std::chars_format::fixed);
#else
    // A standard library without from_chars for floating point (emscripten's libc++) reads it
    // with strtod: the text is plain ASCII digits and a point, and the C library there (musl)
    // reads '.' as the point in every locale. Out of range, it gives what from_chars gives.
    char* stop = nullptr;
    errno = 0;
    magnitude = std::strtod(number.c_str(), &stop);
    const char* end = stop;
    const char* last = number.c_str() + number.size();
    const std::errc error = errno == ERANGE ? std::errc::result_out_of_range : std::errc{};
#endif
    if (error == std::errc::result_out_of_range) {
        // Without an exponent a text leaves the double range only upwards, through a long whole
        // part, or downwards, through a fraction with hundreds of leading zeros.
        magnitude = nonzero_whole_part ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc{} || end != last) {
        return 0.0;  // cannot happen for the text built above
    }
    return negative ? -magnitude : magnitude;
}

}  // namespace drill
