/*
 * Returns the stored wait before doubling it, so the sixth failure in a row waits 64 s.
 */
#include "ads/RetryBackoff.h"

#include <algorithm>

namespace VantrelInteractive::Coinvale {

double RetryBackoff::NextDelay() {
    const double delay = next_;
    next_ = std::min(next_ * 2.0, kLongestSeconds);
    return delay;
}

}  // namespace VantrelInteractive::Coinvale
