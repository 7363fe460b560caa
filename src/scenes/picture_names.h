// Names of the board pictures that the scenes refer to; the content library draws them.
#pragma once

#include <string>

namespace sandtown::pictures {

inline std::string StreamPiece(bool broken, const char* set, int index) {
    return std::string(broken ? "Red" : "Blue") + set + std::to_string(index);
}
inline std::string House(int index) { return "House" + std::to_string(index); }
inline std::string StoneCover(int piece) { return "StoneCover" + std::to_string(piece); }
// Memo marks and the memo editor's shape buttons: marks and lit buttons by picture index,
// the unlit buttons by button number, 1 to 4.
inline std::string MemoShape(int picture) { return "MemoShape" + std::to_string(picture); }
inline std::string MemoButtonSelected(int picture) { return "MemoButtonSelected" + std::to_string(picture); }
inline std::string MemoButton(int button) { return "MemoButton" + std::to_string(button); }

inline constexpr const char* kMonster = "Monster";
inline constexpr const char* kWizard = "Wizard";
inline constexpr const char* kGround = "Ground";
inline constexpr const char* kSingleStoneCover = "StoneCoverSingle";
inline constexpr const char* kMemoColourButton = "MemoColourButton";

}  // namespace sandtown::pictures
