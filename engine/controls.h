// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace trevolin {

// The main window's controls whose enabled state or visibility the game flow sets, named as in
// the window's design; kControlNames holds their object names. A new control goes last, here and
// in the table.
enum class Control {
    cmd_new,
    cmd_assign,
    cmd_ok,
    cmd_finished,
    lbl_assign,
    lbl_next,
    Combo1,
    frm_beschikbaar,
    frm_resultaattoekennen,
    mnu_new,
    mnu_stop,
    mnu_correct,
    mnu_dimensions,
    mnu_secret,
    mnu_copy,
};

struct ControlName {
    Control control;
    std::string_view name;
};

// In the order of the enumeration, which control_name() relies on.
inline constexpr std::array<ControlName, 15> kControlNames{{
    {Control::cmd_new, "cmd_new"},
    {Control::cmd_assign, "cmd_assign"},
    {Control::cmd_ok, "cmd_ok"},
    {Control::cmd_finished, "cmd_finished"},
    {Control::lbl_assign, "lbl_assign"},
    {Control::lbl_next, "lbl_next"},
    {Control::Combo1, "Combo1"},
    {Control::frm_beschikbaar, "frm_beschikbaar"},
    {Control::frm_resultaattoekennen, "frm_resultaattoekennen"},
    {Control::mnu_new, "mnu_new"},
    {Control::mnu_stop, "mnu_stop"},
    {Control::mnu_correct, "mnu_correct"},
    {Control::mnu_dimensions, "mnu_dimensions"},
    {Control::mnu_secret, "mnu_secret"},
    {Control::mnu_copy, "mnu_copy"},
}};

constexpr std::string_view control_name(Control control) {
    return kControlNames[static_cast<std::size_t>(control)].name;
}

constexpr bool names_in_enumeration_order() {
    for (std::size_t i = 0; i < kControlNames.size(); ++i) {
        if (static_cast<std::size_t>(kControlNames[i].control) != i ||
            kControlNames[i].name.empty()) {
            return false;
        }
    }
    return static_cast<std::size_t>(Control::mnu_copy) + 1 == kControlNames.size();
}
static_assert(names_in_enumeration_order());

}  // namespace trevolin
