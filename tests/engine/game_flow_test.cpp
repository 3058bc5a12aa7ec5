// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "analysis.h"
#include "code_strings.h"
#include "game_flow.h"
#include "recording_view.h"
#include "texts.h"

namespace trevolin {
namespace {

using testing::code_of;
using testing::digits_of;
using testing::RecordingView;
using testing::Switch;

// Drives a GameFlow against a view that records what it is told, with the opening guess fixed at
// 1234 so that expected scores can be worked out by hand. The helpers play the user: clues are
// painted into the view and then assigned, pegs are dropped through the flow, and the tests read
// back both the view and the flow's own records.
class GameFlowTest : public ::testing::Test {
protected:
    void SetUp() override { configure(6, 6, 4); }

    // Takes colours, guesses and code length, in that order. The view is attached first because
    // applying dimensions already tells it things, such as switching the commands on a game off.
    // Tests call it again to play on another board size.
    void configure(int colours, int guesses, int length) {
        flow.set_view(&view);
        flow.apply_dimensions({colours, guesses, length, initial_selection(), default_palette()});
    }

    // Places clue pegs on the row being answered: 'B' black, 'W' white, '.' none.
    void place_clues(const std::string& clues) {
        // History and scores count guesses from one and board rows from zero, so the guess being
        // answered, number guess_count(), sits in row guess_count() - 1.
        const int row = flow.guess_count() - 1;
        for (std::size_t p = 0; p < clues.size(); ++p) {
            const ColourValue c = clues[p] == 'B'   ? kBlack
                                  : clues[p] == 'W' ? kWhite
                                                    : kEmptyColour;
            // Painted straight into the view, past the flow's own checks: the flow takes the clues
            // from the view's cells when assign_clues runs. Cells beyond the string keep what they
            // held, so a short string works on a fresh row, and '.' is needed to empty a cell.
            view.paint_cell(CellArray::Result, kRowPitch * row + static_cast<int>(p), c);
        }
    }
    void answer(const std::string& clues) {
        place_clues(clues);
        flow.assign_clues();
    }
    // Fills the row after the last recorded guess from its first cell, each digit being a colour
    // number. A second call starts at the first cell again and replaces the pegs already there, so
    // compose("155") followed by compose("1556") leaves 1556. Outside the composing state the
    // drops are refused and the result is ignored here.
    void compose(const char* digits) {
        for (int p = 0; digits[p] != '\0'; ++p) {
            flow.drop_peg(CellArray::Guess, kRowPitch * flow.guess_count() + p,
                          colour_of(setup, digits[p] - '0'));
        }
    }
    // Reads the row from the view rather than from the history, so a test can compare what is
    // shown with what is recorded. A cell whose colour has no number, such as an empty one, gives
    // '.'.
    std::string row_digits(int row) const {
        std::string s;
        for (int p = 0; p < setup.settings.code_length; ++p) {
            const auto k =
                number_of(setup, view.cell_colour(CellArray::Guess, kRowPitch * row + p));
            s += k ? static_cast<char>('0' + *k) : '.';
        }
        return s;
    }
    // Asks about two indexes past the end of the board as well, so a flow that accepted a drop
    // outside the board would show up in the result.
    std::vector<int> accepting(CellArray array) const {
        std::vector<int> cells;
        for (int i = 0; i < kBoardCells + 2; ++i) {
            if (flow.accepts_drop(array, i)) {
                cells.push_back(i);
            }
        }
        return cells;
    }

