// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace trevolin::testing {

// The sanitizer build is unoptimised and runs many times slower: its long runs play fewer
// games, and the figures come from the normal build.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

}  // namespace trevolin::testing
