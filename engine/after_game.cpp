// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_game.h"

#include <algorithm>
#include <array>

#include "analysis.h"
#include "fitting_walk.h"

namespace trevolin {

namespace {

// The record is written in English alone, as Paste a game reads it back.
std::string describe_pegs(Score score) {
    // A score packs both peg counts in one number, so division gives the black pegs and the
    // remainder the white ones.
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
    // These are the marks the record itself uses: commas between names, parentheses around the
    // numbers and " - " before the answer. A hyphen without spaces around it does not lead to
    // quoting.
    if (name.find_first_of(",()\"") == std::string::npos && name.find(" - ") == std::string::npos) {
        return name;
    }
    std::string quoted = "\"";
    for (const char c : name) {
        // A quote inside the name is doubled, so that it cannot be taken for the closing one.
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return quoted + "\"";
}

}  // namespace

std::vector<AnswerDifference> wrong_answers(const SearchInput& input, Code secret) {
    std::vector<AnswerDifference> differences;
    // History and scores are read from element 1, the first guess. Each guess up to guess_count
    // needs its score, since an entry is compared whether or not it was answered.
    for (int n = 1; n <= input.guess_count; ++n) {
        const Score recorded = (*input.scores)[n];
        const Score with_code = score_guess((*input.history)[n], secret, input.length);
        if (recorded != with_code) {
            differences.push_back({n, recorded, with_code});
        }
    }
    return differences;
}

FittingList fitting_codes(const SearchInput& input, std::optional<Code> next, std::size_t limit) {
    FittingList list;
    list.next = next;
    // The callback goes on counting after the list is full, because the total and the place of
    // `next` may lie beyond the limit.
    FittingWalk(input).walk_from(first_code(input.length), [&](Code code) {
        if (list.first.size() < limit) {
            list.first.push_back(code);
        }
        // The place is taken before the total grows, which makes it 0-based: when `next` is the
        // third code that fits, the total is still 2. It stays empty if `next` is never met.
        if (next && code == *next) {
            list.next_place = list.total;
        }
        ++list.total;
        return true;
    });
    return list;
}

GuessCheck check_guess(const SearchInput& input, Code guess) {
    GuessCheck check;
    check.complete = std::all_of(guess.begin(), guess.begin() + input.length,
                                 [](std::uint8_t k) { return k != 0; });
    // The codes that fit, by the answer the guess would get from each.
    std::array<std::uint64_t, winning_score(kMaxCodeLength) + 1> parts{};
    FittingWalk(input).walk_from(first_code(input.length), [&](Code code) {
        ++check.fitting;
        // One agreeing code settles this, so later codes skip the comparison. Empty positions
        // agree with everything: a guess without any colour fits as soon as one code does, while a
        // complete guess must itself be among the codes that fit.
        if (!check.fits) {
            bool agrees = true;
            for (int p = 0; p < input.length; ++p) {
                agrees = agrees && (guess[p] == 0 || guess[p] == code[p]);
            }
            check.fits = agrees;
        }
        // Only a complete guess is scored, as a 0 is no colour that could earn a peg.
        if (check.complete) {
            ++parts[score_guess(guess, code, input.length)];
        }
        return true;
    });
    // With no fitting code the division below would be by zero, so worst and average then keep
    // their 0.
    if (check.complete && check.fitting > 0) {
        double weighed = 0;
        for (const std::uint64_t part : parts) {
            check.worst = std::max(check.worst, part);
            // A part of s codes is met by s of the fitting codes and leaves s of them, hence the
            // square. Parts of 1, 3 and 6 give (1 + 9 + 36) / 10 = 4.6 on average and 6 at worst.
            // Converting before multiplying keeps the square out of integer overflow.
            weighed += static_cast<double>(part) * static_cast<double>(part);
        }
        check.average = weighed / static_cast<double>(check.fitting);
    }
    return check;
}

std::string record_game(const GameRecord& record) {
    const int length = record.length;
    std::string text = "Trevolin game: " + std::to_string(length) + " positions, " +
                       std::to_string(record.colours) + " colours, up to " +
                       std::to_string(record.guess_limit) + " guesses\n";
    text += "Colours:";
    for (int k = 1; k <= record.colours; ++k) {
        text += k == 1 ? " " : ", ";
        text += std::to_string(k) + " " + record_name(record.colour_names.at(k - 1));
    }
    text += "\n\n";

    // The guess count passed here is the number of answered guesses, so a last guess still waiting
    // for its answer does not enter the counts.
    const SearchInput answered{length, record.colours, record.answered, record.history,
                               record.scores};
    const std::vector<std::uint64_t> counts = counts_up_to_each_answer(answered);
    for (int n = 1; n <= record.guess_count; ++n) {
        const Code& guess = (*record.history)[n];
        std::string names;
        std::string numbers;
        for (int p = 0; p < length; ++p) {
            names += p == 0 ? "" : ", ";
            // Colours are numbered from 1 and names stored from 0. A position left at 0 would turn
            // into a huge index, and at() would throw, so recorded guesses must be full.
            names += record_name(record.colour_names.at(guess[p] - 1));
            numbers += p == 0 ? "" : " ";
            numbers += std::to_string(guess[p]);
        }
        text += "Guess " + std::to_string(n) + ": " + names + " (" + numbers + ")";
        if (n <= record.answered) {
            text +=
                " - " + describe_pegs((*record.scores)[n]) + " - " + describe_count(counts[n - 1]);
        } else {
            text += " - not answered yet";
        }
        text += "\n";
    }

    text += "\n";
    switch (record.end) {
        case GameEnd::Won:
            // The number of guesses made doubles as the number of the winning guess, so nothing
            // may be recorded after the win.
            text += "Trevolin found the secret code with guess " +
                    std::to_string(record.guess_count) + ".\n";
            break;
        case GameEnd::Lost:
            text += "The code was not found within " + std::to_string(record.guess_limit) +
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
