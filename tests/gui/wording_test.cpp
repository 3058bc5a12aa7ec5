// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QTest>

#include "wording.h"

// Checks the exact English sentences that the wording functions build from conflicts, scores,
// lists of codes and guess checks. Each slot whose name ends in _data fills a table, and Qt Test
// runs the slot of the same name without that ending once per row, where QFETCH reads the columns
// back by name and type. The remaining slots compare directly. The two types registered here serve
// as column types in those tables. The tests share no state, so they don't depend on each other's
// order.
Q_DECLARE_METATYPE(trevolin::FittingList)
Q_DECLARE_METATYPE(trevolin::GuessCheck)

namespace trevolin {

namespace {

// A list of `listed` codes out of `total`, with the proposal at `place` when it is one of them.
FittingList list_of(std::size_t listed, std::uint64_t total, std::optional<std::uint64_t> place) {
    FittingList list;
    // Only the number of codes matters to the wording, so the entries keep their default values.
    list.first.resize(listed);
    list.total = total;
    list.next = Code{1, 1, 4, 4};
    // The place counts from zero: place 4 is the fifth code, which the mark calls "code 5" when it
    // lies beyond the listed ones.
    list.next_place = place;
    return list;
}

}  // namespace

// Qt Test finds the tests as private slots through the meta-object. The two slots of a pair are
// matched by name alone, so rename them together, or QFETCH finds no data.
class WordingTest : public QObject {
    Q_OBJECT

private slots:
    // The answer that a win contradicts names itself, since it is read aloud as well as shown
    // beside its row.
    void an_answer_against_the_win_reads_as_what_it_would_have_been_data();
    void an_answer_against_the_win_reads_as_what_it_would_have_been();
    void the_answers_to_check_read_with_the_codes_that_fit_without_them_data();
    void the_answers_to_check_read_with_the_codes_that_fit_without_them();
    void a_count_reads_with_its_plural();
    void a_difference_reads_as_what_the_guess_got_and_should_have_had();
    // A code that every answer agrees with was not reached once the game is over; while it runs,
    // it is one of the codes still to be tried, and nothing was missed.
    void no_difference_reads_true_for_an_ended_and_a_running_game();
    void a_mark_reads_as_its_reason();
    void the_list_says_how_many_more_and_where_the_proposal_stands_data();
    void the_list_says_how_many_more_and_where_the_proposal_stands();
    void a_guess_check_reads_in_full_and_briefly_data();
    void a_guess_check_reads_in_full_and_briefly();
};

void WordingTest::an_answer_against_the_win_reads_as_what_it_would_have_been_data() {
    QTest::addColumn<int>("guess");
    QTest::addColumn<int>("winning");
    // A score is written as a two-digit number, blacks in the tens and whites in the units, so 12
    // reads as 1 black and 2 white.
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("words");
    QTest::newRow("1 black 2 white")
        << 1 << 2 << 12
        << "The answer to guess 1 contradicts the win with guess 2: with that code as the secret "
           "it would have been 1 black and 2 white.";
    // A score of nothing is still spelled out with both zeros.
    QTest::newRow("nothing")
        << 3 << 5 << 0
        << "The answer to guess 3 contradicts the win with guess 5: with that code as the secret "
           "it would have been 0 black and 0 white.";
}

void WordingTest::an_answer_against_the_win_reads_as_what_it_would_have_been() {
    QFETCH(int, guess);
    QFETCH(int, winning);
    QFETCH(int, expected);
    QFETCH(QString, words);
    // The column holds a plain int, which becomes a Score only here.
    QCOMPARE(describe_misfit_of_win({guess, winning, static_cast<Score>(expected)}), words);
}

void WordingTest::the_answers_to_check_read_with_the_codes_that_fit_without_them_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<std::vector<AnswerSet>>("sets");
    QTest::addColumn<std::vector<std::uint64_t>>("fitting");
    QTest::addColumn<QString>("words");
    // Each set is a bit mask in which bit n stands for guess n + 1, so 0b100 names guess 3.
    QTest::newRow("one answer") << 1 << std::vector<AnswerSet>{0b100}
                                << std::vector<std::uint64_t>{5}
                                << "These answers cannot all be right. Check the answer to guess 3 "
                                   "(5 codes fit without it).";
    // Several sets are alternatives joined by "or". Each takes the count at its own index in the
    // second vector, and the verb follows that count: "1 code fits" but "2 codes fit".
    QTest::newRow("either of two")
        << 1 << std::vector<AnswerSet>{0b01, 0b10} << std::vector<std::uint64_t>{1, 2}
        << "These answers cannot all be right. Check the answer to guess 1 (1 code fits without "
           "it), or the answer to guess 2 (2 codes fit without it).";
    // One set of three is a single suggestion to check all of them together: bits 0, 1 and 3 of
    // 0b1011 give guesses 1, 2 and 4, with one count for the whole set.
    QTest::newRow("three together")
        << 3 << std::vector<AnswerSet>{0b1011} << std::vector<std::uint64_t>{7}
        << "These answers cannot all be right. Check the answers to guesses 1, 2 and 4 (7 codes "
           "fit without them).";
    // With no set to suggest, the text is empty, without even the opening sentence.
    QTest::newRow("none") << 0 << std::vector<AnswerSet>{} << std::vector<std::uint64_t>{}
                          << QString();
}

