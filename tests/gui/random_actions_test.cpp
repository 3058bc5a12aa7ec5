// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real windows through long random sequences of what a user can do, checking the
// program's invariants after every action. Each run prints its seed; TREVOLIN_SEED=N replays it
// action for action: the seed drives every draw, ComputerMind's first guesses included, and time
// passes only as one of the actions, firing the timers that are due. The windows speak the
// language the desktop asks for, installed as the program installs it; the invariants compare
// with the texts of that language, so that LANGUAGE=de runs the same checks in German.
#include <QAccessible>
#include <QClipboard>
#include <QCloseEvent>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>

#include <deque>
#include <functional>
#include <memory>
#include <random>

#include "analysis.h"
#include "board_speech.h"
#include "colour_words.h"
#include "dialog_texts.h"
#include "game_text.h"
#include "language.h"
#include "layout_helpers.h"
#include "paste_game.h"
#include "record_writer.h"
#include "texts.h"
#include "windows_fixture.h"
#include "wording.h"

using namespace trevolin;
using namespace trevolin::testing;

namespace {

constexpr int kActions = 12000;
constexpr int kActionsShownOnFailure = 20;

bool computer_composes(const Windows& w) {
    return w.main<QComboBox>(QStringLiteral("Combo1"))->currentData() ==
           static_cast<int>(Composer::Computer);
}

QSet<QString> program_texts() {
    QSet<QString> all{QString()};
    for (std::string_view t : {texts::kWelcome,
                               texts::kClickNewGame,
                               texts::kFirstGuess,
                               texts::kCopyGuess,
                               texts::kCopyOwnGuess,
                               texts::kWon,
                               texts::kWhoComposes,
                               texts::kUseCombo,
                               texts::kChooseAndOk,
                               texts::kComposeGuess,
                               texts::kThinking,
                               texts::kNoCombinations,
                               texts::kSeeHelp,
                               texts::kComputerGuess,
                               texts::kOwnGuess,
                               texts::kAbandoned,
                               texts::kGuessDone,
                               texts::kCluesDone,
                               texts::kAnswerCorrected,
                               texts::kBestFirstGuess,
                               texts::kLearningGuess,
                               texts::kSecretAgrees,
                               texts::kSecretDiffers,
                               texts::kGameCopied,
                               texts::kGamePasted}) {
        all << status_in_language(t);
    }
    for (std::string_view t :
         {dialog_texts::kColoursTab, dialog_texts::kBoardTab, dialog_texts::kDragHint,
          dialog_texts::kRightClickHint, dialog_texts::kDuplicate, dialog_texts::kTooAlike,
          dialog_texts::kLikeBoard}) {
        all << dialog_text_in_language(t);
    }
    for (int limit = kMinDimension; limit <= kMaxGuesses; ++limit) {
        all << describe_loss(limit);
    }
    return all;
}

class Run {
public:
    explicit Run(quint32 seed) : m_random(seed), m_first_guesses(seed) { restart(); }

    void step() {
        m_last = QStringLiteral("(nothing)");
        m_time_passed = false;
        m_status_before = m_windows->window.status_text();
        m_end_before = is_end_text(m_status_before) ? m_status_before : QString();
        // Guesses of a game that ended are no longer on the board.
        const int count = m_windows->flow.guess_count();
        std::erase_if(m_computer_guesses, [count](int n) { return n > count; });
        if (m_windows->window.isVisible()) {
            act_on_main_window();
        } else {
            act_on_dialog();
        }
    }

    // A row read aloud says that row's colours as the board shows them; the menu bar opens its
    // first menu and lets the keyboard go back to the window.
    QString spoken_wrong() const {
        const Windows& w = *m_windows;
        if (m_menu_visited) {
            m_menu_visited = false;
            if (!m_menu_opened) {
                return QStringLiteral("the menu bar opened no menu");
            }
            if (QApplication::activePopupWidget() != nullptr) {
                return QStringLiteral("a menu stays open after Escape");
            }
        }
        if (m_read_row == 0 || !w.window.isVisible()) {
            m_read_row = 0;
            return {};
        }
        const int n = std::exchange(m_read_row, 0);
        const QString said = w.main("board_announcer")->accessibleName();
        QStringList colours;
        bool shown = false;
        for (int p = 0; p < w.setup.settings.code_length; ++p) {
            const ColourValue colour =
                w.colour(layout::indexed("lbl_guess", kRowPitch * (n - 1) + p));
            colours << colour_words(colour);
            shown = shown || (colour & kSystemColourFlag) == 0;
        }
        if ((said == BoardSpeech::tr("Guess %1 is not on the board").arg(n)) == shown) {
            return QStringLiteral("reading row %1 says \"%2\"").arg(n).arg(said);
        }
        if (!shown) {
            return {};
        }
        const Score score = w.flow.scores()[n];
        const QString expected =
            n <= answers_on_board()
                ? BoardSpeech::tr("Guess %1: %2, answered %3, %4")
                      .arg(n)
                      .arg(colours.join(", "))
                      .arg(black_pegs(score / kBlackPeg), white_pegs(score % kBlackPeg))
                : BoardSpeech::tr("Guess %1: %2").arg(n).arg(colours.join(", "));
        if (!said.startsWith(expected)) {
            return QStringLiteral("reading row %1 says \"%2\", not \"%3\"")
                .arg(n)
                .arg(said, expected);
        }
        return {};
    }

    // Returns an empty string when every invariant holds, else what broke.
    QString check() const {
        const Windows& w = *m_windows;
        const GameSettings& s = w.setup.settings;
        const int count = w.flow.guess_count();
        if (count < 0 || count > s.guess_limit) {
            return QStringLiteral("guess_count %1 outside 0..%2").arg(count).arg(s.guess_limit);
        }
        for (int n = 1; n <= count; ++n) {
            for (int p = 0; p < s.code_length; ++p) {
                const int k = w.flow.history()[n][p];
                if (k < 1 || k > s.colour_count) {
                    return QStringLiteral("guess %1 holds colour %2").arg(n).arg(k);
                }
            }
        }
        for (int n : m_computer_guesses) {
            for (int i = 1; i < n && n <= count; ++i) {
                if (score_guess(w.flow.history()[i], w.flow.history()[n], s.code_length) !=
                    w.flow.scores()[i]) {
                    return QStringLiteral("ComputerMind's guess %1 misfits answer %2")
                        .arg(n)
                        .arg(i);
                }
            }
        }
        for (CellArray array : {CellArray::Guess, CellArray::Result}) {
            for (int i = 0; i < kBoardCells; ++i) {
                if (w.flow.accepts_drop(array, i) != expected_drop(array, i)) {
                    return QStringLiteral("cell %1 of array %2 accepts wrongly")
                        .arg(i)
                        .arg(int(array));
                }
            }
        }
        // The dialog keeps what it changes until OK, so the board always shows the palette in
        // force, hidden or not.
        if (const QString wrong = board_colours_wrong(); !wrong.isEmpty()) {
            return wrong;
        }
        if (const QString wrong = spoken_wrong(); !wrong.isEmpty()) {
            return wrong;
        }
        if (w.action("mnu_correct")->isEnabled() != (w.flow.answered() > 0)) {
            return QStringLiteral("Correct an answer is offered wrongly");
        }
        if (w.main("StatusBar1_panel2")->isVisibleTo(&w.window) !=
            w.action("mnu_count")->isChecked()) {
            return QStringLiteral("the count panel does not follow its menu item");
        }
        if (w.flow.answered() > 0 && !w.main(layout::indexed("lbl_result", 0))
                                          ->toolTip()
                                          .startsWith(describe_count(codes_fitting_answer_1()))) {
            return QStringLiteral("an answered row does not say how many codes fit");
        }
        for (int r = w.flow.guess_count(); r < kMaxGuesses; ++r) {
            if (w.main(layout::indexed("frm_conflict", r))->isVisibleTo(&w.window)) {
                return QStringLiteral("row %1 without a guess is marked as a conflict").arg(r);
            }
        }
        if (const QString wrong = ended_game_wrong(); !wrong.isEmpty()) {
            return wrong;
        }
        if (const QString wrong = secret_marks_wrong(); !wrong.isEmpty()) {
            return wrong;
        }
        if (const QString wrong = passing_time_wrong(); !wrong.isEmpty()) {
            return wrong;
        }
        if (const QString wrong = after_game_wrong(); !wrong.isEmpty()) {
            return wrong;
        }
        if (w.flow.fewest_guesses() != w.action("mnu_fewest")->isChecked()) {
            return QStringLiteral("ComputerMind's mode does not follow its menu item");
        }
        if (QGuiApplication::overrideCursor() != nullptr) {
            return QStringLiteral("the busy pointer outlived the proposal");
        }
        if (const QString wrong = keyboard_wrong(); !wrong.isEmpty()) {
            return wrong;
        }
        if (const QString wrong = cues_wrong(); w.window.isVisible() && !wrong.isEmpty()) {
            return wrong;
        }
        if (w.window.isVisible() == w.dialog.isVisible()) {
            return QStringLiteral("%1 windows visible").arg(w.window.isVisible() ? 2 : 0);
        }
        for (const QString& status : {w.window.status_text(), w.dialog.status_text()}) {
            if (!m_texts.contains(status) && status != m_refusal) {
                return QStringLiteral("foreign status text: ") + status;
            }
        }
        if (const QString wrong = dialog_wrong(); !wrong.isEmpty()) {
            return wrong;
        }
        return {};
    }

