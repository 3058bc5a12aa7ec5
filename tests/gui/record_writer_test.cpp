// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The record "Copy the game" writes, and Paste a game reading it back in the words it was
// written in.
#include "record_writer.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

#include "analysis.h"
#include "game_moves.h"
#include "german_record.h"
#include "paste_fixture.h"

namespace trevolin {
namespace {

using testing::code_of;
using testing::Game;
using testing::PasteGameTest;
using testing::RecordingView;

// Names stand in colour order: index 0 names colour 1. A game with fewer colours takes its names
// from the front, so three colours get yellow, red and magenta.
const std::vector<std::string> kDefaultNames = {"yellow", "red",   "magenta", "cyan",
                                                "blue",   "green", "orange",  "purple"};

// The engine's GameWords keep colour names as std::string, while these tests hand write_record
// QStrings. Both are made from one list, with the text taken as UTF-8, so the names written and
// the names read with cannot drift apart.
std::vector<QString> as_qstrings(const std::vector<std::string>& names) {
    std::vector<QString> converted;
    for (const std::string& name : names) {
        converted.push_back(QString::fromStdString(name));
    }
    return converted;
}

// Compares the whole text, so any changed word, blank line or separator in the record fails here.
// The game covers three answered guesses and a fourth that still waits for its answer.
TEST(GameRecordTest, TheRecordReadsAsTheSizeTheGuessesAndTheEnd) {
    // Each move is a code and its answer, with the answer counted as ten times the blacks plus the
    // whites: 11 is one black and one white, 2 is no black and two whites.
    const Game game(4, 6, "1234:11 5566:2 1536:22");
    GameSnapshot record{.settings = {4, 6, 6},
                        .history = game.guesses,
                        .scores = game.scores,
                        .guess_count = 4,
                        .answered = 3,
                        .end = GameEnd::InPlay};
    // Guesses are numbered from 1, so the three moves fill slots 1 to 3 and the open guess goes
    // into slot 4, in step with a guess_count of 4 and 3 answered.
    record.history[4] = code_of("1356");
    const std::vector<QString> names{"red", "green", "blue", "yellow", "black", "white"};
    // The counts come from the engine rather than from fixed numbers, so this test checks where
    // they stand in the text, not how they are worked out. counts[0] belongs to guess 1, one index
    // lower than in the history.
    const std::vector<std::uint64_t> counts = counts_up_to_each_answer(game.input());
    // The third line picks "code fits" or "codes fit" by its count, since the wording turns
    // singular at exactly 1. The first two lines expect the plural.
    const std::string expected =
        "Trevolin game: 4 positions, 6 colours, up to 6 guesses\n"
        "Colours: 1 red, 2 green, 3 blue, 4 yellow, 5 black, 6 white\n"
        "\n"
        "Guess 1: red, green, blue, yellow (1 2 3 4) - 1 black 1 white - " +
        std::to_string(counts[0]) +
        " codes fit the answers up to here\n"
        "Guess 2: black, black, white, white (5 5 6 6) - 0 black 2 white - " +
        std::to_string(counts[1]) +
        " codes fit the answers up to here\n"
        "Guess 3: red, black, blue, white (1 5 3 6) - 2 black 2 white - " +
        std::to_string(counts[2]) + (counts[2] == 1 ? " code fits" : " codes fit") +
        " the answers up to here\n"
        "Guess 4: red, blue, black, white (1 3 5 6) - not answered yet\n"
        "\n"
        "The game is still in play.\n";
    EXPECT_EQ(write_record(record, names).toStdString(), expected);
}

// A redefined colour's name holds a comma; quoted, every peg of a guess stays one name.
TEST(GameRecordTest, ANameWithACommaIsQuotedSoEachPegReadsAsOneName) {
    const Game game(5, 3, "12333:3");
    const GameSnapshot record{.settings = {5, 3, 6},
                              .history = game.guesses,
                              .scores = game.scores,
                              .guess_count = 1,
                              .answered = 1,
                              .end = GameEnd::InPlay};
    // Colour 2 carries the comma, and the code 12333 uses it once, so the quotes are checked both
    // in the list of colours and inside a guess.
    const std::string text =
        write_record(record, {"blue", "close to brown, #8B4513", "red"}).toStdString();
    EXPECT_NE(text.find("Colours: 1 blue, 2 \"close to brown, #8B4513\", 3 red\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Guess 1: blue, \"close to brown, #8B4513\", red, red, red (1 2 3 3 3)"),
              std::string::npos)
        << text;
}

// All four records hold the same two moves and differ only in their end field, so the closing line
// has to follow that field and not be worked out from the answers. The 3 in the line for a lost
// game is the guess limit; only two guesses were made.
TEST(GameRecordTest, TheLastLineSaysHowTheGameEnded) {
    const Game game(3, 3, "123:3 231:30");
    struct Case {
        GameEnd end;
        const char* last;
    };
    for (const Case& c : {Case{GameEnd::Won, "Trevolin found the secret code with guess 2.\n"},
                          Case{GameEnd::Lost, "The code was not found within 3 guesses.\n"},
                          Case{GameEnd::NoCodeFits, "No code fits every answer.\n"},
                          Case{GameEnd::InPlay, "The game is still in play.\n"}}) {
        const GameSnapshot record{.settings = {3, 3, 3},
                                  .history = game.guesses,
                                  .scores = game.scores,
                                  .guess_count = 2,
                                  .answered = 2,
                                  .end = c.end};
        const std::string text = write_record(record, {"red", "green", "blue"}).toStdString();
        EXPECT_TRUE(text.ends_with(std::string("\n\n") + c.last)) << text;
        // Three blacks at length 3 leave 231 itself as the only candidate, and it also gives the
        // first guess 123 its three whites. So the count is 1 and the wording singular.
        EXPECT_NE(text.find("Guess 2: green, blue, red (2 3 1) - 3 black 0 white - 1 code fits"),
                  std::string::npos)
            << text;
    }
}

// What write_record writes reads back as the same guesses, answers, size and end, at random
// sizes and in every way a game ends.
TEST(GameRecordTest, EveryRecordReadsBackAsTheGameItRecords) {
    // The fixed seed makes the games repeat from run to run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(27);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    for (int run = 0; run < 400; ++run) {
        const GameSize size{draw(3, 6), draw(3, 8), draw(3, 8)};
        History history{};
        Scores scores{};
        const int count = draw(1, size.guess_limit);
        // Only the last guess may lack an answer, so answered is either count or count - 1. With
        // one guess it can be 0.
        const int answered = draw(count - 1, count);
        for (int n = 1; n <= count; ++n) {
            for (int p = 0; p < size.length; ++p) {
                history[n][p] = static_cast<std::uint8_t>(draw(1, size.colours));
            }
            // Blacks stop at length - 1, so this loop never draws a win by chance. A pair can
            // still be one that no two codes give: at length 4, three blacks and one white make
            // 31, though the last peg could then only be black. Such pairs are drawn again.
            do {
                const int blacks = draw(0, size.length - 1);
                scores[n] = static_cast<Score>(10 * blacks + draw(0, size.length - blacks));
            } while (!is_possible_score(scores[n], size.length));
        }
        // A win may stand only on the last guess, and only if that guess is answered. About one in
        // three of those games gets one.
        if (answered == count && draw(0, 2) == 0) {
            scores[count] = winning_score(size.length);
        }
        // The end has to agree with the moves, because it is compared after reading back. The win
        // is tested first: a winning answer to the last guess allowed is Won, not Lost.
        GameEnd end = GameEnd::InPlay;
        if (answered == count && scores[count] == winning_score(size.length)) {
            end = GameEnd::Won;
        } else if (answered == count && count == size.guess_limit) {
            end = GameEnd::Lost;
        }
        std::vector<std::string> names(kDefaultNames.begin(), kDefaultNames.begin() + size.colours);
        // A name with a comma in every record puts the quoting through the round trip too, not
        // just through its own test.
        names[0] = "close to brown, #8B4513";
        const std::vector<QString> written = as_qstrings(names);
        const GameSnapshot record{.settings = {static_cast<std::uint8_t>(size.length),
                                               static_cast<std::uint8_t>(size.colours),
                                               static_cast<std::uint8_t>(size.guess_limit)},
                                  .history = history,
                                  .scores = scores,
                                  .guess_count = count,
                                  .answered = answered,
                                  .end = end};
        const std::string written_record = write_record(record, written).toStdString();
        GameWords english;
        english.colour_names = names;
        // No size is passed in here, so the size compared below has to come from the record's own
        // text.
        const GameText text = read_game(written_record, english, {});
        ASSERT_TRUE(std::holds_alternative<ReadGame>(text)) << written_record;
        const ReadGame& game = std::get<ReadGame>(text);
        EXPECT_EQ(game.size, size);
        EXPECT_EQ(game.end, end);
        ASSERT_EQ(game.guesses.size(), static_cast<std::size_t>(count));
        for (int n = 1; n <= count; ++n) {
            EXPECT_EQ(game.guesses[n - 1].code, history[n]) << n;
            EXPECT_EQ(game.guesses[n - 1].answered, n <= answered) << n;
            // An unanswered guess must read back with score 0, even though scores[n] still holds
            // the number drawn for it above.
            EXPECT_EQ(game.guesses[n - 1].score, n <= answered ? scores[n] : 0) << n;
        }
    }
}

// What the record of a pasted game says is what the pasted record said.
TEST_F(PasteGameTest, ThePastedRecordIsCopiedAgainAsItWas) {
    ASSERT_TRUE(paste("1234 1 1\n3455 0 2\n5566"));
    const std::string record = write_record(flow.snapshot(), setup).toStdString();
    // This flow starts with nothing from the first one. Its callback gives 1111, a code that none
    // of the pasted lines holds, so a guess taken from there instead of from the record would make
    // the two texts differ.
    GameFlow other_flow{setup, [](int, int) { return code_of("1111"); }};
    RecordingView other_view;
    other_flow.set_view(&other_view);
    const ReadGame game = read(record);
    ASSERT_TRUE(other_flow.paste_game(game, sized(game)));
    EXPECT_EQ(write_record(other_flow.snapshot(), setup).toStdString(), record);
}

// Copied games spoilt in the ways a text gets spoilt, random bytes, huge and empty texts: each
// reads as a game that the flow then holds exactly, or as a fault on a line the text has.
TEST_F(PasteGameTest, NoSpoiltTextCrashesOrLoadsAnythingButWhatItReads) {
    std::mt19937 random(24);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    // The record is written with these same colour names, so a text left unspoilt is not refused
    // for a colour name the reader doesn't know.
    GameWords words;
    for (const ColourValue colour : choice.selection) {
        words.colour_names.push_back(english_colour_name(colour));
    }
    const auto record_of_a_game = [&] {
        const int length = draw(3, 6);
        const int colours = draw(3, 8);
        const int limit = draw(3, 8);
        History history{};
        Scores scores{};
        const int count = draw(1, limit);
        for (int n = 1; n <= count; ++n) {
            for (int p = 0; p < length; ++p) {
                history[n][p] = static_cast<std::uint8_t>(draw(1, colours));
            }
            // Blacks and whites each stop at half the length, rounded down, so their sum never
            // exceeds the length and no answer wins: length 5 gives at most 22. That spares the
            // loop that draws impossible answers again.
            scores[n] = static_cast<Score>(10 * draw(0, length / 2) + draw(0, length / 2));
        }
        std::vector<std::string> names(words.colour_names.begin(),
                                       words.colour_names.begin() + colours);
        const GameSnapshot game{
            .settings = {static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(colours),
                         static_cast<std::uint8_t>(limit)},
            .history = history,
            .scores = scores,
            .guess_count = count,
            .answered = count - draw(0, 1),
            .end = GameEnd::InPlay};
        return write_record(game, as_qstrings(names)).toStdString();
    };
    // A newline at the very end opens one more, empty line: "a\n" gives "a" and "". Even an empty
    // text gives one line, so the result is never empty.
    const auto lines_of = [](const std::string& text) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        while (at <= text.size()) {
            // On the last line find returns npos, and the minimum turns that into the end of the
            // text. The next start then lies past the size, which ends the loop.
            const std::size_t end = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    };
    // Returns the record with one kind of damage out of eight equally likely draws. Cases that
    // work on lines break out to be joined again below; those that build a whole text return it
    // directly.
    const auto spoilt = [&](const std::string& record) {
        std::vector<std::string> lines = lines_of(record);
        const auto any_line = [&] {
            // draw needs a range that isn't reversed, which holds because lines_of gives at least
            // one line and this is called before anything is erased.
            return static_cast<std::size_t>(draw(0, int(lines.size()) - 1));
        };
        std::string text;
        switch (draw(0, 7)) {
            case 0:
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(any_line()));
                break;
            case 1: {
                const std::size_t i = any_line();
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
                break;
            }
            case 2:
                // Both draws can hit the same line, and the record then stays as it was.
                std::swap(lines[any_line()], lines[any_line()]);
                break;
            case 3:
                for (int bytes = draw(1, 4); bytes > 0; --bytes) {
                    std::string& line = lines[any_line()];
                    // An empty line has no byte to replace, and draw(0, -1) would be an invalid
                    // range. The new byte may itself be a newline, which splits the line in two.
                    if (!line.empty()) {
                        line[static_cast<std::size_t>(draw(0, int(line.size()) - 1))] =
                            static_cast<char>(draw(0, 255));
                    }
                }
                break;
            case 4:
                for (int bytes = draw(0, 300); bytes > 0; --bytes) {
                    text += static_cast<char>(draw(0, 255));
                }
                return text;
            case 5:
                // Copies are added until the text is more than 100 bytes over the limit. One half
                // of the draws passes it on too long, the other cuts it to exactly
                // kLongestGameText, so both sides of the limit are tried.
                while (text.size() <= kLongestGameText + 100) {
                    text += record;
                }
                return draw(0, 1) == 0 ? text : text.substr(0, kLongestGameText);
            case 6:
                // Zero newlines gives the empty text.
                return std::string(static_cast<std::size_t>(draw(0, 3)), '\n');
            default:
                break;  // unspoilt
        }
        // Every line gets a newline, also the empty one after the record's last newline, so even
        // an unspoilt record comes out with one extra empty line at its end.
        for (const std::string& line : lines) {
            text += line + "\n";
        }
        return text;
    };
    // Each completed run adds to exactly one of these counts. Without the minimums at the end, a
    // reader that refused every text would pass all the checks in the loop.
    int loaded = 0;
    int refused = 0;
    for (int run = 0; run < 3000; ++run) {
        const std::string text = spoilt(record_of_a_game());
        const GameSettings& s = setup.settings;
        const GameText read =
            read_game(text, words, {s.code_length, s.colour_count, s.guess_limit});
        if (const auto* fault = std::get_if<TextFault>(&read)) {
            const int lines = static_cast<int>(lines_of(text).size());
            EXPECT_TRUE(fault->line >= 0 && fault->line <= lines) << fault->line << "\n" << text;
            EXPECT_LE(fault->word.size(), text.size());
            ++refused;
            continue;
        }
        const ReadGame& game = std::get<ReadGame>(read);
        // The same flow takes every game in turn, so each paste must fully replace the one before.
        // Whatever the reader accepts, the flow must accept as well.
        ASSERT_TRUE(flow.paste_game(game, sized(game))) << text;
        ASSERT_EQ(flow.guess_count(), static_cast<int>(game.guesses.size())) << text;
        for (int n = 1; n <= flow.guess_count(); ++n) {
            EXPECT_EQ(flow.history()[n], game.guesses[n - 1].code) << text;
            // The flow keeps only a number of answers, so the answered guesses must come first:
            // with 2 recorded out of 3 guesses, the flags have to read true, true, false.
            EXPECT_EQ(n <= flow.recorded_answers(), game.guesses[n - 1].answered) << text;
            EXPECT_EQ(flow.scores()[n], game.guesses[n - 1].score) << text;
        }
        EXPECT_EQ(flow.game_end(), game.end) << text;
        ++loaded;
    }
    // Both ways out are taken often.
    EXPECT_GT(loaded, 500);
    EXPECT_GT(refused, 500);
}

