// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "wording.h"

#include <array>
#include <charconv>

#include <QLocale>
#include <QStringList>

#include "colour_names.h"
#include "layout_helpers.h"
#include "texts.h"

namespace trevolin {

namespace {

// Counts read as plain digits, as a code's numbers do: "1296 codes", not "1,296".
QString number(std::uint64_t value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(static_cast<qulonglong>(value));
}

// Rounded as printf rounds, half to even (5.25 reads 5.2), which QLocale's own formatting does
// not; the locale gives the decimal point.
QString one_decimal(double value) {
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed, 1)
                         .ptr;
    return QString::fromLatin1(digits.data(), end - digits.data())
        .replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString codes(std::uint64_t count) {
    return number(count) + (count == 1 ? QStringLiteral(" code") : QStringLiteral(" codes"));
}

QString guess_list(AnswerSet set) {
    QStringList numbers;
    for (int n = 1; set != 0; ++n, set >>= 1) {
        if (set & 1U) {
            numbers << number(static_cast<std::uint64_t>(n));
        }
    }
    QString words = numbers.size() == 1 ? QStringLiteral("the answer to guess ")
                                        : QStringLiteral("the answers to guesses ");
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            words += i + 1 == numbers.size() ? QStringLiteral(" and ") : QStringLiteral(", ");
        }
        words += numbers[i];
    }
    return words;
}

}  // namespace

QString colour_text(ColourValue colour) {
    return layout::to_qstring(colour_name(colour));
}

QString describe_pegs(Score score) {
    return number(score / kBlackPeg) + QStringLiteral(" black ") + number(score % kBlackPeg) +
           QStringLiteral(" white");
}

QString describe_remaining(std::uint64_t codes) {
    return number(codes) +
           (codes == 1 ? QStringLiteral(" code fits") : QStringLiteral(" codes fit"));
}

QString describe_count(std::uint64_t codes) {
    return describe_remaining(codes) + QStringLiteral(" the answers up to here");
}

QString describe_conflict(const Conflict& conflict) {
    if (conflict.size == 0) {
        return {};
    }
    QString words = QStringLiteral("These answers cannot all be right. Check ");
    for (std::size_t i = 0; i < conflict.sets.size(); ++i) {
        if (i > 0) {
            words += i + 1 == conflict.sets.size() ? QStringLiteral(", or ") : QStringLiteral(", ");
        }
        words += guess_list(conflict.sets[i]) + QStringLiteral(" (") +
                 describe_remaining(conflict.fitting[i]) + QStringLiteral(" without ") +
                 (conflict.size == 1 ? QStringLiteral("it") : QStringLiteral("them")) +
                 QStringLiteral(")");
    }
    return words + QStringLiteral(".");
}

QString describe_misfit_of_win(WinMisfit misfit) {
    return QStringLiteral(
               "The answer to guess %1 contradicts the win with guess %2: with that "
               "code as the secret it would have been %3 black and %4 white.")
        .arg(number(misfit.guess), number(misfit.winning), number(misfit.expected / kBlackPeg),
             number(misfit.expected % kBlackPeg));
}

QString describe_difference(AnswerDifference difference) {
    return QStringLiteral("Guess ") + number(difference.guess) + QStringLiteral(" got ") +
           describe_pegs(difference.recorded) +
           QStringLiteral("; with this code it should have had ") +
           describe_pegs(difference.with_code);
}

QString describe_differences(const std::vector<AnswerDifference>& differences, bool game_ended) {
    if (differences.empty() && !game_ended) {
        return QStringLiteral(
            "Every answer so far agrees with this code: it is one of the codes that still fit");
    }
    if (differences.empty()) {
        return layout::to_qstring(texts::kSecretAgrees) +
               QStringLiteral(
                   ": it was not reached within the guesses, or a guess was copied "
                   "wrong into the real game");
    }
    QStringList lines;
    for (const AnswerDifference& difference : differences) {
        lines << describe_difference(difference);
    }
    return lines.join(QLatin1Char('\n'));
}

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
    return list.more() == 0
               ? QString()
               : QStringLiteral("... and ") + number(list.more()) + QStringLiteral(" more");
}

QString describe_next(const FittingList& list) {
    if (!list.next) {
        return {};
    }
    if (!list.next_place) {
        return QStringLiteral(
            "ComputerMind's next guess cannot be the code: it asks to learn the most");
    }
    return QStringLiteral("ComputerMind would propose the code marked next");
}

QString next_mark(const FittingList& list) {
    if (!list.next_beyond()) {
        return QStringLiteral("next");
    }
    return QStringLiteral("next, code ") + number(*list.next_place + 1);
}

QString describe_check(const GuessCheck& check) {
    if (check.fitting == 0) {
        return QStringLiteral("No code fits the answers, so no guess can be the code");
    }
    if (!check.complete) {
        return check.fits ? QStringLiteral("It can still fit the answers")
                          : QStringLiteral("It can no longer fit the answers");
    }
    return (check.fits ? QStringLiteral("It fits the answers")
                       : QStringLiteral("It cannot be the code")) +
           QStringLiteral("; it leaves at most ") + codes(check.worst) + QStringLiteral(", ") +
           one_decimal(check.average) + QStringLiteral(" on average");
}

QString describe_check_briefly(const GuessCheck& check) {
    if (check.fitting == 0) {
        return QStringLiteral("No code fits");
    }
    if (!check.complete) {
        return check.fits ? QStringLiteral("Can still fit") : QStringLiteral("Cannot fit");
    }
    const QString worst = QStringLiteral(": at most ") + number(check.worst);
    // The average is what a fitting guess is chosen by; a guess that cannot win is told by its
    // worst case alone, which keeps the panel short on the largest boards.
    return check.fits ? QStringLiteral("Fits") + worst + QStringLiteral(", ") +
                            one_decimal(check.average) + QStringLiteral(" on average")
                      : QStringLiteral("Cannot fit") + worst;
}

}  // namespace trevolin
