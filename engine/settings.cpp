// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings.h"

#include <algorithm>

namespace trevolin {

namespace {

// Turns the sizes and colours chosen in the dialog into a GameSetup, and translates between colour
// numbers and colour values. apply_dimensions builds colour_map, which colour_of and number_of
// then read, so it has to run before either can find a colour in play. Colour numbers and palette
// indices count from 1, leaving 0 for none or unmapped.
constexpr ColourValue kYellow = 0x0000FFFF;
constexpr ColourValue kOrange = 0x000080FF;
constexpr ColourValue kRed = 0x000000FF;
constexpr ColourValue kMagenta = 0x00FF00FF;
constexpr ColourValue kPurple = 0x00800080;
constexpr ColourValue kCyan = 0x00FFFF00;
constexpr ColourValue kBlue = 0x00FF0000;
constexpr ColourValue kGreen = 0x00008000;

// Clamped as an int before narrowing: 300 becomes max, where a plain cast would wrap it to 44.
std::uint8_t clamp_dimension(int value, int max) {
    return static_cast<std::uint8_t>(std::clamp(value, kMinDimension, max));
}

}  // namespace

Palette default_palette() {
    Palette palette;
    const std::array<ColourValue, kPaletteSize> colours{kYellow, kOrange, kRed,  kMagenta,
                                                        kPurple, kCyan,   kBlue, kGreen};
    for (int j = 1; j <= kPaletteSize; ++j) {
        palette[j] = colours[j - 1];
    }
    return palette;
}

Selection initial_selection() {
    return {kYellow, kRed, kMagenta, kCyan, kBlue, kGreen, kOrange, kPurple};
}

void apply_dimensions(GameSetup& setup, int colours, int guesses, int length,
                      const Selection& selection) {
    setup.settings.colour_count = clamp_dimension(colours, kMaxColours);
    setup.settings.guess_limit = clamp_dimension(guesses, kMaxGuesses);
    setup.settings.code_length = clamp_dimension(length, kMaxCodeLength);

    // Clears numbers left from a larger colour_count; a selected value that the palette lacks also
    // stays 0.
    setup.colour_map.fill(0);
    for (int k = 1; k <= setup.settings.colour_count; ++k) {
        for (int j = 1; j <= kPaletteSize; ++j) {
            if (setup.palette[j] == selection[k - 1]) {
                setup.colour_map[k] = static_cast<std::uint8_t>(j);
                break;
            }
        }
    }
}

ColourValue colour_of(const GameSetup& setup, int k) {
    const int index = setup.colour_map.at(k);
    // An unmapped colour number has no palette entry; drawing it empty is the least surprise.
    return index == 0 ? kEmptyColour : setup.palette[index];
}

std::optional<int> number_of(const GameSetup& setup, ColourValue value) {
    for (int k = 1; k <= setup.settings.colour_count; ++k) {
        // Unmapped numbers are skipped because colour_of gives them kEmptyColour, which a search
        // for that value would match.
        if (setup.colour_map[k] != 0 && colour_of(setup, k) == value) {
            return k;
        }
    }
    return std::nullopt;
}

int step_colour(int k, int step, int colours) {
    if (k == 0) {
        return step < 0 ? colours : 1;
    }
    // Adding colours keeps the dividend from going negative. With 6 colours, back from 1 is (0 + 6
    // - 1) % 6 + 1 = 6.
    return (k - 1 + colours + (step < 0 ? -1 : 1)) % colours + 1;
}

}  // namespace trevolin
