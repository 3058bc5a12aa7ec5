// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include <QtGlobal>

// The dimensions dialog's own texts, word for word as the user sees them in English; Form2
// translates them where it shows them. Each views a whole literal, so data() ends in a null.
namespace trevolin::dialog_texts {

constexpr std::string_view kColoursTab = QT_TRANSLATE_NOOP(
    "trevolin::Form2", "Choose how many colours you want to use, and which ones...");
constexpr std::string_view kBoardTab = QT_TRANSLATE_NOOP(
    "trevolin::Form2", "How long must the secret code be?  How many guesses should be available?");
constexpr std::string_view kDragHint =
    QT_TRANSLATE_NOOP("trevolin::Form2", "To select a color, drag it into the upper frame");
constexpr std::string_view kRightClickHint =
    QT_TRANSLATE_NOOP("trevolin::Form2", "Or rightclick on the colour you'd like to change");
constexpr std::string_view kDuplicate = QT_TRANSLATE_NOOP(
    "trevolin::Form2", "You are not allowed to have duplicate colours among the selected");
// Colours in play that are not equal but still cannot be told apart on the board.
constexpr std::string_view kTooAlike = QT_TRANSLATE_NOOP(
    "trevolin::Form2",
    "Two of the selected colours look too much alike to be told apart on the board");
constexpr std::string_view kLikeBoard = QT_TRANSLATE_NOOP(
    "trevolin::Form2",
    "A selected colour looks too much like an empty cell or a clue peg to be told apart");
constexpr std::string_view kAlreadyAvailable = QT_TRANSLATE_NOOP(
    "trevolin::Form2", "You can't select this colour.  It has already been selected.");

}  // namespace trevolin::dialog_texts
