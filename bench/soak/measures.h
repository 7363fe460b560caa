// What the soak samples: the process's memory and the wall time of board frames.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace soak {

struct Memory {
    long long rssKib = 0;   // VmRSS
    long long peakKib = 0;  // VmHWM
};
// From /proc/self/status; zeros where it cannot be read.
Memory ReadMemory();

// Frame times by chapter in a histogram of whole microseconds (fixed in size, so that
// measuring takes no memory as the soak goes on).
class FrameTimes {
public:
    static constexpr int kChapters = 6;

    FrameTimes() : counts_(kChapters, std::vector<std::uint32_t>(kBuckets, 0)) {}

    void Add(int chapter, std::chrono::nanoseconds time);
    // The 99th percentile in microseconds; 0 for a chapter without frames.
    long long P99(int chapter) const;
    std::uint64_t Count(int chapter) const { return totals_[chapter - 1]; }

private:
    static constexpr int kBuckets = 100000;  // 100 ms and longer share the last one

    std::vector<std::vector<std::uint32_t>> counts_;
    std::array<std::uint64_t, kChapters> totals_{};
};

}  // namespace soak