// The words Paste a game reads with are the ones write_record writes: in English, the engine's
// own, which a text typed by hand is read in too.
TEST(GameRecordTest, TheEnglishRecordIsReadInTheEnginesWords) {
    // No translator is installed in this test, so the derived words are the untranslated ones. The
    // fields are compared one at a time so that a failure shows which word differs.
    const GameWords derived = record_words(kDefaultNames);
    const GameWords engine;
    EXPECT_EQ(derived.header, engine.header);
    EXPECT_EQ(derived.positions, engine.positions);
    EXPECT_EQ(derived.colours, engine.colours);
    EXPECT_EQ(derived.guesses, engine.guesses);
    EXPECT_EQ(derived.colours_line, engine.colours_line);
    EXPECT_EQ(derived.guess, engine.guess);
    EXPECT_EQ(derived.black, engine.black);
    EXPECT_EQ(derived.white, engine.white);
    EXPECT_EQ(derived.not_answered, engine.not_answered);
    EXPECT_EQ(derived.other_ends, engine.other_ends);
    EXPECT_EQ(derived.no_code_fits, engine.no_code_fits);
    EXPECT_EQ(derived.colour_names, kDefaultNames);
}

// Keeps the German catalogue installed for the length of one test, so that writing the record and
// deriving the reader's words both happen under it. Removing it afterwards matters because the
// other tests in this process expect English.
class GermanRecordTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QCoreApplication::installTranslator(&german)); }
    void TearDown() override { QCoreApplication::removeTranslator(&german); }

    testing::GermanRecord german;
    // The name for colour 6 holds a letter outside ASCII, so the way through QString and back has
    // to keep UTF-8 intact.
    const std::vector<std::string> names = {"gelb", "rot",       "magenta", "cyan",
                                            "blau", "gr\u00fcn", "orange",  "lila"};
};

