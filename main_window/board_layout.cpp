// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Form1's controls, their places and looks, start-up and the window half of applying the
// game dimensions.
#include <algorithm>

#include <QComboBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>

#include "accessibility.h"
#include "colour_words.h"
#include "form1.h"
#include "help_viewer.h"
#include "layout_helpers.h"
#include "peg_drawing.h"
#include "texts.h"
#include "tooltips.h"
#include "twips.h"
#include "wording.h"

namespace trevolin {

namespace {

// The designed size of the client area in twips, menu bar left out. start_up opens the window at
// this size, and apply_window_half then adds only the differences the chosen dimensions make.
constexpr int kDesignWidth = 6825;
constexpr int kDesignHeight = 5235;
using layout::kStatusBarHeight;
// The step between neighbouring cells, both across and down. apply_window_half measures the gaps
// from the placed cells instead of using this figure, so a change here carries over to the frame
// sizes.
constexpr int kCellPitch = 570;
using layout::kCellSize;
constexpr int kClueSize = 240;
// The window is never shorter than its left column of controls, Finished the lowest, with the
// left margin between it and the status bar; otherwise a small board would put Finished under
// the status bar, which takes its clicks.
constexpr int kLeftColumnBottom = 3960 + 615;
constexpr int kLeftMargin = 60;
// With Finished ending at 4575 and a margin of 60, this comes to 4635 plus the status bar.
// set_client_size applies it as the lower limit.
constexpr int kShortestHeight = kLeftColumnBottom + kLeftMargin + layout::kStatusBarHeight;

// A clue cell holds a black or a white peg, or nothing.
QString clue_word(ColourValue colour) {
    if (colour == kBlack) {
        return Form1::tr("black");
    }
    // Whatever is neither black nor white reads as empty, such as the kButtonFace that start_up
    // paints clue cells with.
    return colour == kWhite ? Form1::tr("white") : Form1::tr("empty");
}

using layout::comic_font;
using layout::place;
using layout::to_qstring;

}  // namespace

// Creates the fixed controls and frames and leaves them in the state before any game. It has to
// run before build_cells and build_conflict_marks, which put their widgets into the frames made
// here, and before start_up, which measures and colours them.
void Form1::build_controls() {
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Form1_client"));
    setCentralWidget(m_client);
    layout::make_fixed_window(this, QStringLiteral("Form1"), designed_text(texts::kTitle));

    QWidget* c = m_client;
    m_cmd_new = layout::button(c, "cmd_new", tr("New Game"), {60, 180, 1155, 615});
    m_lbl_assign = layout::caption(c, QStringLiteral("lbl_assign"), tr("Assign result"),
                                   {60, 1110, 1155, 435});
    m_cmd_assign = layout::button(c, "cmd_assign", tr("ASSIGNED"), {60, 1620, 1155, 375});
    m_lbl_next =
        layout::caption(c, QStringLiteral("lbl_next"), tr("Next guess"), {60, 2310, 1155, 435});
    m_combo = place(new QComboBox(c), QStringLiteral("Combo1"), {60, 2820, 1155, 315});
    m_combo->setEditable(false);
    // The board's font: in the desktop's default one "Computer" does not fit the designed width.
    m_combo->setFont(comic_font(8.25, false));
    // Each item carries its Composer as data, apart from the caption, which changes with the
    // language.
    m_combo->addItem(tr("Player"), static_cast<int>(Composer::Player));
    m_combo->addItem(tr("Computer"), static_cast<int>(Composer::Computer));
    // This has to follow the addItem calls: Qt selects the first item added to an empty list, and
    // the box should start with no choice made.
    m_combo->setCurrentIndex(-1);
    m_combo->setAccessibleName(tr("Next guess"));
    m_combo->setAccessibleDescription(tr("Who composes the next guess"));
    m_cmd_ok = layout::button(c, "cmd_ok", tr("OK"), {60, 3240, 1155, 375});
    m_cmd_finished = layout::button(c, "cmd_finished", tr("Finished"), {60, 3960, 1155, 615});

    m_frm_secretcode = layout::frame(c, "frm_secretcode", tr("Secret Code"), {1320, 60, 3525, 825});
    m_frm_speelveld = layout::frame(c, "frm_speelveld", tr("Guesses"), {1320, 990, 3555, 3675});
    m_frm_result = layout::frame(c, "frm_result", tr("Result"), {4980, 990, 915, 3675});
    m_frm_resultaattoekennen =
        layout::frame(c, "frm_resultaattoekennen", tr("Clues"), {4980, 90, 705, 585});
    m_frm_beschikbaar = layout::frame(c, "frm_beschikbaar", tr("Pegs"), {6060, 120, 705, 3675});

    m_status = new StatusLine(this, c, kDesignWidth, kDesignHeight);
    wrap_tooltip(m_cmd_finished);
    // BoardSpeech is handed the status line by reference and the Finished button by pointer, so
    // both must exist by now.
    m_speech = new BoardSpeech(this, c, m_flow, *this, *m_status, m_cmd_finished);

    m_cmd_assign->setEnabled(false);
    m_cmd_ok->setEnabled(false);
    m_cmd_finished->setEnabled(false);
    m_cmd_finished->setVisible(false);
    m_combo->setEnabled(false);
    // Disabling a frame disables the pegs inside it as well. The pegs stay marked draggable
    // throughout, and the state of their frame decides whether the mouse reaches them.
    m_frm_beschikbaar->setEnabled(false);
    m_frm_resultaattoekennen->setEnabled(false);
}

// Every menu and item has an access key, and the usual commands their usual shortcuts, so
// that the whole menu is in reach of the keyboard; the letter is underlined where the desktop
// shows access keys.
void Form1::build_menu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Form1_menu"));
    QMenu* game = bar->addMenu(tr("&Game"));
    game->setObjectName(QStringLiteral("mnu_game"));
    game->menuAction()->setObjectName(QStringLiteral("mnu_game"));
    // Actions belong to the window, among whose children the option announcements find them.
    const auto add = [this](QWidget* menu, const char* name, const QString& caption,
                            const QKeySequence& shortcut = {}) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        // addAction is called through QWidget, the base of both QMenu and QMenuBar, so the same
        // helper adds items to a menu and commands straight to the bar.
        menu->addAction(action);
        return action;
    };
    // The items added here take the access keys N, S, C, F, U, W and X. A letter used twice in one
    // menu makes the key step between the items instead of running one, so a new item needs a free
    // letter, also among those the two build_menu helpers below add.
    m_mnu_new = add(game, "mnu_new", tr("&New game"), QKeySequence(Qt::CTRL | Qt::Key_N));
    m_mnu_stop = add(game, "mnu_stop", tr("&Stop the current game"));
    m_mnu_stop->setEnabled(false);
    m_mnu_correct = add(game, "mnu_correct", tr("&Correct an answer..."));
    m_mnu_correct->setEnabled(false);
    // Items appear in the order they are added, so the place of this call and the next one sets
    // where their items stand in the menu.
    m_after_game->build_menu(game);
    build_paste_menu(game);
    m_show_count = add(game, "mnu_count", tr("Show how many codes &fit"));
    m_show_count->setCheckable(true);
    m_show_numbers = add(game, "mnu_numbers", tr("Show colour n&umbers"));
    m_show_numbers->setCheckable(true);
    m_mnu_fewest = add(game, "mnu_fewest", tr("ComputerMind plays for the fe&west guesses"));
    m_mnu_fewest->setCheckable(true);
    game->addSeparator();
    m_mnu_exit = add(game, "mnu_exit", tr("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    m_mnu_dimensions = add(bar, "mnu_dimensions", tr("Game &dimensions"));
    m_mnu_help = add(bar, "mnu_help", tr("&Help"), QKeySequence(Qt::Key_F1));
}

// Creates the cells for the largest game once; apply_window_half later shows as much of them as
// the settings call for. Guess and clue cells share one numbering, kRowPitch * row + position,
// which eventFilter, correct_answer and cell_name rely on to turn an index back into a row.
void Form1::build_cells() {
    const auto make_cell = [this](QWidget* frame, const char* array, int index, twips::Rect where) {
        auto* cell = place(new ColourPanel(frame), layout::indexed(array, index), where);
        // Every cell gets the filter, but eventFilter acts only on those in m_drop_targets. Events
        // of the secret code, the peg stock and the two clue sources pass on to QMainWindow.
        cell->installEventFilter(this);
        return cell;
    };
    for (int p = 0; p < kMaxCodeLength; ++p) {
        m_code[p] = make_cell(m_frm_secretcode, "lbl_code", p,
                              {120 + kCellPitch * p, 240, kCellSize, kCellSize});
    }
    for (int r = 0; r < kMaxGuesses; ++r) {
        for (int p = 0; p < kRowPitch; ++p) {
            // Every row in the same columns, the bottom two as well: a step in them reads as a
            // misplaced peg.
            const int i = kRowPitch * r + p;
            m_guess[i] =
                make_cell(m_frm_speelveld, "lbl_guess", i,
                          {120 + kCellPitch * p, 270 + kCellPitch * r, kCellSize, kCellSize});
            m_guess[i]->setAcceptDrops(true);
            m_drop_targets.insert(m_guess[i], {CellArray::Guess, i});
            m_result[i] =
                make_cell(m_frm_result, "lbl_result", i,
                          {90 + kClueSize * (p % 3), 270 + kCellPitch * r + kClueSize * (p / 3),
                           kClueSize, kClueSize});
            m_result[i]->setAcceptDrops(true);
            wrap_tooltip(m_result[i]);
            m_result[i]->set_key_actions(clue_key_actions());
            m_drop_targets.insert(m_result[i], {CellArray::Result, i});
        }
    }
    // The two clue pegs to drag from live in the same array as the clue cells, but in another
    // frame and without an entry in m_drop_targets, so nothing can be dropped on them.
    m_result[kWhiteSource] = make_cell(m_frm_resultaattoekennen, "lbl_result", kWhiteSource,
                                       {90, 300, kClueSize, kClueSize});
    m_result[kBlackSource] = make_cell(m_frm_resultaattoekennen, "lbl_result", kBlackSource,
                                       {390, 300, kClueSize, kClueSize});
    m_result[kWhiteSource]->set_draggable(true);
    m_result[kBlackSource]->set_draggable(true);
    for (int k = 0; k < kMaxColours; ++k) {
        m_pegs[k] = make_cell(m_frm_beschikbaar, "lbl_beschikbaar", k,
                              {120, 270 + kCellPitch * k, kCellSize, kCellSize});
        m_pegs[k]->set_draggable(true);
    }
}

void Form1::start_up() {
    // apply_window_half reads both this height and the width of the client, so both must be set
    // before apply_dimensions runs below.
    m_board_height = kDesignHeight;
    set_client_size(kDesignWidth, kDesignHeight);

    // The window takes the button face of cmd_assign as its background.
    QPalette background = m_client->palette();
    background.setColor(QPalette::Window, ColourPanel::to_qcolor(kButtonFace, palette()));
    m_client->setPalette(background);
    m_client->setAutoFillBackground(true);

    m_lbl_next->set_colour(kButtonFace);
    m_lbl_assign->set_colour(kButtonFace);
    for (int p = 0; p < kMaxCodeLength; ++p) {
        paint_cell(CellArray::Code, p, kButtonFace);
    }
    for (int i = 0; i < kBoardCells; ++i) {
        paint_cell(CellArray::Result, i, kButtonFace);
    }
    for (int i = 0; i < kBoardCells; ++i) {
        paint_cell(CellArray::Guess, i, kButtonFace);
    }
    // The stock is blanked before apply_dimensions, which paints the colours in play; the other
    // way round they would be wiped out.
    for (int k = 0; k < kMaxColours; ++k) {
        paint_cell(CellArray::Pegs, k, kButtonFace);
    }
    paint_cell(CellArray::Result, kWhiteSource, kWhite);
    paint_cell(CellArray::Result, kBlackSource, kBlack);

    apply_dimensions();

    show_status(texts::kWelcome);
    post_status_later(texts::kClickNewGame, kDelayStartUp);
}

// Used at start-up. dimensions_accepted keeps the same order, flow first and window second, when
// the user chooses; the window half takes its numbers from m_setup, not from the dialog.
void Form1::apply_dimensions() {
    m_flow.apply_dimensions(m_dimensions.choice());
    apply_window_half();
}

// Works on differences from the geometry as it stands, so applying the same settings again
// changes nothing.
void Form1::apply_window_half() {
    const GameSettings& s = m_setup.settings;
    // Reads the frames as they stand at the moment of the call, so calling it before and after the
    // resizing gives the change in height.
    const auto lower_bottom = [this] {
        const int guesses = twips::geometry(m_frm_speelveld).bottom();
        const int pegs = twips::geometry(m_frm_beschikbaar).bottom();
        return guesses > pegs ? guesses : pegs;
    };
    const int old_bottom = lower_bottom();
    const int old_width = twips::geometry(m_frm_speelveld).width;
    int window_width = twips::from_pixels(m_client->width());
    // The height is not read back from the client, as the width is: set_client_size may have
    // raised it to kShortestHeight, and that padding would then be counted as board height in
    // later changes.
    int window_height = m_board_height;

    const twips::Rect cell0 = twips::geometry(m_guess[0]);
    const int column_gap = twips::geometry(m_guess[1]).left - cell0.right();
    twips::Rect guesses = twips::geometry(m_frm_speelveld);
    // One cell and one gap make one pitch, so by the design figures a code of 4 gives 120 + 4 *
    // 570 = 2400. Cells beyond the code length stay in place and are cut off by the edge of the
    // frame.
    guesses.width = cell0.left + s.code_length * cell0.width + s.code_length * column_gap;
    window_width += guesses.width - old_width;

    // Cell 7 stands for the second row here, which holds as long as kRowPitch is from 4 to 7.
    const int row_gap = twips::geometry(m_guess[7]).top - cell0.bottom();
    guesses.height = cell0.top + s.guess_limit * cell0.height + s.guess_limit * row_gap;
    twips::set_geometry(m_frm_speelveld, guesses);

    twips::Rect secret = twips::geometry(m_frm_secretcode);
    secret.width = guesses.width;
    twips::set_geometry(m_frm_secretcode, secret);

    twips::Rect pegs = twips::geometry(m_frm_beschikbaar);
    twips::Rect result = twips::geometry(m_frm_result);
    // Both frames lie to the right of the guesses and move by the amount that frame grew or
    // shrank. secret.width already equals the new guess width.
    pegs.left += secret.width - old_width;
    result.left += secret.width - old_width;

    for (int k = 1; k <= s.colour_count; ++k) {
        paint_cell(CellArray::Pegs, k - 1, colour_of(m_setup, k));
    }
    set_guess_key_actions();

    const twips::Rect peg0 = twips::geometry(m_pegs[0]);
    const int peg_gap = twips::geometry(m_pegs[1]).top - peg0.bottom();
    pegs.height = peg0.top + s.colour_count * peg0.height + s.colour_count * peg_gap;
    twips::set_geometry(m_frm_beschikbaar, pegs);

    // The lower of the two frames decides. From the designed size, 6 guesses and 6 colours give
    // bottoms of 990 + 3690 = 4680 and 120 + 3690 = 3810; the old bottom was 4665, so the window
    // grows by 15.
    window_height += lower_bottom() - old_bottom;

    // Clues wrap after three, so a narrower frame cannot cut off the surplus ones as it does with
    // guesses. All are hidden first, then those in play shown: a code of 4 leaves three on the top
    // line and one below.
    for (int i = 0; i < kBoardCells; ++i) {
        m_result[i]->hide();
    }
    for (int r = 0; r < s.guess_limit; ++r) {
        for (int p = 0; p < s.code_length; ++p) {
            m_result[kRowPitch * r + p]->show();
        }
    }

    result.height = guesses.height;
    twips::set_geometry(m_frm_result, result);
    twips::Rect clues = twips::geometry(m_frm_resultaattoekennen);
    clues.left = result.left;
    twips::set_geometry(m_frm_resultaattoekennen, clues);

    // Keeps the height before the lower limit is applied, ready for the next change.
    m_board_height = window_height;
    set_client_size(window_width, window_height);
    const QFont status_font = comic_font(7, true);
    m_status->set_designed_font(status_font);
    m_dimensions.fit_status_bar(status_font);
}

// Sizes the client, the status bar and the window together. The board height may be below the
// limit; the status bar is placed by the raised height, so that it stays at the bottom edge.
void Form1::set_client_size(int width_twips, int board_height_twips) {
    const int height_twips = std::max(board_height_twips, kShortestHeight);
    const QSize client(twips::to_pixels(width_twips), twips::to_pixels(height_twips));
    const QSize before = size();
    m_client->setFixedSize(client);
    // The status bar stays docked at the bottom, across the whole width.
    twips::set_geometry(m_status->bar(),
                        {0, height_twips - kStatusBarHeight, width_twips, kStatusBarHeight});
    m_status->fit_panels();
    // The client lies below the menu bar, so the window needs the height of the bar on top.
    setFixedSize(client.width(), client.height() + menuBar()->sizeHint().height());
    // Centres only after a real change of size, so that applying the same settings again leaves
    // the window where the user moved it.
    if (size() != before) {
        layout::centre_on_screen(this);
    }
}

QRect Form1::board_on_desktop() const {
    // Starts as a null rectangle, which adds nothing when united with the first frame. The result
    // is in screen pixels, not twips, and covers the guesses and their results only.
    QRect board;
    for (const QWidget* part : {m_frm_speelveld, m_frm_result}) {
        board |= QRect(part->mapToGlobal(QPoint(0, 0)), part->size());
    }
    return board;
}

// An outline around each row's clue block, shown while that answer is one to check.
void Form1::build_conflict_marks() {
    for (int r = 0; r < kMaxGuesses; ++r) {
        // The outline leaves 30 twips around the clues on each side: row 0 has clues from 90 to
        // 810 across and 270 to 750 down, and the outline runs from 60 to 840 and 240 to 780. The
        // next row's outline starts at 810, so the two never touch.
        m_conflict_marks[r] = layout::warning_outline(
            m_frm_result, layout::indexed("frm_conflict", r),
            {60, 240 + kCellPitch * r, 3 * kClueSize + 60, 2 * kClueSize + 60});
        wrap_tooltip(m_conflict_marks[r]);
    }
}

// Builds the name from the colour the cell shows now, so describe_cell has to run again after a
// change of colour. Positions count from 1: index kRowPitch * 2 + 1 of the guesses becomes guess
// 3, position 2.
QString Form1::cell_name(CellArray array, int index) const {
    const ColourValue colour = cell(array, index)->colour();
    QString name;
    switch (array) {
        case CellArray::Code:
            name = tr("secret code, position %1").arg(index + 1);
            break;
        case CellArray::Guess:
            name =
                tr("guess %1, position %2").arg(index / kRowPitch + 1).arg(index % kRowPitch + 1);
            break;
        case CellArray::Result:
            if (index == kWhiteSource || index == kBlackSource) {
                // Clue cells and sources return their whole text here, since the shared ending
                // below would add the colour a second time.
                return index == kWhiteSource ? tr("white clue peg") : tr("black clue peg");
            }
            return tr("clue %1.%2: %3")
                .arg(index / kRowPitch + 1)
                .arg(index % kRowPitch + 1)
                .arg(clue_word(colour));
        case CellArray::Pegs:
            name = tr("peg %1").arg(index + 1);
            break;
    }
    //: A cell's place on the board and the colour it shows.
    return tr("%1: %2").arg(name, colour_words(colour));
}

void Form1::describe_cell(CellArray array, int index) {
    set_accessible_name(cell(array, index), cell_name(array, index));
}

// Depends on both the menu setting and the colour shown. It also sets the mark when the setting is
// off, which is what clears an earlier one. The cue set here is the one correct_answer copies for
// its dialog.
void Form1::mark_cell(CellArray array, int index) {
    ColourPanel* panel = cell(array, index);
    const bool on = m_show_numbers->isChecked();
    if (array == CellArray::Result) {
        panel->set_outlined(on && panel->colour() == kWhite);
        return;
    }
    panel->set_cue(pegs::cue_of(m_setup, panel->colour(), on));
}

void Form1::mark_cells() {
    const auto mark_all = [this](CellArray array, const auto& cells) {
        // Runs to the size of the array, not to kBoardCells, so that the two clue sources in
        // m_result are marked too.
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            mark_cell(array, i);
        }
    };
    mark_all(CellArray::Code, m_code);
    mark_all(CellArray::Guess, m_guess);
    mark_all(CellArray::Result, m_result);
    mark_all(CellArray::Pegs, m_pegs);
}

// A guess cell offers every colour in play by its number, besides stepping through them.
void Form1::set_guess_key_actions() {
    const std::vector<ColourPanel::KeyAction> actions =
        colour_key_actions(m_setup.settings.colour_count, tr("Colour %1"), true);
    const QString keys =
        tr("Keys 1 to %1 put a colour, Space, Up and Down step through the colours, "
           "Delete empties the cell")
            .arg(m_setup.settings.colour_count);
    // Said at the first cell of a row only: a screen reader reads a description at every move
    // between cells, and the keys are the same all along the row.
    for (int i = 0; i < kBoardCells; ++i) {
        m_guess[i]->set_key_actions(actions);
        const bool first_in_board =
            i / kRowPitch < m_setup.settings.guess_limit && i % kRowPitch == 0;
        // The empty string matters after a switch to fewer guesses: it removes the description
        // from the first cells of rows that are no longer in play.
        set_accessible_description(m_guess[i], first_in_board ? keys : QString());
    }
}

}  // namespace trevolin
