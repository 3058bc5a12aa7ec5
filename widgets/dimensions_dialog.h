// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QFont>

#include "settings.h"

namespace trevolin {

// What the main window needs of the game dimensions dialog: the values it hands over when the
// dimensions are applied, and showing or hiding it.
class DimensionsDialog {
public:
    DimensionsDialog() = default;
    DimensionsDialog(const DimensionsDialog&) = delete;
    DimensionsDialog& operator=(const DimensionsDialog&) = delete;
    virtual ~DimensionsDialog() = default;

    // What the dialog holds, which takes effect only when the game flow applies it.
    virtual DimensionsChoice choice() const = 0;
    // Shows sizes that came in force without the dialog, as a pasted game's do.
    virtual void set_sizes(int colours, int guesses, int length) = 0;

    // Its status bar follows the main window's font, across its own width.
    virtual void fit_status_bar(const QFont& font) = 0;

    virtual void open_dialog() = 0;
    virtual void close_dialog() = 0;

    // Called when OK has accepted the values, and when the dialog was closed without them.
    virtual void set_accept_handler(std::function<void()> handler) = 0;
    virtual void set_close_handler(std::function<void()> handler) = 0;
};

}  // namespace trevolin
