// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace trevolin {

// Shows `widget`'s plain tooltip wrapped into lines of a readable width instead of one line
// across the screen; Qt wraps only rich text. The tooltip itself stays plain, as a screen reader
// and the tests read it.
void wrap_tooltip(QWidget* widget);

}  // namespace trevolin
