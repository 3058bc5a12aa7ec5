// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "settings.h"

namespace trevolin {

// The common colours a colour is named by: the default palette's eight and the clue pegs
// first, then those a redefined colour may come near.
enum class CommonColour {
    Yellow,
    Orange,
    Red,
    Magenta,
    Purple,
    Cyan,
    Blue,
    Green,
    Black,
    White,
    Grey,
    Silver,
    Maroon,
    Olive,
    Lime,
    Teal,
    Navy,
    Pink,
    Brown,
    LightBlue,
};
inline constexpr int kCommonColours = static_cast<int>(CommonColour::LightBlue) + 1;

// What a colour is called, for the windows to word: a system colour is an empty cell, whatever
// it looks like; any other is a common colour, or lies nearest to one and is told by its value.
struct ColourNaming {
    bool empty = false;
    CommonColour nearest = CommonColour::Black;
    bool exact = false;  // the colour is `nearest` itself
    std::string hex;     // "#RRGGBB"; empty for a system colour
};

ColourNaming name_colour(ColourValue colour);

// The English words, as the game record writes colours: "orange", "close to orange, #FF8C00",
// "empty".
std::string_view english_name(CommonColour colour);
std::string english_colour_name(ColourValue colour);

}  // namespace trevolin