    // A refusal's text stands exactly as long as its outline; a slot a key gave a colour says
    // its new name, unless the key was refused.
    QString dialog_wrong() const {
        const Windows& w = *m_windows;
        bool outlined = false;
        for (int k = 0; k < Form2::kSlots; ++k) {
            outlined = outlined || !w.dlg(layout::indexed("frm_clash", k))->isHidden();
        }
        const QString status = w.dialog.status_text();
        const bool refusal = status == dialog_text_in_language(dialog_texts::kDuplicate) ||
                             status == dialog_text_in_language(dialog_texts::kTooAlike) ||
                             status == dialog_text_in_language(dialog_texts::kLikeBoard);
        if (refusal != outlined) {
            return QStringLiteral("the dialog shows \"%1\" with%2 an outline")
                .arg(status, outlined ? "" : "out");
        }
        const QString said = std::exchange(m_slot_said, QString());
        if (!said.isEmpty() && !refusal && said != m_said_by_dialog()) {
            return QStringLiteral("a slot key said \"%1\", not \"%2\"")
                .arg(m_said_by_dialog(), said);
        }
        return {};
    }
    QString m_said_by_dialog() const {
        return m_windows->dialog.findChild<AnnouncerWindow*>()
            ->findChild<Announcer*>()
            ->accessibleName();
    }

    QString last_action() const { return m_last; }

    // What the run got to, so that a log shows it went deep into games and the dialog.
    void tally() {
        ++m_seen[m_last.section(' ', 0, 0)];
        const Windows& w = *m_windows;
        if (w.flow.state() == GameState::Idle &&
            w.window.status_text() == status_in_language(texts::kWon)) {
            ++m_seen[QStringLiteral("(won)")];
        }
        ++m_seen[QStringLiteral("(state %1)").arg(int(w.flow.state()))];
    }
    QString summary() const {
        QStringList parts;
        for (auto it = m_seen.begin(); it != m_seen.end(); ++it) {
            parts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        }
        return parts.join(QStringLiteral(", "));
    }

private:
    bool is_end_text(const QString& status) const {
        return status == text(texts::kWon) || status == text(texts::kNoCombinations) ||
               status == text(texts::kSeeHelp) ||
               status == describe_loss(m_windows->setup.settings.guess_limit);
    }

    // No game runs: nothing is counted, and only a known secret marks rows: the winning guess of
    // a win that the answers contradict, or the real secret entered after a loss, marks exactly
    // the answers that code would not have got.
    QString ended_game_wrong() const {
        const Windows& w = *m_windows;
        if (w.flow.state() != GameState::Idle) {
            return {};
        }
        if (!w.main<QLabel>("StatusBar1_panel2")->text().isEmpty()) {
            return QStringLiteral("the count panel counts without a game");
        }
        const int count = w.flow.guess_count();
        const int length = w.setup.settings.code_length;
        AnswerSet against_win = 0;
        if (count > 0 && w.flow.scores()[count] == winning_score(length)) {
            const SearchInput input{length, w.setup.settings.colour_count, count, &w.flow.history(),
                                    &w.flow.scores()};
            against_win = answers_misfitting(input, w.flow.history()[count]);
        } else if (w.flow.revealed_secret()[0] != 0) {
            for (const AnswerDifference& wrong :
                 w.flow.secret_differences(w.flow.revealed_secret())) {
                against_win |= AnswerSet{1} << (wrong.guess - 1);
            }
        }
        for (int r = 0; r < kMaxGuesses; ++r) {
            const bool marked = w.main(layout::indexed("frm_conflict", r))->isVisibleTo(&w.window);
            if (marked != ((against_win >> r & 1U) != 0)) {
                return QStringLiteral("row %1 is %2 after the game")
                    .arg(r)
                    .arg(marked ? "marked" : "not marked");
            }
            // Only a mark's reason is left to tell.
            if (w.main(layout::indexed("lbl_result", kRowPitch * r))->toolTip() !=
                w.main(layout::indexed("frm_conflict", r))->toolTip()) {
                return QStringLiteral("row %1 counts codes after the game").arg(r);
            }
        }
        return {};
    }

    // While the real secret is known in a game that runs, the marked answers are exactly the
    // ones it would have given differently, whatever a search that found nothing suspects.
    QString secret_marks_wrong() const {
        const Windows& w = *m_windows;
        if (w.flow.state() == GameState::Idle || w.flow.revealed_secret()[0] == 0) {
            return {};
        }
        AnswerSet differing = 0;
        for (const AnswerDifference& wrong : w.flow.secret_differences(w.flow.revealed_secret())) {
            differing |= AnswerSet{1} << (wrong.guess - 1);
        }
        for (int r = 0; r < kMaxGuesses; ++r) {
            const bool marked = w.main(layout::indexed("frm_conflict", r))->isVisibleTo(&w.window);
            if (marked != ((differing >> r & 1U) != 0)) {
                return QStringLiteral("row %1 is %2 while the secret is known")
                    .arg(r)
                    .arg(marked ? "marked" : "not marked");
            }
        }
        return {};
    }

    // How many codes of the space fit the first answer, worked out again only when it changes.
    std::uint64_t codes_fitting_answer_1() const {
        const Windows& w = *m_windows;
        const GameSettings& s = w.setup.settings;
        QString key = QStringLiteral("%1 %2 %3:").arg(s.code_length).arg(s.colour_count).arg(
            w.flow.scores()[1]);
        for (int p = 0; p < s.code_length; ++p) {
            key += QString::number(w.flow.history()[1][p]);
        }
        if (key != m_fitting_answer_1_key) {
            m_fitting_answer_1_key = key;
            m_fitting_answer_1 =
                misfit_histogram({s.code_length, s.colour_count, 1, &w.flow.history(),
                                  &w.flow.scores()})[0];
        }
        return m_fitting_answer_1;
    }

    // The answers on the board: all of them once a game has ended.
    int answers_on_board() const {
        const GameFlow& flow = m_windows->flow;
        switch (flow.state()) {
            case GameState::Idle:
                return flow.guess_count();
            case GameState::AwaitingClues:
                return flow.guess_count() - 1;
            default:
                return flow.guess_count();
        }
    }

