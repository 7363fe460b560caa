// One character's saved record: eleven text slots, saved enciphered as one text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sandtown {

class CharacterRecord {
public:
    enum Slot : int {
        Num,
        Owned,
        Name,
        Scale,
        Range,
        Level,
        Exp,
        Fatigue,
        PremierCount,
        MaxFatigue,
        SuperPower,
    };
    static constexpr int kSlots = 11;

    // A new record: eleven unset slots.
    CharacterRecord() : slots_(kSlots) {}
    // One slot per piece of a saved text split at every ",".
    static CharacterRecord FromText(std::string_view text);

    int SlotCount() const { return static_cast<int>(slots_.size()); }
    bool IsSet(int slot) const { return Checked(slot).has_value(); }

    // Slot access is checked: a slot past the record throws IndexError.
    // An unset slot reads as the empty text, and as 0 when read as a number.
    const std::string& Text(int slot) const;
    // Decimal integer; throws FormatError for a text that is not one.
    int Int(int slot) const;
    // Decimal number with "." as its point, whatever the locale; throws FormatError.
    float Float(int slot) const;

    void Set(int slot, std::string text);
    void SetInt(int slot, int value);
    // At most 7 significant digits, no trailing zeros: "0", "25", "33.4".
    void SetFloat(int slot, float value);

    // The slots joined with "," (an unset slot gives an empty piece).
    std::string Joined() const;

private:
    const std::optional<std::string>& Checked(int slot) const;

    std::vector<std::optional<std::string>> slots_;
};

}  // namespace sandtown
