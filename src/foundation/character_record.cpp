/*
 * Splits a comma-separated text into slots, gives checked access to them as text or numbers, and
 * joins them again. The slot count follows the text that was read, so it can differ from kSlots,
 * and Checked tests against the actual count. Commas are not escaped, so a slot's text must not
 * contain one if the record is to be read back with the same slots.
 */
#include "foundation/character_record.h"

#include "engine/errors.h"
#include "foundation/number_text.h"

namespace sandtown {

CharacterRecord CharacterRecord::FromText(std::string_view text) {
    CharacterRecord record;
    // Drops the eleven unset slots that the constructor made, since the pieces are appended.
    record.slots_.clear();
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // For the last piece comma is npos, and substr cuts the overlong length at the end of the
        // text. "a,,b" gives three slots; an empty text gives one. An empty piece becomes a set
        // slot with empty text, so an unset slot does not come back as unset after Joined.
        record.slots_.emplace_back(std::string(text.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return record;
}

const std::optional<std::string>& CharacterRecord::Checked(int slot) const {
    if (slot < 0 || slot >= SlotCount())
        throw engine::IndexError("character record has no slot " + std::to_string(slot) + " (it has " +
                                 std::to_string(SlotCount()) + ")");
    return slots_[slot];
}

const std::string& CharacterRecord::Text(int slot) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string kUnset;
    const auto& text = Checked(slot);
    return text ? *text : kUnset;
}

int CharacterRecord::Int(int slot) const {
    const auto& text = Checked(slot);
    if (!text) return 0;
    if (auto value = ParseInt(*text)) return *value;
    throw engine::FormatError("character record slot " + std::to_string(slot) + " is not a whole number");
}

float CharacterRecord::Float(int slot) const {
    const auto& text = Checked(slot);
    if (!text) return 0.0f;
    if (auto value = ParseFloat(*text)) return *value;
    throw engine::FormatError("character record slot " + std::to_string(slot) + " is not a number");
}

void CharacterRecord::Set(int slot, std::string text) {
    // Called for its exception alone, before the unchecked index below.
    Checked(slot);
    slots_[slot] = std::move(text);
}

void CharacterRecord::SetInt(int slot, int value) { Set(slot, FormatInt(value)); }

void CharacterRecord::SetFloat(int slot, float value) { Set(slot, FormatFloat(value)); }

std::string CharacterRecord::Joined() const {
    std::string text;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (i > 0) text += ',';
        if (slots_[i]) text += *slots_[i];
    }
    return text;
}

}  // namespace sandtown