    // The secret code is asked for while an answer is recorded or after a loss, copying while
    // a game is on the board; the list window shows with the main window while its item is on,
    // wholly on the screen, and exactly the codes that fit, the first hundred of them; the guess
    // check only while the user composes.
    QString after_game_wrong() const {
        const Windows& w = *m_windows;
        const GameSettings& s = w.setup.settings;
        const int count = w.flow.guess_count();
        const bool lost = w.flow.state() == GameState::Idle && count == s.guess_limit &&
                          w.flow.scores()[count] != winning_score(s.code_length);
        if (w.action("mnu_secret")->isEnabled() != (w.flow.answered() > 0 || lost)) {
            return QStringLiteral("Enter the secret code is offered wrongly");
        }
        if (w.action("mnu_copy")->isEnabled() != (count > 0)) {
            return QStringLiteral("Copy the game is offered wrongly");
        }
        const FittingWindow* fitting = w.window.fitting_window();
        const bool shown = fitting != nullptr && fitting->isVisible();
        if (shown != (w.action("mnu_fitting")->isChecked() && w.window.isVisible())) {
            return QStringLiteral("the list of fitting codes does not follow its menu item");
        }
        if (shown && !fitting->screen()->availableGeometry().contains(fitting->frameGeometry())) {
            return QStringLiteral("the list of fitting codes is not wholly on the screen");
        }
        if (shown && w.listed_codes() != expected_list()) {
            return QStringLiteral("the list shows ") + w.listed_codes().join(' ').left(200) +
                   QStringLiteral(" instead of ") + expected_list().join(' ').left(200);
        }
        // One search for both checks: playing for the fewest guesses at 6 x 8, a search takes
        // seconds in the sanitizer build.
        const FittingList list = shown ? fitting_list(w.flow.snapshot(), w.flow.next_proposal()) : FittingList{};
        if (shown && w.marked_codes().size() != (list.next_place ? 1 : 0)) {
            return QStringLiteral("the list marks ") + w.marked_codes().join(' ') +
                   QStringLiteral(" as ComputerMind's next proposal");
        }
        if (shown && !w.marked_codes().isEmpty()) {
            QString next;
            for (int p = 0; p < s.code_length; ++p) {
                next += QString::number((*list.next)[p]);
            }
            if (!w.marked_codes().first().startsWith(next + QLatin1Char(' '))) {
                return QStringLiteral("the list marks ") + w.marked_codes().first() +
                       QStringLiteral(" while ComputerMind would propose ") + next;
            }
        }
        if (w.main("cmd_finished")->toolTip().isEmpty() !=
            (w.flow.state() != GameState::PlayerComposing)) {
            return QStringLiteral("Finished's guess check is wrong: ") +
                   w.main("cmd_finished")->toolTip();
        }
        return {};
    }

    // Time passing shows at most the delayed text: never over the end of a game, other than a
    // dry search's own follow-up, and only one that fits where the game stands.
    QString passing_time_wrong() const {
        if (!m_time_passed) {
            return {};
        }
        const Windows& w = *m_windows;
        const QString status = w.window.status_text();
        if (!m_end_before.isEmpty() && status != m_end_before &&
            !(m_end_before == status_in_language(texts::kNoCombinations) &&
              status == status_in_language(texts::kSeeHelp))) {
            return QStringLiteral("\"%1\" gave way to \"%2\"").arg(m_end_before, status);
        }
        if (status == m_status_before) {
            return {};
        }
        const GameState state = w.flow.state();
        bool fits = false;
        if (status == status_in_language(texts::kCopyGuess) ||
            status == status_in_language(texts::kCopyOwnGuess)) {
            fits = state == GameState::AwaitingClues;
        } else if (status == status_in_language(texts::kUseCombo)) {
            fits = state == GameState::ChoosingComposer && w.main("Combo1")->isEnabled();
        } else if (status == status_in_language(texts::kSeeHelp)) {
            fits = state == GameState::NoCodeFits && w.main("cmd_new")->isEnabled();
        } else if (status == status_in_language(texts::kClickNewGame)) {
            fits = state == GameState::Idle;
        }
        return fits ? QString()
                    : QStringLiteral("the delayed \"%1\" does not fit state %2")
                          .arg(status)
                          .arg(int(state));
    }

    // Every code of the space against the answers on the board, worked out again only when
    // the board's records change.
    QStringList expected_list() const {
        const Windows& w = *m_windows;
        const GameSettings& s = w.setup.settings;
        const int answers = answers_on_board();
        QString key = QStringLiteral("%1 %2 %3:")
                          .arg(s.code_length)
                          .arg(s.colour_count)
                          .arg(w.flow.guess_count() > 0 ? answers : -1);
        for (int n = 1; n <= answers; ++n) {
            for (int p = 0; p < s.code_length; ++p) {
                key += QString::number(w.flow.history()[n][p]);
            }
            key += QStringLiteral("=%1 ").arg(w.flow.scores()[n]);
        }
        if (key == m_expected_key) {
            return m_expected;
        }
        m_expected_key = key;
        m_expected = w.flow.guess_count() == 0 ? QStringList() : w.codes_that_fit(answers);
        return m_expected;
    }

    // Exactly the cells in play take focus, focus never rests on what cannot take it, and
    // every cell reads as the colour it shows.
    QString keyboard_wrong() const {
        const Windows& w = *m_windows;
        for (CellArray array : {CellArray::Guess, CellArray::Result}) {
            for (int i = 0; i < kBoardCells; ++i) {
                const ColourPanel* cell = w.window.cell(array, i);
                if ((cell->focusPolicy() != Qt::NoFocus) != w.flow.accepts_drop(array, i)) {
                    return cell->objectName() + QStringLiteral(" takes focus wrongly");
                }
                const QString colour = array == CellArray::Guess || cell->colour() == kBlack ||
                                               cell->colour() == kWhite
                                           ? colour_words(cell->colour())
                                           : colour_words(kEmptyColour);
                if (!cell->accessibleName().endsWith(QStringLiteral(": ") + colour)) {
                    return cell->objectName() + QStringLiteral(" reads as ") +
                           cell->accessibleName();
                }
            }
        }
        const QWidget* focus = w.window.focusWidget();
        if (w.window.isVisible() && focus != nullptr &&
            (!focus->isEnabled() || !focus->isVisibleTo(&w.window) ||
             focus->focusPolicy() == Qt::NoFocus)) {
            return QStringLiteral("focus rests on ") + focus->objectName();
        }
        return {};
    }

    // With colour numbers on, every cell with a colour in play shows its number and white
    // clues their edge; with them off, nothing.
    QString cues_wrong() const {
        const Windows& w = *m_windows;
        const bool on = w.action("mnu_numbers")->isChecked();
        for (const CellArray array : {CellArray::Code, CellArray::Guess, CellArray::Pegs}) {
            const int count = array == CellArray::Code   ? kMaxCodeLength
                              : array == CellArray::Pegs ? w.setup.settings.colour_count
                                                         : kBoardCells;
            for (int i = 0; i < count; ++i) {
                const ColourPanel* cell = w.window.cell(array, i);
                const auto k = number_of(w.setup, cell->colour());
                if (cell->cue() != (on && k ? QString::number(*k) : QString())) {
                    return cell->objectName() + QStringLiteral(" shows the cue '") + cell->cue() +
                           "'";
                }
            }
        }
        for (int i = 0; i < kBoardCells + 2; ++i) {
            const ColourPanel* cell = w.window.cell(CellArray::Result, i);
            if (cell->outlined() != (on && cell->colour() == kWhite)) {
                return cell->objectName() + QStringLiteral(" is outlined wrongly");
            }
        }
        return {};
    }

