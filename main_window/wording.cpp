// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording.h"

#include <array>
#include <charconv>

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "layout_helpers.h"

// A count of codes is asked for in its singular and its plural form: Qt takes the forms of a
// plural from a catalogue, and English, the source language, has none. Each is a numerus
// message, so a catalogue gives both the forms of its own language.
namespace trevolin {

namespace {

// Counts read as plain digits, as a code's numbers do: "1296 codes", not "1,296".
QString number(std::uint64_t value) {
    // The option is set on a local copy, so the program's default locale keeps its own grouping.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qulonglong>(value));
}

// Rounded as printf rounds, half to even (5.25 reads 5.2), which QLocale's own formatting does
// not; the locale gives the decimal point.
QString one_decimal(double value) {
    // An average of code counts cannot exceed 8 to the 6th, so the longest text, 262144.0, takes
    // eight characters of the 32.
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed, 1)
                         .ptr;
    // to_chars writes no terminating zero, so the length comes from the end pointer. Fixed
    // notation holds a single point: 4.407 becomes 4.4, or 4,4 where the locale uses a comma.
    return QString::fromLatin1(digits.data(), end - digits.data())
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}

// Every count of codes fits an int: there are at most 8 to the 6th.
QString codes(std::uint64_t count) {
    const int n = static_cast<int>(count);
    return n == 1 ? QCoreApplication::translate("Wording", "%n code", nullptr, n)
                  : QCoreApplication::translate("Wording", "%n codes", nullptr, n);
}

// Bit 0 of the set stands for guess 1, bit 1 for guess 2 and so on: binary 10110 reads "the
// answers to guesses 2, 3 and 5". The set must hold at least one guess, because takeLast below
// needs an element.
QString guess_list(AnswerSet set) {
    QStringList numbers;
    for (int n = 1; set != 0; ++n, set >>= 1) {
        if (set & 1U) {
            numbers << number(static_cast<std::uint64_t>(n));
        }
    }
    if (numbers.size() == 1) {
        return QCoreApplication::translate("Wording", "the answer to guess %1")
            .arg(numbers.front());
    }
    // With two guesses the join is left with a single number, so the text has "and" but no comma.
    const QString last = numbers.takeLast();
    return QCoreApplication::translate("Wording", "the answers to guesses %1 and %2")
        .arg(numbers.join(QStringLiteral(", ")), last);
}

}  // namespace

// One message is enough in English, where "black" reads the same after 1 and after 2. "key pegs"
// is the disambiguation a catalogue entry is looked up by, so changing it here loses the existing
// translations.
QString black_pegs(int count) {
    return QCoreApplication::translate("Wording", "%n black", "key pegs", count);
}

QString white_pegs(int count) {
    return QCoreApplication::translate("Wording", "%n white", "key pegs", count);
}

// A score is the black pegs times kBlackPeg plus the white pegs; with kBlackPeg at 10, a score of
// 21 reads "2 black 1 white".
QString describe_pegs(Score score) {
    return QCoreApplication::translate("Wording", "%1 %2", "black pegs, then white pegs")
        .arg(black_pegs(score / kBlackPeg), white_pegs(score % kBlackPeg));
}

// Zero takes the plural message, "0 codes fit". describe_conflict puts this text inside its
// brackets, so it has to stay a phrase without a full stop.
QString describe_remaining(std::uint64_t codes) {
    const int n = static_cast<int>(codes);
    return n == 1 ? QCoreApplication::translate("Wording", "%n code fits", nullptr, n)
                  : QCoreApplication::translate("Wording", "%n codes fit", nullptr, n);
}

QString describe_count(std::uint64_t codes) {
    const int n = static_cast<int>(codes);
    return n == 1 ? QCoreApplication::translate("Wording", "%n code fits the answers up to here",
                                                nullptr, n)
                  : QCoreApplication::translate("Wording", "%n codes fit the answers up to here",
                                                nullptr, n);
}

// Each set is a choice of answers to check, and fitting[i] is the count of codes left without the
// answers of sets[i]. Sets of guess 3 (5 codes) and guess 5 (1 code) read "Check the answer to
// guess 3 (5 codes fit without it), or the answer to guess 5 (1 code fits without it)."
QString describe_conflict(const Conflict& conflict) {
    // Size is the number of answers in a set, which also chooses between "it" and "them" below.
    // Zero means no conflict and must return here, before takeLast is asked of an empty list.
    if (conflict.size == 0) {
        return {};
    }
    QStringList sets;
    for (std::size_t i = 0; i < conflict.sets.size(); ++i) {
        const QString without =
            conflict.size == 1 ? QCoreApplication::translate("Wording", "%1 (%2 without it)")
                               : QCoreApplication::translate("Wording", "%1 (%2 without them)");
        sets << without.arg(guess_list(conflict.sets[i]), describe_remaining(conflict.fitting[i]));
    }
    QString choices = sets.takeLast();
    if (!sets.isEmpty()) {
        choices = QCoreApplication::translate("Wording", "%1, or %2")
                      .arg(sets.join(QStringLiteral(", ")), choices);
    }
    return QCoreApplication::translate("Wording", "These answers cannot all be right. Check %1.")
        .arg(choices);
}

