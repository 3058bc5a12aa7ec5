// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QColor>
#include <QTimer>
#include <QWidget>

#include "cell_keys.h"
#include "colour_panel.h"
#include "dimensions_dialog.h"
#include "status_panel.h"

class QFrame;
class QPushButton;
class QSlider;
class QStatusBar;
class QTabBar;

namespace trevolin {

// What the colour chooser is asked: it starts at `initial`, the colour being redefined, which
// the title names; the colour chosen last is offered beside it, one click away, once there is one.
struct ColourQuestion {
    QColor initial;
    QColor last_chosen;  // invalid until a colour has been chosen
    QString title;
};

// Picks a colour; nothing when the user cancels. Tests hand in their own.
using ColourChooser =
    std::function<std::optional<QColor>(QWidget* parent, const ColourQuestion& question)>;
std::optional<QColor> choose_with_colour_dialog(QWidget* parent, const ColourQuestion& question);

// Tells the user something with an OK button.
using Informer = std::function<void(QWidget* parent, const QString& text, const QString& title)>;
void inform_with_message_box(QWidget* parent, const QString& text, const QString& title);

// Opens the program's help at a section, named by its anchor. The help belongs to the main
// window's side of the program; the program hands it in.
using HelpOpener = std::function<void(QWidget* parent, const QString& section)>;

// The game dimensions dialog: sizes, the colours in play and the eight available colours.
// It holds them pending, its own copy of the palette too, until OK hands them over; nothing it
// shows takes effect before. It keeps its state for the whole run.
class Form2 : public QWidget, public DimensionsDialog {
    Q_OBJECT

public:
    static constexpr int kSlots = 8;      // lbl_selected 0..7: the selected colours
    static constexpr int kAvailable = 8;  // lbl_selected 8..15: the available colours

    // Starts from these eight available colours.
    explicit Form2(const Palette& palette, ColourChooser choose = choose_with_colour_dialog,
                   Informer inform = inform_with_message_box, HelpOpener help = {},
                   QWidget* parent = nullptr);

    // The help section that tells of this dialog.
    static constexpr const char* kHelpSection = "dimensions";

    // DimensionsDialog
    DimensionsChoice choice() const override;
    void set_sizes(int colours, int guesses, int length) override;
    void fit_status_bar(const QFont& font) override;
    void open_dialog() override;
    void close_dialog() override;
    void set_accept_handler(std::function<void()> handler) override {
        m_on_accept = std::move(handler);
    }
    void set_close_handler(std::function<void()> handler) override {
        m_on_close = std::move(handler);
    }

    int colours() const;
    int guesses() const;
    int code_length() const;
    Selection selection() const;

    // Builds the controls now if the event loop has not done so yet.
    void ensure_built();

    QString status_text() const;
    ColourPanel* cell(int index) {
        ensure_built();
        return m_cells.at(index);
    }
    const QTimer& hint_timer() const { return m_hint_timer; }

    // The user's gestures, as the widgets' events deliver them.
    bool drop_colour(int slot, ColourValue colour);
    void redefine_colour(int available_cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build_colours_tab(QWidget* page);
    void build_board_tab(QWidget* page);
    void show_slots(int count);
    void tab_changed(int index);
    void next_hint();
    void accept();
    // Why the colours in play, or `colour` put in `slot`, cannot be told apart on the board,
    // and the slots to outline; nothing when they can.
    struct Refusal {
        std::string_view text;
        std::vector<int> marked;  // slots
    };
    std::optional<Refusal> refusal_in_play() const;
    std::optional<Refusal> refusal_of_drop(int slot, ColourValue colour) const;
    void refuse(const Refusal& refusal);
    // A refusal stands until the user changes something.
    void withdraw_refusal();
    void remember_in_force();
    void reload_in_force();
    void show_status(const QString& text, bool announce = true);
    // Sets a cell's colour and the name a screen reader reads for it.
    void paint(int cell, ColourValue colour);
    bool handle_cell_key(int cell, const QKeyEvent* key);
    bool take_cell_key(int cell, CellCommand command);
    // Focus to the next cell of the row, `step` 1 or -1, among the slots in play or the
    // available colours; false at the end of the row.
    bool move_along_row(int cell, int step);
    QString cell_name(int cell) const;
    // The next available colour after the slot's own that may go in the slot, `step` 1 or -1.
    void step_slot(int slot, int step);
    Palette m_palette;  // the available colours, as lbl_selected 8..15 show them
    ColourChooser m_choose;
    Informer m_inform;
    HelpOpener m_help;
    std::function<void()> m_on_accept;
    std::function<void()> m_on_close;

    QTabBar* m_tab_bar = nullptr;
    std::array<QWidget*, 2> m_pages{};
    QSlider* m_sld_colours = nullptr;
    QSlider* m_sld_secretcode = nullptr;
    QSlider* m_sld_guesses = nullptr;
    ColourPanel* m_infoshow_length = nullptr;
    ColourPanel* m_infoshow_guesses = nullptr;
    QPushButton* m_cmd_ok = nullptr;
    StatusPanel* m_status_panel = nullptr;
    std::array<ColourPanel*, kSlots + kAvailable> m_cells{};
    std::array<QFrame*, kSlots> m_clash_marks{};  // frm_clash 0..7, around the slots
    bool m_refusing = false;
    int m_refusals = 0;        // refusals so far, to tell whether a key met one
    QString m_before_refusal;  // the status text a refusal stands in for
    Announcer* m_announcer = nullptr;

    QTimer m_hint_timer;  // Timer2
    bool m_colours_tab_active = false;
    bool m_hint_toggle = false;      // false: the first hint comes next
    bool m_hints_announced = false;  // the alternating hints are spoken once per visit
    QColor m_last_chosen;

    // What is in force when the dialog opens, which the close box brings back: only OK hands the
    // pending values over, and it closes the dialog.
    struct InForce {
        Palette palette;
        std::array<ColourValue, kSlots + kAvailable> cells{};
        int colours = 0;
        int guesses = 0;
        int length = 0;
    };
    std::optional<InForce> m_in_force;
    std::optional<QFont> m_status_font;
};

}  // namespace trevolin
