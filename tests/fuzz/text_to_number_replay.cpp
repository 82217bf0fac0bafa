// SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the fuzz target's check without libFuzzer, so that every compiler and the sanitizer builds
// exercise it: over the given files and every file in the given directories, on each file and on
// every prefix of it up to kLongestPrefix bytes. Each text is copied into a buffer of exactly its
// size, so that a read past its end shows under AddressSanitizer or memcheck.
//
//     text_to_number_replay <file or directory>...

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/text_to_number_check.h"

namespace {

// Longer than every seed at the double range's edges; further prefixes of a long digit run only
// repeat the same work at quadratic cost.
constexpr std::size_t kLongestPrefix = 2048;

std::vector<std::filesystem::path> InputFiles(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path = argv[i];
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
        } else {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Checks the file's text and its prefixes; reports the first that fails.
bool CheckFile(const std::filesystem::path& path, std::size_t* texts) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << path.string() << ": cannot read\n";
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto check = [&](std::size_t length) {
        const auto exact = std::make_unique<char[]>(length);
        std::copy_n(bytes.data(), length, exact.get());
        ++*texts;
        const auto problem = drill::fuzz::CheckTextToNumber(std::string_view(exact.get(), length));
        if (problem) {
            std::cerr << path.string() << ", first " << length << " of " << bytes.size()
                      << " bytes: " << *problem;
        }
        return !problem;
    };
    for (std::size_t length = 0; length < std::min(bytes.size(), kLongestPrefix); ++length) {
        if (!check(length))
            return false;
    }
    return check(bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    const auto files = InputFiles(argc, argv);
    if (files.empty()) {
        std::cerr << "usage: text_to_number_replay <file or directory>... (no input files found)\n";
        return 2;
    }
    std::size_t texts = 0;
    std::size_t failed = 0;
    for (const auto& path : files) {
        if (!CheckFile(path, &texts))
            ++failed;
    }
    std::cout << "checked " << texts << " texts from " << files.size() << " files, " << failed
              << " failed\n";
    return failed == 0 ? 0 : 1;
}
