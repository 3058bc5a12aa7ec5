// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The game's own status texts, word for word as the user sees them.
namespace trevolin::texts {

constexpr std::string_view kWelcome = "Welcome to 'TREVOLIN'";
constexpr std::string_view kClickNewGame = "Click 'New game' to start cracking a secret code";
constexpr std::string_view kFirstGuess =
    "For the first guess, the computer generates a random pattern";
constexpr std::string_view kCopyGuess =
    "Assign the same guess in your game, then copy the hints you get into Trevolin";
constexpr std::string_view kCopyOwnGuess =
    "Assign this same guess in your game, then copy the hints you get into Trevolin";
constexpr std::string_view kWon = "Yes... Trevolin found the secret code !!";
constexpr std::string_view kLostBefore =
    "Oh noo... Trevolin didn't message to find the code within ";
constexpr std::string_view kLostAfter = " guesses.";
constexpr std::string_view kWhoComposes =
    "Now, who will compose the next guess: ComputerMind or yourself?";
constexpr std::string_view kUseCombo = "Select in the combobox what you want";
constexpr std::string_view kChooseAndOk = "Make your choice and click OK";
constexpr std::string_view kComposeGuess =
    "Compose a guess by dragging the colors onto the playing board";
constexpr std::string_view kThinking = "Computermind is thinking";
constexpr std::string_view kNoCombinations =
    "Oh no...  There are no combinations left that match the previous hints!";
constexpr std::string_view kSeeHelp = "Take a look in the helpfile to know why this can happen";
constexpr std::string_view kComputerGuess =
    "ComputerMind thinks that this could be the good combination!";
constexpr std::string_view kOwnGuess = "This was your guess";
constexpr std::string_view kAbandonQuestion = "Are you sure you want to abandon the current game";
constexpr std::string_view kAbandoned = "You abandoned your game.";
constexpr std::string_view kGuessDone = "If your guess is done, click 'Finished'";
constexpr std::string_view kCluesDone = "If you have finished, click 'Assigned'";

// Playing for the fewest guesses, the opening is the same every game and a proposal may be a
// probe that cannot be the code; these say so instead of the texts above.
constexpr std::string_view kBestFirstGuess = "ComputerMind opens with its best first guess";
constexpr std::string_view kLearningGuess =
    "ComputerMind asks this guess to learn the most; it cannot be the code";

constexpr std::string_view kAnswerCorrected =
    "The answer is corrected; ComputerMind takes it into account from now on";

constexpr std::string_view kSecretAgrees = "Every answer agrees with this code";
constexpr std::string_view kSecretDiffers =
    "The marked answers differ from what this code gives them";
constexpr std::string_view kGameCopied = "The game is copied; paste it wherever you like";
constexpr std::string_view kGamePasted = "The game is pasted; go on with it where it stopped";
constexpr std::string_view kCorrectToSecret =
    "Correct every marked answer to what this code gives it?";

constexpr std::string_view kTitle = "Trevolin";

}  // namespace trevolin::texts