// The pegs go in separately, not through describe_pegs, because this sentence has its own "and"
// between them: an expected score of 11 reads "1 black and 1 white".
QString describe_misfit_of_win(WinMisfit misfit) {
    return QCoreApplication::translate(
               "Wording",
               "The answer to guess %1 contradicts the win with guess %2: with that "
               "code as the secret it would have been %3 and %4.")
        .arg(number(misfit.guess), number(misfit.winning), black_pegs(misfit.expected / kBlackPeg),
             white_pegs(misfit.expected % kBlackPeg));
}

QString describe_difference(AnswerDifference difference) {
    return QCoreApplication::translate("Wording",
                                       "Guess %1 got %2; with this code it should have had %3")
        .arg(number(difference.guess), describe_pegs(difference.recorded),
             describe_pegs(difference.with_code));
}

// Whether the game has ended matters only when there are no differences; otherwise the lines are
// the same during and after the game.
QString describe_differences(const std::vector<AnswerDifference>& differences, bool game_ended) {
    if (differences.empty() && !game_ended) {
        return QCoreApplication::translate(
            "Wording",
            "Every answer so far agrees with this code: it is one of the codes that still fit");
    }
    if (differences.empty()) {
        return QCoreApplication::translate(
            "Wording",
            "Every answer agrees with this code: it was not reached within the guesses, or a "
            "guess was copied wrong into the real game");
    }
    QStringList lines;
    for (const AnswerDifference& difference : differences) {
        lines << describe_difference(difference);
    }
    return lines.join(QLatin1Char('\n'));
}

// std::visit picks the overload by the kind of mark, and std::monostate is the unmarked row. A
// kind added to AnswerMark needs an overload here that accepts it, or the visit does not compile.
QString describe_mark(const AnswerMark& mark) {
    struct Words {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(const Conflict& conflict) const { return describe_conflict(conflict); }
        QString operator()(WinMisfit misfit) const { return describe_misfit_of_win(misfit); }
        QString operator()(AnswerDifference difference) const {
            return describe_difference(difference);
        }
    };
    return std::visit(Words{}, mark);
}

QString describe_more(const FittingList& list) {
    if (list.more() == 0) {
        return {};
    }
    const int more = static_cast<int>(list.more());
    return QCoreApplication::translate("Wording", "... and %n more", nullptr, more);
}

// There are three cases: no proposal; a proposal without a place, which is not among the codes
// that fit; and one with a place, which next_mark can point at.
QString describe_next(const FittingList& list) {
    if (!list.next) {
        return {};
    }
    if (!list.next_place) {
        return QCoreApplication::translate(
            "Wording", "ComputerMind's next guess cannot be the code: it asks to learn the most");
    }
    return QCoreApplication::translate("Wording",
                                       "ComputerMind would propose the code marked next");
}

// The place counts from 0 and the text from 1, so place 4 beyond a list of three reads "next, code
// 5". Reading next_place relies on next_beyond being true only when a place is set.
QString next_mark(const FittingList& list) {
    if (!list.next_beyond()) {
        return QCoreApplication::translate("Wording", "next");
    }
    return QCoreApplication::translate("Wording", "next, code %1")
        .arg(number(*list.next_place + 1));
}

// The order of the tests matters. With no code left, or with a position still empty, worst and
// average are 0 and would read as a real result, so both cases return before the numbers are used.
// For 112 as a first guess at three positions and three colours, worst 6 and average 119/27 read
// "at most 6 codes, 4.4 on average".
QString describe_check(const GuessCheck& check) {
    if (check.fitting == 0) {
        return QCoreApplication::translate("Wording",
                                           "No code fits the answers, so no guess can be the code");
    }
    if (!check.complete) {
        return check.fits
                   ? QCoreApplication::translate("Wording", "It can still fit the answers")
                   : QCoreApplication::translate("Wording", "It can no longer fit the answers");
    }
    const QString leaves =
        check.fits ? QCoreApplication::translate(
                         "Wording", "It fits the answers; it leaves at most %1, %2 on average")
                   : QCoreApplication::translate(
                         "Wording", "It cannot be the code; it leaves at most %1, %2 on average");
    return leaves.arg(codes(check.worst), one_decimal(check.average));
}

// The cases come in the same order as in describe_check, for the same reason, so the panel and its
// tooltip agree. The counts go through number, which leaves out the word "codes".
QString describe_check_briefly(const GuessCheck& check) {
    if (check.fitting == 0) {
        return QCoreApplication::translate("Wording", "No code fits");
    }
    if (!check.complete) {
        return check.fits ? QCoreApplication::translate("Wording", "Can still fit")
                          : QCoreApplication::translate("Wording", "Cannot fit");
    }
    // The average is what a fitting guess is chosen by; a guess that cannot win is told by its
    // worst case alone, which keeps the panel short on the largest boards.
    return check.fits ? QCoreApplication::translate("Wording", "Fits: at most %1, %2 on average")
                            .arg(number(check.worst), one_decimal(check.average))
                      : QCoreApplication::translate("Wording", "Cannot fit: at most %1")
                            .arg(number(check.worst));
}

}  // namespace trevolin
