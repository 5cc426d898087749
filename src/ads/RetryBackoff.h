#pragma once

namespace VantrelInteractive::Coinvale {

/// The wait before loading again after a failed load: 2 s, doubling with each failure in a row up to
/// 64 s, and back to 2 s after a success. A network that cannot fill is then asked less and less often
/// but never given up for the run.
class RetryBackoff {
public:
    static constexpr double kFirstSeconds = 2.0;
    static constexpr double kLongestSeconds = 64.0;

    /// The wait for this failure; the next one waits twice as long.
    double NextDelay();
    void Reset() { next_ = kFirstSeconds; }

private:
    double next_ = kFirstSeconds;
};

}  // namespace VantrelInteractive::Coinvale
