// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Marks a text for the catalogues without Qt: lupdate reads it as QT_TRANSLATE_NOOP, and the
// window translates the text in `context` where it becomes one of its own strings.
#define TREVOLIN_TEXT(context, text) text

// The game's own status texts, word for word as the user sees them in English.
namespace trevolin::texts {

constexpr std::string_view kWelcome = TREVOLIN_TEXT("Status", "Welcome to 'TREVOLIN'");
constexpr std::string_view kClickNewGame =
    TREVOLIN_TEXT("Status", "Click 'New game' to start cracking a secret code");
constexpr std::string_view kFirstGuess =
    TREVOLIN_TEXT("Status", "For the first guess, the computer generates a random pattern");
constexpr std::string_view kCopyGuess = TREVOLIN_TEXT(
    "Status", "Assign the same guess in your game, then copy the hints you get into Trevolin");
constexpr std::string_view kCopyOwnGuess = TREVOLIN_TEXT(
    "Status", "Assign this same guess in your game, then copy the hints you get into Trevolin");
constexpr std::string_view kWon =
    TREVOLIN_TEXT("Status", "Yes... Trevolin found the secret code !!");
constexpr std::string_view kWhoComposes =
    TREVOLIN_TEXT("Status", "Now, who will compose the next guess: ComputerMind or yourself?");
constexpr std::string_view kUseCombo =
    TREVOLIN_TEXT("Status", "Select in the combobox what you want");
constexpr std::string_view kChooseAndOk = TREVOLIN_TEXT("Status", "Make your choice and click OK");
constexpr std::string_view kComposeGuess =
    TREVOLIN_TEXT("Status", "Compose a guess by dragging the colors onto the playing board");
constexpr std::string_view kThinking = TREVOLIN_TEXT("Status", "Computermind is thinking");
constexpr std::string_view kNoCombinations = TREVOLIN_TEXT(
    "Status", "Oh no...  There are no combinations left that match the previous hints!");
constexpr std::string_view kSeeHelp =
    TREVOLIN_TEXT("Status", "Take a look in the helpfile to know why this can happen");
constexpr std::string_view kComputerGuess =
    TREVOLIN_TEXT("Status", "ComputerMind thinks that this could be the good combination!");
constexpr std::string_view kOwnGuess = TREVOLIN_TEXT("Status", "This was your guess");
constexpr std::string_view kAbandonQuestion =
    TREVOLIN_TEXT("Status", "Are you sure you want to abandon the current game");
constexpr std::string_view kAbandoned = TREVOLIN_TEXT("Status", "You abandoned your game.");
constexpr std::string_view kGuessDone =
    TREVOLIN_TEXT("Status", "If your guess is done, click 'Finished'");
constexpr std::string_view kCluesDone =
    TREVOLIN_TEXT("Status", "If you have finished, click 'Assigned'");

// Playing for the fewest guesses, the opening is the same every game and a proposal may be a
// probe that cannot be the code; these say so instead of the texts above.
constexpr std::string_view kBestFirstGuess =
    TREVOLIN_TEXT("Status", "ComputerMind opens with its best first guess");
constexpr std::string_view kLearningGuess = TREVOLIN_TEXT(
    "Status", "ComputerMind asks this guess to learn the most; it cannot be the code");

constexpr std::string_view kAnswerCorrected = TREVOLIN_TEXT(
    "Status", "The answer is corrected; ComputerMind takes it into account from now on");

constexpr std::string_view kSecretAgrees =
    TREVOLIN_TEXT("Status", "Every answer agrees with this code");
constexpr std::string_view kSecretDiffers =
    TREVOLIN_TEXT("Status", "The marked answers differ from what this code gives them");
constexpr std::string_view kGameCopied =
    TREVOLIN_TEXT("Status", "The game is copied; paste it wherever you like");
constexpr std::string_view kGamePasted =
    TREVOLIN_TEXT("Status", "The game is pasted; go on with it where it stopped");
constexpr std::string_view kCorrectToSecret =
    TREVOLIN_TEXT("Status", "Correct every marked answer to what this code gives it?");

constexpr std::string_view kTitle = TREVOLIN_TEXT("Status", "Trevolin");

}  // namespace trevolin::texts
