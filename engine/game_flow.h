// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "analysis.h"
#include "computermind.h"
#include "control_table.h"
#include "controls.h"
#include "fitting_list.h"
#include "game_end.h"
#include "game_snapshot.h"
#include "game_text.h"
#include "guess_check.h"
#include "settings.h"
#include "wrong_answers.h"

namespace trevolin {

// The board's cell arrays; row r, position p is index 6r + p in Guess and Result.
enum class CellArray { Code, Guess, Result, Pegs };

// Who composes the next guess, as chosen in Combo1.
enum class Composer { Computer, Player };

constexpr int kRowPitch = 6;
constexpr int kBoardCells = kRowPitch * kMaxGuesses;  // lbl_guess 0..47, lbl_result 0..47
constexpr int kWhiteSource = kBoardCells;             // lbl_result 48
constexpr int kBlackSource = kBoardCells + 1;         // lbl_result 49

constexpr int kDelayStartUp = 3500;
constexpr int kDelayAfterFirstGuess = 2000;
constexpr int kDelayAfterOwnGuess = 2000;
constexpr int kDelayAfterAnswer = 2500;
constexpr int kDelayAfterNoCombination = 2500;
constexpr int kDelayAfterComputerGuess = 3000;

// Why an answer is one to check: it belongs to the smallest set that cannot all be right, it
// contradicts a win, or a known secret would have answered it differently.
using AnswerMark = std::variant<std::monostate, Conflict, WinMisfit, AnswerDifference>;

// What the game flow needs of the main window.
class BoardView {
public:
    BoardView() = default;
    BoardView(const BoardView&) = delete;
    BoardView& operator=(const BoardView&) = delete;
    virtual ~BoardView() = default;
    virtual void paint_cell(CellArray array, int index, ColourValue colour) = 0;
    virtual ColourValue cell_colour(CellArray array, int index) const = 0;
    virtual void set_enabled(Control control, bool enabled) = 0;
    virtual void set_visible(Control control, bool visible) = 0;
    virtual std::optional<Composer> composer_shown() const = 0;  // none until one is chosen
    // One of the designed texts of texts.h, which the view translates.
    virtual void show_status(std::string_view text) = 0;
    // The guesses ran out, `guess_limit` of them, before the code was found.
    virtual void show_loss(int guess_limit) = 0;
    virtual void post_status_later(std::string_view text, int delay_ms) = 0;
    virtual void cancel_status_later() = 0;
    virtual bool ask_ok_cancel(std::string_view text, std::string_view title) = 0;
    // For the clue block of board row `row`: the codes that fit the answers up to its own; none
    // for a row without an answer.
    virtual void describe_answer(int row, std::optional<std::uint64_t> fitting) = 0;
    // Marks the clue block of `row` as one of the answers to check, with the reason; an empty
    // mark unmarks it.
    virtual void mark_conflict(int row, const AnswerMark& mark) = 0;
    // The codes that still fit, for the count panel; none when no game runs.
    virtual void show_count(std::optional<std::uint64_t> codes) = 0;
    // The codes that fit may have changed: after every answer, correction, new game and stop.
    virtual void fitting_changed() = 0;
    // How the guess being composed stands; none when no guess is composed.
    virtual void show_guess_check(const std::optional<GuessCheck>& check) = 0;
};

// The two lowest colour numbers that `choice` would draw in the same colour, 0 and 0 when
// none: a game needing both could not be shown. Hidden selection slots can hold a colour of
// one in play.
std::pair<int, int> alike_colours(const DimensionsChoice& choice);
using FirstGuessSource = std::function<Code(int length, int colours)>;

// The turns of one game: owns the per-game records and tells the view what to show.
// Every operation is ignored in a state where it has no meaning.
class GameFlow {
public:
    explicit GameFlow(
        GameSetup& setup, FirstGuessSource first_guess = [](int length, int colours) {
            return random_code(length, colours);
        });

    void set_view(BoardView* view) { m_view = view; }

    // Whether ComputerMind plays for the fewest guesses, the first guess included, rather than
    // taking the first code in its order that fits. Off unless switched on; a game in progress
    // changes from its next proposal.
    void set_fewest_guesses(bool on) { m_fewest_guesses = on; }
    bool fewest_guesses() const { return m_fewest_guesses; }

    // The engine half of applying the dialog's values, the palette with them; clears the
    // per-game records.
    void apply_dimensions(const DimensionsChoice& choice);
    // New dimensions end the game: the board is cleared, and a game still open (one left by a
    // search that found nothing) ends as if stopped, since its records are sized by the old
    // dimensions. Then the choice is applied, and the status line asks for a new game.
    void change_dimensions(const DimensionsChoice& choice);
    // Clears the records and the board and returns to Idle, as a confirmed stop does but
    // without asking or telling.
    void end_open_game();

    void new_game();
    void assign_clues();
    void choose_composer(Composer composer);
    void confirm_composer(Composer composer);
    bool guess_row_complete() const;
    void finish_player_guess();
    void stop_game();

    // Empties a cell of the row being answered or composed again; false when it is no such
    // cell or holds no peg.
    bool take_back_peg(CellArray array, int index);

    // Answers already recorded in the game that runs: guesses 1..answered().
    int answered() const;
    // Replaces the answer to guess n, 1 <= n <= answered(), with `score`, a score a code of this
    // length can get. All black ends the game as won with that guess. The next search starts
    // again from 1 1 ... 1. False, with no effect, when n or the score is out of range.
    bool correct_answer(int n, Score score);

