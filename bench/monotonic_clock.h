#pragma once

#include <chrono>

/// nanoseconds on the steady clock, which every process on the machine shares, so a time taken
/// in one process can be subtracted from one taken in another
inline long long monotonicNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
