#include "scoring.h"

namespace trevolin {

Score score_guess(const Code& a, const Code& b, int length) {
    std::array<bool, kMaxCodeLength> used_a{};
    std::array<bool, kMaxCodeLength> used_b{};
    Score score = 0;

    for (int i = 0; i < length; ++i) {
        if (a[i] == b[i]) {
            score += kBlackPeg;
            used_a[i] = used_b[i] = true;
        }
    }
    for (int i = 0; i < length; ++i) {
        for (int j = 0; j < length; ++j) {
            if (j != i && a[i] == b[j] && !used_b[j] && !used_a[i]) {
                score += kWhitePeg;
                used_b[j] = used_a[i] = true;
                break;
            }
        }
    }
    return score;
}

}  // namespace trevolin