void WordingTest::the_answers_to_check_read_with_the_codes_that_fit_without_them() {
    QFETCH(int, size);
    QFETCH(std::vector<AnswerSet>, sets);
    QFETCH(std::vector<std::uint64_t>, fitting);
    QFETCH(QString, words);
    // The last member of the conflict is the union of its sets: 0b01 and 0b10 give 0b11.
    AnswerSet members = 0;
    for (const AnswerSet set : sets) {
        members |= set;
    }
    QCOMPARE(describe_conflict({size, sets, fitting, members}), words);
}

void WordingTest::a_count_reads_with_its_plural() {
    QCOMPARE(describe_count(1), QStringLiteral("1 code fits the answers up to here"));
    QCOMPARE(describe_count(12), QStringLiteral("12 codes fit the answers up to here"));
    QCOMPARE(describe_remaining(1), QStringLiteral("1 code fits"));
    QCOMPARE(describe_remaining(1296), QStringLiteral("1296 codes fit"));
}

void WordingTest::a_difference_reads_as_what_the_guess_got_and_should_have_had() {
    // The order is guess, score given, score due: 21 reads as 2 black 1 white and 22 as 2 black 2
    // white.
    QCOMPARE(describe_difference({3, 21, 22}),
             QStringLiteral(
                 "Guess 3 got 2 black 1 white; with this code it should have had 2 black 2 white"));
    QCOMPARE(describe_difference({1, 0, 40}),
             QStringLiteral(
                 "Guess 1 got 0 black 0 white; with this code it should have had 4 black 0 white"));
    // Once there is a difference to tell, the flag must not change the text. The lines are joined
    // by a newline, with none after the last.
    for (const bool ended : {false, true}) {
        QCOMPARE(describe_differences({{1, 0, 4}, {2, 11, 10}}, ended),
                 QStringLiteral("Guess 1 got 0 black 0 white; with this code it should have had 0 "
                                "black 4 white\n"
                                "Guess 2 got 1 black 1 white; with this code it should have had 1 "
                                "black 0 white"));
    }
}

void WordingTest::no_difference_reads_true_for_an_ended_and_a_running_game() {
    // Only an empty list of differences lets the flag choose the sentence.
    QCOMPARE(describe_differences({}, true),
             QStringLiteral("Every answer agrees with this code: it was not reached within the "
                            "guesses, or a guess was copied wrong into the real game"));
    QCOMPARE(describe_differences({}, false),
             QStringLiteral("Every answer so far agrees with this code: it is one of the codes "
                            "that still fit"));
}

void WordingTest::a_mark_reads_as_its_reason() {
    // A row without a reason gets an empty text.
    QCOMPARE(describe_mark(std::monostate{}), QString());
    const Conflict conflict{1, {0b100}, {5}, 0b100};
    // The expected text comes from the function for that reason, since its wording is pinned in
    // the tests above; what is checked here is that the mark picks the right one.
    QCOMPARE(describe_mark(conflict), describe_conflict(conflict));
    QCOMPARE(describe_mark(WinMisfit{1, 2, 12}), describe_misfit_of_win({1, 2, 12}));
    QCOMPARE(describe_mark(AnswerDifference{3, 21, 22}), describe_difference({3, 21, 22}));
}

