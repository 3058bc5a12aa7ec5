// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_record.h"

#include "analysis.h"

namespace trevolin {

namespace {

// The record is written in English alone, as Paste a game reads it back.
std::string describe_pegs(Score score) {
    // A score packs both peg counts into one number, blacks times kBlackPeg plus whites, so the
    // quotient gives the blacks and the remainder the whites.
    return std::to_string(score / kBlackPeg) + " black " + std::to_string(score % kBlackPeg) +
           " white";
}

std::string describe_count(std::uint64_t codes) {
    return std::to_string(codes) + (codes == 1 ? " code fits" : " codes fit") +
           " the answers up to here";
}

// A redefined colour's name holds a comma ("close to brown, #8B4513"), which would read as two
// pegs in a list of names: such a name is quoted, as a spreadsheet quotes a field.
std::string record_name(const std::string& name) {
    // Besides the comma, the guess line uses brackets around its numbers and " - " before the
    // answer, so a name holding one of these is quoted too, as is one holding a quote mark.
    if (name.find_first_of(",()\"") == std::string::npos && name.find(" - ") == std::string::npos) {
        return name;
    }
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote mark inside the name is doubled, so that it can't pass for the closing one: a"b
        // becomes "a""b".
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

std::string record_game(const GameSnapshot& game, const std::vector<std::string>& colour_names) {
    const int length = game.settings.code_length;
    std::string text = "Trevolin game: " + std::to_string(length) + " positions, " +
                       std::to_string(game.settings.colour_count) + " colours, up to " +
                       std::to_string(game.settings.guess_limit) + " guesses\n";
    text += "Colours:";
    for (int k = 1; k <= game.settings.colour_count; ++k) {
        text += k == 1 ? " " : ", ";
        // Colours count from 1 but the names from 0. at() throws std::out_of_range when there are
        // fewer names than colours.
        text += std::to_string(k) + " " + record_name(colour_names.at(k - 1));
    }
    text += "\n\n";

    // This holds pointers into `game`, not copies of its history and scores.
    const SearchInput answered = game.answers();
    const std::vector<std::uint64_t> counts = counts_up_to_each_answer(answered);
    for (int n = 1; n <= game.guess_count; ++n) {
        const Code& guess = game.history[n];
        std::string names;
        std::string numbers;
        for (int p = 0; p < length; ++p) {
            names += p == 0 ? "" : ", ";
            // An empty position, 0, would give an index out of range and throw here, so every
            // guess must be complete.
            names += record_name(colour_names.at(guess[p] - 1));
            numbers += p == 0 ? "" : " ";
            numbers += std::to_string(guess[p]);
        }
        text += "Guess " + std::to_string(n) + ": " + names + " (" + numbers + ")";
        // Answers are recorded in order from guess 1, so a guess beyond `answered` has no score or
        // count to read.
        if (n <= game.answered) {
            // Guesses and scores are indexed from 1 but the counts from 0: guess 3 reads scores[3]
            // and counts[2].
            text += " - " + describe_pegs(game.scores[n]) + " - " + describe_count(counts[n - 1]);
        } else {
            text += " - not answered yet";
        }
        text += "\n";
    }

    text += "\n";
    switch (game.end) {
        case GameEnd::Won:
            // The last guess on the board is taken as the winning one.
            text += "Trevolin found the secret code with guess " +
                    std::to_string(game.guess_count) + ".\n";
            break;
        case GameEnd::Lost:
            text += "The code was not found within " + std::to_string(game.settings.guess_limit) +
                    " guesses.\n";
            break;
        case GameEnd::NoCodeFits:
            text += "No code fits every answer.\n";
            break;
        case GameEnd::InPlay:
            text += "The game is still in play.\n";
            break;
    }
    return text;
}

}  // namespace trevolin