    // After the game, or whenever the real secret is known: the answers it would have given
    // differently. Open while a game has an answer recorded and after a loss.
    bool may_enter_secret() const;
    // The game on the board, for the queries of wrong_answers.h and fitting_list.h and for its
    // record; once a game has ended every guess on the board counts as answered.
    GameSnapshot snapshot() const;
    std::vector<AnswerDifference> secret_differences(Code secret) const;
    // The real secret the user entered for the game on the board; zeros when none was, or once
    // the game was won, since the win says what the secret was.
    const Code& revealed_secret() const { return m_revealed; }
    // Marks the answers that differ from the secret's and offers to correct them all, one
    // correction per answer; an ended game keeps its record. The secret stays known until the
    // game leaves the board: later answers and corrections are marked against it too.
    void reveal_secret(Code secret);
    // The guesses on the board with an answer: all of them once a game has ended.
    int recorded_answers() const;
    bool game_on_board() const { return m_guess_count > 0; }
    // The code ComputerMind would propose if asked now, in the mode it plays in; none unless the
    // composer is being chosen.
    std::optional<Code> next_proposal() const;
    // The row being composed against the codes that fit; empty positions hold 0.
    GuessCheck check_composed_guess() const;
    GameEnd game_end() const;
    // Puts a game read from text on the board as if it had been played: each guess composed
    // by the player and answered in turn, so that the counts, marks and everything else said
    // after a turn follow, and a text that ends with the win or the loss leaves the game ended.
    // A game that runs is abandoned only when the user agrees; `choice` comes in force first
    // when its sizes differ from those in force. False, with no effect, when the user keeps the
    // running game, or the game does not fit the sizes of `choice` or needs colours it would
    // draw alike.
    bool paste_game(const ReadGame& game, const DimensionsChoice& choice);

    bool accepts_drop(CellArray array, int index) const;
    // Paints an accepted drop and says what to do next; returns whether it was accepted.
    bool drop_peg(CellArray array, int index, ColourValue colour);
    // The keyboard's way of setting a cell that takes a drop: one step forwards (+1) or back (-1)
    // through what it can hold. A clue cell goes empty, white, black, empty; a guess cell goes
    // through the colours in play in number order, wrapping around, and from empty to the first
    // (forwards) or the last (back). False where a drop would not be accepted.
    bool step_peg(CellArray array, int index, int step);

    // The board clear used by new game, stop and the dimensions dialog; what was said about the
    // answers goes with the board.
    void clear_board();

    // Asked before the program ends: true when no game runs or the user abandons it.
    bool may_quit();

    GameState state() const { return m_state; }
    int guess_count() const { return m_guess_count; }
    const History& history() const { return m_history; }
    const Scores& scores() const { return m_scores; }
    const Code& saved_candidate() const { return m_saved_candidate; }
    const GameSetup& setup() const { return m_setup; }

private:
    int length() const { return m_setup.settings.code_length; }
    void clear_records();
    void show_guess_row(Code code, int row);
    void end_game();
    void end_finished_game();
    // The delayed status text, armed and cancelled through these so the flow knows which runs.
    void post_later(std::string_view text, int delay_ms);
    void cancel_later();
    void drop_stale_status();
    void mark_answers_against_win(int row);
    SearchResult search(Code& resume) const;
    bool choosing_composer() const;
    void computer_composes();
    ControlFacts control_facts() const;
    void settle_controls();
    void show_controls();
    void settle();
    bool peg_fits(CellArray array, ColourValue colour) const;
    void declare_won(int row);
    void win_with_row(int row);
    void clear_conflict_marks();
    void paint_answer(int n);
    void answers_changed(int answers);
    void clear_analysis();
    void mark_conflicts();
    void offer_after_game();
    void show_guess_check();
    void mark_wrong_answers();
    SearchInput search_input(int answers) const;
    void play_pasted_game(const ReadGame& game);
    void put_pegs(CellArray array, int row, const std::vector<ColourValue>& pegs);

    GameSetup& m_setup;
    FirstGuessSource m_first_guess;
    BoardView* m_view = nullptr;

    GameState m_state = GameState::Idle;
    int m_guess_count = 0;
    History m_history{};
    Scores m_scores{};
    Code m_saved_candidate{};
    bool m_fewest_guesses = false;
    Ending m_ending = Ending::NotYetPlayed;  // while Idle
    bool m_composer_ready = false;           // what OK needs while the composer is chosen
    // The controls as the states set them, and as the view was last told of them: a dry search
    // given up for a new game closes its choice before the new game opens. No value for one the
    // flow has not set yet, which the window shows as it started.
    ControlSettings m_controls{};
    ControlSettings m_told{};
    // The state whose instruction the delayed text this flow armed last is, so that one the game
    // has moved past can be cancelled; none once cancelled.
    std::optional<GameState> m_pending;
    bool m_fitting_changed = false;  // the view is yet to hear of it
    Code m_revealed{};               // the real secret, once the user has entered it
    // Which answers each code misfits, for the answers last recorded or corrected; a dry search
    // reads the conflict off it without another pass over the codes.
    std::vector<std::uint32_t> m_misfits;
};

}  // namespace trevolin
