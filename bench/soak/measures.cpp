/*
 * Reads the process's memory from Linux's status file, and finds a percentile of frame times by
 * walking up a histogram. Add raises a bucket and its chapter's total together, and P99 relies on
 * the two agreeing.
 */
#include "soak/measures.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace soak {

Memory ReadMemory() {
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string field;
        long long kib = 0;
        words >> field >> kib;
        if (field == "VmRSS:") memory.rssKib = kib;
        if (field == "VmHWM:") memory.peakKib = kib;
    }
    return memory;
}

// The chapter must be 1 to 6, as it is used as an index without a check.
void FrameTimes::Add(int chapter, std::chrono::nanoseconds time) {
    const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(time).count();
    ++counts_[chapter - 1][std::clamp<long long>(micros, 0, kBuckets - 1)];
    ++totals_[chapter - 1];
}

// With 250 frames, 250 / 100 gives 2, so the walk stops at the bucket where 248 frames are
// reached. Below 100 frames nothing is taken off, and the slowest frame is the result.
long long FrameTimes::P99(int chapter) const {
    const std::uint64_t total = totals_[chapter - 1];
    if (total == 0) return 0;
    // The smallest time at or under which 99% of the frames fall.
    const std::uint64_t wanted = total - total / 100;
    std::uint64_t seen = 0;
    const auto& counts = counts_[chapter - 1];
    for (int micros = 0; micros < kBuckets; ++micros)
        if ((seen += counts[micros]) >= wanted) return micros;
    return kBuckets - 1;
}

}  // namespace soak