    // Shared with the flow, which writes newly applied dimensions and palette into it; the helpers
    // turn digits into colours through the same object. It is declared before the flow because the
    // flow is built from it.
    GameSetup setup;
    // Read at the moment the flow asks for its opening, so a test may replace it before new_game,
    // as the one starting from 1325 does.
    Code first_guess = code_of("1234");
    GameFlow flow{setup, [this](int, int) { return first_guess; }};
    RecordingView view;
};

TEST_F(GameFlowTest, NewGameClearsTheBoardAndShowsTheFirstGuessInRowZero) {
    // Cell 47 is the last of the board, row 7 at position 5, and lies outside the six rows of four
    // in use. A stray colour there shows whether clearing covers the whole board or just the part
    // in play.
    view.paint_cell(CellArray::Guess, 47, kButtonFace);
    flow.new_game();

    EXPECT_EQ(view.cell_colour(CellArray::Guess, 47), kEmptyColour);
    EXPECT_EQ(view.cell_colour(CellArray::Code, 5), kEmptyColour);
    EXPECT_EQ(row_digits(0), "1234");
    // Guess 1 of the history is the guess painted in board row zero.
    EXPECT_EQ(digits_of(flow.history()[1], 4), "1234");
    EXPECT_EQ(flow.guess_count(), 1);
    EXPECT_EQ(flow.state(), GameState::AwaitingClues);
    EXPECT_EQ(view.status, texts::kFirstGuess);
    EXPECT_EQ(view.pending, texts::kCopyGuess);
    EXPECT_EQ(view.delay, 2000);
    const std::vector<std::string> said{"status " + std::string(texts::kFirstGuess),
                                        "later 2000 " + std::string(texts::kCopyGuess)};
    EXPECT_EQ(view.log, said);
    // The first controls the flow sets, in the order of Control; Next guess and Finished stay
    // as the window started.
    const std::vector<Switch> switched{{Control::cmd_new, false},
                                       {Control::cmd_assign, true},
                                       {Control::cmd_ok, false},
                                       {Control::lbl_assign, true},
                                       {Control::Combo1, false},
                                       {Control::frm_beschikbaar, false},
                                       {Control::frm_resultaattoekennen, true},
                                       {Control::mnu_new, false},
                                       {Control::mnu_stop, true},
                                       {Control::mnu_correct, false},
                                       {Control::mnu_dimensions, false},
                                       {Control::mnu_secret, false},
                                       {Control::mnu_copy, true}};
    EXPECT_EQ(view.switches, switched);
    // Nothing is shown or hidden by a new game; the controls are only enabled and disabled.
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(accepting(CellArray::Result), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(accepting(CellArray::Guess).empty());
}

TEST_F(GameFlowTest, CluePegsAddTenForBlackAndOneForWhite) {
    const std::vector<std::pair<std::string, Score>> cases{
        {"....", 0}, {"BBW.", 21}, {"WWWW", 4}, {"B...", 10}};
    for (const auto& [clues, score] : cases) {
        // new_game is ignored while a game runs, so the game of the previous round has to be
        // stopped before the next set of clues can be tried.
        flow.stop_game();
        flow.new_game();
        answer(clues);
        EXPECT_EQ(flow.scores()[1], score) << clues;
    }
}

// With a composer already shown in the list, OK comes on together with the answer.
// ControlsByStateTest has the other case: its first answer comes with no composer set, and OK
// stays off until choose_composer.
TEST_F(GameFlowTest, AnAnswerShortOfAWinAsksWhoComposes) {
    view.combo = Composer::Computer;  // kept from an earlier turn
    flow.new_game();
    // Drops what new_game told the view, so the log and the switches compared below come from the
    // answer alone.
    view.forget();
    answer("BW..");

    EXPECT_EQ(flow.state(), GameState::ChoosingComposer);
    const std::vector<std::string> said{"status " + std::string(texts::kWhoComposes),
                                        "later 2500 " + std::string(texts::kUseCombo)};
    EXPECT_EQ(view.log, said);
    // The controls that switch, in the order of Control; copying stays on.
    const std::vector<Switch> switched{
        {Control::cmd_assign, false}, {Control::cmd_ok, true},
        {Control::lbl_assign, false}, {Control::lbl_next, true},
        {Control::Combo1, true},      {Control::frm_resultaattoekennen, false},
        {Control::mnu_correct, true}, {Control::mnu_secret, true}};
    EXPECT_EQ(view.switches, switched);
    EXPECT_TRUE(view.is_enabled(Control::mnu_copy));
    EXPECT_TRUE(view.shown.empty());
    EXPECT_TRUE(accepting(CellArray::Result).empty());

    flow.choose_composer(Composer::Player);
    EXPECT_EQ(view.status, texts::kChooseAndOk);
}

TEST_F(GameFlowTest, ComputerCancelsThePendingTextAndPaintsTheNextRow) {
    flow.new_game();
    answer("BW..");
    view.forget();
    flow.confirm_composer(Composer::Computer);

    // Guards the three indexed reads that follow.
    ASSERT_GE(view.log.size(), 3u);
    // The text about the list, armed by the answer, has to be cancelled before anything else is
    // said; left armed, it would replace the text about the new guess some time later.
    EXPECT_EQ(view.log[0], "cancel later");
    EXPECT_EQ(view.log[1], "status " + std::string(texts::kThinking));
    EXPECT_EQ(view.log[2], "status " + std::string(texts::kComputerGuess));
    EXPECT_EQ(view.pending, texts::kCopyGuess);
    EXPECT_EQ(view.delay, 3000);
    EXPECT_EQ(flow.guess_count(), 2);
    EXPECT_EQ(row_digits(1), digits_of(flow.history()[2], 4));
    // Scoring works the same both ways round: if the proposal were the secret, 1234 would have to
    // get the answer entered, one black and one white, which is 11.
    EXPECT_EQ(score_guess(flow.history()[1], flow.history()[2], 4), 11);
    EXPECT_TRUE(view.is_enabled(Control::cmd_assign));
    EXPECT_FALSE(view.is_enabled(Control::Combo1));
    // Rows lie six cells apart whatever the code length, so the second row of a four-peg board is
    // cells 6 to 9, and cells 10 and 11 take nothing.
    EXPECT_EQ(accepting(CellArray::Result), (std::vector<int>{6, 7, 8, 9}));
}

// Follows one own guess from the choice of composer to the row waiting for its clues. Finished
// depends on the row alone: off when the turn starts, still off at three pegs, on at the fourth,
// hidden once the guess is recorded.
TEST_F(GameFlowTest, PlayerComposesWithFinishedOffUntilTheRowIsComplete) {
    flow.new_game();
    answer("B...");
    view.enabled[Control::cmd_finished] = true;  // left enabled by an earlier turn
    flow.confirm_composer(Composer::Player);

    EXPECT_EQ(flow.state(), GameState::PlayerComposing);
    EXPECT_FALSE(view.is_enabled(Control::cmd_finished));
    EXPECT_TRUE(view.visible[Control::cmd_finished]);
    EXPECT_TRUE(view.is_enabled(Control::frm_beschikbaar));
    EXPECT_EQ(view.status, texts::kComposeGuess);
    EXPECT_EQ(accepting(CellArray::Guess), (std::vector<int>{6, 7, 8, 9}));

    compose("155");
    EXPECT_FALSE(flow.guess_row_complete());
    flow.finish_player_guess();  // ignored: the row still has an empty cell
    EXPECT_EQ(flow.guess_count(), 1);
    EXPECT_FALSE(view.is_enabled(Control::cmd_finished));

    compose("1556");
    EXPECT_TRUE(view.is_enabled(Control::cmd_finished));
    EXPECT_EQ(view.status, texts::kGuessDone);
    flow.finish_player_guess();

    EXPECT_EQ(digits_of(flow.history()[2], 4), "1556");
    EXPECT_EQ(flow.guess_count(), 2);
    EXPECT_FALSE(view.visible[Control::cmd_finished]);
    EXPECT_EQ(view.status, texts::kOwnGuess);
    EXPECT_EQ(view.pending, texts::kCopyOwnGuess);
    EXPECT_EQ(view.delay, 2000);
    EXPECT_EQ(flow.state(), GameState::AwaitingClues);
    // Recording the guess moves the accepted drops from the guess cells of this row to its clue
    // cells; at no time in this test does a played guess take pegs.
    EXPECT_EQ(accepting(CellArray::Result), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_TRUE(accepting(CellArray::Guess).empty());
}

// The history must hold colour numbers, not colour values. The palette entry is changed after the
// guess was recorded, and the record still has to read 5566.
TEST_F(GameFlowTest, AnOwnGuessIsRecordedAsColourNumbers) {
    flow.new_game();
    answer("....");
    flow.confirm_composer(Composer::Player);
    compose("5566");
    flow.finish_player_guess();
    setup.palette[8] = 0x00111111;  // green redefined afterwards
    EXPECT_EQ(digits_of(flow.history()[2], 4), "5566");
}

// The last guess allowed is answered with four blacks, so the win has to be decided before the
// guess limit is looked at; the other order would report a loss.
TEST_F(GameFlowTest, AWinPaintsTheSecretRowEvenOnTheLastGuess) {
    configure(6, 3, 4);
    flow.new_game();
    answer("....");
    flow.confirm_composer(Composer::Player);
    compose("5566");
    flow.finish_player_guess();
    answer("BB..");
    flow.confirm_composer(Composer::Player);
    compose("5656");
    flow.finish_player_guess();
    ASSERT_EQ(flow.guess_count(), 3);
    answer("BBBB");

    EXPECT_EQ(view.status, texts::kWon);
    EXPECT_EQ(flow.state(), GameState::Idle);
    for (int p = 0; p < 4; ++p) {
        // The third guess is in row 2, which starts at cell 2 x 6 = 12.
        EXPECT_EQ(view.cell_colour(CellArray::Code, p), view.cell_colour(CellArray::Guess, 12 + p));
    }
    // After a win the finished game stays on the board: the button starts another and the
    // dimensions may change, while the menu's own new-game item stays off and stopping stays
    // possible.
    EXPECT_TRUE(view.is_enabled(Control::cmd_new));
    EXPECT_FALSE(view.is_enabled(Control::mnu_new));
    EXPECT_TRUE(view.is_enabled(Control::mnu_stop));
    EXPECT_TRUE(view.is_enabled(Control::mnu_dimensions));
    EXPECT_FALSE(view.is_enabled(Control::cmd_assign));
    EXPECT_TRUE(accepting(CellArray::Result).empty());
}

TEST_F(GameFlowTest, TheLossTextNamesTheGuessLimit) {
    configure(6, 3, 4);
    flow.new_game();
    // Two rounds of answer and own guess bring the count to 3, the limit; the answer after the
    // loop is then the one that loses the game.
    for (int n = 1; n < 3; ++n) {
        answer("W...");
        flow.confirm_composer(Composer::Player);
        compose("1111");
        flow.finish_player_guess();
    }
    answer("W...");
    EXPECT_EQ(view.status, "Oh noo... Trevolin didn't message to find the code within 3 guesses.");
    EXPECT_EQ(flow.state(), GameState::Idle);
    EXPECT_TRUE(view.is_enabled(Control::cmd_new));
    // Unlike a win, a loss leaves the secret row empty, since the code is still unknown.
    EXPECT_EQ(view.cell_colour(CellArray::Code, 0), kEmptyColour);
}

class DrySearchTest : public GameFlowTest {
protected:
    // 1234 answered with four blacks and then with nothing: no code can fit both.
    void run_dry() {
        flow.new_game();
        // One black here and nothing below for the same guess, 1234: the records hold 10 and 0 for
        // it, and no code can give both. The search then ends in NoCodeFits with two guesses
        // recorded.
        answer("B...");
        flow.confirm_composer(Composer::Player);
        compose("1234");
        flow.finish_player_guess();
        answer("....");
        flow.confirm_composer(Composer::Computer);
    }
};

// NoCodeFits is a state with two ways out. A new game or new dimensions may be started, and the
// list stays open so that the user can compose a guess and play on; once that is chosen, the first
// way closes again.
TEST_F(DrySearchTest, NoCombinationLeftKeepsTheComposerChoiceOpen) {
    run_dry();
    EXPECT_EQ(view.status, texts::kNoCombinations);
    EXPECT_EQ(view.pending, texts::kSeeHelp);
    EXPECT_EQ(view.delay, 2500);
    EXPECT_EQ(flow.state(), GameState::NoCodeFits);
    EXPECT_EQ(flow.guess_count(), 2);
    EXPECT_TRUE(view.is_enabled(Control::cmd_new));
    EXPECT_TRUE(view.is_enabled(Control::mnu_dimensions));
    EXPECT_TRUE(view.is_enabled(Control::Combo1));
    // OK waits for a fresh choice in the list, even though the list already served for the search
    // that failed.
    EXPECT_FALSE(view.is_enabled(Control::cmd_ok));

    flow.choose_composer(Composer::Player);
    EXPECT_TRUE(view.is_enabled(Control::cmd_ok));
    flow.confirm_composer(Composer::Player);
    EXPECT_EQ(flow.state(), GameState::PlayerComposing);
    EXPECT_EQ(accepting(CellArray::Guess), (std::vector<int>{12, 13, 14, 15}));
    // The game goes on, so starting another or resizing the board is off again.
    EXPECT_FALSE(view.is_enabled(Control::cmd_new));
    EXPECT_FALSE(view.is_enabled(Control::mnu_dimensions));
    // The game runs again, so this call is ignored and the composing goes on undisturbed.
    flow.new_game();
    EXPECT_EQ(flow.state(), GameState::PlayerComposing);
}

// Starting over from NoCodeFits needs no stop first. What the dry search left open for the old
// game, the list and its label, must close, or a composer could be confirmed while the first row
// still waits for clues.
TEST_F(DrySearchTest, NewGameAfterADrySearchClosesTheComposerChoice) {
    run_dry();
    flow.new_game();
    EXPECT_EQ(flow.state(), GameState::AwaitingClues);
    EXPECT_EQ(flow.guess_count(), 1);
    EXPECT_FALSE(view.is_enabled(Control::Combo1));
    EXPECT_FALSE(view.is_enabled(Control::lbl_next));
    EXPECT_FALSE(view.is_enabled(Control::cmd_ok));
    view.forget();
    // The state is AwaitingClues, so a late confirmation must neither propose a guess nor tell the
    // view anything.
    flow.confirm_composer(Composer::Computer);
    EXPECT_TRUE(view.told_nothing());
    EXPECT_EQ(flow.guess_count(), 1);
}

// The controls each state enables, as the design lists them for each operation: one
// character per control in the order of Control, '1' enabled, '0' disabled, '-' never set by
// the flow, so as the window started. A game that ends by its answer leaves the Clues frame and
// Finished as its last turn had them; Next guess stays as the window started until the first
// answer of the first game is in.
class ControlsByStateTest : public DrySearchTest {
protected:
    // A control missing from the view's map was never switched by the flow and gives '-', which is
    // not the same as '0': the string tells a control turned off from one left alone.
    std::string controls() const {
        std::string shown;
        for (const ControlName& control : kControlNames) {
            const auto it = view.enabled.find(control.control);
            shown += it == view.enabled.end() ? '-' : it->second ? '1' : '0';
        }
        return shown;
    }
    // Sets the list in the view as well as telling the flow, because the flow looks at the list
    // again after a later answer: with a composer still shown there, OK comes on at once.
    void choose(Composer composer) {
        view.combo = composer;
        flow.choose_composer(composer);
    }
    struct Step {
        const char* what;
        std::function<void()> act;
        GameState state;
        //                      new, assign, ok, finished, lbl_assign, lbl_next, Combo1,
        //                      Pegs, Clues, mnu_new, stop, correct, dimensions, secret, copy
        const char* enabled;
    };
    // The steps build on one another, each starting from the game and controls the one before
    // left. After a failure the later steps still run, so the first message is the one to read.
    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            step.act();
            EXPECT_EQ(flow.state(), step.state) << step.what;
            EXPECT_EQ(controls(), step.enabled) << step.what;
        }
    }
};

// Walks the usual round: clues, choice of composer, own guess, clues, search, win. Read by the
// order of controls, the new-game row "010-1-001010001" has Assign, its label, the Clues frame,
// Stop and Copy on; Finished and the label of the next guess have not been touched yet.
TEST_F(ControlsByStateTest, AGameOfEveryTurnWonByItsAnswer) {
    using enum GameState;
    play({
        {"start", [] {}, Idle, "---------------"},
        {"new game", [this] { flow.new_game(); }, AwaitingClues, "010-1-001010001"},
        {"answer", [this] { answer("B..."); }, ChoosingComposer, "000-01100011011"},
        {"a composer chosen", [this] { choose(Composer::Player); }, ChoosingComposer,
         "001-01100011011"},
        {"Player", [this] { flow.confirm_composer(Composer::Player); }, PlayerComposing,
         "000000010011011"},
        {"row complete", [this] { compose("1556"); }, PlayerComposing, "000100010011011"},
        {"Finished", [this] { flow.finish_player_guess(); }, AwaitingClues, "010110001011011"},
        {"answer, a composer shown", [this] { answer("BB.."); }, ChoosingComposer,
         "001101100011011"},
        {"Computer",
         [this] {
             choose(Composer::Computer);
             flow.confirm_composer(Composer::Computer);
         },
         AwaitingClues, "010110001011011"},
        {"win", [this] { answer("BBBB"); }, Idle, "100100001010101"},
        {"new dimensions",
         [this] {
             // Here the game was already won, so of all the controls only the last changes, from 1
             // to 0: there is no longer a game to copy.
             flow.change_dimensions({6, 6, 4, initial_selection(), default_palette()});
         },
         Idle, "100100001010100"},
        {"stop", [this] { flow.stop_game(); }, Idle, "100000001100100"},
    });
}

// Correcting the second answer to 10 makes both answers for 1234 the same, so codes fit again and
// the state returns to ChoosingComposer, with new game and dimensions off. The last step instead
// turns the first answer into 40, which ends the game as won without a further guess.
TEST_F(ControlsByStateTest, ADrySearchCorrectedAndGivenUp) {
    using enum GameState;
    play({
        {"dry search", [this] { run_dry(); }, NoCodeFits, "100101100011111"},
        {"a composer chosen", [this] { choose(Composer::Player); }, NoCodeFits, "101101100011111"},
        {"correction", [this] { flow.correct_answer(2, 10); }, ChoosingComposer, "001101100011011"},
        {"Computer",
         [this] {
             choose(Composer::Computer);
             flow.confirm_composer(Composer::Computer);
         },
         AwaitingClues, "010110001011011"},
        {"stop", [this] { flow.stop_game(); }, Idle, "100000001100100"},
        {"dry search again", [this] { run_dry(); }, NoCodeFits, "100101100011111"},
        {"new game", [this] { flow.new_game(); }, AwaitingClues, "010110001010001"},
        {"answer", [this] { answer("B..."); }, ChoosingComposer, "001101100011011"},
        {"correction to all black", [this] { flow.correct_answer(1, 40); }, Idle,
         "100100000010101"},
    });
}

// After a loss the secret may still be entered, so its place reads 1 where a win has 0. Stopping
// during composing leaves the Pegs frame on and the Clues frame off, while a stop after an answer
// leaves them the other way round: stopping does not touch the two frames.
TEST_F(ControlsByStateTest, AGameLostAndOneStoppedWhileComposing) {
    using enum GameState;
    configure(6, 3, 4);
    play({
        {"new game", [this] { flow.new_game(); }, AwaitingClues, "010-1-001010001"},
        {"loss",
         [this] {
             // With a limit of three guesses the third answer loses the game. The composer is set
             // in the list for the first turn and remains there, so the second confirmation needs
             // no new choice.
             answer("W...");
             choose(Composer::Player);
             flow.confirm_composer(Composer::Player);
             compose("1111");
             flow.finish_player_guess();
             answer("W...");
             flow.confirm_composer(Composer::Player);
             compose("5555");
             flow.finish_player_guess();
             answer("W...");
         },
         Idle, "100100001010111"},
        {"new game", [this] { flow.new_game(); }, AwaitingClues, "010110001010001"},
        {"Player",
         [this] {
             answer("B...");
             flow.confirm_composer(Composer::Player);
         },
         PlayerComposing, "000000010011011"},
        {"stop", [this] { flow.stop_game(); }, Idle, "100000010100100"},
    });
}

// New dimensions end the game a dry search left open: its records are sized by the old ones.
TEST_F(DrySearchTest, NewDimensionsEndTheGameADrySearchLeftOpen) {
    run_dry();
    view.forget();
    // The code length goes from 4 to 6, so the records of the open game could not be read by the
    // new size; the count goes to zero and the history is emptied.
    flow.change_dimensions({8, 8, 6, initial_selection(), default_palette()});
    EXPECT_EQ(flow.state(), GameState::Idle);
    EXPECT_EQ(flow.guess_count(), 0);
    EXPECT_EQ(flow.history()[1], Code{});
    EXPECT_EQ(view.cell_colour(CellArray::Guess, 0), kEmptyColour);
    EXPECT_EQ(setup.settings.code_length, 6);
    EXPECT_EQ(setup.settings.guess_limit, 8);
    EXPECT_EQ(setup.settings.colour_count, 8);
    EXPECT_TRUE(view.is_enabled(Control::cmd_new));
    EXPECT_FALSE(view.is_enabled(Control::Combo1));
    EXPECT_FALSE(view.is_enabled(Control::mnu_stop));
    // A game that a dry search left open is dropped without the question that stop_game asks. The
    // view was told to forget just before the change, so this covers the change alone.
    EXPECT_FALSE(view.logged("ask Trevolin: " + std::string(texts::kAbandonQuestion)));
}

// The board they empty says nothing of the game it held: whatever ended or dropped it, the status
// line asks for a new game and no delayed text of that game is left to come.
TEST_F(DrySearchTest, NewDimensionsSayNothingOfTheGameTheyDrop) {
    // Three ways for a game to leave text behind: a win, a stop, and a search without result,
    // which also leaves a delayed text armed. Each is followed by the same change of dimensions,
    // which returns the flow to Idle, so the next ending can start a new game.
    const std::vector<std::pair<const char*, std::function<void()>>> endings{
        {"won",
         [this] {
             flow.new_game();
             answer("BBBB");
         }},
        {"abandoned",
         [this] {
             flow.new_game();
             flow.stop_game();
         }},
        {"no code fits", [this] { run_dry(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        end();
        // If the status already asked for a new game, the check after the change would pass
        // without proving anything.
        ASSERT_NE(view.status, texts::kClickNewGame);
        flow.change_dimensions({6, 6, 4, initial_selection(), default_palette()});
        EXPECT_EQ(view.status, texts::kClickNewGame);
        EXPECT_EQ(view.delay, 0);
        EXPECT_EQ(flow.state(), GameState::Idle);
    }
}

// After a game has ended they clear the board and take the palette, and switch no control of
// the turns; the commands on the game just played go with it.
TEST_F(GameFlowTest, NewDimensionsAfterAGameClearTheBoardAndTakeThePalette) {
    flow.new_game();
    answer("BBBB");
    ASSERT_EQ(flow.state(), GameState::Idle);
    DimensionsChoice choice;
    choice.palette[1] = 0x00123456;
    // Colour number 1 is the first entry of the selection, which holds colour values. Palette and
    // selection are given the same new value, so colour_of(setup, 1) shows that the selection was
    // taken over too.
    choice.selection[0] = 0x00123456;
    view.forget();
    flow.change_dimensions(choice);
    EXPECT_EQ(view.cell_colour(CellArray::Code, 0), kEmptyColour);
    EXPECT_EQ(view.cell_colour(CellArray::Guess, 0), kEmptyColour);
    EXPECT_EQ(view.cell_colour(CellArray::Result, 0), kEmptyColour);
    EXPECT_EQ(setup.palette[1], 0x00123456U);
    EXPECT_EQ(colour_of(setup, 1), 0x00123456U);
    // The game had already ended, so the controls of the turns have nothing to change; a switch of
    // one of them would show that the path for dropping an open game had been taken.
    for (const Switch& entry : view.switches) {
        EXPECT_TRUE(entry.control == Control::mnu_secret || entry.control == Control::mnu_copy)
            << ::testing::PrintToString(entry);
    }
    EXPECT_FALSE(view.is_enabled(Control::mnu_secret));
    EXPECT_FALSE(view.is_enabled(Control::mnu_copy));
    EXPECT_EQ(flow.guess_count(), 0);
}

// The answer to the question decides everything. On Cancel the log holds the question and nothing
// else, no control moves and the state stays; on OK the records and the board are emptied.
TEST_F(GameFlowTest, StopAsksAndOnlyOkAbandonsTheGame) {
    flow.new_game();
    answer("B...");
    view.answer_ok = false;
    view.forget();
    flow.stop_game();
    EXPECT_EQ(view.log,
              (std::vector<std::string>{"ask Trevolin: " + std::string(texts::kAbandonQuestion)}));
    EXPECT_TRUE(view.switches.empty());
    EXPECT_TRUE(view.shown.empty());
    EXPECT_EQ(flow.state(), GameState::ChoosingComposer);

    view.answer_ok = true;
    flow.stop_game();
    EXPECT_EQ(flow.state(), GameState::Idle);
    EXPECT_EQ(flow.guess_count(), 0);
    // The guess itself is wiped along with the count, so a later read of the history cannot find
    // the abandoned game.
    EXPECT_EQ(flow.history()[1], Code{});
    EXPECT_EQ(view.cell_colour(CellArray::Guess, 0), kEmptyColour);
    EXPECT_EQ(view.status, texts::kAbandoned);
    for (const Control on : {Control::cmd_new, Control::mnu_new, Control::mnu_dimensions}) {
        EXPECT_TRUE(view.is_enabled(on)) << control_name(on);
    }
    for (const Control off :
         {Control::cmd_assign, Control::cmd_ok, Control::cmd_finished, Control::lbl_next,
          Control::mnu_stop, Control::lbl_assign, Control::Combo1}) {
        EXPECT_FALSE(view.is_enabled(off)) << control_name(off);
    }
}

// First every operation that needs a running game is tried in Idle, then those that do not belong
// to AwaitingClues. Refusal has to be silent: a status text or a switched control would already
// count as a change.
TEST_F(GameFlowTest, OperationsOutsideTheirStateChangeNothing) {
    flow.assign_clues();
    flow.choose_composer(Composer::Computer);
    flow.confirm_composer(Composer::Computer);
    flow.finish_player_guess();
    EXPECT_FALSE(flow.drop_peg(CellArray::Guess, 0, kBlack));
    EXPECT_TRUE(view.told_nothing());

    flow.new_game();
    view.forget();
    flow.new_game();
    flow.confirm_composer(Composer::Player);
    flow.finish_player_guess();
    // Cell 6 belongs to the next guess, which nobody is composing yet; clue cell 4 in the line
    // after it is in the right row but beyond the four positions.
    EXPECT_FALSE(flow.drop_peg(CellArray::Guess, 6, kBlack));
    EXPECT_FALSE(flow.drop_peg(CellArray::Result, 4, kBlack));
    EXPECT_TRUE(view.told_nothing());
    EXPECT_EQ(flow.guess_count(), 1);
}

TEST_F(GameFlowTest, TheLastRowOfTheLargestBoardTakesExactlyItsSixClues) {
    configure(8, 8, 6);
    flow.new_game();
    // Six rounds take the count from 1 to 7, and one more round with another guess to 8, the
    // limit.
    for (int n = 1; n < 7; ++n) {
        answer("W.....");
        flow.confirm_composer(Composer::Player);
        compose("123456");
        flow.finish_player_guess();
    }
    EXPECT_EQ(flow.guess_count(), 7);
    answer("W.....");
    flow.confirm_composer(Composer::Player);
    compose("654321");
    flow.finish_player_guess();
    EXPECT_EQ(flow.guess_count(), 8);
    // The eighth row starts at 7 x 6 = 42 and ends at 47, the last cell of the board. With six
    // pegs the rows leave no gap between them, so a wrong bound would take a cell of another row
    // or run off the board.
    EXPECT_EQ(accepting(CellArray::Result), (std::vector<int>{42, 43, 44, 45, 46, 47}));
    answer("BBBBBB");
    EXPECT_EQ(view.status, texts::kWon);
}

// Whatever the order of calls, the records stay within the board.
TEST_F(GameFlowTest, RandomCallOrdersKeepTheRecordsInBounds) {
    std::mt19937 generator(7);
    // Ten values for seven named operations: 7, 8 and 9 fall to the default and drop a peg, so
    // that rows get filled now and then and games move forward.
    std::uniform_int_distribution<int> pick(0, 9);
    // Includes two cells past the end of the board, which drop_peg has to refuse.
    std::uniform_int_distribution<int> cell(0, kBoardCells + 1);
    std::uniform_int_distribution<int> size(3, 8);
    const std::vector<ColourValue> colours{kBlack, kWhite, kEmptyColour, colour_of(setup, 1)};
    for (int step = 0; step < 20000; ++step) {
        switch (pick(generator)) {
            case 0:
                flow.new_game();
                break;
            case 1:
                flow.assign_clues();
                break;
            case 2:
                flow.choose_composer(step % 2 ? Composer::Computer : Composer::Player);
                break;
            case 3:
                flow.confirm_composer(step % 3 ? Composer::Computer : Composer::Player);
                break;
            case 4:
                flow.finish_player_guess();
                break;
            case 5:
                view.answer_ok = step % 2 == 0;
                flow.stop_game();
                break;
            case 6:
                // The board changes size only between games here, since configure applies the
                // dimensions at once. The length is held to 6, while colours and guesses may go up
                // to 8.
                if (flow.state() == GameState::Idle) {
                    configure(size(generator), size(generator), std::min(size(generator), 6));
                }
                break;
            default:
                flow.drop_peg(step % 2 ? CellArray::Guess : CellArray::Result, cell(generator),
                              colours[step % colours.size()]);
        }
        // Checked after every single call, so a count out of range is caught at the call that
        // caused it. The limit is read afresh because the board may just have changed size.
        ASSERT_GE(flow.guess_count(), 0);
        ASSERT_LE(flow.guess_count(), setup.settings.guess_limit);
    }
}

}  // namespace
}  // namespace trevolin

namespace trevolin {
namespace {

// The flow's own fixture, with the answers entered as strings of clue pegs.
class CorrectionTest : public GameFlowTest {};

// A peg can be taken back from the row in play and from nothing else. Taking one from a complete
// guess undoes the completion too: Finished goes off and the status returns to asking for a guess.
TEST_F(CorrectionTest, APegTakenBackEmptiesItsCellOnlyInTheRowInPlay) {
    flow.new_game();
    view.paint_cell(CellArray::Result, 1, kBlack);
    EXPECT_TRUE(flow.take_back_peg(CellArray::Result, 1));
    EXPECT_EQ(view.cell_colour(CellArray::Result, 1), kEmptyColour);
    EXPECT_FALSE(flow.take_back_peg(CellArray::Result, 1));  // empty already
    EXPECT_FALSE(flow.take_back_peg(CellArray::Guess, 0));   // a played guess stays
    answer("B...");
    flow.confirm_composer(Composer::Player);
    for (int p = 0; p < 4; ++p) {
        EXPECT_TRUE(flow.drop_peg(CellArray::Guess, 6 + p, colour_of(setup, 2)));
    }
    EXPECT_TRUE(view.is_enabled(Control::cmd_finished));
    EXPECT_TRUE(flow.take_back_peg(CellArray::Guess, 7));
    EXPECT_FALSE(view.is_enabled(Control::cmd_finished));
    EXPECT_EQ(view.status, texts::kComposeGuess);
    EXPECT_FALSE(flow.take_back_peg(CellArray::Result, 0));  // a recorded answer stays
}

// Every proposal after a correction fits every answer as corrected, and the records stay
// within the board with an answer for every guess but the one being answered.
TEST_F(CorrectionTest, ProposalsAfterACorrectionFitTheCorrectedAnswers) {
    // This generator decides when a wrong answer is entered. The secrets come from random_code
    // with its default source.
    std::mt19937 random(5);
    for (int game = 0; game < 60; ++game) {
        flow.stop_game();
        flow.new_game();
        const Code secret = random_code(4, 6);
        while (flow.state() != GameState::Idle && flow.guess_count() < 6) {
            // The answer the secret really gives, split into tens for blacks and units for whites
            // to write the clue string; it is padded with '.' to four.
            const Score right = score_guess(flow.history()[flow.guess_count()], secret, 4);
            std::string clues;
            for (int b = 0; b < right / 10; ++b)
                clues += 'B';
            for (int w = 0; w < right % 10; ++w)
                clues += 'W';
            // Now and then a wrong answer, mended later.
            answer(random() % 4 == 0 ? std::string("W")
                                     : clues + std::string(4 - clues.size(), '.'));
            // A guess that hit the secret and was answered correctly has won the game, leaving no
            // answer to mend.
            if (flow.state() != GameState::ChoosingComposer) {
                break;
            }
            // Brings the recorded answers back in line with the secret, one by one, before the
            // next search.
            for (int n = 1; n <= flow.answered(); ++n) {
                const Score fixed = score_guess(flow.history()[n], secret, 4);
                if (flow.scores()[n] != fixed) {
                    ASSERT_TRUE(flow.correct_answer(n, fixed));
                }
            }
            // The wrong answer may have been given to the secret itself; mending it to 40 wins the
            // game on the spot.
            if (flow.state() != GameState::ChoosingComposer) {
                break;
            }
            flow.confirm_composer(Composer::Computer);
            // The answers now all agree with the secret, so at least the secret fits and the
            // search cannot run dry.
            ASSERT_EQ(flow.state(), GameState::AwaitingClues) << "game " << game;
            const int latest = flow.guess_count();
            // The latest guess has no answer yet, so the comparison stops before it. Treating the
            // proposal as the secret must reproduce each recorded score.
            for (int n = 1; n < latest; ++n) {
                EXPECT_EQ(score_guess(flow.history()[n], flow.history()[latest], 4),
                          flow.scores()[n]);
            }
            EXPECT_LE(flow.guess_count(), 6);
        }
    }
}

TEST_F(CorrectionTest, ImpossibleAnswersAndGuessesWithoutOneAreRefused) {
    flow.new_game();
    EXPECT_FALSE(flow.correct_answer(1, 10));  // not recorded yet
    answer("B...");
    // On four positions, 31 cannot occur: with three pegs in place the last one is either right or
    // of no use, never a white. 23 and 5 would each need five pegs.
    for (const Score impossible : {Score{31}, Score{23}, Score{5}}) {
        EXPECT_FALSE(flow.correct_answer(1, impossible)) << int(impossible);
    }
    // Guesses are counted from one, so 0 is out of range, and 2 has not been played. Neither
    // refusal may alter the recorded answer, which the next check reads.
    EXPECT_FALSE(flow.correct_answer(0, 10));
    EXPECT_FALSE(flow.correct_answer(2, 10));
    EXPECT_EQ(flow.scores()[1], 10);
    // 22 has to be painted as two blacks followed by two whites, replacing the single black
    // entered before.
    EXPECT_TRUE(flow.correct_answer(1, 22));
    EXPECT_EQ(flow.scores()[1], 22);
    EXPECT_EQ(view.cell_colour(CellArray::Result, 0), kBlack);
    EXPECT_EQ(view.cell_colour(CellArray::Result, 2), kWhite);
    EXPECT_EQ(view.cell_colour(CellArray::Result, 3), kWhite);
    EXPECT_EQ(view.status, texts::kAnswerCorrected);
}

// All black means the game was won with that guess: the later guesses were never played.
TEST_F(CorrectionTest, ACorrectionToAllBlackWinsWithThatGuess) {
    // The correction comes while the third guess is being composed. It must cut the game back to
    // guess 1, clear the row of guess 2, paint 1234 as the secret and stop accepting pegs in the
    // row that was open.
    flow.new_game();
    answer("W...");
    flow.confirm_composer(Composer::Computer);
    answer("....");
    flow.confirm_composer(Composer::Player);
    ASSERT_TRUE(flow.correct_answer(1, 40));
    EXPECT_EQ(flow.state(), GameState::Idle);
    EXPECT_EQ(flow.guess_count(), 1);
    EXPECT_EQ(view.status, texts::kWon);
    EXPECT_EQ(view.cell_colour(CellArray::Code, 0), colour_of(setup, 1));
    EXPECT_EQ(view.cell_colour(CellArray::Guess, 6), kEmptyColour);
    EXPECT_TRUE(view.is_enabled(Control::cmd_new));
    EXPECT_FALSE(view.is_enabled(Control::mnu_correct));
    EXPECT_TRUE(flow.accepts_drop(CellArray::Guess, 12) == false);
}

TEST_F(CorrectionTest, ACorrectionAfterADrySearchLetsComputerMindGoOn) {
    // 1 2 3 4 answered with three blacks, then with nothing: no code fits.
    flow.new_game();
    answer("BBB.");
    flow.confirm_composer(Composer::Player);
    for (int p = 0; p < 4; ++p) {
        flow.drop_peg(CellArray::Guess, 6 + p, colour_of(setup, p + 1));
    }
    flow.finish_player_guess();
    answer("....");
    // Left in the list so that the correction can switch OK on without another choice.
    view.combo = Composer::Computer;
    flow.confirm_composer(Composer::Computer);
    ASSERT_EQ(view.status, texts::kNoCombinations);
    EXPECT_TRUE(view.marked(0));
    EXPECT_TRUE(view.marked(1));
    ASSERT_TRUE(std::holds_alternative<Conflict>(view.conflicts[0]));
    EXPECT_NE(std::get<Conflict>(view.conflicts[0]).members & 0b10U, 0U);

    // Both answers for 1234 are now three blacks, so they no longer contradict each other and the
    // marks must go.
    ASSERT_TRUE(flow.correct_answer(2, 30));
    EXPECT_FALSE(view.marked(0));
    EXPECT_TRUE(view.is_enabled(Control::cmd_ok));
    EXPECT_FALSE(view.is_enabled(Control::cmd_new));
    flow.confirm_composer(Composer::Computer);
    EXPECT_EQ(flow.state(), GameState::AwaitingClues);
    EXPECT_EQ(flow.guess_count(), 3);
    ASSERT_TRUE(view.descriptions[0].has_value());
    // Three blacks for 1234 leave twenty codes: one of four positions differs, in one of five
    // other colours.
    EXPECT_NE(*view.descriptions[0], 1U);
}

}  // namespace
}  // namespace trevolin

namespace trevolin {
namespace {

class KeyboardStepTest : public GameFlowTest {};

// Each row: the cell array, the steps taken from an empty cell, and the pegs they show in turn
// ('.' empty, 'W' white, 'B' black, a digit a colour number).
TEST_F(KeyboardStepTest, StepsGoThroughWhatTheCellCanHold) {
    struct Case {
        CellArray array;
        std::vector<int> steps;
        std::string shown;
    };
    // A clue cell runs empty, white, black and round to empty, in reverse for steps of -1. A guess
    // cell leaves empty at the first step, to colour 1 going up or colour 6 going down, and then
    // goes round the colours without returning to empty: the seventh step up shows 1 again.
    const std::vector<Case> cases{
        {CellArray::Result, {1, 1, 1, 1}, "WB.W"},
        {CellArray::Result, {-1, -1, -1}, "BW."},
        {CellArray::Result, {1, -1, -1}, "W.B"},
        {CellArray::Guess, {1, 1, 1, 1, 1, 1, 1}, "1234561"},
        {CellArray::Guess, {-1, -1, 1, 1}, "6561"},
    };
    const auto shown = [this](CellArray array, int index) {
        const ColourValue c = view.cell_colour(array, index);
        if (array == CellArray::Result) {
            return c == kWhite ? 'W' : c == kBlack ? 'B' : '.';
        }
        const auto k = number_of(setup, c);
        return k ? static_cast<char>('0' + *k) : '.';
    };
    for (const Case& c : cases) {
        flow.new_game();
        int index = 0;
        // Guess cells take steps only while the player composes, so these rows first answer the
        // opening guess and then use the first cell of the second row.
        if (c.array == CellArray::Guess) {
            answer("W...");
            flow.confirm_composer(Composer::Player);
            index = kRowPitch;
        }
        std::string seen;
        for (const int step : c.steps) {
            EXPECT_TRUE(flow.step_peg(c.array, index, step));
            seen += shown(c.array, index);
        }
        EXPECT_EQ(seen, c.shown);
        // Ends the game of this row; otherwise the next new_game would be ignored and the steps
        // would meet a cell that is no longer empty or no longer in play.
        flow.end_open_game();
    }
}

TEST_F(KeyboardStepTest, ACellOutOfPlayTakesNoStep) {
    flow.new_game();
    EXPECT_FALSE(flow.step_peg(CellArray::Guess, 0, 1));   // the guess already played
    EXPECT_FALSE(flow.step_peg(CellArray::Result, 4, 1));  // beyond the code length
    EXPECT_FALSE(flow.step_peg(CellArray::Result, 6, 1));  // the next row
    EXPECT_TRUE(flow.step_peg(CellArray::Result, 3, 1));
    // The clue string covers all four cells, its '.' included, so the peg just stepped into cell 3
    // is emptied and does not count in the answer.
    answer("BBB.");
    flow.confirm_composer(Composer::Player);
    EXPECT_FALSE(flow.step_peg(CellArray::Result, 6, 1));  // answered
    flow.step_peg(CellArray::Guess, 6, 1);
    EXPECT_EQ(view.status, texts::kComposeGuess);
    for (int p = 1; p < 4; ++p) {
        // One step down from empty gives the last colour, so these three steps fill the rest of
        // the row. A row completed by steps enables Finished just as dropped pegs do.
        flow.step_peg(CellArray::Guess, 6 + p, -1);
    }
    EXPECT_TRUE(view.is_enabled(Control::cmd_finished));
    EXPECT_EQ(view.status, texts::kGuessDone);
}

}  // namespace
}  // namespace trevolin

namespace trevolin {
namespace {

// The end of a game and what it leaves behind: the status line, the marks and the counts.
class GameEndTest : public GameFlowTest {
protected:
    // The last thing done to the delayed text: "later <delay> <text>" or "cancel later".
    std::string last_timer_entry() const {
        // Searches the log from its end and passes over entries of other kinds, such as status
        // texts, so the result is what the timer was last told. It is empty when the log holds no
        // timer entry.
        for (auto it = view.log.rbegin(); it != view.log.rend(); ++it) {
            if (it->rfind("later ", 0) == 0 || *it == "cancel later") {
                return *it;
            }
        }
        return {};
    }
    void play_guess(const char* digits) {
        flow.confirm_composer(Composer::Player);
        compose(digits);
        flow.finish_player_guess();
    }
    // An entry in the map does not mean a mark is showing, so the view is asked about each row.
    bool any_mark() const {
        for (const auto& [row, mark] : view.conflicts) {
            if (view.marked(row)) {
                return true;
            }
        }
        return false;
    }
    void expect_marked_against_the_win();
    // Counts appear in two places, beside the rows and as one number for the whole game, and
    // either makes this true.
    bool any_count() const {
        for (const auto& [row, fitting] : view.descriptions) {
            if (fitting) {
                return true;
            }
        }
        return view.count.has_value();
    }
    // 1234 answered with three blacks and then with nothing: the search finds nothing and
    // marks both answers.
    void run_dry() {
        flow.new_game();
        answer("BBB.");
        play_guess("1234");
        answer("....");
        flow.confirm_composer(Composer::Computer);
        // A failed ASSERT returns from this helper alone; the calling test would carry on with
        // whatever state was reached.
        ASSERT_EQ(view.status, texts::kNoCombinations);
        ASSERT_TRUE(any_mark());
    }
};

// Each ending leaves the status line its own text: no instruction armed during the game may
// replace it, and only a text that fits the state it leads to may follow.
TEST_F(GameEndTest, NoInstructionArmedDuringTheGameOutlivesWhatFollows) {
    struct Case {
        const char* name;
        std::function<void()> play;
        std::string status;
        std::string timer;  // the last thing done to the delayed text
        // Six guesses unless a row says otherwise; the loss uses three to end on its third answer.
        int guesses = 6;
    };
    const std::string cancelled = "cancel later";
    const std::vector<Case> cases{
        {"won right after ComputerMind's guess",
         [this] {
             answer("B...");
             flow.confirm_composer(Composer::Computer);
             answer("BBBB");
         },
         std::string(texts::kWon), cancelled},
        {"won right after the first guess", [this] { answer("BBBB"); }, std::string(texts::kWon),
         cancelled},
        {"lost right after the user's guess",
         [this] {
             answer("....");
             play_guess("5555");
             answer("....");
             play_guess("6666");
             answer("W...");
         },
         "Oh noo... Trevolin didn't message to find the code within 3 guesses.", cancelled, 3},
        {"a search that found nothing",
         [this] {
             answer("BBB.");
             play_guess("1234");
             answer("....");
             flow.confirm_composer(Composer::Computer);
         },
         std::string(texts::kNoCombinations), "later 2500 " + std::string(texts::kSeeHelp)},
        {"stopped right after the first guess", [this] { flow.stop_game(); },
         std::string(texts::kAbandoned), cancelled},
        {"a win by correcting an answer",
         [this] {
             // The correction is made while the second guess still waits for its clues, with the
             // text about copying that guess armed; the win has to cancel it.
             answer("W...");
             play_guess("1243");
             flow.correct_answer(1, 40);
         },
         std::string(texts::kWon), cancelled},
        {"a correction while the user composes",
         [this] {
             answer("W...");
             flow.confirm_composer(Composer::Player);
             flow.correct_answer(1, 2);
         },
         std::string(texts::kAnswerCorrected), cancelled},
        {"a correction after a dry search, the help hint still armed",
         [this] {
             // The dry search arms the hint about the help. Once the second answer is corrected to
             // match the first, codes fit again, so that hint would be wrong and must be
             // cancelled.
             answer("BBB.");
             play_guess("1234");
             answer("....");
             flow.confirm_composer(Composer::Computer);
             flow.correct_answer(2, 30);
         },
         std::string(texts::kAnswerCorrected), cancelled},
        {"the user composes before the list's hint",
         [this] {
             answer("W...");
             flow.confirm_composer(Composer::Player);
         },
         std::string(texts::kComposeGuess), cancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        flow.stop_game();
        // Sets the guess limit of the row. The previous game is stopped first, so the new
        // dimensions meet an idle flow and new_game is not ignored.
        configure(6, c.guesses, 4);
        flow.new_game();
        c.play();
        EXPECT_EQ(view.status, c.status);
        EXPECT_EQ(last_timer_entry(), c.timer);
    }
}

// Whatever ends a game or clears the board takes the conflict marks and the counts with it.
TEST_F(GameEndTest, MarksAndCountsGoWithTheGameAndTheBoard) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const std::vector<Case> cases{
        {"a loss after the dry search",
         [this] {
             // The dry search ends with two guesses recorded, so four more reach the limit of six
             // and the last answer loses the game.
             for (const char* digits : {"5555", "6666", "1111", "2222"}) {
                 play_guess(digits);
                 answer("....");
             }
             ASSERT_EQ(flow.state(), GameState::Idle);
         }},
        {"stop", [this] { flow.stop_game(); }},
        {"the dimensions applied", [this] { flow.end_open_game(); }},
        {"a win by correcting the first answer", [this] { flow.correct_answer(1, 40); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        configure(6, 6, 4);
        flow.stop_game();
        // Starts each ending with marks and counts on the board, which the ending then has to
        // remove; without them the checks would pass on an empty view.
        run_dry();
        c.end();
        EXPECT_FALSE(any_mark());
        EXPECT_FALSE(any_count());
        // The board cleared after the end, as the dialog's OK does, leaves nothing either.
        flow.clear_board();
        EXPECT_FALSE(any_mark());
        EXPECT_FALSE(any_count());
    }
}

// A win stands even when other answers contradict it, whether the answer was corrected to all
// black or entered so; those answers are marked, and their rows say what the winning code would
// have got.
TEST_F(GameEndTest, AContradictoryWinMarksTheAnswersAgainstIt) {
    for (const bool by_correction : {true, false}) {
        SCOPED_TRACE(by_correction ? "by correction" : "by ASSIGNED");
        flow.stop_game();
        flow.new_game();  // 1234, which 5612 answers with two whites
        answer("WW..");
        play_guess("1243");  // 5612 answers it with two whites too
        // 1243 would get two whites from 5612, a score of 2, and is recorded here with 20. It is
        // the one answer the later win contradicts.
        answer("BB..");
        play_guess("5612");
        if (by_correction) {
            // The first way takes a detour: the third guess gets one white, then is corrected to
            // all black. The second enters the four blacks directly, and both must end the same.
            answer("W...");
            ASSERT_TRUE(flow.correct_answer(3, 40));
        } else {
            answer("BBBB");
        }
        expect_marked_against_the_win();
    }
}

void GameEndTest::expect_marked_against_the_win() {
    EXPECT_EQ(flow.state(), GameState::Idle);
    EXPECT_EQ(flow.guess_count(), 3);
    EXPECT_EQ(view.status, texts::kWon);
    EXPECT_FALSE(view.marked(0));
    // The mark names guess 2, the winning guess 3 and the score 2 that the winning code would have
    // given. Row zero stays unmarked because its two whites are right.
    EXPECT_EQ(view.conflicts[1], AnswerMark(WinMisfit{2, 3, 2}));
    EXPECT_FALSE(view.marked(2));
    EXPECT_EQ(view.count, std::nullopt);
}

// Playing for the fewest guesses, the opening is the same every game and a probe cannot be the
// code: the texts say so. The plain mode keeps its own.
TEST_F(GameEndTest, TheFewestGuessesModeSaysWhatItsGuessesAre) {
    struct Case {
        bool fewest;
        const char* clues;
        std::string_view opening;
        std::string_view proposal;
    };
    // The first row plays the default way and is the control for the other two. With nothing for
    // 1234 the proposal can still be the code; with two blacks and a white it is chosen to learn
    // from instead, and the text has to change with it.
    const std::vector<Case> cases{
        {false, "W...", texts::kFirstGuess, texts::kComputerGuess},
        {true, "....", texts::kBestFirstGuess, texts::kComputerGuess},
        {true, "BBW.", texts::kBestFirstGuess, texts::kLearningGuess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clues);
        flow.stop_game();
        // Set between the games, because new_game already chooses the opening text by it.
        flow.set_fewest_guesses(c.fewest);
        flow.new_game();
        EXPECT_EQ(view.status, c.opening);
        answer(c.clues);
        flow.confirm_composer(Composer::Computer);
        ASSERT_EQ(flow.guess_count(), 2);
        EXPECT_EQ(view.status, c.proposal);
        // Counts one guess, so the proposal in place 2 is tested against the first answer alone. A
        // result other than zero means it contradicts that answer and cannot be the code, which
        // must be so exactly when the text calls it a learning guess.
        const SearchInput input{4, 6, 1, &flow.history(), &flow.scores()};
        EXPECT_EQ(answers_misfitting(input, flow.history()[2]) != 0,
                  c.proposal == texts::kLearningGuess);
    }
}

TEST_F(GameEndTest, QuittingAsksOnlyWhileAGameRuns) {
    EXPECT_TRUE(flow.may_quit());
    EXPECT_FALSE(view.logged("ask Trevolin: " + std::string(texts::kAbandonQuestion)));
    flow.new_game();
    view.answer_ok = false;
    EXPECT_FALSE(flow.may_quit());
    EXPECT_TRUE(view.logged("ask Trevolin: " + std::string(texts::kAbandonQuestion)));
    EXPECT_EQ(flow.state(), GameState::AwaitingClues);
    view.answer_ok = true;
    EXPECT_TRUE(flow.may_quit());
    // The game can still be answered after may_quit returned true, so asking does not end it. Once
    // it is won, there is nothing left to abandon and the next call must not ask.
    answer("BBBB");
    view.forget();
    EXPECT_TRUE(flow.may_quit());
    EXPECT_TRUE(view.told_nothing());
}

// Searches that ran under a wrong answer moved ComputerMind's resume point past codes that fit
// the corrected answers; the next proposal must still fit every answer as corrected.
TEST_F(CorrectionTest, ACorrectionAfterSearchesUnderTheWrongAnswerIsTakenIntoAccount) {
    struct Case {
        const char* secret;
        const char* wrong;  // the first guess's answer as entered
        int searches;       // proposals made under it
    };
    // In the first row 1234 gets 12 from 1123 but is recorded with nothing, so the searches that
    // follow look among codes the secret does not belong to.
    const std::vector<Case> cases{
        {"1123", "....", 1}, {"1123", "....", 2}, {"2113", "W...", 2},
        {"1312", "B...", 3}, {"6541", "BW..", 2}, {"3412", "W...", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.secret) + " " + c.wrong);
        flow.stop_game();
        flow.new_game();  // 1234
        const Code secret = code_of(c.secret);
        answer(c.wrong);
        for (int s = 0; s < c.searches && flow.state() == GameState::ChoosingComposer; ++s) {
            flow.confirm_composer(Composer::Computer);
            if (flow.state() != GameState::AwaitingClues) {
                break;  // nothing fits the wrong answer and the right ones after it
            }
            // Answers after the first are the true ones. The proposals fit the wrong first answer
            // and the secret does not, so none of them can win the game inside this loop.
            const Score right = score_guess(flow.history()[flow.guess_count()], secret, 4);
            std::string clues(right / 10, 'B');
            clues += std::string(right % 10, 'W');
            answer(clues + std::string(4 - clues.size(), '.'));
        }
        // The loop may end either way: enough proposals were made, or the wrong answer and the
        // right ones left no code. Both states must accept the correction.
        ASSERT_TRUE(flow.state() == GameState::ChoosingComposer ||
                    flow.state() == GameState::NoCodeFits);
        ASSERT_TRUE(flow.correct_answer(1, score_guess(code_of("1234"), secret, 4)));
        flow.confirm_composer(Composer::Computer);
        // With the first answer mended the secret fits all the answers, so finding nothing here
        // would mean the search had gone on from where the wrong answer had led it.
        ASSERT_EQ(flow.state(), GameState::AwaitingClues) << "no proposal after the correction";
        const int latest = flow.guess_count();
        for (int n = 1; n < latest; ++n) {
            EXPECT_EQ(score_guess(flow.history()[n], flow.history()[latest], 4), flow.scores()[n])
                << "answer " << n;
        }
    }
}

// After the game: the revealed secret, the codes that fit, the guess being composed and the
// record of the game.
class AfterGameTest : public GameFlowTest {
protected:
    // The first guess answered with `clues`, then each further guess composed by the player
    // and answered: "5566:BW.." and so on.
    void play(const std::vector<std::string>& moves) {
        flow.new_game();
        for (const std::string& move : moves) {
            const std::size_t colon = move.find(':');
            // A move that starts with the colon has no guess of its own: it answers the opening
            // guess, which is already on the board.
            if (colon != 0) {
                flow.confirm_composer(Composer::Player);
                compose(move.substr(0, colon).c_str());
                flow.finish_player_guess();
            }
            answer(move.substr(colon + 1));
        }
    }
    std::vector<int> marked_rows() const {
        std::vector<int> rows;
        for (const auto& [row, mark] : view.conflicts) {
            if (view.marked(row)) {
                rows.push_back(row);
            }
        }
        return rows;
    }
};

struct SecretCase {
    const char* name;
    std::vector<std::string> moves;  // the first guess is 1234
    const char* secret;
    std::vector<int> marked;     // board rows
    // Shorter than `moves` when a correction to all black ends the game earlier.
    std::vector<int> corrected;  // the scores after the corrections, guess by guess
};

class RevealedSecretTest : public AfterGameTest,
                           public ::testing::WithParamInterface<SecretCase> {};

TEST_P(RevealedSecretTest, WrongAnswersAreMarkedAndCorrectedAllAtOnce) {
    const SecretCase& c = GetParam();
    const std::string question =
        std::string("ask Trevolin: ") + std::string(texts::kCorrectToSecret);
    play(c.moves);
    ASSERT_TRUE(flow.may_enter_secret());
    // Declined first: the marks stay and say what is wrong.
    view.answer_ok = false;
    view.forget();
    flow.reveal_secret(code_of(c.secret));
    EXPECT_EQ(marked_rows(), c.marked);
    for (int row : c.marked) {
        ASSERT_TRUE(std::holds_alternative<AnswerDifference>(view.conflicts[row]));
        // The mark counts guesses from one, the board rows from zero.
        EXPECT_EQ(std::get<AnswerDifference>(view.conflicts[row]).guess, row + 1);
    }
    // The question is asked only if there is an answer to correct.
    EXPECT_EQ(view.logged(question), !c.marked.empty());

    view.answer_ok = true;
    // The same secret again, this time with the question accepted, so that the answers marked
    // before are corrected together.
    flow.reveal_secret(code_of(c.secret));
    std::vector<int> scores;
    // Reads as many scores as there are guesses now: in the last case the third is gone, since the
    // second became the winning one.
    for (int n = 1; n <= flow.guess_count(); ++n) {
        scores.push_back(flow.scores()[n]);
    }
    EXPECT_EQ(scores, c.corrected);
    EXPECT_TRUE(flow.secret_differences(code_of(c.secret)).empty());
    // Corrected answers are no longer wrong.
    EXPECT_TRUE(marked_rows().empty());
}

// Against 1356 the guesses 1234, 5566 and 1536 get 11, 11 and 22, so 20 for either of the first
// two or 13 for the third is wrong. Against 5566 they get 0, 40 and 20: the first answer stands,
// the other two are marked, and correcting guess 2 to 40 drops guess 3.
INSTANTIATE_TEST_SUITE_P(
    Games, RevealedSecretTest,
    ::testing::Values(
        SecretCase{"none", {":BW..", "5566:BW.."}, "1356", {}, {11, 11}},
        SecretCase{"one", {":BW..", "5566:BB.."}, "1356", {1}, {11, 11}},
        SecretCase{"two", {":BB..", "5566:BW..", "1536:BWWW"}, "1356", {0, 2}, {11, 11, 22}},
        // Guess 2 was the secret: the game ends as won there.
        SecretCase{"won", {":....", "5566:BBB.", "1536:W..."}, "5566", {1, 2}, {0, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the real secret is known, the answers it marks are the ones to check: a search that then
// finds nothing marks no answer the secret agrees with.
TEST_F(AfterGameTest, AKnownSecretKeepsItsMarksThroughADrySearch) {
    play({":B..."});
    flow.reveal_secret(code_of("1555"));  // 1234 gets one black from it
    ASSERT_TRUE(marked_rows().empty());
    flow.confirm_composer(Composer::Player);
    compose("1234");
    flow.finish_player_guess();
    answer("....");  // 1555 would have given it one black
    ASSERT_EQ(marked_rows(), std::vector<int>{1});
    flow.confirm_composer(Composer::Computer);
    ASSERT_EQ(view.status, texts::kNoCombinations);
    // Without a known secret, the dry search of two contradicting answers marks both rows. Here
    // the first answer agrees with the secret, so the mark stays on the second alone.
    EXPECT_EQ(marked_rows(), std::vector<int>{1});
    ASSERT_TRUE(std::holds_alternative<AnswerDifference>(view.conflicts[1]));
    EXPECT_EQ(std::get<AnswerDifference>(view.conflicts[1]).guess, 2);
}

TEST_F(AfterGameTest, CancelLeavesTheAnswersAsTheyAreAndTheMarksInPlace) {
    play({":BB..", "5566:BW.."});
    view.answer_ok = false;
    flow.reveal_secret(code_of("1356"));
    EXPECT_EQ(flow.scores()[1], 20);
    EXPECT_EQ(flow.state(), GameState::ChoosingComposer);
    EXPECT_EQ(marked_rows(), std::vector<int>{0});
    // Guess 1, recorded as 20, would have got 11 from the secret. Cancel leaves the 20 in the
    // record, so the mark has to remain.
    EXPECT_EQ(view.conflicts[0], AnswerMark(AnswerDifference{1, 20, 11}));
    EXPECT_EQ(view.status, texts::kSecretDiffers);
    view.answer_ok = true;
    flow.stop_game();
    EXPECT_TRUE(marked_rows().empty());
}

// Once the real secret is known, every answer is held against it until the game leaves the
// board.
TEST_F(AfterGameTest, LaterCorrectionsAndAnswersAreMarkedAgainstTheKnownSecret) {
    play({":BB..", "5566:BW.."});
    view.answer_ok = false;
    flow.reveal_secret(code_of("1356"));
    ASSERT_EQ(marked_rows(), std::vector<int>{0});
    // A correction to something else wrong keeps the mark, now saying so.
    ASSERT_TRUE(flow.correct_answer(1, 2));
    EXPECT_EQ(marked_rows(), std::vector<int>{0});
    ASSERT_TRUE(std::holds_alternative<AnswerDifference>(view.conflicts[0]));
    EXPECT_EQ(std::get<AnswerDifference>(view.conflicts[0]).recorded, 2);
    ASSERT_TRUE(flow.correct_answer(1, 11));
    EXPECT_TRUE(marked_rows().empty());
    flow.confirm_composer(Composer::Player);
    compose("1536");
    flow.finish_player_guess();
    // 1536 gets two blacks and two whites from 1356, so 21 is wrong and is marked as soon as it is
    // entered, without the secret being given again.
    answer("BBW.");
    EXPECT_EQ(marked_rows(), std::vector<int>{2});
    view.answer_ok = true;
    flow.stop_game();
    flow.new_game();
    // Two blacks for 1234 would be wrong against 1356. No mark appears, which shows that the
    // secret went with the stopped game.
    answer("BB..");
    EXPECT_TRUE(marked_rows().empty());
}

TEST_F(AfterGameTest, AfterALossTheSecretShowsTheWrongAnswersButTheRecordStays) {
    configure(6, 3, 4);
    play({":....", "5566:B...", "1536:...."});
    ASSERT_EQ(flow.game_end(), GameEnd::Lost);
    EXPECT_TRUE(view.is_enabled(Control::mnu_secret));
    view.forget();
    flow.reveal_secret(code_of("1356"));
    // The secret gives 11, 11 and 22 where 0, 10 and 0 are recorded. A lost game is over, so the
    // differences are shown but no correction is offered.
    EXPECT_EQ(marked_rows(), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(view.logged(std::string("ask Trevolin: ") + std::string(texts::kCorrectToSecret)));
    EXPECT_EQ(flow.scores()[1], 0);
}

TEST_F(AfterGameTest, AnAgreeingSecretSaysSo) {
    play({":BW..", "5566:BW.."});
    flow.reveal_secret(code_of("1356"));
    EXPECT_EQ(view.status, texts::kSecretAgrees);
    // Guesses are left: the code is still to be reached, not missed.
    EXPECT_EQ(flow.game_end(), GameEnd::InPlay);
    EXPECT_TRUE(flow.secret_differences(code_of("1356")).empty());
    // 1366 still gives 1234 its 11, but 5566 would get two blacks from it for the two sixes in
    // place: guess 2, recorded 11, right 20.
    const std::vector<AnswerDifference> against_1366{{2, 11, 20}};
    EXPECT_EQ(flow.secret_differences(code_of("1366")), against_1366);
}

// The list of the codes that fit marks the code ComputerMind proposes when asked next, in
// either mode, and marks nothing once a guess is on its way.
TEST_F(AfterGameTest, TheListMarksTheCodeComputerMindProposesNext) {
    // Replaced before play starts the game. For one black to 1325 the list begins with 1111 while
    // the proposal is 1144, so the mark cannot simply be on the first code.
    first_guess = code_of("1325");
    play({":B..."});
    FittingList list = fitting_list(flow.snapshot(), flow.next_proposal());
    ASSERT_TRUE(list.next_place);
    EXPECT_EQ(digits_of(list.first[*list.next_place], 4), "1144");
    EXPECT_EQ(digits_of(list.first[0], 4), "1111");
    flow.confirm_composer(Composer::Computer);
    EXPECT_EQ(row_digits(1), "1144");
    // The guess is on the board and waits for its answer, so there is no next proposal to mark.
    EXPECT_FALSE(fitting_list(flow.snapshot(), flow.next_proposal()).next);

    std::mt19937 random(24);
    for (const bool fewest : {false, true}) {
        flow.set_fewest_guesses(fewest);
        for (int game = 0; game < 12; ++game) {
            const Code secret = random_code(4, 6, random);
            flow.end_open_game();
            flow.new_game();
            while (flow.state() == GameState::AwaitingClues) {
                const Code guess = flow.history()[flow.guess_count()];
                const Score score = score_guess(guess, secret, 4);
                std::string clues(score / kBlackPeg, 'B');
                clues += std::string(score % kBlackPeg, 'W');
                answer(clues);
                // A win or a loss ends the game, and neither leaves a proposal to compare.
                if (flow.state() != GameState::ChoosingComposer) {
                    break;
                }
                list = fitting_list(flow.snapshot(), flow.next_proposal());
                ASSERT_TRUE(list.next);
                // Playing by default, the proposal always fits.
                EXPECT_TRUE(fewest || list.next_place);
                // A proposal can have a place beyond the listed codes, where indexing the list
                // would read past its end.
                if (list.next_place && !list.next_beyond()) {
                    EXPECT_EQ(list.first[*list.next_place], *list.next);
                }
                flow.confirm_composer(Composer::Computer);
                // What the list announced must be what confirming then plays; asking for the
                // proposal in advance may not alter it.
                EXPECT_EQ(flow.history()[flow.guess_count()], *list.next);
                EXPECT_FALSE(fitting_list(flow.snapshot(), flow.next_proposal()).next);
            }
        }
    }
}

TEST_F(AfterGameTest, AnAgreeingSecretAfterALossWasNotReached) {
    configure(6, 3, 4);
    play({":B...", "5566:B...", "1536:B..."});
    ASSERT_EQ(flow.game_end(), GameEnd::Lost);
    // 2226 gives one black to each of the three guesses, so nothing differs, and yet the game
    // stays lost: the code was never played.
    EXPECT_TRUE(flow.secret_differences(code_of("2226")).empty());
}

TEST_F(AfterGameTest, ACorrectionFromTheSecretLetsADrySearchGoOn) {
    play({":B...", "1234:...."});
    view.combo = Composer::Computer;
    flow.confirm_composer(Composer::Computer);
    ASSERT_EQ(flow.game_end(), GameEnd::NoCodeFits);
    // The view accepts the question here. 1562 gives 1234 one black and one white, so the records
    // 10 and 0 both become 11 and the search has codes again.
    flow.reveal_secret(code_of("1562"));
    EXPECT_EQ(flow.scores()[1], 11);
    EXPECT_EQ(flow.scores()[2], 11);
    EXPECT_EQ(flow.game_end(), GameEnd::InPlay);
    EXPECT_TRUE(view.is_enabled(Control::cmd_ok));
    flow.confirm_composer(Composer::Computer);
    EXPECT_EQ(flow.state(), GameState::AwaitingClues);
    EXPECT_EQ(flow.guess_count(), 3);
}

// Entering a secret needs at least one recorded answer and is not offered after a win; copying
// needs a game on the board, finished or not. The steps run on one flow, so the dimensions are
// changed in the middle of a game.
TEST_F(AfterGameTest, TheCommandsAreOfferedWhereTheyMeanSomething) {
    struct Step {
        const char* what;
        std::function<void()> act;
        bool secret;
        bool copy;
    };
    const std::vector<Step> steps{
        {"start", [] {}, false, false},
        {"new game", [this] { flow.new_game(); }, false, true},
        {"answer", [this] { answer("B..."); }, true, true},
        {"stop", [this] { flow.stop_game(); }, false, false},
        {"win", [this] { play({":BBBB"}); }, false, true},
        {"new game", [this] { flow.new_game(); }, false, true},
        {"dimensions", [this] { configure(6, 3, 4); }, false, false},
        {"loss",
         [this] {
             play({":....", "5566:....", "1111:...."});
         },
         true, true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(view.is_enabled(Control::mnu_secret), step.secret) << step.what;
        EXPECT_EQ(view.is_enabled(Control::mnu_copy), step.copy) << step.what;
    }
}

TEST_F(AfterGameTest, TheListWindowHearsOfEveryChangeToTheCodesThatFit) {
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Step> steps{
        {"new game", [this] { flow.new_game(); }},
        {"answer", [this] { answer("BW.."); }},
        {"correction", [this] { flow.correct_answer(1, 2); }},
        {"stop", [this] { flow.stop_game(); }},
        {"win", [this] { play({":BBBB"}); }},
        {"dimensions", [this] { configure(8, 8, 6); }},
    };
    for (const Step& step : steps) {
        const int before = view.fitting_notices;
        step.act();
        // Asks for at least one notice per step, not for an exact number, since one step may
        // change the codes more than once.
        EXPECT_GT(view.fitting_notices, before) << step.what;
    }
    flow.new_game();
    answer("W.....");
    const FittingList list = fitting_list(flow.snapshot(), flow.next_proposal());
    // One white on the board of eight colours and six positions leaves far more codes than the
    // list holds. The list is full, while the count shown takes the total and not the number
    // listed.
    EXPECT_EQ(list.first.size(), kListedCodes);
    EXPECT_EQ(view.count, list.total);
    flow.stop_game();
    EXPECT_EQ(fitting_list(flow.snapshot(), flow.next_proposal()).total, 0U);
}

TEST_F(AfterGameTest, TheGuessBeingComposedSaysHowGoodItIs) {
    play({":BW.."});
    // The check exists only while a guess is being composed; before the turn starts there is
    // nothing to show.
    EXPECT_EQ(view.guess_check, std::nullopt);
    flow.confirm_composer(Composer::Player);
    compose("1");
    ASSERT_TRUE(view.guess_check.has_value());
    EXPECT_FALSE(view.guess_check->complete);
    EXPECT_TRUE(view.guess_check->fits);
    EXPECT_GT(view.guess_check->fitting, 0U);
    compose("12");
    // Two blacks already, where 1 2 3 4 got one.
    ASSERT_TRUE(view.guess_check.has_value());
    EXPECT_FALSE(view.guess_check->complete);
    EXPECT_FALSE(view.guess_check->fits);
    compose("1356");
    const GuessCheck check = flow.check_composed_guess();
    // From 1356 the guess 1234 gets one black and one white, just as answered, so the complete
    // guess could be the code.
    EXPECT_TRUE(check.fits);
    EXPECT_TRUE(check.complete);
    EXPECT_EQ(view.guess_check, check);
    // Cell 6 is the first peg of the row. The guess is incomplete again, but the three pegs left
    // can still be completed to a code that fits, so `fits` stays true.
    flow.take_back_peg(CellArray::Guess, 6);
    ASSERT_TRUE(view.guess_check.has_value());
    EXPECT_FALSE(view.guess_check->complete);
    EXPECT_TRUE(view.guess_check->fits);
    compose("1356");
    flow.finish_player_guess();
    EXPECT_EQ(view.guess_check, std::nullopt);
}

}  // namespace
}  // namespace trevolin