// A record copied in German reads back in German as the game it records, in every way a game
// ends; the English words would not read it.
TEST_F(GermanRecordTest, ARecordReadsBackInTheLanguageItWasCopiedIn) {
    struct Case {
        const char* moves;
        int answered;
        // The limit is 3 guesses in each case. 40 is four blacks at length 4, a win; the same code
        // answered first with four whites and then with nothing contradicts itself, so no code
        // fits; 22 on the third guess uses up the limit and loses.
        GameEnd end;
    };
    // The answer after the last answered one is not copied.
    for (const Case& c : {Case{"1234:11 5566:2 1536:0", 2, GameEnd::InPlay},
                          Case{"1234:11 5566:2 1536:40", 3, GameEnd::Won},
                          Case{"1234:4 1234:0", 2, GameEnd::NoCodeFits},
                          Case{"1234:11 5566:2 1536:22", 3, GameEnd::Lost}}) {
        const Game game(4, 6, c.moves);
        const int guesses = game.count;
        const GameSnapshot record{.settings = {4, 6, 3},
                                  .history = game.guesses,
                                  .scores = game.scores,
                                  .guess_count = guesses,
                                  .answered = c.answered,
                                  .end = c.end};
        const std::string text = write_record(record, as_qstrings(names)).toStdString();
        // rfind from position 0 can match only at the start. This proves that the record really is
        // in German; without it, a missing translation could pass the round trip in English.
        ASSERT_EQ(text.rfind("Trevolin-Partie: 4 Positionen, 6 Farben, bis zu 3 Versuche\n", 0), 0U)
            << text;
        const GameText read = read_game(text, record_words(names), {});
        ASSERT_TRUE(std::holds_alternative<ReadGame>(read)) << text;
        const ReadGame& pasted = std::get<ReadGame>(read);
        EXPECT_EQ(pasted.size, (GameSize{4, 6, 3})) << text;
        EXPECT_EQ(pasted.end, c.end) << text;
        ASSERT_EQ(pasted.guesses.size(), static_cast<std::size_t>(guesses)) << text;
        for (int n = 1; n <= guesses; ++n) {
            EXPECT_EQ(pasted.guesses[n - 1].code, game.guesses[n]) << text;
            EXPECT_EQ(pasted.guesses[n - 1].answered, n <= c.answered) << text;
            EXPECT_EQ(pasted.guesses[n - 1].score, n <= c.answered ? game.scores[n] : 0) << text;
        }
        // The German colour names are kept on purpose, so a refusal comes from the other words of
        // the record and not from unknown colours.
        GameWords english;
        english.colour_names = names;
        EXPECT_TRUE(std::holds_alternative<TextFault>(read_game(text, english, {}))) << text;
    }
}

}  // namespace
}  // namespace trevolin

// The catalogues are installed in an application, as the program's are.
int main(int argc, char** argv) {
    // The application must exist before the tests run, since the German fixture installs its
    // translator in it, and it has to outlive them all.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
