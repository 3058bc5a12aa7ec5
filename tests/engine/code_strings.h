// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "scoring.h"

namespace trevolin::testing {

// "1122" -> the code 1 1 2 2; fixtures read best as digit strings.
inline Code code_of(std::string_view digits) {
    Code code{};
    for (std::size_t p = 0; p < digits.size(); ++p) {
        code[p] = static_cast<std::uint8_t>(digits[p] - '0');
    }
    return code;
}

inline std::string digits_of(const Code& code, int length) {
    std::string s;
    for (int p = 0; p < length; ++p) {
        s += static_cast<char>('0' + code[p]);
    }
    return s;
}

}  // namespace trevolin::testing
