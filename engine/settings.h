// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace trevolin {

// A colour as the windowing system stores it: RGB as 0x00BBGGRR, or a system colour 0x800000nn
// whose nn indexes the desktop scheme. Colours are always compared as exact 32-bit values.
using ColourValue = std::uint32_t;

constexpr ColourValue kSystemColourFlag = 0x80000000;
constexpr ColourValue kEmptyColour = 0x80000004;  // menu bar background: the only "empty" colour
constexpr ColourValue kButtonFace = 0x8000000F;   // window background at start-up, not empty
constexpr ColourValue kBlack = 0x00000000;
constexpr ColourValue kWhite = 0x00FFFFFF;

constexpr int kMinDimension = 3;
constexpr int kMaxCodeLength = 6;
constexpr int kMaxGuesses = 8;
constexpr int kMaxColours = 8;
constexpr int kPaletteSize = 8;
constexpr int kSelectionSlots = 8;

struct GameSettings {
    std::uint8_t code_length = 4;
    std::uint8_t colour_count = 6;
    std::uint8_t guess_limit = 6;
};

// The eight available colours, indexed 1..8.
class Palette {
public:
    ColourValue& operator[](int index) { return m_entries.at(index - 1); }
    ColourValue operator[](int index) const { return m_entries.at(index - 1); }

private:
    std::array<ColourValue, kPaletteSize> m_entries{};
};

// The dialog's selected slots 0..7; the first colour_count of them are the colours in play.
using Selection = std::array<ColourValue, kSelectionSlots>;

Palette default_palette();
Selection initial_selection();

// The values the dimensions dialog hands over on OK: the sizes, the selected slots and the eight
// available colours. The defaults are the dialog's design values.
struct DimensionsChoice {
    int colours = 6;
    int guesses = 6;
    int code_length = 4;
    Selection selection = initial_selection();
    Palette palette = default_palette();
};

// Everything that decides how colour numbers look: one instance for the whole run.
struct GameSetup {
    GameSettings settings;
    Palette palette = default_palette();
    // colour_map[k] is the palette index of colour number k, 1..colour_count; 0 means unmapped.
    std::array<std::uint8_t, kMaxColours + 1> colour_map{};
};

// Takes new dimensions into force and rebuilds colour_map from the selection. Values outside
// 3..max are clamped: the sliders never produce them, and the board has no room for more.
void apply_dimensions(GameSetup& setup, int colours, int guesses, int length,
                      const Selection& selection);

// 1 <= k <= colour_count
ColourValue colour_of(const GameSetup& setup, int k);

// The lowest colour number drawn with this value, if any colour in play is.
std::optional<int> number_of(const GameSetup& setup, ColourValue value);

// One keyboard step from colour k (0 for none) through colours 1..colours in number order,
// wrapping around; from none to the first (step +1) or the last (step -1).
int step_colour(int k, int step, int colours);

}  // namespace trevolin