    // The pegs show the colours their numbers stand for, and the board only colours in play.
    QString board_colours_wrong() const {
        const Windows& w = *m_windows;
        for (int k = 1; k <= w.setup.settings.colour_count; ++k) {
            if (w.colour(layout::indexed("lbl_beschikbaar", k - 1)) != colour_of(w.setup, k)) {
                return QStringLiteral("peg %1 does not show colour %1").arg(k);
            }
        }
        const auto painted_out_of_play = [&w](const char* array, int count) {
            for (int i = 0; i < count; ++i) {
                const ColourValue c = w.colour(layout::indexed(array, i));
                if (c != kEmptyColour && c != kButtonFace && !number_of(w.setup, c)) {
                    return QStringLiteral("%1 %2 shows a colour not in play").arg(array).arg(i);
                }
            }
            return QString();
        };
        const QString guess = painted_out_of_play("lbl_guess", kBoardCells);
        return guess.isEmpty() ? painted_out_of_play("lbl_code", kMaxCodeLength) : guess;
    }

    bool expected_drop(CellArray array, int i) const {
        const GameFlow& flow = m_windows->flow;
        const int length = m_windows->setup.settings.code_length;
        int row = -1;
        if (flow.state() == GameState::AwaitingClues && array == CellArray::Result) {
            row = flow.guess_count() - 1;
        } else if (flow.state() == GameState::PlayerComposing && array == CellArray::Guess) {
            row = flow.guess_count();
        }
        return row >= 0 && i / kRowPitch == row && i % kRowPitch < length;
    }

    int pick(int bound) { return static_cast<int>(m_random.bounded(bound)); }

    mutable int m_read_row = 0;  // the row the last action read aloud, if it read one
    mutable bool m_menu_visited = false;
    bool m_menu_opened = false;

    void restart() {
        m_windows.reset();  // the old program has ended
        m_windows = std::make_unique<Windows>();
        m_windows->draw_first = [this](int length, int colours) {
            return random_code(length, colours, m_first_guesses);
        };
        m_windows->window.show();
        m_computer_guesses.clear();
    }

    // Picks one of the things a user can do in the main window now, more often the ones
    // that move a game on.
    void act_on_main_window() {
        Windows& w = *m_windows;
        std::vector<std::pair<int, std::function<void()>>> choices;
        for (const char* name : {"cmd_new", "cmd_assign", "cmd_ok", "cmd_finished"}) {
            QWidget* button = w.main(name);
            if (button->isVisibleTo(&w.window) && button->isEnabled()) {
                choices.emplace_back(4, [this, name] { press(name); });
            }
        }
        if (w.main("Combo1")->isEnabled()) {
            choices.emplace_back(3, [this] {
                const bool computer = pick(2) != 0;
                m_last = computer ? QStringLiteral("Combo1 Computer")
                                  : QStringLiteral("Combo1 Player");
                m_windows->choose(computer ? Composer::Computer : Composer::Player);
            });
        }
        if (w.main("frm_beschikbaar")->isEnabled() ||
            w.main("frm_resultaattoekennen")->isEnabled()) {
            choices.emplace_back(12, [this] { drop_a_peg(); });
        }
        if (!accepting_cells().empty()) {
            choices.emplace_back(4, [this] { take_a_peg_back(); });
        }
        if (w.action("mnu_correct")->isEnabled()) {
            choices.emplace_back(2, [this] { correct_an_answer(); });
        }
        if (w.action("mnu_secret")->isEnabled()) {
            choices.emplace_back(2, [this] { enter_a_secret(); });
        }
        if (w.action("mnu_copy")->isEnabled()) {
            choices.emplace_back(1, [this] { copy_the_game(); });
        }
        choices.emplace_back(1, [this] { paste_a_game(); });
        if (w.window.fitting_window() != nullptr && w.window.fitting_window()->isVisible()) {
            choices.emplace_back(1, [this] {
                m_last = QStringLiteral("close box of the fitting codes");
                m_windows->window.fitting_window()->close();
            });
        }
        for (const char* toggle : {"mnu_count", "mnu_numbers", "mnu_fewest", "mnu_fitting"}) {
            choices.emplace_back(1, [this, toggle] { switch_option(toggle); });
        }
        choices.emplace_back(10, [this] { press_a_key(); });
        choices.emplace_back(2, [this] { read_a_row(); });
        choices.emplace_back(1, [this] { press_ctrl_n(); });
        choices.emplace_back(1, [this] { visit_the_menu_bar(); });
        choices.emplace_back(6, [this] { let_time_pass(); });
        choices.emplace_back(2, [this] { run_an_accessible_action(); });
        for (const char* name : {"mnu_new", "mnu_stop", "mnu_dimensions", "mnu_help"}) {
            if (w.action(name)->isEnabled()) {
                choices.emplace_back(1, [this, name] { trigger_menu(name); });
            }
        }
        if (pick(200) == 0) {
            choices.emplace_back(1000, [this] { trigger_menu("mnu_exit"); });
        } else if (pick(200) == 0) {
            choices.emplace_back(1000, [this] { close_main_window(); });
        }
        int total = 0;
        for (const auto& choice : choices) {
            total += choice.first;
        }
        int roll = pick(total);
        for (const auto& [weight, act] : choices) {
            if (roll < weight) {
                act();
                return;
            }
            roll -= weight;
        }
    }

    // As long as the longest delay: the due timers fire, in the order they would.
    void let_time_pass() {
        const Windows& w = *m_windows;
        m_last = QStringLiteral("time passes");
        m_time_passed = true;
        if (w.window.status_timer().isActive()) {
            fire(w.window.status_timer());
        }
        if (w.dialog.hint_timer().isActive()) {
            fire(w.dialog.hint_timer());
        }
    }

    // While a game runs the program asks first, and goes on when the user cancels.
    template <typename Action>
    void quit_by(Action action) {
        Windows& w = *m_windows;
        w.answer_ok = pick(2) == 0;
        const bool running = w.flow.state() != GameState::Idle;
        if (!running || w.answer_ok) {
            end_program(action);
            return;
        }
        const int questions = w.questions;
        action();
        QCoreApplication::sendPostedEvents();
        if (w.questions != questions + 1 || !w.window.isVisible()) {
            QFAIL("quitting a game did not ask, or quit although cancelled");
        }
    }

    void close_main_window() {
        m_last = QStringLiteral("close box of Form1");
        quit_by([this] { m_windows->window.close(); });
    }

    void press(const char* name) {
        Windows& w = *m_windows;
        m_last = name;
        const int before = w.flow.guess_count();
        const bool computer = computer_composes(w);
        w.click(name);
        if (QString(name) == "cmd_ok" && computer && !w.flow.fewest_guesses() &&
            w.flow.guess_count() == before + 1) {
            m_computer_guesses.push_back(w.flow.guess_count());
        }
    }

    // Keys go where the keyboard sends them: to an open menu, else to the widget with focus in
    // the active window. False when the main window is not active or nothing there has focus:
    // no key reaches it then.
    bool key_to_main_window(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::activePopupWidget();
        if (target == nullptr) {
            target = QApplication::focusWidget();
        }
        if (QApplication::activeWindow() != &m_windows->window) {
            // The user brings the window to the front; the key comes with a later action.
            m_windows->window.activateWindow();
            (void)QTest::qWaitForWindowActive(&m_windows->window, 1000);
            return false;
        }
        if (target == nullptr) {
            return false;
        }
        QTest::keyClick(target, key, modifiers);
        QCoreApplication::sendPostedEvents();
        return true;
    }

    // Ctrl with a guess's digit reads that row aloud, from whatever has focus.
    void read_a_row() {
        const int n = 1 + pick(kMaxGuesses);
        m_last = QStringLiteral("Ctrl+%1").arg(n);
        // An open list takes every key, shortcuts too.
        const bool list_open = QApplication::activePopupWidget() != nullptr;
        if (m_windows->window.isVisible() &&
            key_to_main_window(static_cast<Qt::Key>(Qt::Key_0 + n), Qt::ControlModifier) &&
            !list_open) {
            m_read_row = n;
            m_last += QStringLiteral(" (heard)");
        }
    }

