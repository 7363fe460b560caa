// How much game time one run from the command line or the driver may ask for: a day at most.
// No real run is longer, and a count that is a typo (or "nan") must not run the game for ever.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandtown {

inline constexpr double kLongestRunSeconds = 24.0 * 60 * 60;
inline constexpr std::uint64_t kLongestRunFrames = 24ull * 60 * 60 * 60;  // of 1/60 s

// The whole text must be a whole number from 0 to kLongestRunFrames; anything else gives nothing.
std::optional<std::uint64_t> ReadFrameCount(std::string_view text);
// The whole text must be finite seconds from 0 to kLongestRunSeconds ("nan" and "inf" are not).
std::optional<double> ReadSeconds(std::string_view text);

// What the two readers take, for error messages: "a whole number of frames from 0 to ...".
std::string FrameCountWanted();
std::string SecondsWanted();

}  // namespace sandtown
