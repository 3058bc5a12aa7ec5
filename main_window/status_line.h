// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <QObject>
#include <QTimer>

#include "status_panel.h"

class QFont;

namespace trevolin {

// One of the game's designed texts (texts.h) in the user's language.
QString designed_text(std::string_view text);
// The loss as the status line says it: the guesses ran out before the code was found.
QString describe_loss(int guess_limit);

// The main window's status bar: the status text with the one delayed text of the whole program,
// and beside it the count panel, which a guess being composed takes over with its check in
// brief. The game flow's designed texts are translated here, where they become words.
class StatusLine : public QObject {
    Q_OBJECT

public:
    // The bar is docked at the bottom of `client`, in `window`, whose being the active window
    // decides whether a delayed text is announced.
    StatusLine(QWidget* window, QWidget* client, int design_width, int design_height);

    QString text() const { return m_status->text(); }
    QString pending() const { return m_pending; }
    const QTimer& timer() const { return m_timer; }
    QWidget* bar() const { return m_status->parentWidget(); }
    StatusPanel* count_panel() const { return m_count; }

    // The game flow's designed texts.
    void show(std::string_view text);
    void post_later(std::string_view text, int delay_ms);
    void cancel_later();
    // A text the window words itself, said at once.
    void show_text(const QString& text);
    void show_lost(int guess_limit);

    // While a pasted game's turns are replayed every status is held, as while busy, and said
    // once they are done.
    void set_replaying(bool on) { m_replaying = on; }
    // The last status shown while busy, said now that the command is done.
    void say_held();

    // The codes that still fit; none when no game runs.
    void show_count(std::optional<std::uint64_t> codes);
    // The check of the guess being composed, whole for the panel's tooltip and in brief for
    // the panel; both empty while no guess is composed.
    void show_guess_check(const QString& full, const QString& brief);
    void set_count_shown(bool on);
    // The count panel, when it is on, takes the right-hand part of the bar.
    void fit_panels();
    void set_designed_font(const QFont& font);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void present(const QString& shown);
    void show_pending();

    QWidget* m_window;
    StatusPanel* m_status;
    StatusPanel* m_count;
    bool m_count_shown = false;
    QString m_count_text;   // the count panel's count, while a guess check takes its place
    QString m_guess_check;  // in brief; "" while no guess is composed

    QTimer m_timer;  // the one delayed status message of the whole program
    QString m_pending;
    bool m_unsaid = false;  // shown while busy, to be announced when the command is done
    QString m_hushed;  // the status a delayed text replaced without a word, not to be said again
    bool m_replaying = false;
    QString m_after_menu;  // a delayed text that came while a menu was open, to be said after it
};

}  // namespace trevolin
