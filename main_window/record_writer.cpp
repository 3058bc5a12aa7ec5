// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "record_writer.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "analysis.h"
#include "colour_words.h"
#include "wording.h"

namespace trevolin {

namespace {

// The lines' words. The reader finds the keywords in them again (record_words), so each
// count stands before its word and each line starts with its words, in every language.

// "%1, %2, %3" are the counts of positions, colours and guesses, each with its word.
QString header_template() {
    //: The first line of a copied game. Paste a game reads the words before the counts.
    return QCoreApplication::translate("GameRecord", "Trevolin game: %1, %2, %3");
}

QString header_line(int length, int colours, int guesses) {
    //: Paste a game reads the count before its word in each of these.
    return header_template().arg(
        QCoreApplication::translate("GameRecord", "%n positions", nullptr, length),
        QCoreApplication::translate("GameRecord", "%n colours", nullptr, colours),
        QCoreApplication::translate("GameRecord", "up to %n guesses", nullptr, guesses));
}

QString colours_line_start() {
    return QCoreApplication::translate("GameRecord", "Colours:");
}

// "Guess %1: %2 (%3)": its number, the names and the numbers of its colours.
QString guess_line_template() {
    //: Paste a game reads the words before the guess's number.
    return QCoreApplication::translate("GameRecord", "Guess %1: %2 (%3)");
}

QString not_answered() {
    return QCoreApplication::translate("GameRecord", "not answered yet");
}

// "%1" is the winning guess.
QString won_line_template() {
    //: Paste a game reads the words before the number.
    return QCoreApplication::translate("GameRecord",
                                       "Trevolin found the secret code with guess %1.");
}

QString lost_line(int guess_limit) {
    //: Paste a game reads the words before the number.
    return QCoreApplication::translate("GameRecord", "The code was not found within %n guesses.",
                                       nullptr, guess_limit);
}

QString no_code_fits_line() {
    return QCoreApplication::translate("GameRecord", "No code fits every answer.");
}

QString in_play_line() {
    return QCoreApplication::translate("GameRecord", "The game is still in play.");
}

// A redefined colour's name holds a comma ("close to brown, #8B4513"), which would read as two
// pegs in a list of names: such a name is quoted, as a spreadsheet quotes a field.
QString record_name(const QString& name) {
    static const QRegularExpression kSpecial(QStringLiteral("[,()\"]| - "));
    if (!name.contains(kSpecial)) {
        return name;
    }
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString end_line(const GameSnapshot& game) {
    switch (game.end) {
        case GameEnd::Won:
            return won_line_template().arg(game.guess_count);
        case GameEnd::Lost:
            return lost_line(game.settings.guess_limit);
        case GameEnd::NoCodeFits:
            return no_code_fits_line();
        case GameEnd::InPlay:
            break;
    }
    return in_play_line();
}

QString guess_line(const GameSnapshot& game, int n, const std::vector<QString>& colour_names,
                   std::uint64_t fitting) {
    QStringList names;
    QStringList numbers;
    for (int p = 0; p < game.settings.code_length; ++p) {
        const int colour = game.history[n][p];
        names << record_name(colour_names.at(colour - 1));
        numbers << QString::number(colour);
    }
    QString line = guess_line_template().arg(QString::number(n), names.join(QStringLiteral(", ")),
                                             numbers.join(QLatin1Char(' ')));
    if (n > game.answered) {
        return line + QStringLiteral(" - ") + not_answered();
    }
    return line + QStringLiteral(" - ") + describe_pegs(game.scores[n]) + QStringLiteral(" - ") +
           describe_count(fitting);
}

std::string to_words(const QString& text) {
    return text.trimmed().toStdString();
}

// What a line says before its first placeholder or number.
std::string words_before(const QString& text, const QString& mark) {
    return to_words(text.left(text.indexOf(mark)));
}

// The word that follows `count` in `text`: "positions" in "3 positions".
std::string word_after(const QString& text, int count) {
    static const QRegularExpression kSeparators(QStringLiteral("[ \\t,]+"));
    const QStringList words = text.split(kSeparators, Qt::SkipEmptyParts);
    const qsizetype at = words.indexOf(QString::number(count));
    return at >= 0 && at + 1 < words.size() ? to_words(words[at + 1]) : std::string();
}

}  // namespace

QString write_record(const GameSnapshot& game, const std::vector<QString>& colour_names) {
    const GameSettings& s = game.settings;
    QString text = header_line(s.code_length, s.colour_count, s.guess_limit) + QLatin1Char('\n');
    QStringList colours;
    for (int k = 1; k <= s.colour_count; ++k) {
        colours << QString::number(k) + QLatin1Char(' ') + record_name(colour_names.at(k - 1));
    }
    text += colours_line_start() + QLatin1Char(' ') + colours.join(QStringLiteral(", ")) +
            QStringLiteral("\n\n");
    const std::vector<std::uint64_t> counts = counts_up_to_each_answer(game.answers());
    for (int n = 1; n <= game.guess_count; ++n) {
        const std::uint64_t fitting = n <= game.answered ? counts[n - 1] : 0;
        text += guess_line(game, n, colour_names, fitting) + QLatin1Char('\n');
    }
    return text + QLatin1Char('\n') + end_line(game) + QLatin1Char('\n');
}

QString write_record(const GameSnapshot& game, const GameSetup& setup) {
    std::vector<QString> names;
    for (int k = 1; k <= game.settings.colour_count; ++k) {
        names.push_back(colour_words(colour_of(setup, k)));
    }
    return write_record(game, names);
}

GameWords record_words(const std::vector<std::string>& colour_names) {
    // Counts no line of a record would hold otherwise, so that each is found where it stands.
    constexpr int kPositions = 3;
    constexpr int kColours = 4;
    constexpr int kGuesses = 5;
    constexpr int kBlacks = 1;
    constexpr int kWhites = 2;
    const QString header = header_line(kPositions, kColours, kGuesses);
    const QString pegs = describe_pegs(static_cast<Score>(kBlacks * kBlackPeg + kWhites));
    GameWords words;
    words.header = words_before(header_template(), QStringLiteral("%1"));
    words.positions = word_after(header, kPositions);
    words.colours = word_after(header, kColours);
    words.guesses = word_after(header, kGuesses);
    words.colours_line = to_words(colours_line_start());
    words.guess = words_before(guess_line_template(), QStringLiteral("%1"));
    words.black = word_after(pegs, kBlacks);
    words.white = word_after(pegs, kWhites);
    // The peg words change with the count in some languages ("1 noir", "2 noirs").
    for (int count = 0; count <= kMaxCodeLength; ++count) {
        for (const auto& [form, others] : {std::pair{black_pegs(count), &words.other_blacks},
                                           std::pair{white_pegs(count), &words.other_whites}}) {
            const std::string word = word_after(form, count);
            if (std::find(others->begin(), others->end(), word) == others->end()) {
                others->push_back(word);
            }
        }
    }
    words.not_answered = to_words(not_answered());
    words.other_ends = {words_before(won_line_template(), QStringLiteral("%1")),
                        words_before(lost_line(kGuesses), QString::number(kGuesses)),
                        to_words(in_play_line())};
    words.no_code_fits = to_words(no_code_fits_line());
    words.colour_names = colour_names;
    return words;
}

}  // namespace trevolin
