// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "form2.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDropEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>

#include "accessibility.h"
#include "colour_distance.h"
#include "colour_words.h"
#include "dialog_texts.h"
#include "layout_helpers.h"

namespace trevolin {

namespace {

constexpr int kWidth = 5940;
constexpr int kHeight = 5235;
constexpr int kTabHeight = 300;
constexpr int kSlotPitch = 630;
using layout::kCellSize;
constexpr int kHintInterval = 1800;
constexpr int kDesignColours = 6;
constexpr int kDesignGuesses = 6;
constexpr int kDesignLength = 4;

QSlider* make_slider(QWidget* parent, const char* name, int minimum, int maximum, int value,
                     twips::Rect where, const QString& accessible) {
    auto* slider =
        layout::place(new QSlider(Qt::Horizontal, parent), QString::fromLatin1(name), where);
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(1);
    slider->setSingleStep(1);
    slider->setPageStep(2);
    slider->setAccessibleName(accessible);
    return slider;
}

// One of the dialog's texts in the program's language.
QString translated(std::string_view text) {
    return Form2::tr(text.data());
}

// A number as the user's locale writes it.
QString shown_number(int value) {
    return QLocale().toString(value);
}

QAccessibleInterface* dialog_roles(const QString& /*class_name*/, QObject* object) {
    if (auto* dialog = qobject_cast<Form2*>(object); dialog != nullptr && dialog->isWindow()) {
        return new QAccessibleWidget(dialog, QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

std::optional<QColor> choose_with_colour_dialog(QWidget* parent, const ColourQuestion& question) {
    std::optional<QColorDialog> chooser;
    {
        const QuietAccessibility unseen;
        if (question.last_chosen.isValid()) {
            QColorDialog::setCustomColor(0, question.last_chosen);
        }
        chooser.emplace(parent);
        chooser->setOption(QColorDialog::DontUseNativeDialog);
        chooser->setCurrentColor(question.initial);
        if (!question.title.isEmpty()) {
            chooser->setWindowTitle(question.title);
        }
    }
    if (chooser->exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return chooser->selectedColor();
}

void inform_with_message_box(QWidget* parent, const QString& text, const QString& title) {
    QMessageBox::information(parent, title, text, QMessageBox::Ok);
}

Form2::Form2(const Palette& palette, ColourChooser choose, Informer inform, HelpOpener help,
             QWidget* parent)
    : QWidget(parent),
      m_palette(palette),
      m_choose(std::move(choose)),
      m_inform(std::move(inform)),
      m_help(std::move(help)) {
    install_accessible_roles(dialog_roles);
    layout::make_fixed_window(this, QStringLiteral("Form2"), tr("Game Dimensions"));
    setFixedSize(twips::to_pixels(kWidth), twips::to_pixels(kHeight));
    // The controls are built as soon as the event loop runs, once the main window is up, or
    // earlier when something needs them.
    QTimer::singleShot(0, this, &Form2::ensure_built);
}

void Form2::ensure_built() {
    if (m_tab_bar != nullptr) {
        return;
    }

    // SSTab1: the tab row on top, and one page per tab below it. Page contents are placed in
    // the tab control's coordinates, less the tab row.
    auto* tabs = layout::place(new QWidget(this), QStringLiteral("SSTab1"), {60, 60, 5865, 4035});
    m_tab_bar =
        layout::place(new QTabBar(tabs), QStringLiteral("SSTab1_tabs"), {0, 0, 5865, kTabHeight});
    m_tab_bar->addTab(tr("Colours:"));
    m_tab_bar->addTab(tr("Playing board:"));
    m_tab_bar->setExpanding(false);
    m_tab_bar->setAccessibleName(tr("Dimensions"));
    for (int i = 0; i < 2; ++i) {
        auto* page = new QFrame(tabs);
        page->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
        layout::place(page, layout::indexed("SSTab1_page", i),
                      {0, kTabHeight, 5865, 4035 - kTabHeight});
        m_pages[i] = page;
    }
    build_colours_tab(m_pages[0]);
    build_board_tab(m_pages[1]);
    m_pages[1]->hide();

    m_cmd_ok = layout::button(this, "cmd_ok", tr("OK"), {1800, 4200, 2415, 495}, 12);

    m_status_panel = layout::status_bar(this, kWidth, kHeight);
    m_announcer = make_dialog_announcer(this);

    m_hint_timer.setInterval(kHintInterval);
    connect(&m_hint_timer, &QTimer::timeout, this, &Form2::next_hint);
    connect(m_tab_bar, &QTabBar::currentChanged, this, &Form2::tab_changed);
    connect(m_cmd_ok, &QPushButton::clicked, this, &Form2::accept);
    connect(m_sld_secretcode, &QSlider::valueChanged, this,
            [this](int value) { m_infoshow_length->set_caption(shown_number(value)); });
    connect(m_sld_guesses, &QSlider::valueChanged, this,
            [this](int value) { m_infoshow_guesses->set_caption(shown_number(value)); });
    connect(m_sld_colours, &QSlider::valueChanged, this, &Form2::show_slots);
    for (QSlider* slider : {m_sld_colours, m_sld_secretcode, m_sld_guesses}) {
        connect(slider, &QSlider::valueChanged, this, &Form2::withdraw_refusal);
    }

    layout::centre_on_screen(this);
    layout::fit_status_panel(m_status_panel);
    if (m_status_font) {
        m_status_panel->set_designed_font(*m_status_font);
    }
    show_slots(m_sld_colours->value());
}

void Form2::build_colours_tab(QWidget* page) {
    const auto on_page = [](twips::Rect r) {
        r.top -= kTabHeight;
        return r;
    };
    QGroupBox* frame3 = layout::frame(page, "Frame3", tr("How many colours are available..."),
                                      on_page({120, 480, 5565, 885}));
    m_sld_colours = make_slider(frame3, "sld_colours", kMinDimension, kMaxColours, kDesignColours,
                                {120, 330, 5355, 465}, tr("Colours in play"));

    QGroupBox* frame4 = layout::frame(page, "Frame4", tr("How many colours are available..."),
                                      on_page({120, 1440, 5565, 2445}));
    QGroupBox* frame5 =
        layout::frame(frame4, "Frame5", tr("Selected colours:"), {120, 240, 5295, 975}, false);
    QGroupBox* frame6 =
        layout::frame(frame4, "Frame6", tr("Available colours:"), {120, 1320, 5295, 975}, false);

    const Selection initial = initial_selection();
    for (int k = 0; k < kSlots + kAvailable; ++k) {
        const bool selected = k < kSlots;
        auto* cell = layout::place(new ColourPanel(selected ? frame5 : frame6),
                                   layout::indexed("lbl_selected", k),
                                   {150 + kSlotPitch * (k % kSlots), 330, kCellSize, kCellSize});
        m_cells[k] = cell;
        if (selected) {
            // An outline behind the slot, seen around it while the slot clashes.
            m_clash_marks[k] = layout::warning_outline(
                frame5, layout::indexed("frm_clash", k),
                {150 + kSlotPitch * k - 60, 270, kCellSize + 120, kCellSize + 120});
        }
        paint(k, selected ? initial[k] : m_palette[k - kSlots + 1]);
        cell->setFocusPolicy(Qt::StrongFocus);
        cell->installEventFilter(this);
        if (selected) {
            cell->setAcceptDrops(true);
            //: The name of the key that puts available colour %1 in a selected colour's slot.
            cell->set_key_actions(colour_key_actions(kAvailable, tr("Available colour %1"), false));
            //: %1 is the highest key, the number of available colours.
            cell->setAccessibleDescription(
                tr("Keys 1 to %1 put that available colour and move on, Space, Up and Down step "
                   "through the available colours, Left and Right move along the row")
                    .arg(kAvailable));
        } else {
            cell->set_draggable(true);
            cell->set_key_actions({{tr("Redefine colour"), Qt::Key_Return}});
            cell->setAccessibleDescription(
                tr("Return, Space or the Menu key redefines the "
                   "colour, Left and Right move along the row"));
            connect(cell, &ColourPanel::right_clicked, this, [this, k] { redefine_colour(k); });
        }
    }
}

void Form2::build_board_tab(QWidget* page) {
    const auto on_page = [](twips::Rect r) {
        r.top -= kTabHeight;
        return r;
    };
    QGroupBox* frame1 = layout::frame(page, "Frame1", tr("Length of the secret code"),
                                      on_page({120, 420, 5565, 1665}));
    m_sld_secretcode =
        make_slider(frame1, "sld_secretcode", kMinDimension, kMaxCodeLength, kDesignLength,
                    {90, 240, 5355, 465}, tr("Length of the secret code"));
    ColourPanel* length_caption =
        layout::caption(frame1, layout::indexed("label", 0), tr("Length :"), {390, 840, 2535, 615});
    m_infoshow_length = layout::caption(frame1, layout::indexed("lbl_infoshow", 0),
                                        shown_number(kDesignLength), {3240, 870, 1095, 615}, 12);
    m_infoshow_length->setAccessibleName(tr("Length"));

    QGroupBox* frame2 = layout::frame(page, "Frame2", tr("How many guesses are available..."),
                                      on_page({120, 2280, 5565, 1605}));
    m_sld_guesses = make_slider(frame2, "sld_guesses", kMinDimension, kMaxGuesses, kDesignGuesses,
                                {120, 330, 5355, 465}, tr("Guesses available"));
    ColourPanel* guesses_caption = layout::caption(
        frame2, QStringLiteral("SSPanel2"), tr("Guesses available :"), {420, 810, 2535, 615});
    m_infoshow_guesses = layout::caption(frame2, layout::indexed("lbl_infoshow", 1),
                                         shown_number(kDesignGuesses), {3360, 840, 1095, 615}, 12);
    m_infoshow_guesses->setAccessibleName(tr("Guesses available"));

    // The captions and value displays take the dialog's background.
    for (ColourPanel* panel :
         {length_caption, guesses_caption, m_infoshow_length, m_infoshow_guesses}) {
        panel->set_colour(kButtonFace);
    }
}

// Until the controls exist they would show their design values.
int Form2::colours() const {
    return m_sld_colours ? m_sld_colours->value() : kDesignColours;
}
int Form2::guesses() const {
    return m_sld_guesses ? m_sld_guesses->value() : kDesignGuesses;
}
int Form2::code_length() const {
    return m_sld_secretcode ? m_sld_secretcode->value() : kDesignLength;
}

DimensionsChoice Form2::choice() const {
    return {colours(), guesses(), code_length(), selection(), m_palette};
}

void Form2::set_sizes(int colours, int guesses, int length) {
    ensure_built();
    m_sld_colours->setValue(colours);
    m_sld_guesses->setValue(guesses);
    m_sld_secretcode->setValue(length);
}

Selection Form2::selection() const {
    if (m_tab_bar == nullptr) {
        return initial_selection();
    }
    Selection chosen{};
    for (int k = 0; k < kSlots; ++k) {
        chosen[k] = m_cells[k]->colour();
    }
    return chosen;
}

void Form2::fit_status_bar(const QFont& font) {
    m_status_font = font;
    if (m_status_panel != nullptr) {
        m_status_panel->set_designed_font(font);
        layout::fit_status_panel(m_status_panel);
    }
}

void Form2::open_dialog() {
    ensure_built();
    remember_in_force();
    // Each visit starts from the top of the dialog, not at the OK that ended the last one.
    m_tab_bar->setFocus(Qt::OtherFocusReason);
    show();
    raise();
    activateWindow();
}

void Form2::close_dialog() {
    hide();
}

void Form2::remember_in_force() {
    InForce state{m_palette, {}, colours(), guesses(), code_length()};
    for (int k = 0; k < kSlots + kAvailable; ++k) {
        state.cells[k] = m_cells[k]->colour();
    }
    m_in_force = state;
}

void Form2::reload_in_force() {
    if (!m_in_force) {
        return;
    }
    m_palette = m_in_force->palette;
    for (int k = 0; k < kSlots + kAvailable; ++k) {
        paint(k, m_in_force->cells[k]);
    }
    m_sld_colours->setValue(m_in_force->colours);
    m_sld_guesses->setValue(m_in_force->guesses);
    m_sld_secretcode->setValue(m_in_force->length);
    m_in_force.reset();
}

QString Form2::status_text() const {
    return m_status_panel->text();
}

void Form2::show_status(const QString& text, bool announce) {
    m_status_panel->set_status(text, announce);
}

void Form2::paint(int cell, ColourValue colour) {
    withdraw_refusal();
    m_cells[cell]->set_colour(colour);
    set_accessible_name(m_cells[cell], cell_name(cell));
}

QString Form2::cell_name(int cell) const {
    const QString colour = colour_words(m_cells[cell]->colour());
    //: %1 is the slot's number, %2 the colour in it.
    return cell < kSlots ? tr("selected colour %L1: %2").arg(cell + 1).arg(colour)
                         //: %1 is the cell's number, %2 its colour.
                         : tr("available colour %L1: %2").arg(cell - kSlots + 1).arg(colour);
}

void Form2::show_slots(int count) {
    // Only the slots that come into play or go out of it: each change is said.
    for (int k = 0; k < kSlots; ++k) {
        if (m_cells[k]->isHidden() == (k < count)) {
            m_cells[k]->setVisible(k < count);
        }
    }
}

void Form2::tab_changed(int index) {
    withdraw_refusal();
    m_pages[0]->setVisible(index == 0);
    m_pages[1]->setVisible(index == 1);
    if (index == 0) {
        m_colours_tab_active = true;
        show_status(translated(dialog_texts::kColoursTab));
        m_hint_toggle = false;
        m_hints_announced = false;
        m_hint_timer.start();
    } else {
        m_colours_tab_active = false;
        m_hint_timer.stop();
        show_status(translated(dialog_texts::kBoardTab));
    }
}

void Form2::next_hint() {
    if (!m_colours_tab_active || m_refusing) {
        return;
    }
    // The hints take turns for the eye; a screen reader hears both once, not every turn.
    show_status(translated(m_hint_toggle ? dialog_texts::kRightClickHint : dialog_texts::kDragHint),
                false);
    if (!m_hints_announced) {
        m_hints_announced = true;
        m_status_panel->announce(translated(dialog_texts::kDragHint) + QStringLiteral(". ") +
                                 translated(dialog_texts::kRightClickHint));
    }
    m_hint_toggle = !m_hint_toggle;
}

bool Form2::drop_colour(int slot, ColourValue colour) {
    ensure_built();
    bool available = false;
    for (int c = kSlots; c < kSlots + kAvailable; ++c) {
        available = available || m_cells[c]->colour() == colour;
    }
    if (slot < 0 || slot >= m_sld_colours->value() || !available) {
        return false;
    }
    if (const auto refusal = refusal_of_drop(slot, colour)) {
        refuse(*refusal);
        return false;
    }
    paint(slot, colour);
    return true;
}

// The colours a peg in play must stand apart from: the empty cell and the two clue pegs.
std::optional<Form2::Refusal> Form2::refusal_of_drop(int slot, ColourValue colour) const {
    const ColourValue empty =
        ColourPanel::from_qcolor(ColourPanel::to_qcolor(kEmptyColour, palette()));
    if (look_alike(colour, empty) || look_alike(colour, kWhite) || look_alike(colour, kBlack)) {
        return Refusal{dialog_texts::kLikeBoard, {slot}};
    }
    Refusal equal{dialog_texts::kDuplicate, {}};
    Refusal alike{dialog_texts::kTooAlike, {}};
    for (int i = 0; i < m_sld_colours->value(); ++i) {
        if (i == slot) {
            continue;
        }
        if (m_cells[i]->colour() == colour) {
            equal.marked.push_back(i);
        } else if (look_alike(m_cells[i]->colour(), colour)) {
            alike.marked.push_back(i);
        }
    }
    for (Refusal* refusal : {&equal, &alike}) {
        if (!refusal->marked.empty()) {
            refusal->marked.push_back(slot);
            return *refusal;
        }
    }
    return std::nullopt;
}

// Each slot in play as if it were dropped where it is; equal colours are named first.
std::optional<Form2::Refusal> Form2::refusal_in_play() const {
    std::optional<Refusal> first;
    for (int i = 0; i < m_sld_colours->value(); ++i) {
        auto refusal = refusal_of_drop(i, m_cells[i]->colour());
        if (!refusal) {
            continue;
        }
        if (!first || (refusal->text == dialog_texts::kDuplicate && first->text != refusal->text)) {
            first = refusal;
        } else if (refusal->text == first->text) {
            first->marked.insert(first->marked.end(), refusal->marked.begin(),
                                 refusal->marked.end());
        }
    }
    return first;
}

void Form2::refuse(const Refusal& refusal) {
    // Withdrawn first, so that a refusal met again is said again: the user did something again.
    withdraw_refusal();
    m_before_refusal = status_text();
    show_status(translated(refusal.text));
    for (int slot : refusal.marked) {
        m_clash_marks[slot]->show();
    }
    m_refusing = true;
    ++m_refusals;
}

// The text it stood in for comes back, unsaid, as it was heard before.
void Form2::withdraw_refusal() {
    if (!m_refusing) {
        return;
    }
    m_refusing = false;
    for (QFrame* mark : m_clash_marks) {
        mark->hide();
    }
    show_status(m_before_refusal, false);
}

void Form2::redefine_colour(int available_cell) {
    ensure_built();
    const ColourQuestion question{
        ColourPanel::to_qcolor(m_cells[available_cell]->colour(), palette()), m_last_chosen,
        //: The colour chooser's title; %1 names the colour, as "available colour 3: red".
        tr("Redefine %1").arg(cell_name(available_cell))};
    const std::optional<QColor> chosen = m_choose(this, question);
    if (!chosen) {
        return;
    }
    m_last_chosen = *chosen;
    const ColourValue x = ColourPanel::from_qcolor(*chosen);
    for (int c = kSlots; c < kSlots + kAvailable; ++c) {
        if (m_cells[c]->colour() == x) {
            m_inform(this, translated(dialog_texts::kAlreadyAvailable), QStringLiteral("Trevolin"));
            return;
        }
    }
    const ColourValue old = m_cells[available_cell]->colour();
    paint(available_cell, x);
    m_palette[available_cell - kSlots + 1] = x;
    for (int k = 0; k < kSlots; ++k) {
        if (m_cells[k]->colour() == old) {
            paint(k, x);
        }
    }
}

void Form2::accept() {
    // Two colour numbers that look alike could not be told apart on the board.
    if (const auto refusal = refusal_in_play()) {
        refuse(*refusal);
        return;
    }
    m_in_force.reset();
    // A refusal answered what was done on this visit; it is no news on the next.
    withdraw_refusal();
    if (m_on_accept) {
        m_on_accept();
    } else {
        close_dialog();
    }
}

bool Form2::eventFilter(QObject* watched, QEvent* event) {
    int cell = -1;
    for (int k = 0; k < kSlots + kAvailable; ++k) {
        cell = m_cells[k] == watched ? k : cell;
    }
    if (cell < 0) {
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress &&
        handle_cell_key(cell, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (cell >= kSlots) {
        return QWidget::eventFilter(watched, event);
    }
    return ColourPanel::handle_drop_event(
               event, [] { return true; },
               [&](ColourValue colour) { return drop_colour(cell, colour); }) ||
           QWidget::eventFilter(watched, event);
}

// A screen reader does not say a focused cell's new name: a slot a key gave a colour says it
// once focus has moved on, unless the status line says why it was refused.
bool Form2::handle_cell_key(int cell, const QKeyEvent* key) {
    const CellCommand command =
        cell_command(*key, kAvailable, cell < kSlots ? CellRole::Holds : CellRole::Opens);
    if (command.key == CellKey::None) {
        return false;
    }
    const int refusals = m_refusals;
    const ColourValue before = m_cells[cell]->colour();
    const bool handled = take_cell_key(cell, command);
    const bool colour_key = handled && cell < kSlots && command.key != CellKey::Move;
    if (m_refusals == refusals && (colour_key || m_cells[cell]->colour() != before)) {
        m_announcer->say(cell_name(cell));
    }
    return handled;
}

// A selected slot takes an available colour by its number, and moves on, or steps through them;
// an available colour opens its redefinition, as a right-click does.
bool Form2::take_cell_key(int cell, CellCommand command) {
    switch (command.key) {
        case CellKey::Move:
            move_along_row(cell, command.argument);
            return true;
        case CellKey::Open:
            redefine_colour(cell);
            return true;
        case CellKey::PutColour:
            // From the last slot in play on to OK, as from the last cell of a row on the board.
            if (drop_colour(cell, m_cells[kSlots + command.argument - 1]->colour()) &&
                !move_along_row(cell, +1)) {
                m_cmd_ok->setFocus(Qt::TabFocusReason);
            }
            return true;
        case CellKey::Step:
            step_slot(cell, command.argument);
            return true;
        default:
            return false;
    }
}

bool Form2::move_along_row(int cell, int step) {
    const int first = cell < kSlots ? 0 : kSlots;
    const int end = cell < kSlots ? colours() : kSlots + kAvailable;
    const int next = cell + step;
    if (next < first || next >= end) {
        return false;
    }
    m_cells[next]->setFocus(Qt::TabFocusReason);
    return true;
}

void Form2::step_slot(int slot, int step) {
    int at = -1;
    for (int c = 0; c < kAvailable; ++c) {
        at = m_cells[kSlots + c]->colour() == m_cells[slot]->colour() ? c : at;
    }
    if (at < 0) {
        at = step > 0 ? kAvailable - 1 : 0;
    }
    // Colours another slot already shows are passed by, so that a step always lands.
    for (int n = 1; n < kAvailable; ++n) {
        const ColourValue candidate =
            m_cells[kSlots + (at + n * step + kAvailable) % kAvailable]->colour();
        if (!refusal_of_drop(slot, candidate)) {
            drop_colour(slot, candidate);
            return;
        }
    }
}

void Form2::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();  // as the close box does
    } else if (event->key() == Qt::Key_F1 && m_help) {
        m_help(this, QString::fromLatin1(kHelpSection));
    } else if (!layout::press_focused_button(this, event)) {
        QWidget::keyPressEvent(event);
    }
}

void Form2::closeEvent(QCloseEvent* event) {
    // The close box returns to the main window as it was: nothing is applied, and the pending
    // values go back to those in force.
    // The main window comes back before the dialog goes, so that the window a screen reader
    // is taken to is the main one and not whichever window was under the dialog; and the
    // dialog goes before its slots are put back, so that focus on a slot put out of play does
    // not walk through every other control, each step said aloud.
    event->ignore();
    if (m_on_close) {
        m_on_close();
    }
    hide();
    reload_in_force();
}

}  // namespace trevolin
