#include "scoring.h"

namespace trevolin {

Score score_guess(const Code& a, const Code& b, int length) {
    return packed_score(pack(a, length), pack(b, length), length);
}

}  // namespace trevolin
