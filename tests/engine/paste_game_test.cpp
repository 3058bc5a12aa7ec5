// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A game read from text, put on the board through the game flow's own turns.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "code_strings.h"
#include "colour_names.h"
#include "game_flow.h"
#include "game_text.h"
#include "recording_view.h"
#include "texts.h"

namespace trevolin {
namespace {

using testing::code_of;
using testing::RecordingView;

// Puts games read from text into a game flow and checks the record, state, view and log that
// result. The fixture reads a text with the sizes in the setup, copies the game's own sizes into
// the dimensions and passes both to the flow, which writes the new sizes back to that setup. Tests
// compare the flow with written cases, with its own copied record and with thousands of damaged
// texts. Because the setup changes with each accepted game, a later text is read against the sizes
// the last one left.
class PasteGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        flow.set_view(&view);
        // Puts the chosen sizes in the setup before a test reads anything, since read() takes its
        // sizes from there.
        flow.apply_dimensions(choice);
    }

    // The game a text holds, read with the names of the colours the flow has in play.
    ReadGame read(const std::string& text) const {
        // The names go in slot order, so the place of a name in the list matches the number of its
        // colour.
        GameWords words;
        for (const ColourValue colour : choice.selection) {
            words.colour_names.push_back(english_colour_name(colour));
        }
        const GameSettings& s = setup.settings;
        const GameText read =
            read_game(text, words, {s.code_length, s.colour_count, s.guess_limit});
        EXPECT_TRUE(std::holds_alternative<ReadGame>(read)) << text;
        // The expectation above does not end the function, so a text with a fault yields an empty
        // game here instead of an exception from std::get.
        return std::holds_alternative<ReadGame>(read) ? std::get<ReadGame>(read) : ReadGame{};
    }
    DimensionsChoice sized(const ReadGame& game) const {
        // Palette and selection stay those of the fixture's choice; just the three sizes follow
        // the game.
        DimensionsChoice sized = choice;
        sized.code_length = game.size.length;
        sized.colours = game.size.colours;
        sized.guesses = game.size.guess_limit;
        return sized;
    }
    bool paste(const std::string& text) {
        const ReadGame game = read(text);
        return flow.paste_game(game, sized(game));
    }
    // The guesses and answers on record, "1234=11 3455=?".
    std::string records() const {
        std::string text;
        // Guesses count from 1 in the history and the scores, so the loop runs up to and including
        // the guess count.
        for (int n = 1; n <= flow.guess_count(); ++n) {
            text += n == 1 ? "" : " ";
            for (int p = 0; p < setup.settings.code_length; ++p) {
                text += std::to_string(flow.history()[n][p]);
            }
            // Answers are recorded in order, so a guess numbered above the answer count is still
            // open and prints "=?". A score of 11 prints as "=11", one of 2 as "=02".
            text += n <= flow.recorded_answers() ? "=" + std::to_string(flow.scores()[n] / 10) +
                                                       std::to_string(flow.scores()[n] % 10)
                                                 : "=?";
        }
        return text;
    }
    // Rows count from 0 here, while guesses count from 1. Blacks and whites both count as one peg,
    // and a cell of another colour counts as none.
    int clue_pegs(int row) const {
        int pegs = 0;
        for (int p = 0; p < setup.settings.code_length; ++p) {
            const ColourValue c = view.cell_colour(CellArray::Result, kRowPitch * row + p);
            pegs += c == kBlack || c == kWhite ? 1 : 0;
        }
        return pegs;
    }

    DimensionsChoice choice;
    GameSetup setup;
    // The composer gives 6666 whatever it is asked, so a guess that did not come from a text is
    // easy to tell in the records.
    GameFlow flow{setup, [](int, int) { return code_of("6666"); }};
    RecordingView view;
};