void WordingTest::the_list_says_how_many_more_and_where_the_proposal_stands_data() {
    QTest::addColumn<FittingList>("list");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("mark");
    const QString marked = QStringLiteral("ComputerMind would propose the code marked next");
    // All 9 codes are listed, so nothing is said of more, and place 4 lies among them, so the mark
    // needs no number.
    QTest::newRow("whole, after the first fits")
        << list_of(9, 9, 4) << QString() << marked << QStringLiteral("next");
    QTest::newRow("a hundred of many")
        << list_of(100, 1296, 4) << QStringLiteral("... and 1196 more") << marked
        << QStringLiteral("next");
    // Place 4 lies past the 3 listed codes, so the mark adds its position, 4 + 1 = 5, and 9 - 3
    // leaves 6 more.
    QTest::newRow("beyond the listed") << list_of(3, 9, 4) << QStringLiteral("... and 6 more")
                                       << marked << QStringLiteral("next, code 5");
    // A guess asked to learn the most is none of the codes that fit.
    QTest::newRow("cannot be the code")
        << list_of(9, 9, std::nullopt) << QString()
        << QStringLiteral("ComputerMind's next guess cannot be the code: it asks to learn the most")
        << QStringLiteral("next");
    // Without a proposal the sentence is empty, yet the mark still reads "next", because it
    // depends on the place and not on whether there is a proposal.
    FittingList without = list_of(9, 9, std::nullopt);
    without.next.reset();
    QTest::newRow("no proposal") << without << QString() << QString() << QStringLiteral("next");
}

void WordingTest::the_list_says_how_many_more_and_where_the_proposal_stands() {
    QFETCH(FittingList, list);
    QFETCH(QString, more);
    QFETCH(QString, next);
    QFETCH(QString, mark);
    QCOMPARE(describe_more(list), more);
    QCOMPARE(describe_next(list), next);
    QCOMPARE(next_mark(list), mark);
}

void WordingTest::a_guess_check_reads_in_full_and_briefly_data() {
    QTest::addColumn<GuessCheck>("check");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("brief");
    // The values are, in order: whether the guess is complete, whether it can still be the code,
    // how many codes fit now, the most it can leave, and the average it leaves.
    QTest::newRow("fitting") << GuessCheck{true, true, 2, 1, 1.0}
                             << "It fits the answers; it leaves at most 1 code, 1.0 on average"
                             << "Fits: at most 1, 1.0 on average";
    // The brief form gives the average only for a guess that fits.
    QTest::newRow("not fitting")
        << GuessCheck{true, false, 2, 2, 2.0}
        << "It cannot be the code; it leaves at most 2 codes, 2.0 on average"
        << "Cannot fit: at most 2";
    // 119 / 27 is about 4.407, shown with one decimal as 4.4.
    QTest::newRow("first guess") << GuessCheck{true, true, 27, 6, 119.0 / 27}
                                 << "It fits the answers; it leaves at most 6 codes, 4.4 on average"
                                 << "Fits: at most 6, 4.4 on average";
    // 5.25 is held exactly in binary and lies halfway between two decimals. The expected text is
    // 5.2, so a change to rounding halves up, giving 5.3, would fail here.
    QTest::newRow("a quarter") << GuessCheck{true, true, 40, 12, 5.25}
                               << "It fits the answers; it leaves at most 12 codes, 5.2 on average"
                               << "Fits: at most 12, 5.2 on average";
    QTest::newRow("cannot fit, a quarter") << GuessCheck{true, false, 40, 12, 5.25}
                                           << "It cannot be the code; it leaves at most 12 codes, "
                                              "5.2 on average"
                                           << "Cannot fit: at most 12";
    // For an incomplete guess neither form mentions how many codes it leaves, so the zeros in
    // those places don't show.
    QTest::newRow("partial fitting")
        << GuessCheck{false, true, 2, 0, 0.0} << "It can still fit the answers"
        << "Can still fit";
    QTest::newRow("partial not fitting")
        << GuessCheck{false, false, 2, 0, 0.0} << "It can no longer fit the answers"
        << "Cannot fit";
    // When no code fits, that outweighs everything else: the flags and the leftover 12 and 5.25
    // have no effect on either text.
    QTest::newRow("nothing fits") << GuessCheck{false, true, 0, 12, 5.25}
                                  << "No code fits the answers, so no guess can be the code"
                                  << "No code fits";
}

void WordingTest::a_guess_check_reads_in_full_and_briefly() {
    QFETCH(GuessCheck, check);
    QFETCH(QString, words);
    QFETCH(QString, brief);
    QCOMPARE(describe_check(check), words);
    QCOMPARE(describe_check_briefly(check), brief);
}

}  // namespace trevolin

// The class is declared in a source file, so the moc code for its Q_OBJECT has to be included
// after it, at the end.
QTEST_MAIN(trevolin::WordingTest)
#include "wording_test.moc"
