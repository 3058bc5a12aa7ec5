// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game_flow.h"

#include <array>
#include <string>
#include <utility>

#include "analysis.h"
#include "colour_names.h"
#include "fewest_guesses.h"
#include "texts.h"

namespace trevolin {

namespace {

// What a game on the board must be: colours in play, answers a code can get, and nothing after
// an unanswered guess or a win.
bool fits_size(const ReadGame& game, const DimensionsChoice& choice) {
    const int count = static_cast<int>(game.guesses.size());
    if (game.size != GameSize{choice.code_length, choice.colours, choice.guesses} || count < 1 ||
        count > choice.guesses || alike_colours(choice).first != 0) {
        return false;
    }
    for (int n = 0; n < count; ++n) {
        const ReadGuess& guess = game.guesses[n];
        for (int p = 0; p < kMaxCodeLength; ++p) {
            const int k = guess.code[p];
            if (p < choice.code_length ? (k < 1 || k > choice.colours) : k != 0) {
                return false;
            }
        }
        const bool last = n + 1 == count;
        if ((!guess.answered && !last) ||
            (guess.answered && !is_possible_score(guess.score, choice.code_length)) ||
            (!last && guess.score == winning_score(choice.code_length))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::pair<int, int> alike_colours(const DimensionsChoice& choice) {
    for (int k = 2; k <= choice.colours; ++k) {
        for (int j = 1; j < k; ++j) {
            if (choice.selection.at(j - 1) == choice.selection.at(k - 1)) {
                return {j, k};
            }
        }
    }
    return {0, 0};
}

GameFlow::GameFlow(GameSetup& setup, FirstGuessSource first_guess)
    : m_setup(setup), m_first_guess(std::move(first_guess)) {}

void GameFlow::apply_dimensions(const DimensionsChoice& choice) {
    m_setup.palette = choice.palette;
    trevolin::apply_dimensions(m_setup, choice.colours, choice.guesses, choice.code_length,
                               choice.selection);
    const bool game_dropped = game_on_board();
    clear_records();
    // An ended game's records go: so do what was said of its answers.
    if (game_dropped && m_view != nullptr) {
        clear_analysis();
        settle();
    }
}

void GameFlow::change_dimensions(const DimensionsChoice& choice) {
    if (m_state == GameState::Idle) {
        clear_board();
    } else {
        end_open_game();
    }
    apply_dimensions(choice);
    // What the status line said was of the game the board no longer holds.
    cancel_later();
    m_view->show_status(texts::kClickNewGame);
}

void GameFlow::clear_records() {
    m_history = {};
    m_scores = {};
    m_saved_candidate = {};
    m_guess_count = 0;
    m_revealed = {};
}

void GameFlow::clear_board() {
    for (int p = 0; p < kMaxCodeLength; ++p) {
        m_view->paint_cell(CellArray::Code, p, kEmptyColour);
    }
    for (int i = 0; i < kBoardCells; ++i) {
        m_view->paint_cell(CellArray::Result, i, kEmptyColour);
    }
    for (int i = 0; i < kBoardCells; ++i) {
        m_view->paint_cell(CellArray::Guess, i, kEmptyColour);
    }
    clear_analysis();
}

void GameFlow::show_guess_row(Code code, int row) {
    for (int p = 0; p < length(); ++p) {
        m_view->paint_cell(CellArray::Guess, kRowPitch * row + p, colour_of(m_setup, code[p]));
    }
}

void GameFlow::new_game() {
    if (m_state != GameState::Idle && m_state != GameState::NoCodeFits) {
        return;
    }
    if (m_state == GameState::NoCodeFits) {
        // The dry search left the choice open; it closes first, since a composer chosen now
        // would record the first guess with an answer nobody entered.
        m_state = GameState::Idle;
        m_ending = Ending::Interrupted;
        settle_controls();
    }
    clear_records();
    clear_board();

    const Code guess = m_fewest_guesses ? first_guess_for(length(), m_setup.settings.colour_count)
                                        : m_first_guess(length(), m_setup.settings.colour_count);
    show_guess_row(guess, 0);
    m_history[1] = guess;
    m_guess_count = 1;
    m_state = GameState::AwaitingClues;
    answers_changed(0);

    m_view->show_status(m_fewest_guesses ? texts::kBestFirstGuess : texts::kFirstGuess);
    post_later(texts::kCopyGuess, kDelayAfterFirstGuess);
    settle();
}

void GameFlow::assign_clues() {
    if (m_state != GameState::AwaitingClues) {
        return;
    }
    const int row = m_guess_count - 1;
    Score score = 0;
    for (int p = 0; p < length(); ++p) {
        const ColourValue clue = m_view->cell_colour(CellArray::Result, kRowPitch * row + p);
        if (clue == kBlack) {
            score += kBlackPeg;
        } else if (clue == kWhite) {
            score += kWhitePeg;
        }
    }
    m_scores[m_guess_count] = score;
    answers_changed(m_guess_count);

    if (score == winning_score(length())) {
        m_state = GameState::Idle;
        m_ending = Ending::Answered;
        declare_won(row);
    } else if (m_guess_count == m_setup.settings.guess_limit) {
        m_state = GameState::Idle;
        m_ending = Ending::Answered;
        std::string lost(texts::kLostBefore);
        lost += std::to_string(m_setup.settings.guess_limit);
        lost += texts::kLostAfter;
        m_view->show_status(lost);
        end_finished_game();
    } else {
        m_state = GameState::ChoosingComposer;
        m_composer_ready = m_view->composer_shown().has_value();
        m_view->show_status(texts::kWhoComposes);
        post_later(texts::kUseCombo, kDelayAfterAnswer);
    }
    settle();
}

// The win of a game with the guess in `row`: the secret code shows that guess.
void GameFlow::declare_won(int row) {
    m_view->show_status(texts::kWon);
    end_finished_game();
    for (int p = 0; p < length(); ++p) {
        m_view->paint_cell(CellArray::Code, p,
                           m_view->cell_colour(CellArray::Guess, kRowPitch * row + p));
    }
    // The winning guess is the secret; one entered before that disagrees with it gives way.
    m_revealed = {};
    mark_answers_against_win(row);
}

// A win, a loss and a search that found nothing: an instruction armed during the game would tell
// the user to go on with it; the end arms its own follow-up after.
void GameFlow::end_game() {
    cancel_later();
}

// A won or lost game leaves nothing to search, so the counts and marks go with it.
void GameFlow::end_finished_game() {
    end_game();
    clear_analysis();
}

// Each delayed text is an instruction for the state it is armed in.
void GameFlow::post_later(std::string_view text, int delay_ms) {
    m_view->post_status_later(text, delay_ms);
    m_pending = m_state;
}

void GameFlow::cancel_later() {
    m_view->cancel_status_later();
    m_pending.reset();
}

// Once the game has moved past the state a delayed text was armed for, it would tell the user
// to do what no longer can be done.
void GameFlow::drop_stale_status() {
    if (m_pending && *m_pending != m_state) {
        cancel_later();
    }
}

bool GameFlow::choosing_composer() const {
    return m_state == GameState::ChoosingComposer || m_state == GameState::NoCodeFits;
}

// Which composer is chosen matters only once it is confirmed.
void GameFlow::choose_composer(Composer /*composer*/) {
    if (!choosing_composer()) {
        return;
    }
    m_view->show_status(texts::kChooseAndOk);
    m_composer_ready = true;
    show_controls();
}

void GameFlow::confirm_composer(Composer composer) {
    if (!choosing_composer()) {
        return;
    }
    // The list's proposal was for this choice.
    m_fitting_changed = true;
    if (composer == Composer::Player) {
        m_view->set_visible(Control::cmd_finished, true);
        m_view->show_status(texts::kComposeGuess);
        m_state = GameState::PlayerComposing;
        drop_stale_status();
    } else {
        computer_composes();
    }
    settle();
}

void GameFlow::computer_composes() {
    cancel_later();
    m_view->show_status(texts::kThinking);

    const SearchResult result = search(m_saved_candidate);

    if (!result.found) {
        m_state = GameState::NoCodeFits;
        // The composer shown has just run dry; only a new choice offers OK again.
        m_composer_ready = false;
        m_view->show_status(texts::kNoCombinations);
        end_game();
        post_later(texts::kSeeHelp, kDelayAfterNoCombination);
        mark_conflicts();
        return;
    }
    m_state = GameState::AwaitingClues;
    show_guess_row(result.code, m_guess_count);
    m_history[m_guess_count + 1] = result.code;
    m_guess_count += 1;
    // Playing for the fewest guesses, ComputerMind may ask a code that no longer can be the
    // secret, to learn more from its answer.
    const bool probe =
        m_fewest_guesses && answers_misfitting(search_input(m_guess_count - 1), result.code) != 0;
    m_view->show_status(probe ? texts::kLearningGuess : texts::kComputerGuess);
    post_later(texts::kCopyGuess, kDelayAfterComputerGuess);
}

SearchResult GameFlow::search(Code& resume) const {
    const SearchInput input = search_input(m_guess_count);
    return m_fewest_guesses ? find_fewest_guesses(input) : find_next_guess(input, resume);
}

// Only while the composer is chosen: once a guess is on its way, the proposal after it depends on
// an answer not given yet; after a search that found nothing there is none.
std::optional<Code> GameFlow::next_proposal() const {
    if (m_state != GameState::ChoosingComposer) {
        return std::nullopt;
    }
    Code resume = m_saved_candidate;
    const SearchResult result = search(resume);
    return result.found ? std::optional<Code>(result.code) : std::nullopt;
}

bool GameFlow::guess_row_complete() const {
    if (m_state != GameState::PlayerComposing) {
        return false;
    }
    for (int p = 0; p < length(); ++p) {
        if (m_view->cell_colour(CellArray::Guess, kRowPitch * m_guess_count + p) == kEmptyColour) {
            return false;
        }
    }
    return true;
}

void GameFlow::finish_player_guess() {
    if (!guess_row_complete()) {
        return;
    }
    const int row = m_guess_count;
    Code& guess = m_history[m_guess_count + 1];
    for (int p = 0; p < length(); ++p) {
        const auto k =
            number_of(m_setup, m_view->cell_colour(CellArray::Guess, kRowPitch * row + p));
        if (k) {
            guess[p] = static_cast<std::uint8_t>(*k);
        }
    }
    m_guess_count += 1;
    m_state = GameState::AwaitingClues;
    m_view->set_visible(Control::cmd_finished, false);

    m_view->show_status(texts::kOwnGuess);
    post_later(texts::kCopyOwnGuess, kDelayAfterOwnGuess);
    settle();
}

void GameFlow::stop_game() {
    if (!m_view->ask_ok_cancel(texts::kAbandonQuestion, texts::kTitle)) {
        return;
    }
    end_open_game();
    m_view->show_status(texts::kAbandoned);
}

bool GameFlow::may_quit() {
    return m_state == GameState::Idle ||
           m_view->ask_ok_cancel(texts::kAbandonQuestion, texts::kTitle);
}

void GameFlow::end_open_game() {
    clear_records();
    clear_board();
    m_state = GameState::Idle;
    m_ending = Ending::Stopped;
    drop_stale_status();
    settle();
}

bool GameFlow::accepts_drop(CellArray array, int index) const {
    int row = -1;
    if (m_state == GameState::AwaitingClues && array == CellArray::Result) {
        row = m_guess_count - 1;
    } else if (m_state == GameState::PlayerComposing && array == CellArray::Guess) {
        row = m_guess_count;
    } else {
        return false;
    }
    const int first = kRowPitch * row;
    return index >= first && index < first + length();
}

// Only a clue peg answers and only a colour in play composes, whatever is dragged in.
bool GameFlow::peg_fits(CellArray array, ColourValue colour) const {
    return array == CellArray::Result ? (colour == kBlack || colour == kWhite)
                                      : number_of(m_setup, colour).has_value();
}

bool GameFlow::drop_peg(CellArray array, int index, ColourValue colour) {
    if (!peg_fits(array, colour) || !accepts_drop(array, index)) {
        return false;
    }
    m_view->paint_cell(array, index, colour);
    if (array == CellArray::Result) {
        m_view->show_status(texts::kCluesDone);
    } else if (guess_row_complete()) {
        m_view->show_status(texts::kGuessDone);
    }
    show_controls();
    show_guess_check();
    return true;
}

bool GameFlow::step_peg(CellArray array, int index, int step) {
    if (!accepts_drop(array, index)) {
        return false;
    }
    const ColourValue now = m_view->cell_colour(array, index);
    if (array == CellArray::Result) {
        constexpr std::array<ColourValue, 3> kCycle{kEmptyColour, kWhite, kBlack};
        int at = 0;
        for (int i = 0; i < 3; ++i) {
            at = kCycle[i] == now ? i : at;
        }
        const ColourValue next = kCycle[(at + 3 + (step < 0 ? -1 : 1)) % 3];
        return next == kEmptyColour ? take_back_peg(array, index) : drop_peg(array, index, next);
    }
    const int k =
        step_colour(number_of(m_setup, now).value_or(0), step, m_setup.settings.colour_count);
    return drop_peg(array, index, colour_of(m_setup, k));
}

bool GameFlow::take_back_peg(CellArray array, int index) {
    if (!accepts_drop(array, index) || !peg_fits(array, m_view->cell_colour(array, index))) {
        return false;
    }
    m_view->paint_cell(array, index, kEmptyColour);
    m_view->show_status(array == CellArray::Result ? texts::kCluesDone : texts::kComposeGuess);
    show_controls();
    show_guess_check();
    return true;
}

int GameFlow::answered() const {
    switch (m_state) {
        case GameState::AwaitingClues:
            return m_guess_count - 1;
        case GameState::ChoosingComposer:
        case GameState::PlayerComposing:
        case GameState::NoCodeFits:
            return m_guess_count;
        case GameState::Idle:
            break;
    }
    return 0;
}

bool GameFlow::correct_answer(int n, Score score) {
    if (n < 1 || n > answered() || !is_possible_score(score, length())) {
        return false;
    }
    m_scores[n] = score;
    paint_answer(n);
    // The resume point was found under the old answers; every code must be looked at again.
    m_saved_candidate = {};
    clear_conflict_marks();
    if (score == winning_score(length())) {
        win_with_row(n - 1);
        settle();
        return true;
    }
    answers_changed(answered());
    if (m_state == GameState::NoCodeFits) {
        // Under the corrected answers a search may find a code again: the choice is as after an
        // answer, and New Game and the dimensions are withdrawn as in any game in progress.
        m_state = GameState::ChoosingComposer;
        m_composer_ready = m_view->composer_shown().has_value();
    }
    m_view->show_status(texts::kAnswerCorrected);
    drop_stale_status();
    settle();
    return true;
}

// Every operation that moves the game ends here: the controls from the state, then what the
// after-game commands show.
void GameFlow::settle() {
    show_controls();
    offer_after_game();
}

ControlFacts GameFlow::control_facts() const {
    return {m_state,
            m_ending,
            answered(),
            may_enter_secret(),
            game_on_board(),
            m_composer_ready,
            m_state == GameState::PlayerComposing && guess_row_complete()};
}

// The controls the state sets, on top of those it leaves as they are.
void GameFlow::settle_controls() {
    const ControlSettings settings = controls_for(control_facts());
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (settings[i]) {
            m_controls[i] = settings[i];
        }
    }
}

// The view hears only of the controls that switch.
void GameFlow::show_controls() {
    settle_controls();
    for (std::size_t i = 0; i < kControlCount; ++i) {
        if (m_controls[i] && m_controls[i] != m_told[i]) {
            m_view->set_enabled(static_cast<Control>(i), *m_controls[i]);
            m_told[i] = m_controls[i];
        }
    }
}

// An answer corrected to all black means the game was won with that guess: the real game ended
// there, so the guesses after it go from the board and the records.
void GameFlow::win_with_row(int row) {
    for (int r = row + 1; r < m_guess_count; ++r) {
        for (int p = 0; p < kRowPitch; ++p) {
            m_view->paint_cell(CellArray::Guess, kRowPitch * r + p, kEmptyColour);
            m_view->paint_cell(CellArray::Result, kRowPitch * r + p, kEmptyColour);
        }
        m_history[r + 1] = {};
        m_scores[r + 1] = 0;
    }
    m_guess_count = row + 1;
    m_state = GameState::Idle;
    m_ending = Ending::Interrupted;
    declare_won(row);
    m_view->set_visible(Control::cmd_finished, false);
}

// The win stands, as the real game ended there; answers the winning code would not have got
// were entered wrongly, and are marked as a dry search marks the answers to check. A correction,
// the user's own guess or a probe of the fewest-guesses mode can win so; a fitting guess cannot.
void GameFlow::mark_answers_against_win(int row) {
    const SearchInput input = search_input(m_guess_count);
    const Code secret = m_history[row + 1];
    const AnswerSet misfits = answers_misfitting(input, secret);
    for (int n = 1; n <= m_guess_count; ++n) {
        if (misfits >> (n - 1) & 1U) {
            const Score expected = score_guess(m_history[n], secret, length());
            m_view->mark_conflict(n - 1, WinMisfit{n, row + 1, expected});
        }
    }
}

// The clue cells of guess n show its answer: blacks first, then whites.
void GameFlow::paint_answer(int n) {
    const int blacks = m_scores[n] / kBlackPeg;
    const int whites = m_scores[n] % kBlackPeg;
    for (int p = 0; p < length(); ++p) {
        const ColourValue clue = p < blacks ? kBlack : p < blacks + whites ? kWhite : kEmptyColour;
        m_view->paint_cell(CellArray::Result, kRowPitch * (n - 1) + p, clue);
    }
}

SearchInput GameFlow::search_input(int answers) const {
    return {length(), m_setup.settings.colour_count, answers, &m_history, &m_scores};
}

// Every answered row says how many codes fit the answers up to it; the count panel says how
// many fit them all.
void GameFlow::answers_changed(int answers) {
    m_misfits = misfit_histogram(search_input(answers));
    const std::vector<std::uint64_t> counts = counts_up_to_each_answer(m_misfits, answers);
    for (int r = 0; r < kMaxGuesses; ++r) {
        m_view->describe_answer(r, r < answers ? std::optional(counts[r]) : std::nullopt);
    }
    m_view->show_count(count_fitting(m_misfits, 0));
    m_fitting_changed = true;
}

void GameFlow::clear_conflict_marks() {
    for (int r = 0; r < kMaxGuesses; ++r) {
        m_view->mark_conflict(r, std::monostate{});
    }
}

void GameFlow::clear_analysis() {
    for (int r = 0; r < kMaxGuesses; ++r) {
        m_view->describe_answer(r, std::nullopt);
    }
    clear_conflict_marks();
    m_view->show_count(std::nullopt);
    m_fitting_changed = true;
}

// The search that found nothing ran on the answers last recorded, which m_misfits describes.
// A known secret says which answers are wrong; they are marked by mark_wrong_answers instead.
void GameFlow::mark_conflicts() {
    if (m_revealed[0] != 0) {
        return;
    }
    const Conflict conflict = smallest_conflict(m_misfits, m_guess_count);
    for (int n = 1; n <= m_guess_count; ++n) {
        if (conflict.members >> (n - 1) & 1U) {
            m_view->mark_conflict(n - 1, conflict);
        }
    }
}

// After the game: the revealed secret, the codes that fit, the guess being composed and the
// record of the game.

// Every operation ends here, so the view hears of new fitting codes once the state is settled.
void GameFlow::offer_after_game() {
    show_guess_check();
    mark_wrong_answers();
    if (m_fitting_changed) {
        m_fitting_changed = false;
        m_view->fitting_changed();
    }
}

int GameFlow::recorded_answers() const {
    return m_state == GameState::Idle ? m_guess_count : answered();
}

GameEnd GameFlow::game_end() const {
    if (m_guess_count == 0) {
        return GameEnd::InPlay;
    }
    if (m_state == GameState::Idle) {
        // Only a win or a loss leaves guesses on the board of an idle game.
        return m_scores[m_guess_count] == winning_score(length()) ? GameEnd::Won : GameEnd::Lost;
    }
    return m_state == GameState::NoCodeFits ? GameEnd::NoCodeFits : GameEnd::InPlay;
}

bool GameFlow::may_enter_secret() const {
    return answered() > 0 || game_end() == GameEnd::Lost;
}

GameSnapshot GameFlow::snapshot() const {
    return {.settings = m_setup.settings,
            .history = m_history,
            .scores = m_scores,
            .guess_count = m_guess_count,
            .answered = recorded_answers(),
            .end = game_end(),
            .revealed = m_revealed};
}

std::vector<AnswerDifference> GameFlow::secret_differences(Code secret) const {
    return wrong_answers(snapshot(), secret);
}

void GameFlow::reveal_secret(Code secret) {
    if (!may_enter_secret()) {
        return;
    }
    m_revealed = secret;
    const std::vector<AnswerDifference> differences = secret_differences(secret);
    clear_conflict_marks();
    mark_wrong_answers();
    if (differences.empty()) {
        m_view->show_status(texts::kSecretAgrees);
        return;
    }
    m_view->show_status(texts::kSecretDiffers);
    // A lost game is over: there is no next guess for corrected answers to lead to.
    if (differences.back().guess > answered() ||
        !m_view->ask_ok_cancel(texts::kCorrectToSecret, texts::kTitle)) {
        return;
    }
    for (const AnswerDifference& difference : differences) {
        // A correction to all black ends the game with that guess and takes the later ones.
        if (difference.guess <= answered()) {
            correct_answer(difference.guess, difference.with_code);
        }
    }
}

// What the known secret says outweighs a guess at which answers cannot all be right.
void GameFlow::mark_wrong_answers() {
    if (m_revealed[0] == 0) {
        return;
    }
    for (const AnswerDifference& difference : secret_differences(m_revealed)) {
        m_view->mark_conflict(difference.guess - 1, difference);
    }
}

FittingList GameFlow::fitting_list() const {
    return game_on_board() ? fitting_codes(search_input(recorded_answers()), next_proposal())
                           : FittingList{};
}

GuessCheck GameFlow::check_composed_guess() const {
    Code guess{};
    for (int p = 0; p < length(); ++p) {
        const ColourValue colour =
            m_view->cell_colour(CellArray::Guess, kRowPitch * m_guess_count + p);
        guess[p] = static_cast<std::uint8_t>(number_of(m_setup, colour).value_or(0));
    }
    return check_guess(search_input(answered()), guess);
}

void GameFlow::show_guess_check() {
    if (m_state != GameState::PlayerComposing) {
        m_view->show_guess_check(std::nullopt);
        return;
    }
    m_view->show_guess_check(check_composed_guess());
}

bool GameFlow::paste_game(const ReadGame& game, const DimensionsChoice& choice) {
    if (!fits_size(game, choice) ||
        (m_state != GameState::Idle &&
         !m_view->ask_ok_cancel(texts::kAbandonQuestion, texts::kTitle))) {
        return false;
    }
    const GameSettings& s = m_setup.settings;
    if (GameSize{s.code_length, s.colour_count, s.guess_limit} != game.size) {
        change_dimensions(choice);
    } else if (m_state != GameState::Idle) {
        end_open_game();
    }
    play_pasted_game(game);
    return true;
}

// The first guess comes as ComputerMind's, as every game starts, the others as the player's;
// nothing random and no opening of the fewest-guesses mode may stand in for the text's.
void GameFlow::play_pasted_game(const ReadGame& game) {
    FirstGuessSource drawn =
        std::exchange(m_first_guess, [&game](int, int) { return game.guesses.front().code; });
    const bool fewest = std::exchange(m_fewest_guesses, false);
    new_game();
    m_first_guess = std::move(drawn);
    m_fewest_guesses = fewest;
    for (std::size_t i = 0; i < game.guesses.size(); ++i) {
        const ReadGuess& guess = game.guesses[i];
        if (i > 0) {
            confirm_composer(Composer::Player);
            std::vector<ColourValue> pegs;
            for (int p = 0; p < length(); ++p) {
                pegs.push_back(colour_of(m_setup, guess.code[p]));
            }
            put_pegs(CellArray::Guess, m_guess_count, pegs);
            finish_player_guess();
        }
        if (!guess.answered) {
            break;
        }
        std::vector<ColourValue> clues(guess.score / kBlackPeg, kBlack);
        clues.insert(clues.end(), guess.score % kBlackPeg, kWhite);
        put_pegs(CellArray::Result, m_guess_count - 1, clues);
        assign_clues();
    }
    // The search that found nothing is ComputerMind's; only answers that no code fits repeat it.
    if (game.end == GameEnd::NoCodeFits && m_state == GameState::ChoosingComposer &&
        count_fitting(m_misfits, 0) == 0) {
        confirm_composer(Composer::Computer);
    }
    if (m_state != GameState::Idle && m_state != GameState::NoCodeFits) {
        m_view->show_status(texts::kGamePasted);
    }
}

void GameFlow::put_pegs(CellArray array, int row, const std::vector<ColourValue>& pegs) {
    for (std::size_t p = 0; p < pegs.size(); ++p) {
        drop_peg(array, kRowPitch * row + static_cast<int>(p), pegs[p]);
    }
}

std::string GameFlow::game_record() const {
    std::vector<std::string> names;
    for (int k = 1; k <= m_setup.settings.colour_count; ++k) {
        names.push_back(english_colour_name(colour_of(m_setup, k)));
    }
    return record_game(snapshot(), names);
}

}  // namespace trevolin
