// Names of the board pictures that the scenes refer to; the content library draws them.
#pragma once

#include <string>

namespace sandtown::pictures {

inline std::string StreamPiece(bool broken, const char* set, int index) {
    return std::string(broken ? "Red" : "Blue") + set + std::to_string(index);
}
inline std::string House(int index) { return "House" + std::to_string(index); }
inline std::string StoneCover(int piece) { return "StoneCover" + std::to_string(piece); }

inline constexpr const char* kMonster = "Monster";
inline constexpr const char* kWizard = "Wizard";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kSingleStoneCover = "StoneCoverSingle";

}  // namespace sandtown::pictures
