/*
 * Parses and bounds the run lengths given as text, and words the matching error texts from the
 * same limits.
 */
#include "app/run_length.h"

#include <cmath>

#include "foundation/number_text.h"

namespace sandtown {

std::optional<std::uint64_t> ReadFrameCount(std::string_view text) {
    const auto count = ParseNumber<std::uint64_t>(text);
    if (!count || *count > kLongestRunFrames) return std::nullopt;
    return count;
}

std::optional<double> ReadSeconds(std::string_view text) {
    const auto seconds = ParseNumber<double>(text);
    // NaN compares false with both limits, so only isfinite stops it.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0 || *seconds > kLongestRunSeconds) return std::nullopt;
    return seconds;
}

std::string FrameCountWanted() {
    return "a whole number of frames from 0 to " + std::to_string(kLongestRunFrames) + " (a day)";
}

std::string SecondsWanted() {
    // The cast prints 86400 rather than 86400.000000.
    return "seconds from 0 to " + std::to_string(static_cast<int>(kLongestRunSeconds)) + " (a day)";
}

}  // namespace sandtown
