// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_table.h"

#include <cstdint>

namespace trevolin {

namespace {

// Keep: as the last turn left it. Fact: decided by the facts, below the table.
enum class Entry : std::uint8_t { Off, On, Keep, Fact };

// Idle by its ending, then the states of a game in progress.
enum class Row { Start, Stopped, Answered, Interrupted, Clues, Choosing, Composing, Dry };

struct Line {
    Row row;
    std::array<Entry, kControlCount> entries;  // in the order of Control
};

Row row_of(ControlFacts facts) {
    switch (facts.state) {
        case GameState::AwaitingClues:
            return Row::Clues;
        case GameState::ChoosingComposer:
            return Row::Choosing;
        case GameState::PlayerComposing:
            return Row::Composing;
        case GameState::NoCodeFits:
            return Row::Dry;
        case GameState::Idle:
            break;
    }
    switch (facts.ending) {
        case Ending::Stopped:
            return Row::Stopped;
        case Ending::Answered:
            return Row::Answered;
        case Ending::Interrupted:
            return Row::Interrupted;
        case Ending::NotYetPlayed:
            break;
    }
    return Row::Start;
}

using enum Entry;

// One row for each state, Idle by how the game ended; the frames by their captions (Pegs is
// frm_beschikbaar, Clues frm_resultaattoekennen). Before the first game the window shows its
// start state. The end of a game by its answer enables New Game and the dimensions, disables
// the answer and leaves the rest.
// clang-format off
constexpr std::array<Line, 8> kTable{{
    //                cmd_    cmd_    cmd_  cmd_      lbl_    lbl_  Combo1 frm_    frm_   mnu_  mnu_  mnu_    mnu_  mnu_    mnu_
    //                new     assign  ok    finished  assign  next         Pegs    Clues  new   stop  correct dims  secret  copy
    {Row::Start,       {Keep, Keep,   Keep, Keep,     Keep,   Keep, Keep,  Keep,   Keep,  Keep, Keep, Fact,   Keep, Fact,   Fact}},
    {Row::Stopped,     {On,   Off,    Off,  Off,      Off,    Off,  Off,   Keep,   Keep,  On,   Off,  Fact,   On,   Fact,   Fact}},
    {Row::Answered,    {On,   Off,    Off,  Keep,     Off,    Keep, Keep,  Keep,   Keep,  Keep, Keep, Fact,   On,   Fact,   Fact}},
    {Row::Interrupted, {On,   Off,    Off,  Keep,     Off,    Off,  Off,   Off,    Off,   Keep, Keep, Fact,   On,   Fact,   Fact}},
    {Row::Clues,       {Off,  On,     Off,  Keep,     On,     Fact, Off,   Off,    On,    Off,  On,   Fact,   Off,  Fact,   Fact}},
    {Row::Choosing,    {Off,  Off,    Fact, Keep,     Off,    On,   On,    Off,    Off,   Off,  On,   Fact,   Off,  Fact,   Fact}},
    {Row::Composing,   {Off,  Off,    Off,  Fact,     Off,    Off,  Off,   On,     Off,   Off,  On,   Fact,   Off,  Fact,   Fact}},
    {Row::Dry,         {On,   Off,    Fact, Keep,     Off,    On,   On,    Off,    Off,   Off,  On,   Fact,   On,   Fact,   Fact}},
}};
// clang-format on

constexpr bool rows_in_order() {
    for (std::size_t i = 0; i < kTable.size(); ++i) {
        if (static_cast<std::size_t>(kTable[i].row) != i) {
            return false;
        }
    }
    return true;
}
static_assert(rows_in_order());

std::optional<bool> fact(Control control, ControlFacts facts) {
    switch (control) {
        case Control::cmd_ok:
            return facts.composer_ready;
        case Control::cmd_finished:
            // Off until the row is complete, so no empty position is ever recorded.
            return facts.row_complete;
        case Control::lbl_next:
            // New Game leaves Next guess as it is; it goes off once the first answer is in.
            return facts.answered > 0 ? std::optional<bool>(false) : std::nullopt;
        case Control::mnu_correct:
            return facts.answered > 0;
        case Control::mnu_secret:
            return facts.may_enter_secret;
        case Control::mnu_copy:
            return facts.game_on_board;
        default:
            return std::nullopt;
    }
}

}  // namespace

ControlSettings controls_for(ControlFacts facts) {
    const Line& line = kTable[static_cast<std::size_t>(row_of(facts))];
    ControlSettings settings{};
    for (std::size_t i = 0; i < kControlCount; ++i) {
        switch (line.entries[i]) {
            case Off:
                settings[i] = false;
                break;
            case On:
                settings[i] = true;
                break;
            case Keep:
                break;
            case Fact:
                settings[i] = fact(static_cast<Control>(i), facts);
                break;
        }
    }
    return settings;
}

}  // namespace trevolin