// One text and what the flow must show after it: the record as records() prints it, the state, the
// end and the line of status in the view. The name becomes part of the test's name.
struct PasteCase {
    const char* name;
    const char* text;
    const char* records;
    GameState state;
    GameEnd end;
    const char* status;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name and not
// its raw bytes.
std::ostream& operator<<(std::ostream& out, const PasteCase& c) {
    return out << c.name;
}

class PastedGameTest : public PasteGameTest, public ::testing::WithParamInterface<PasteCase> {};

// Each way a game can stand leaves the flow where the same turns played by hand leave it.
TEST_P(PastedGameTest, StandsWhereTheTurnsPlayedByHandWouldLeaveIt) {
    const PasteCase& c = GetParam();
    // Stops the test if the game is refused, as the checks below would then describe a flow that
    // never took it.
    ASSERT_TRUE(paste(c.text));
    EXPECT_EQ(records(), c.records);
    EXPECT_EQ(flow.state(), c.state);
    EXPECT_EQ(flow.game_end(), c.end);
    EXPECT_EQ(view.status, c.status);
    // The pegs are on the board as they would be after each answer.
    for (int n = 1; n <= flow.recorded_answers(); ++n) {
        const int score = flow.scores()[n];
        // The sum of the two digits is the number of pegs: 11 gives 2 and 40 gives 4. Guess n lies
        // on row n - 1.
        EXPECT_EQ(clue_pegs(n - 1), score / 10 + score % 10) << n;
    }
}

// The end follows from the answers. Four blacks win even where an earlier answer disagrees: 3455
// as the secret would score 1234 as 02, not 11. Six answers without a win lose at the limit of 6,
// though 6666 still fits them. Giving 1234 both 30 and 00 leaves no code, while 10 alone leaves
// codes such as 1555, so the sentence in the last text does not decide the state.
INSTANTIATE_TEST_SUITE_P(
    Ends, PastedGameTest,
    ::testing::Values(
        PasteCase{"answered", "1234 1 1\n3455 0 2", "1234=11 3455=02", GameState::ChoosingComposer,
                  GameEnd::InPlay, texts::kGamePasted.data()},
        PasteCase{"last_unanswered", "1234 1 1\n3455", "1234=11 3455=?", GameState::AwaitingClues,
                  GameEnd::InPlay, texts::kGamePasted.data()},
        PasteCase{"won", "1234 1 1\n3455 4 0", "1234=11 3455=40", GameState::Idle, GameEnd::Won,
                  texts::kWon.data()},
        PasteCase{"lost", "1111 0 0\n2222 0 0\n3333 0 0\n4444 0 0\n5555 0 0\n1212 0 0",
                  "1111=00 2222=00 3333=00 4444=00 5555=00 1212=00", GameState::Idle, GameEnd::Lost,
                  "Oh noo... Trevolin didn't message to find the code within 6 guesses."},
        PasteCase{"no_code_fits", "1234 3 0\n1234 0 0\nNo code fits every answer.",
                  "1234=30 1234=00", GameState::NoCodeFits, GameEnd::NoCodeFits,
                  texts::kNoCombinations.data()},
        PasteCase{"said_to_fit_none_but_codes_fit", "1234 1 0\nNo code fits every answer.",
                  "1234=10", GameState::ChoosingComposer, GameEnd::InPlay,
                  texts::kGamePasted.data()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PasteGameTest, AGameThatRunsGoesOnlyWhenTheUserAgrees) {
    flow.new_game();
    // One black peg makes the answer to the opening guess 10, so the game is under way with a turn
    // behind it.
    view.paint_cell(CellArray::Result, 0, kBlack);
    flow.assign_clues();
    // Copied after the turn, so that its own entries do not count as a reaction to the paste.
    const std::vector<std::string> log = view.log;
    const std::string before = records();

    view.answer_ok = false;
    EXPECT_FALSE(paste("1234 1 1\n3455 0 2"));
    EXPECT_EQ(records(), before);
    EXPECT_EQ(flow.state(), GameState::ChoosingComposer);
    // A refusal adds the question to the log and nothing else, which shows that the board was not
    // touched before the user answered.
    ASSERT_EQ(view.log.size(), log.size() + 1);
    EXPECT_EQ(view.log.back(), "ask Trevolin: " + std::string(texts::kAbandonQuestion));

    view.answer_ok = true;
    EXPECT_TRUE(paste("1234 1 1\n3455 0 2"));
    EXPECT_EQ(records(), "1234=11 3455=02");
}

TEST_F(PasteGameTest, AnEndedGameIsReplacedWithoutAQuestion) {
    ASSERT_TRUE(paste("1234 4 0"));
    // The first paste may have logged entries of its own; the loop below starts after them.
    const std::size_t questions = view.log.size();
    ASSERT_TRUE(paste("3455 0 2"));
    EXPECT_EQ(records(), "3455=02");
    for (std::size_t i = questions; i < view.log.size(); ++i) {
        EXPECT_FALSE(view.log[i].starts_with("ask ")) << view.log[i];
    }
}

// The text's size comes in force with the palette and colours in play kept.
TEST_F(PasteGameTest, ASizeInTheTextComesInForce) {
    // Taken before the paste, to show that colour 1 stays the same when the number of colours
    // grows to 8.
    const ColourValue first = colour_of(setup, 1);
    ASSERT_TRUE(
        paste("Trevolin game: 6 positions, 8 colours, up to 3 guesses\n888888 0 0\n"
              "123456 6 0"));
    // The text is read while other sizes are in force, so its first line has to decide: 888888
    // needs both the 6 positions and the 8 colours. The second guess wins with 60, inside the
    // limit of 3.
    EXPECT_EQ(setup.settings.code_length, 6);
    EXPECT_EQ(setup.settings.colour_count, 8);
    EXPECT_EQ(setup.settings.guess_limit, 3);
    EXPECT_EQ(colour_of(setup, 1), first);
    EXPECT_EQ(records(), "888888=00 123456=60");
    EXPECT_EQ(flow.game_end(), GameEnd::Won);
}

// Whatever hands the flow a game, one that does not fit the sizes changes nothing.
TEST_F(PasteGameTest, AGameThatDoesNotFitTheSizesChangesNothing) {
    // An open game with the guess 6666 stands on the board, so a paste that went halfway would
    // show in the record.
    flow.new_game();
    const std::vector<std::string> log = view.log;
    ReadGame game = read("1234 1 1\n3455 0 2");
    struct Case {
        const char* name;
        std::function<void(ReadGame&, DimensionsChoice&)> spoil;
    };
    // Each entry breaks one rule of a game that is otherwise good: colour 7 with 6 in play, a
    // fifth position in a code of 4, a length of 5 beside a game of 4, and 3 blacks with a white,
    // which 4 positions cannot give. An open guess may stand last but not before an answered one,
    // and there must be at least one guess.
    const std::vector<Case> cases{
        Case{"colour_out_of_play",
             [](ReadGame& g, DimensionsChoice&) { g.guesses[1].code[0] = 7; }},
        Case{"position_past_the_length",
             [](ReadGame& g, DimensionsChoice&) { g.guesses[1].code[4] = 1; }},
        Case{"sizes_apart", [](ReadGame&, DimensionsChoice& d) { d.code_length = 5; }},
        Case{"impossible_answer", [](ReadGame& g, DimensionsChoice&) { g.guesses[0].score = 31; }},
        Case{"unanswered_before_last",
             [](ReadGame& g, DimensionsChoice&) { g.guesses[0].answered = false; }},
        Case{"no_guess", [](ReadGame& g, DimensionsChoice&) { g.guesses.clear(); }},
        Case{"colours_that_look_alike",
             [](ReadGame& g, DimensionsChoice& d) {
                 // Both sizes go to 8 together, so they still agree and the shared colour of slots
                 // 2 and 7 is the one thing wrong.
                 g.size.colours = d.colours = 8;
                 d.selection[7] = d.selection[2];
             }},
    };
    for (const Case& c : cases) {
        // Fresh copies for each case, so that no fault carries over into the next.
        ReadGame spoilt = game;
        DimensionsChoice dimensions = sized(game);
        c.spoil(spoilt, dimensions);
        // Goes straight to the flow and not through paste(), which would read a text and derive
        // matching sizes. The unchanged log shows that the user is not even asked about a game
        // that cannot be taken.
        EXPECT_FALSE(flow.paste_game(spoilt, dimensions)) << c.name;
        EXPECT_EQ(view.log, log) << c.name;
        EXPECT_EQ(records(), "6666=?") << c.name;
    }
}

// Playing for the fewest guesses opens with its own guess; a pasted game keeps the text's, and
// the mode stays on.
TEST_F(PasteGameTest, TheFirstGuessIsTheTextsInEveryMode) {
    flow.set_fewest_guesses(true);
    // The guess has no answer, so it stays open and the record shows whether the flow swapped it
    // for its own.
    ASSERT_TRUE(paste("3455"));
    EXPECT_EQ(records(), "3455=?");
    EXPECT_TRUE(flow.fewest_guesses());
}

// What the record of a pasted game says is what the pasted record said.
TEST_F(PasteGameTest, ThePastedRecordIsCopiedAgainAsItWas) {
    ASSERT_TRUE(paste("1234 1 1\n3455 0 2\n5566"));
    const std::string record = flow.game_record();
    // A second flow on the same setup, whose composer would give 1111. Its record can match just
    // by taking each guess, answer and open turn from the text.
    GameFlow other_flow{setup, [](int, int) { return code_of("1111"); }};
    RecordingView other_view;
    other_flow.set_view(&other_view);
    const ReadGame game = read(record);
    ASSERT_TRUE(other_flow.paste_game(game, sized(game)));
    EXPECT_EQ(other_flow.game_record(), record);
}

// Copied games spoilt in the ways a text gets spoilt, random bytes, huge and empty texts: each
// reads as a game that the flow then holds exactly, or as a fault on a line the text has.
TEST_F(PasteGameTest, NoSpoiltTextCrashesOrLoadsAnythingButWhatItReads) {
    // The fixed seed draws the same texts on each run with the same standard library, so a failure
    // can be repeated.
    std::mt19937 random(24);
    // Both ends are included, and low must not be above high.
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    GameWords words;
    for (const ColourValue colour : choice.selection) {
        words.colour_names.push_back(english_colour_name(colour));
    }
    // Makes the record of a random game with sizes of its own. The answers are drawn without a
    // secret, so together they may fit no code.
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
            // At most half the length in blacks and half in whites, so the pegs never outnumber
            // the positions: length 5 gives at most 22, length 6 at most 33. No drawn answer is a
            // win.
            scores[n] = static_cast<Score>(10 * draw(0, length / 2) + draw(0, length / 2));
        }
        // A game of fewer colours gets just that many names, from the front of the list.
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
        return record_game(game, names);
    };
    const auto lines_of = [](const std::string& text) {
        std::vector<std::string> lines;
        std::size_t at = 0;
        // The test lets the start equal the size, so a text that ends in a newline has an empty
        // last line and an empty text has one empty line. For "a\n" the lines are "a" and "". The
        // list is therefore never empty, which drawing a line from it depends on.
        while (at <= text.size()) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    };
    // Cases 0 to 3 damage the lines of the record, which are joined again at the end; 4 to 6
    // return a text of their own, and 7 leaves the record whole.
    const auto spoilt = [&](const std::string& record) {
        std::vector<std::string> lines = lines_of(record);
        const auto any_line = [&] {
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
                // The two draws may hit the same line, and then the text stays as it was.
                std::swap(lines[any_line()], lines[any_line()]);
                break;
            case 3:
                for (int bytes = draw(1, 4); bytes > 0; --bytes) {
                    std::string& line = lines[any_line()];
                    // An empty line has no byte to change, and the draw below would get a range
                    // that ends at -1.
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
                // Repeats the record until it is more than 100 bytes over the longest text. Half
                // the time the whole is returned, otherwise a piece of exactly the longest size,
                // so both sides of the limit are tried.
                while (text.size() <= kLongestGameText + 100) {
                    text += record;
                }
                return draw(0, 1) == 0 ? text : text.substr(0, kLongestGameText);
            case 6:
                // Up to three newlines and nothing else; a draw of 0 gives the empty text.
                return std::string(static_cast<std::size_t>(draw(0, 3)), '\n');
            default:
                break;  // unspoilt
        }
        for (const std::string& line : lines) {
            // Each line gets a newline, the last too, so a record that already ended in one gains
            // a blank line.
            text += line + "\n";
        }
        return text;
    };
    int loaded = 0;
    int refused = 0;
    for (int run = 0; run < 3000; ++run) {
        const std::string text = spoilt(record_of_a_game());
        // The sizes are those of the last game loaded, so a text that lost its own sizes is read
        // against different ones from run to run.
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
        // A text that reads as a game must also be taken by the flow, so the reader may not let
        // through what the flow's own checks refuse.
        ASSERT_TRUE(flow.paste_game(game, sized(game))) << text;
        ASSERT_EQ(flow.guess_count(), static_cast<int>(game.guesses.size())) << text;
        for (int n = 1; n <= flow.guess_count(); ++n) {
            EXPECT_EQ(flow.history()[n], game.guesses[n - 1].code) << text;
            EXPECT_EQ(n <= flow.recorded_answers(), game.guesses[n - 1].answered) << text;
            // Compared for an open last guess too, so the flow and the reader must hold the same
            // score there as well.
            EXPECT_EQ(flow.scores()[n], game.guesses[n - 1].score) << text;
        }
        EXPECT_EQ(flow.game_end(), game.end) << text;
        ++loaded;
    }
    // Both ways out are taken often.
    EXPECT_GT(loaded, 500);
    EXPECT_GT(refused, 500);
}

}  // namespace
}  // namespace trevolin