    // An option of the Game menu switched says its new state; the list's item chosen while its
    // window is open leads into the window and switches nothing, so it says nothing.
    void switch_option(const char* name) {
        m_last = name;
        QAction* option = m_windows->action(name);
        const QWidget* list = m_windows->window.fitting_window();
        // Chosen again while its window is open, the list's item leads into the window.
        if (option == m_windows->action("mnu_fitting") && list != nullptr && list->isVisible()) {
            const QString before = m_windows->main("board_announcer")->accessibleName();
            option->trigger();
            if (!option->isChecked() || !list->isVisible()) {
                QFAIL("the list's item chosen again closed its window");
            }
            if (m_windows->main("board_announcer")->accessibleName() != before) {
                QFAIL("the list's item chosen again says its state changed");
            }
            return;
        }
        const bool was_checked = option->isChecked();
        QWidget* announcer = m_windows->main("board_announcer");
        int shown = 0;
        EventSpy shows(announcer, QEvent::Show, [&] { ++shown; });
        option->trigger();
        if (option->isChecked() == was_checked) {
            if (shown != 0) {
                QFAIL(qPrintable(QStringLiteral("%1 switched nothing but says \"%2\"")
                                     .arg(name, announcer->accessibleName())));
            }
            return;
        }
        const QString said = announcer->accessibleName();
        const QString state = option->isChecked()
                                  ? BoardSpeech::tr("%1 checked").arg(option->iconText())
                                  : BoardSpeech::tr("%1 not checked").arg(option->iconText());
        if (said != state) {
            QFAIL(qPrintable(QStringLiteral("%1 switched says \"%2\"").arg(name, said)));
        }
    }

    // Ctrl+N starts a game exactly when New Game is offered, from whatever has focus.
    void press_ctrl_n() {
        const Windows& w = *m_windows;
        m_last = QStringLiteral("Ctrl+N");
        const bool offered = w.main("cmd_new")->isEnabled();
        const GameState state = w.flow.state();
        const int count = w.flow.guess_count();
        // An open list takes every key, shortcuts too.
        const bool list_open = QApplication::activePopupWidget() != nullptr;
        if (!w.window.isVisible() || !key_to_main_window(Qt::Key_N, Qt::ControlModifier) ||
            list_open) {
            return;
        }
        m_last += QStringLiteral(" (heard)");
        const bool started =
            w.flow.state() == GameState::AwaitingClues && w.flow.guess_count() == 1;
        if (offered && !started) {
            QFAIL("Ctrl+N started no game while New Game was offered");
        }
        if (!offered && (w.flow.state() != state || w.flow.guess_count() != count)) {
            QFAIL("Ctrl+N changed the game while New Game was not offered");
        }
    }

    // Alt, then Down, or the Game menu's access key, then Escape until no menu is open.
    void visit_the_menu_bar() {
        const bool by_letter = pick(2) == 0;
        // The access key of the language installed: Alt+G in English.
        const QKeySequence access_key =
            QKeySequence::mnemonic(m_windows->main<QMenu>(QStringLiteral("mnu_game"))->title());
        m_last = by_letter ? access_key.toString() + QStringLiteral(" then Escape")
                           : QStringLiteral("Alt then Down then Escape");
        if (!m_windows->window.isVisible()) {
            return;
        }
        m_menu_visited = by_letter
                             ? key_to_main_window(access_key[0].key(),
                                                  access_key[0].keyboardModifiers())
                             : key_to_main_window(Qt::Key_Alt) && key_to_main_window(Qt::Key_Down);
        m_menu_opened = QApplication::activePopupWidget() != nullptr;
        m_last += m_menu_visited ? QStringLiteral(" (heard)") : QStringLiteral(" (not heard)");
        key_to_main_window(Qt::Key_Escape);
        key_to_main_window(Qt::Key_Escape);
    }

    // A key where the keyboard sends it, mostly to the focus widget; now and then to any cell.
    void press_a_key() {
        Windows& w = *m_windows;
        static const Qt::Key keys[] = {
            Qt::Key_Space,  Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Plus,  Qt::Key_Minus,
            Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left,   Qt::Key_Right, Qt::Key_W,
            Qt::Key_B,      Qt::Key_0,         Qt::Key_1,      Qt::Key_3,     Qt::Key_6,
            Qt::Key_8,      Qt::Key_9,         Qt::Key_Return, Qt::Key_Tab,   Qt::Key_Backtab};
        const Qt::Key key = keys[pick(std::size(keys))];
        QWidget* target = w.window.focusWidget();
        if (target == nullptr || pick(5) == 0) {
            const bool guess = pick(2) == 0;
            target = w.main(layout::indexed(guess ? "lbl_guess" : "lbl_result", pick(kBoardCells)));
        }
        m_last =
            QStringLiteral("key %1 on %2").arg(QKeySequence(key).toString(), target->objectName());
        // A peg put by its key is said, even where the cell held it already.
        const auto* cell = qobject_cast<ColourPanel*>(target);
        const bool clue = target->objectName().startsWith(QLatin1String("lbl_result"));
        const int digit = key - Qt::Key_0;
        const bool puts = cell != nullptr && cell->focusPolicy() != Qt::NoFocus &&
                          (clue ? key == Qt::Key_W || key == Qt::Key_B
                                : digit >= 1 && digit <= w.setup.settings.colour_count);
        QWidget* announcer = w.main("board_announcer");
        QString said;
        const EventSpy shows(announcer, QEvent::Show, [&] { said = announcer->accessibleName(); });
        watch_for_a_computer_guess([&] {
            QTest::keyClick(target, key);
            QCoreApplication::sendPostedEvents();
        });
        if (puts && !said.startsWith(target->accessibleName())) {
            QFAIL(qPrintable(QStringLiteral("%1 says \"%2\", not \"%3\"")
                                 .arg(m_last, said, target->accessibleName())));
        }
    }

