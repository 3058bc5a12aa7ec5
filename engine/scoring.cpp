// SPDX-FileCopyrightText: 2026 Trevolin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scoring.h"

namespace trevolin {

Score score_guess(Code a, Code b, int length) {
    return packed_score(pack(a, length), pack(b, length), length);
}

}  // namespace trevolin
