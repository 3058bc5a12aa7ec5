// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game_flow.h"

namespace trevolin::testing {

// A control switched on or off, made visible or hidden.
struct Switch {
    Control control;
    bool on;
    bool operator==(const Switch&) const = default;
};

inline void PrintTo(const Switch& s, std::ostream* out) {
    *out << (s.on ? "on " : "off ") << control_name(s.control);
}

// A board that remembers what the game flow told it, in order.
class RecordingView : public BoardView {
public:
    void paint_cell(CellArray array, int index, ColourValue colour) override {
        cells[{array, index}] = colour;
    }
    ColourValue cell_colour(CellArray array, int index) const override {
        const auto it = cells.find({array, index});
        return it == cells.end() ? kButtonFace : it->second;
    }
    void set_enabled(Control control, bool on) override {
        enabled[control] = on;
        switches.push_back({control, on});
    }
    void set_visible(Control control, bool on) override {
        visible[control] = on;
        shown.push_back({control, on});
    }
    std::optional<Composer> composer_shown() const override { return combo; }
    void show_status(std::string_view text) override {
        status = text;
        log.push_back("status " + status);
    }
    // Worded as the window says it in English, so that the tests read the status as the user.
    void show_loss(int guess_limit) override {
        show_status("Oh noo... Trevolin didn't message to find the code within " +
                    std::to_string(guess_limit) + " guesses.");
    }
    void post_status_later(std::string_view text, int delay_ms) override {
        pending = text;
        delay = delay_ms;
        log.push_back("later " + std::to_string(delay_ms) + " " + pending);
    }
    void cancel_status_later() override {
        delay = 0;
        log.push_back("cancel later");
    }
    bool ask_ok_cancel(std::string_view text, std::string_view title) override {
        log.push_back("ask " + std::string(title) + ": " + std::string(text));
        return answer_ok;
    }

    void describe_answer(int row, std::optional<std::uint64_t> fitting) override {
        descriptions[row] = fitting;
    }
    void mark_conflict(int row, const AnswerMark& mark) override { conflicts[row] = mark; }
    void show_count(std::optional<std::uint64_t> codes) override { count = codes; }
    void fitting_changed() override { ++fitting_notices; }
    void show_guess_check(const std::optional<GuessCheck>& check) override { guess_check = check; }

    // Whether the clue block of `row` is marked as one of the answers to check.
    bool marked(int row) const {
        const auto it = conflicts.find(row);
        return it != conflicts.end() && !std::holds_alternative<std::monostate>(it->second);
    }
    bool is_enabled(Control control) const {
        const auto it = enabled.find(control);
        return it != enabled.end() && it->second;
    }
    // Whether the flow told the board nothing since the last forget().
    bool told_nothing() const { return log.empty() && switches.empty() && shown.empty(); }
    void forget() {
        log.clear();
        switches.clear();
        shown.clear();
    }
    bool logged(const std::string& entry) const {
        for (const auto& e : log) {
            if (e == entry) {
                return true;
            }
        }
        return false;
    }

    std::map<std::pair<CellArray, int>, ColourValue> cells;
    std::map<Control, bool> enabled;
    std::map<Control, bool> visible;
    std::vector<Switch> switches;  // set_enabled, in order
    std::vector<Switch> shown;     // set_visible, in order
    std::vector<std::string> log;  // the texts: status, later, cancel later, ask
    std::optional<Composer> combo;
    std::string status;
    std::string pending;
    int delay = 0;
    bool answer_ok = true;
    std::map<int, std::optional<std::uint64_t>> descriptions;  // by board row
    std::map<int, AnswerMark> conflicts;                       // by board row; empty for unmarked
    std::optional<std::uint64_t> count;
    int fitting_notices = 0;
    std::optional<GuessCheck> guess_check;
};

}  // namespace trevolin::testing
