// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "after_game.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "analysis.h"
#include "fitting_walk.h"
#include "texts.h"

namespace trevolin {

namespace {

std::string pegs_word(int count, const char* colour) {
    return std::to_string(count) + " " + colour;
}

std::string one_decimal(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.1f", value);
    return text.data();
}

std::string codes(std::uint64_t count) {
    return std::to_string(count) + (count == 1 ? " code" : " codes");
}

}  // namespace

std::vector<AnswerDifference> wrong_answers(const SearchInput& input, Code secret) {
    std::vector<AnswerDifference> differences;
    for (int n = 1; n <= input.guess_count; ++n) {
        const Score recorded = (*input.scores)[n];
        const Score with_code = score_guess((*input.history)[n], secret, input.length);
        if (recorded != with_code) {
            differences.push_back({n, recorded, with_code});
        }
    }
    return differences;
}

std::string describe_pegs(Score score) {
    return pegs_word(score / kBlackPeg, "black") + " " + pegs_word(score % kBlackPeg, "white");
}

std::string describe_difference(AnswerDifference difference) {
    return "Guess " + std::to_string(difference.guess) + " got " +
           describe_pegs(difference.recorded) + "; with this code it should have had " +
           describe_pegs(difference.with_code);
}

std::string describe_differences(const std::vector<AnswerDifference>& differences,
                                 bool game_ended) {
    if (differences.empty() && !game_ended) {
        return "Every answer so far agrees with this code: it is one of the codes that still fit";
    }
    if (differences.empty()) {
        return std::string(texts::kSecretAgrees) +
               ": it was not reached within the guesses, or a guess was copied wrong into the "
               "real game";
    }
    std::string lines;
    for (const AnswerDifference& difference : differences) {
        lines += lines.empty() ? "" : "\n";
        lines += describe_difference(difference);
    }
    return lines;
}

FittingList fitting_codes(const SearchInput& input, std::optional<Code> next, std::size_t limit) {
    FittingList list;
    list.next = next;
    FittingWalk(input).walk_from(first_code(input.length), [&](Code code) {
        if (list.first.size() < limit) {
            list.first.push_back(code);
        }
        if (next && code == *next) {
            list.next_place = list.total;
        }
        ++list.total;
        return true;
    });
    return list;
}

std::string describe_more(const FittingList& list) {
    return list.more() == 0 ? std::string() : "... and " + std::to_string(list.more()) + " more";
}

std::string describe_next(const FittingList& list) {
    if (!list.next) {
        return {};
    }
    if (!list.next_place) {
        return "ComputerMind's next guess cannot be the code: it asks to learn the most";
    }
    return "ComputerMind would propose the code marked next";
}

std::string next_mark(const FittingList& list) {
    if (!list.next_beyond()) {
        return "next";
    }
    return "next, code " + std::to_string(*list.next_place + 1);
}

GuessCheck check_guess(const SearchInput& input, Code guess) {
    GuessCheck check;
    check.complete = std::all_of(guess.begin(), guess.begin() + input.length,
                                 [](std::uint8_t k) { return k != 0; });
    // The codes that fit, by the answer the guess would get from each.
    std::array<std::uint64_t, winning_score(kMaxCodeLength) + 1> parts{};
    FittingWalk(input).walk_from(first_code(input.length), [&](Code code) {
        ++check.fitting;
        if (!check.fits) {
            bool agrees = true;
            for (int p = 0; p < input.length; ++p) {
                agrees = agrees && (guess[p] == 0 || guess[p] == code[p]);
            }
            check.fits = agrees;
        }
        if (check.complete) {
            ++parts[score_guess(guess, code, input.length)];
        }
        return true;
    });
    if (check.complete && check.fitting > 0) {
        double weighed = 0;
        for (const std::uint64_t part : parts) {
            check.worst = std::max(check.worst, part);
            weighed += static_cast<double>(part) * static_cast<double>(part);
        }
        check.average = weighed / static_cast<double>(check.fitting);
    }
    return check;
}

std::string describe_check(const GuessCheck& check) {
    if (check.fitting == 0) {
        return "No code fits the answers, so no guess can be the code";
    }
    if (!check.complete) {
        return check.fits ? "It can still fit the answers" : "It can no longer fit the answers";
    }
    return std::string(check.fits ? "It fits the answers" : "It cannot be the code") +
           "; it leaves at most " + codes(check.worst) + ", " + one_decimal(check.average) +
           " on average";
}

std::string describe_check_briefly(const GuessCheck& check) {
    if (check.fitting == 0) {
        return "No code fits";
    }
    if (!check.complete) {
        return check.fits ? "Can still fit" : "Cannot fit";
    }
    const std::string worst = ": at most " + std::to_string(check.worst);
    // The average is what a fitting guess is chosen by; a guess that cannot win is told by its
    // worst case alone, which keeps the panel short on the largest boards.
    return check.fits ? "Fits" + worst + ", " + one_decimal(check.average) + " on average"
                      : "Cannot fit" + worst;
}

std::string record_game(const GameRecord& record) {
    const int length = record.length;
    std::string text = "Trevolin game: " + std::to_string(length) + " positions, " +
                       std::to_string(record.colours) + " colours, up to " +
                       std::to_string(record.guess_limit) + " guesses\n";
    text += "Colours:";
    for (int k = 1; k <= record.colours; ++k) {
        text += k == 1 ? " " : ", ";
        text += std::to_string(k) + " " + record.colour_names.at(k - 1);
    }
    text += "\n\n";

    const SearchInput answered{length, record.colours, record.answered, record.history,
                               record.scores};
    const std::vector<std::uint64_t> counts = counts_up_to_each_answer(answered);
    for (int n = 1; n <= record.guess_count; ++n) {
        const Code& guess = (*record.history)[n];
        std::string names;
        std::string numbers;
        for (int p = 0; p < length; ++p) {
            names += p == 0 ? "" : ", ";
            names += record.colour_names.at(guess[p] - 1);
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
