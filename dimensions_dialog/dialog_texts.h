// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The dimensions dialog's own texts, word for word as the user sees them.
namespace trevolin::dialog_texts {

constexpr std::string_view kColoursTab =
    "Choose how many colours you want to use, and which ones...";
constexpr std::string_view kBoardTab =
    "How long must the secret code be?  How many guesses should be available?";
constexpr std::string_view kDragHint = "To select a color, drag it into the upper frame";
constexpr std::string_view kRightClickHint = "Or rightclick on the colour you'd like to change";
constexpr std::string_view kDuplicate =
    "You are not allowed to have duplicate colours among the selected";
// Colours in play that are not equal but still cannot be told apart on the board.
constexpr std::string_view kTooAlike =
    "Two of the selected colours look too much alike to be told apart on the board";
constexpr std::string_view kLikeBoard =
    "A selected colour looks too much like an empty cell or a clue peg to be told apart";
constexpr std::string_view kAlreadyAvailable =
    "You can't select this colour.  It has already been selected.";

}  // namespace trevolin::dialog_texts
