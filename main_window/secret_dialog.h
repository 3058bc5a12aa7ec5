// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include <QDialog>
#include <QRect>
#include <QStringList>

#include "colour_panel.h"
#include "scoring.h"

class QDialogButtonBox;
class QHBoxLayout;
class QLabel;

namespace trevolin {

class Announcer;

// What the dialog needs to ask for the real secret: the colours in play, whether their numbers
// are shown, and what a code says about the answers, shown as the user puts it together.
struct SecretQuestion {
    const GameSetup* setup = nullptr;
    bool numbers = false;
    std::function<QString(Code)> describe;
    QRect board;  // the main window's board on the desktop, kept in view where the screen allows
};

// Asks for the real secret code; nothing when the user cancels. Tests hand in their own.
using SecretAsker =
    std::function<std::optional<Code>(QWidget* parent, const SecretQuestion& question)>;
std::optional<Code> ask_with_secret_dialog(QWidget* parent, const SecretQuestion& question);

// The modal dialog "Enter the secret code": a row of cells that take pegs from the colours in
// play, by dragging, by clicking a peg, or by keys as on the board.
class SecretDialog : public QDialog {
    Q_OBJECT

public:
    SecretDialog(const SecretQuestion& question, QWidget* parent = nullptr);

    // The code as it stands; 0 in the positions still empty.
    Code code() const;
    ColourPanel* cell(int position) const { return m_cells.at(position); }
    ColourPanel* peg(int k) const { return m_pegs.at(k - 1); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* build_intro();
    QHBoxLayout* build_code_row();
    QHBoxLayout* build_palette();
    void build_buttons();
    void build_screen_reader_parts();
    void lay_out(QLabel* intro, QHBoxLayout* code_row, QHBoxLayout* peg_row);
    void put(int position, int k);
    bool handle_key(int position, const QKeyEvent* key);
    bool take_key(int position, const QKeyEvent* key);
    void code_changed();
    // One announcement for all a gesture changed: a screen reader reads a notification when it
    // gets to it, so a second one in a row would say the same.
    void say_unsaid();

    SecretQuestion m_question;
    int m_length;
    int m_colours;
    std::array<ColourPanel*, kMaxCodeLength> m_cells{};
    std::array<ColourPanel*, kMaxColours> m_pegs{};
    QLabel* m_result;
    Announcer* m_announcer;
    QStringList m_unsaid;
    int m_last_put = -1;  // the position a key filled or emptied
    QDialogButtonBox* m_buttons;
};

}  // namespace trevolin