    // What a screen reader does: one of the actions a cell in play or the list of composers
    // offers, run through its accessible interface.
    void run_an_accessible_action() {
        Windows& w = *m_windows;
        std::vector<QWidget*> targets{w.main("Combo1")};
        for (ColourPanel* cell : w.window.findChildren<ColourPanel*>()) {
            if (!cell->key_actions().empty()) {
                targets.push_back(cell);
            }
        }
        QWidget* target = targets[pick(static_cast<int>(targets.size()))];
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(target)->actionInterface();
        const QStringList names = actions->actionNames();
        if (names.isEmpty()) {
            return;
        }
        const QString name = names[pick(static_cast<int>(names.size()))];
        m_last = QStringLiteral("action %1 on %2").arg(name, target->objectName());
        actions->doAction(name);
        QCoreApplication::sendPostedEvents();
        // Opening the list pops it up; a user closes it again.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    // Return on a focused OK can make ComputerMind propose, as a click does.
    template <typename Action>
    void watch_for_a_computer_guess(Action action) {
        Windows& w = *m_windows;
        const int before = w.flow.guess_count();
        // Playing for the fewest guesses may propose a code that does not fit.
        const bool choosing = (w.flow.state() == GameState::ChoosingComposer ||
                               w.flow.state() == GameState::NoCodeFits) &&
                              computer_composes(w) &&
                              !w.flow.fewest_guesses();
        action();
        if (choosing && w.flow.guess_count() == before + 1 &&
            w.flow.state() == GameState::AwaitingClues) {
            m_computer_guesses.push_back(w.flow.guess_count());
        }
    }

    void drop_a_peg() {
        Windows& w = *m_windows;
        // A source the user can grab: a peg in play while "Pegs" is on, a clue while "Clues" is.
        std::vector<ColourPanel*> sources;
        if (w.main("frm_beschikbaar")->isEnabled()) {
            for (int k = 0; k < w.setup.settings.colour_count; ++k) {
                sources.push_back(w.main<ColourPanel>(layout::indexed("lbl_beschikbaar", k)));
            }
        }
        if (w.main("frm_resultaattoekennen")->isEnabled()) {
            sources.push_back(w.main<ColourPanel>("lbl_result_48"));
            sources.push_back(w.main<ColourPanel>("lbl_result_49"));
        }
        if (sources.empty()) {
            return;
        }
        const ColourValue colour = sources[pick(static_cast<int>(sources.size()))]->colour();
        // Mostly where the game takes a peg now, so that games get somewhere; else anywhere.
        std::vector<QString> accepting;
        for (CellArray array : {CellArray::Guess, CellArray::Result}) {
            for (int i = 0; i < kBoardCells; ++i) {
                if (w.flow.accepts_drop(array, i)) {
                    accepting.push_back(
                        layout::indexed(array == CellArray::Guess ? "lbl_guess" : "lbl_result", i));
                }
            }
        }
        const bool on_guess = pick(2) == 0;
        const QString target =
            !accepting.empty() && pick(3) != 0
                ? accepting[pick(static_cast<int>(accepting.size()))]
                : layout::indexed(on_guess ? "lbl_guess" : "lbl_result", pick(kBoardCells));
        m_last = QStringLiteral("drop %1 on %2").arg(colour, 0, 16).arg(target);
        drop_on(w.main(target), colour);
    }

    std::vector<QString> accepting_cells() const {
        std::vector<QString> cells;
        for (CellArray array : {CellArray::Guess, CellArray::Result}) {
            for (int i = 0; i < kBoardCells; ++i) {
                if (m_windows->flow.accepts_drop(array, i)) {
                    cells.push_back(
                        layout::indexed(array == CellArray::Guess ? "lbl_guess" : "lbl_result", i));
                }
            }
        }
        return cells;
    }

    void take_a_peg_back() {
        const std::vector<QString> cells = accepting_cells();
        const QString target = cells[pick(static_cast<int>(cells.size()))];
        m_last = QStringLiteral("double-click %1").arg(target);
        QTest::mouseDClick(m_windows->main(target), Qt::LeftButton);
    }

    // Through the menu or a double-click on the row; the right answer or any possible one, or
    // the question cancelled.
    void correct_an_answer() {
        Windows& w = *m_windows;
        const int n = 1 + pick(w.flow.answered());
        const int length = w.setup.settings.code_length;
        const int blacks = pick(length + 1);
        int whites = pick(length - blacks + 1);
        if (blacks == length - 1 && whites == 1) {
            whites = 0;
        }
        const bool cancel = pick(5) == 0;
        w.correction = cancel ? std::nullopt
                              : std::optional<CorrectedAnswer>(
                                    CorrectedAnswer{n, static_cast<Score>(10 * blacks + whites)});
        m_last = QStringLiteral("correct answer %1 to %2%3")
                     .arg(n)
                     .arg(10 * blacks + whites)
                     .arg(cancel ? " (cancelled)" : "");
        const std::size_t offered = w.corrections_offered.size();
        if (pick(2) == 0) {
            w.trigger("mnu_correct");
        } else {
            QTest::mouseDClick(w.main(layout::indexed("lbl_result", kRowPitch * (n - 1))),
                               Qt::LeftButton);
        }
        if (w.corrections_offered.size() != offered + 1) {
            QFAIL("the correction was not offered");
        }
        // Proposals made before a correction were made under the old answers.
        m_computer_guesses.clear();
    }

    // A code the user says is the real secret, or the question cancelled; the offer to correct
    // the answers taken or declined.
    void enter_a_secret() {
        Windows& w = *m_windows;
        const bool cancel = pick(5) == 0;
        Code secret{};
        for (int p = 0; p < w.setup.settings.code_length; ++p) {
            secret[p] = static_cast<std::uint8_t>(1 + pick(w.setup.settings.colour_count));
        }
        w.secret = cancel ? std::nullopt : std::optional<Code>(secret);
        w.answer_ok = pick(2) == 0;
        m_last = QStringLiteral("secret code%1%2")
                     .arg(cancel ? " (cancelled)" : "")
                     .arg(w.answer_ok ? "" : " (corrections declined)");
        const int asked = w.secret_questions;
        w.trigger("mnu_secret");
        if (w.secret_questions != asked + 1) {
            QFAIL("the secret code was not asked for");
        }
        m_computer_guesses.clear();
    }

    void copy_the_game() {
        Windows& w = *m_windows;
        QGuiApplication::clipboard()->clear();
        // The key works in the main window and in the list of fitting codes.
        QWidget* target = &w.window;
        if (w.window.fitting_window() != nullptr && w.window.fitting_window()->isVisible() &&
            pick(2) == 0) {
            target = w.window.fitting_window();
        }
        // An open list takes the keys; a user closes it first.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
        target->activateWindow();
        if (pick(2) == 0 || !QTest::qWaitForWindowActive(target, 1000)) {
            m_last = QStringLiteral("mnu_copy");
            w.trigger("mnu_copy");
        } else {
            m_last = QStringLiteral("Ctrl+Shift+C in ") + target->objectName();
            QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }
        if (QGuiApplication::clipboard()->text() != write_record(w.flow.snapshot(), w.setup)) {
            QFAIL(
                qPrintable(QStringLiteral("the clipboard does not hold the game after ") + m_last));
        }
    }

    // What a paste may change: the record, the board, the state and the controls.
    QStringList game_shown() const {
        const Windows& w = *m_windows;
        QStringList shown{write_record(w.flow.snapshot(), w.setup),
                          QString::number(int(w.flow.state()))};
        for (const char* array : {"lbl_guess", "lbl_result"}) {
            for (int i = 0; i < kBoardCells; ++i) {
                shown << QString::number(w.colour(layout::indexed(array, i)));
            }
        }
        for (const auto& [control, name] : kControlNames) {
            const QString object = text(name);
            const QObject* found = w.main<QObject>(object);
            found = found != nullptr ? found : w.action(object);
            shown << object + (found->property("enabled").toBool() ? " on" : " off");
        }
        return shown;
    }

    // Guesses typed by hand, one a line, in the forms a player types, now and then with a size
    // or one guess too many.
    QByteArray typed_game() {
        const Windows& w = *m_windows;
        GameSize size{w.setup.settings.code_length, w.setup.settings.colour_count,
                      w.setup.settings.guess_limit};
        QByteArray text;
        if (pick(3) == 0) {
            size = {3 + pick(4), 3 + pick(6), 3 + pick(6)};
            text += QStringLiteral("Trevolin game: %1 positions, %2 colours, up to %3 guesses\n")
                        .arg(size.length)
                        .arg(size.colours)
                        .arg(size.guess_limit)
                        .toUtf8();
        }
        const int count = 1 + pick(size.guess_limit + 1);
        for (int n = 1; n <= count; ++n) {
            const int form = pick(3);
            for (int p = 0; p < size.length; ++p) {
                const int k = 1 + pick(size.colours);
                text += form == 2 ? QByteArray(p == 0 ? "" : " ") + QByteArray::number(k)
                                  : QByteArray::number(k);
            }
            if (n == count && pick(3) == 0) {
                text += "\n";
                break;
            }
            const int blacks = n == count && pick(4) == 0 ? size.length : pick(size.length);
            int whites = pick(size.length - blacks + 1);
            whites = blacks == size.length - 1 && whites == 1 ? 0 : whites;
            text += form == 0 ? QStringLiteral(" %1 %2\n").arg(blacks).arg(whites).toUtf8()
                    : form == 1
                        ? QStringLiteral(" %1%2\n").arg(blacks).arg(whites).toUtf8()
                        : QStringLiteral(": %1 black %2 white\n").arg(blacks).arg(whites).toUtf8();
        }
        return text;
    }

    // A line dropped, doubled or a few bytes changed.
    QByteArray garbled(QByteArray text) {
        QList<QByteArray> lines = text.split('\n');
        switch (pick(3)) {
            case 0:
                lines.removeAt(pick(static_cast<int>(lines.size())));
                break;
            case 1: {
                const int i = pick(static_cast<int>(lines.size()));
                lines.insert(i, lines.at(i));
                break;
            }
            default:
                for (int bytes = 1 + pick(3); bytes > 0 && !text.isEmpty(); --bytes) {
                    QByteArray& line = lines[pick(static_cast<int>(lines.size()))];
                    if (!line.isEmpty()) {
                        line[pick(static_cast<int>(line.size()))] = static_cast<char>(pick(256));
                    }
                }
                break;
        }
        return lines.join('\n');
    }

    QByteArray text_to_paste() {
        Windows& w = *m_windows;
        switch (pick(5)) {
            case 0:
                if (w.flow.game_on_board()) {
                    return write_record(w.flow.snapshot(), w.setup).toUtf8();
                }
                return typed_game();
            case 1:
                return typed_game();
            case 2:
                return garbled(w.flow.game_on_board() && pick(2) == 0
                                   ? write_record(w.flow.snapshot(), w.setup).toUtf8()
                                   : typed_game());
            case 3: {
                QByteArray bytes;
                for (int i = pick(200); i > 0; --i) {
                    bytes += static_cast<char>(pick(256));
                }
                return bytes;
            }
            default:
                return pick(2) == 0 ? QByteArray() : QByteArray(70000, '1');
        }
    }

    // Read as the window reads it, in the user's language or in English: the colours in play by
    // name, then those a larger number of colours would bring in.
    GameText expected_reading(const QByteArray& bytes) const {
        const Windows& w = *m_windows;
        const GameSettings& s = w.setup.settings;
        GameWords english;
        std::vector<std::string> own_names;
        for (int k = 1; k <= kMaxColours; ++k) {
            const ColourValue colour =
                k <= s.colour_count ? colour_of(w.setup, k) : w.dialog.choice().selection[k - 1];
            english.colour_names.push_back(english_colour_name(colour));
            own_names.push_back(colour_words(colour).toStdString());
        }
        return read_pasted_text(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                record_words(own_names), english,
                                {s.code_length, s.colour_count, s.guess_limit});
    }

    // Through the menu, its key or a drop; a running game is abandoned or kept at random. A
    // refused text says why and leaves the game as it was; a read one is the game on the board.
    void paste_a_game() {
        Windows& w = *m_windows;
        const QByteArray bytes = text_to_paste();
        const GameText expected = expected_reading(bytes);
        const QStringList before = game_shown();
        const bool running = w.flow.state() != GameState::Idle;
        w.answer_ok = pick(2) == 0;
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("text/plain"), bytes);
        const int way = pick(3);
        m_last = QStringLiteral("paste %1 bytes by %2%3")
                     .arg(bytes.size())
                     .arg(way == 0   ? "the menu"
                          : way == 1 ? "Ctrl+Shift+V"
                                     : "a drop")
                     .arg(running && !w.answer_ok ? " (game kept)" : "");
        if (way == 2) {
            // Onto a cell of the board, which lets the text through to the window.
            QWidget* cell = w.main(layout::indexed("lbl_guess", pick(kBoardCells)));
            QDragEnterEvent enter(cell->rect().center(), Qt::CopyAction, mime, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(cell, &enter);
            QDropEvent drop(QPointF(w.window.rect().center()), Qt::CopyAction, mime, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(&w.window, &drop);
            QCoreApplication::sendPostedEvents();
            delete mime;
        } else {
            QGuiApplication::clipboard()->setMimeData(mime);
            // An open list takes the keys; a user closes it first.
            if (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
            }
            if (way == 0 ||
                !key_to_main_window(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier)) {
                w.trigger("mnu_paste");
            }
        }
        if (const auto* fault = std::get_if<TextFault>(&expected)) {
            m_refusal = describe_text_fault(*fault);
            if (game_shown() != before || w.window.status_text() != m_refusal) {
                QFAIL(qPrintable(QStringLiteral("a refused paste changed the game or did not say "
                                                "why: ") +
                                 w.window.status_text()));
            }
            return;
        }
        const ReadGame& game = std::get<ReadGame>(expected);
        DimensionsChoice choice = w.dialog.choice();
        choice.colours = game.size.colours;
        if (const auto [first, second] = alike_colours(choice); first != 0) {
            m_refusal = describe_alike_colours(first, second);
            if (game_shown() != before || w.window.status_text() != m_refusal) {
                QFAIL("a game of colours that look alike was pasted, or not said why");
            }
            return;
        }
        if (running && !w.answer_ok) {
            if (game_shown() != before) {
                QFAIL("a paste abandoned the game although the user kept it");
            }
            return;
        }
        bool same = w.flow.guess_count() == static_cast<int>(game.guesses.size());
        for (int n = 1; same && n <= w.flow.guess_count(); ++n) {
            same = w.flow.history()[n] == game.guesses[n - 1].code &&
                   w.flow.scores()[n] == game.guesses[n - 1].score &&
                   (n <= w.flow.recorded_answers()) == game.guesses[n - 1].answered;
        }
        // A text that says no code fits while its answers leave some stays in play: only the
        // answers, not the text's word for the end, make a search run dry.
        GameEnd end = game.end;
        if (end == GameEnd::NoCodeFits) {
            const GameSettings& s = w.setup.settings;
            const SearchInput input{s.code_length, s.colour_count, w.flow.guess_count(),
                                    &w.flow.history(), &w.flow.scores()};
            if (count_fitting(misfit_histogram(input), 0) != 0) {
                end = GameEnd::InPlay;
            }
        }
        if (!same || w.flow.game_end() != end) {
            QFAIL(qPrintable(QStringLiteral("the board holds %1 guesses, ended %2, not the pasted "
                                            "game of %3, ended %4:\n")
                                 .arg(w.flow.guess_count())
                                 .arg(int(w.flow.game_end()))
                                 .arg(game.guesses.size())
                                 .arg(int(game.end)) +
                             QString::fromUtf8(bytes)));
        }
        // The guesses are the player's now.
        m_computer_guesses.clear();
    }

    void trigger_menu(const char* name) {
        Windows& w = *m_windows;
        QAction* action = w.action(name);
        m_last = name;
        if (QString(name) == "mnu_exit") {
            quit_by([action] { action->trigger(); });
            return;
        }
        w.answer_ok = pick(2) == 0;
        action->trigger();
        QCoreApplication::sendPostedEvents();  // queued commands, and the F1 key of Help
        if (QString(name) == "mnu_help") {
            if (w.window.help_viewer() == nullptr || !w.window.help_viewer()->isVisible()) {
                QFAIL("Help did not open the help viewer");
            }
            read_help();
            w.window.help_viewer()->close();
        }
    }

    // A few keys in the help, as a screen reader's user reads it: the caret moves through the
    // text, which stays as it is.
    void read_help() {
        QTextBrowser* browser = m_windows->window.help_viewer()->browser();
        static const Qt::Key keys[] = {Qt::Key_Down,   Qt::Key_Up,   Qt::Key_PageDown,
                                       Qt::Key_PageUp, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_End,    Qt::Key_Home, Qt::Key_X};
        const QString text = browser->toPlainText();
        for (int n = pick(4); n > 0; --n) {
            const Qt::Key key = keys[pick(static_cast<int>(std::size(keys)))];
            m_last +=
                QStringLiteral(", ") + QKeySequence(key).toString() + QStringLiteral(" in it");
            const int before = browser->textCursor().position();
            QTest::keyClick(browser, key);
            const int after = browser->textCursor().position();
            const bool back = key == Qt::Key_Up || key == Qt::Key_PageUp || key == Qt::Key_Left ||
                              key == Qt::Key_Home;
            if (key != Qt::Key_X && (back ? after > before : after < before)) {
                QFAIL(qPrintable(QStringLiteral("the help's caret went the wrong way: ") + m_last));
            }
            // A step by a character moves the caret unless it is at that end already.
            const bool stuck = key == Qt::Key_Right
                                   ? before < browser->document()->characterCount() - 1
                                   : key == Qt::Key_Left && before > 0;
            if (stuck && after == before) {
                QFAIL(qPrintable(QStringLiteral("the help's caret did not move: ") + m_last));
            }
        }
        if (browser->toPlainText() != text) {
            QFAIL("a key changed the help's text");
        }
    }

    void act_on_dialog() {
        Windows& w = *m_windows;
        switch (pick(15)) {
            case 13:
                let_time_pass();
                break;
            case 14:
                m_last = QStringLiteral("F1 on Form2");
                QTest::keyClick(&w.dialog, Qt::Key_F1);
                if (w.window.help_viewer() == nullptr || !w.window.help_viewer()->isVisible()) {
                    QFAIL("F1 did not open the help viewer");
                }
                read_help();
                w.window.help_viewer()->close();
                break;
            case 0:
            case 1: {
                static const char* const sliders[] = {"sld_colours", "sld_guesses",
                                                      "sld_secretcode"};
                auto* slider = w.dlg<QSlider>(sliders[pick(3)]);
                const int value =
                    slider->minimum() + pick(slider->maximum() - slider->minimum() + 1);
                m_last = slider->objectName() + " " + QString::number(value);
                slider->setValue(value);
                break;
            }
            case 2:
                m_last = QStringLiteral("tab switch");
                w.dlg<QTabBar>("SSTab1_tabs")->setCurrentIndex(pick(2));
                break;
            case 3:
            case 4: {
                const int slot = pick(w.dialog.colours());
                const ColourValue colour =
                    w.dialog.cell(Form2::kSlots + pick(Form2::kAvailable))->colour();
                m_last = QStringLiteral("drop colour on slot %1").arg(slot);
                drop_on(w.dialog.cell(slot), colour);
                break;
            }
            case 5: {
                const int cell = Form2::kSlots + pick(Form2::kAvailable);
                // Half of the time a colour already available, else a new one (or cancel).
                if (pick(2) == 0) {
                    w.chooser_answers = {ColourPanel::to_qcolor(
                        w.dialog.cell(Form2::kSlots + pick(Form2::kAvailable))->colour(), {})};
                } else if (pick(4) == 0) {
                    w.chooser_answers = {std::nullopt};
                } else {
                    w.chooser_answers = {QColor(pick(256), pick(256), pick(256))};
                }
                m_last = QStringLiteral("redefine cell %1").arg(cell);
                QTest::mouseClick(w.dialog.cell(cell), Qt::RightButton);
                break;
            }
            case 6:
            case 7:
            case 8:
                m_last = QStringLiteral("dialog OK");
                w.dlg<QPushButton>("cmd_ok")->click();
                break;
            case 9:
                m_last = QStringLiteral("close box of Form2");
                w.dialog.close();
                break;
            case 10:
                m_last = QStringLiteral("Escape on Form2");
                QTest::keyClick(&w.dialog, Qt::Key_Escape);
                break;
            default: {
                // A key on a colour cell: a slot's number or step, an available colour's
                // redefinition (answered at random).
                static const Qt::Key keys[] = {
                    Qt::Key_Space, Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Plus,   Qt::Key_Minus,
                    Qt::Key_Left,  Qt::Key_Right, Qt::Key_0,      Qt::Key_1,      Qt::Key_5,
                    Qt::Key_8,     Qt::Key_9,     Qt::Key_Delete, Qt::Key_Return, Qt::Key_Menu};
                const Qt::Key key = keys[pick(std::size(keys))];
                const int index = pick(Form2::kSlots + Form2::kAvailable);
                ColourPanel* cell = w.dialog.cell(index);
                w.chooser_answers = {pick(3) == 0 ? std::optional<QColor>()
                                                  : QColor(pick(256), pick(256), pick(256))};
                m_last = QStringLiteral("key %1 on %2")
                             .arg(QKeySequence(key).toString(), cell->objectName());
                QTest::keyClick(cell, key);
                w.chooser_answers.clear();
                const bool colour_key = key == Qt::Key_Space || key == Qt::Key_Up ||
                                        key == Qt::Key_Down || key == Qt::Key_Plus ||
                                        key == Qt::Key_Minus || key == Qt::Key_1 ||
                                        key == Qt::Key_5 || key == Qt::Key_8;
                if (index < w.dialog.colours() && colour_key) {
                    m_slot_said = cell->accessibleName();
                }
                break;
            }
        }
    }

    // Exit and the main window's close box end the program's event loop; the run goes on with
    // a new program.
    template <typename Action>
    void end_program(Action action) {
        if (!program_ends_after(action)) {
            QFAIL("the program did not end");
        }
        restart();
    }

    QRandomGenerator m_random;
    std::mt19937 m_first_guesses;  // ComputerMind's first guesses, from the same seed
    std::unique_ptr<Windows> m_windows;
    bool m_time_passed = false;
    QString m_status_before;  // the main window's status line before the action
    QString m_end_before;     // the end of a game it showed then, if any
    std::vector<int> m_computer_guesses;
    QString m_last = QStringLiteral("start-up");
    const QSet<QString> m_texts = program_texts();
    QMap<QString, int> m_seen;
    mutable QString m_fitting_answer_1_key;
    mutable std::uint64_t m_fitting_answer_1 = 0;
    mutable QString m_slot_said;  // what the dialog should have said of a slot a key changed
    QString m_refusal;  // the last refused paste's message, which may stay in the status line
    mutable QString m_expected_key;
    mutable QStringList m_expected;
};

}  // namespace

class RandomActionsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void no_sequence_of_user_actions_breaks_an_invariant();

private:
    QString m_language;
};

void RandomActionsTest::initTestCase() {
    m_language = install_translations(*QCoreApplication::instance());
}

void RandomActionsTest::cleanupTestCase() {
    install_language(*QCoreApplication::instance(), QString::fromLatin1(kSourceLanguage));
}

void RandomActionsTest::no_sequence_of_user_actions_breaks_an_invariant() {
    bool given = false;
    // Seeds take all 32 bits, past what an int holds.
    const quint32 seed = qEnvironmentVariable("TREVOLIN_SEED").toUInt(&given);
    const quint32 used = given ? seed : QRandomGenerator::system()->generate();
    // A run replays in its language: the words it compares are that language's.
    qInfo("seed %u in language %s (replay: TREVOLIN_SEED=%u LANGUAGE=%s)", used,
          qPrintable(m_language), used, qPrintable(m_language));
    // TREVOLIN_ACTIONS=N runs fewer or more actions than a CI run.
    const int wanted = qEnvironmentVariableIntValue("TREVOLIN_ACTIONS", &given);
    const int actions = given && wanted > 0 ? wanted : kActions;
    Run run(used);
    std::deque<QString> recent;
    const auto show_recent = [&recent] {
        qInfo("the last %d actions:", int(recent.size()));
        for (const QString& line : recent) {
            qInfo("  %s", qPrintable(line));
        }
    };
    for (int action = 0; action < actions; ++action) {
        run.step();
        recent.push_back(QStringLiteral("%1: %2").arg(action).arg(run.last_action()));
        if (recent.size() > kActionsShownOnFailure) {
            recent.pop_front();
        }
        run.tally();
        if (QTest::currentTestFailed()) {
            show_recent();
            qInfo("actions run: %d", action + 1);
            return;
        }
        const QString broken = run.check();
        if (!broken.isEmpty()) {
            show_recent();
            qInfo("actions run: %d", action + 1);
        }
        QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("seed %1, action %2 (%3): %4")
                                                  .arg(used)
                                                  .arg(action)
                                                  .arg(run.last_action(), broken)));
    }
    qInfo("actions run: %d", actions);
    qInfo("%s", qPrintable(run.summary()));
}

QTEST_MAIN(RandomActionsTest)
#include "random_actions_test.moc"
