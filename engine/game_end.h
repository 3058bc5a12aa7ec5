// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace trevolin {

// How a game ended, as far as its record tells.
enum class GameEnd { InPlay, Won, Lost, NoCodeFits };

}  // namespace trevolin
