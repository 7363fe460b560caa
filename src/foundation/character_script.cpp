/*
 * Keeps the six characters' records between the preference store and GlobalScript, which holds
 * them in memory. LoadData deciphers and checks each stored text, puts a first-run record in place
 * of one that fails, and then fills the holder; SaveData writes all six back. The accessors hand
 * out references into the holder, so a change made through them reaches the store only with a
 * later SaveData. The number and name of the equipped character are saved separately, under their
 * own keys.
 */
#include "foundation/character_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <optional>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/world.h"
#include "foundation/global_script.h"
#include "foundation/number_text.h"
#include "foundation/saved_values.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

// The six records are stored under "Data0" to "Data5".
std::string DataKey(int i) { return "Data" + FormatInt(i); }

// A saved text as a record, or nothing when it is not a well-formed record.
std::optional<CharacterRecord> ParseRecord(const std::string& text, std::string& why) {
    CharacterRecord record = CharacterRecord::FromText(text);
    // Comes before the loop, which reads slots by index up to kSlots and relies on all of them
    // being there.
    if (record.SlotCount() != CharacterRecord::kSlots) {
        why = "has " + std::to_string(record.SlotCount()) + " pieces instead of 11";
        return std::nullopt;
    }
    try {
        for (int slot = 0; slot < CharacterRecord::kSlots; ++slot) {
            // The name is the one slot that may hold free text; the others must read as numbers.
            if (slot == CharacterRecord::Name) continue;
            if (slot == CharacterRecord::Exp) {
                // "nan" and "inf" read as numbers, but no experience is one: a NaN would escape
                // the cut at 100, and the result panel's cast of it (or of -inf) to a whole
                // number is undefined.
                if (!std::isfinite(record.Float(slot)))
                    throw engine::FormatError("character record slot " + std::to_string(slot) +
                                              " is not a finite number");
            } else {
                // The value is dropped; the call is made because it throws for a text that is not
                // a whole number, and the handler below turns that into the reason for rejecting
                // the record.
                record.Int(slot);
            }
        }
    } catch (const std::exception& error) {
        why = error.what();
        return std::nullopt;
    }
    return record;
}

// Keeps the stored text of a record about to be replaced under a key of its own, next to an
// earlier one rather than over it, and returns that key.
std::string KeepAside(const std::string& key, const std::string& stored) {
    const engine::PreferenceStore& store = engine::World::Current().Prefs();
    std::string aside = key + ".damaged";
    // Tries names until one is free: "Data2.damaged", then "Data2.damaged-2", then
    // "Data2.damaged-3".
    for (int n = 2; store.HasKey(aside); ++n) aside = key + ".damaged-" + FormatInt(n);
    saved::WriteText(aside, stored);
    return aside;
}

}  // namespace

// Builds the first-run record of character i, which must be 0 to 5, as the at() calls throw for
// anything else. Only character 0 starts out owned, and fatigue starts at its maximum: i = 2 gives
// range 26 and fatigue 112 of 112.
CharacterRecord RosterRecord(int i) {
    static constexpr std::array<const char*, 6> kNames{"Orrin Pell", "Tobias Wrenfeld", "Ansel Marrowick",
                                                       "Eldo Brask", "Ysolde Quill",    "Corwin T Halloway"};
    static constexpr std::array<int, 6> kRange{12, 19, 26, 33, 40, 47};
    static constexpr std::array<int, 6> kFatigue{80, 96, 112, 136, 168, 200};
    CharacterRecord record;
    record.SetInt(CharacterRecord::Num, i);
    record.SetInt(CharacterRecord::Owned, i == 0 ? 1 : 0);
    record.Set(CharacterRecord::Name, kNames.at(i));
    record.SetInt(CharacterRecord::Scale, 6);
    record.SetInt(CharacterRecord::Range, kRange.at(i));
    record.SetInt(CharacterRecord::Level, 1);
    record.SetInt(CharacterRecord::Exp, 0);
    record.SetInt(CharacterRecord::Fatigue, kFatigue.at(i));
    record.SetInt(CharacterRecord::PremierCount, 0);
    record.SetInt(CharacterRecord::MaxFatigue, kFatigue.at(i));
    record.SetInt(CharacterRecord::SuperPower, 0);
    return record;
}

// Turns the holder's null answer for an unknown number into an IndexError, so callers can use the
// reference without a test.
CharacterRecord& CharacterRecordAt(int i) {
    CharacterRecord* record = GlobalScript::Instance().ReadCharacterData(i);
    if (!record) throw engine::IndexError("character number " + std::to_string(i) + " is outside 0 to 5");
    return *record;
}

// Looks the saved number up again on each call, so a reference kept from earlier still means the
// character equipped at that time.
CharacterRecord& EquippedCharacterRecord() {
    return CharacterRecordAt(CharacterScript::LoadInstance().NowCharacterNum());
}

int CharacterScript::NowCharacterNum() const { return saved::ReadProtectedInt("NowCharacterNum", 0); }
// Limits the number from above only: 12 is stored as 10, and a negative value is stored unchanged.
void CharacterScript::SetNowCharacterNum(int value) { saved::WriteProtectedInt("NowCharacterNum", std::min(value, 10)); }

std::string CharacterScript::EquippedCharacterName() const {
    // With nothing saved, the result is the four-letter text "null", not an empty one.
    return saved::ReadProtectedText("EquippedCharacterName", "null");
}
void CharacterScript::SetEquippedCharacterName(std::string_view name) {
    saved::WriteProtectedText("EquippedCharacterName", name);
}

int CharacterScript::FirstStart() const { return saved::ReadInt("FirstStart", 0); }
void CharacterScript::SetFirstStart(int value) { saved::WriteInt("FirstStart", value); }

// Writes all six records, whichever of them changed, each joined with commas and then enciphered.
// The holder must already be filled, as whatever it contains replaces the stored texts.
void CharacterScript::SaveData() {
    GlobalScript& holder = GlobalScript::Instance();
    for (int i = 0; i < 6; ++i)
        saved::WriteText(DataKey(i), VariableManager::Encrypt(holder.ReadCharacterData(i)->Joined()));
}

void CharacterScript::LoadData() {
    // Records are gathered here first, so the holder is untouched until all six have been read or
    // replaced.
    std::array<CharacterRecord, 6> loaded;
    bool repaired = false;
    for (int i = 0; i < 6; ++i) {
        std::string why;
        std::optional<CharacterRecord> record;
        const std::string stored = saved::ReadText(DataKey(i), "");
        // Catches a failure to decipher; ParseRecord reports a malformed record through why and an
        // empty result instead. Both ways leave record empty and lead to the repair below, so one
        // bad record does not stop the others from loading.
        try {
            record = ParseRecord(VariableManager::Decrypt(stored), why);
        } catch (const std::exception& error) {
            why = stored.empty() ? "is missing" : std::string("cannot be deciphered (") + error.what() + ")";
        }
        if (!record) {
            // The damaged text is copied aside while this message is put together, which has to
            // happen before SaveData at the end overwrites its key. A missing text leaves nothing
            // to keep.
            const std::string kept =
                stored.empty() ? std::string() : "; its stored text is kept under \"" + KeepAside(DataKey(i), stored) + "\"";
            engine::Log::Warning("character record \"" + DataKey(i) + "\" " + why + kept +
                                 " and it is replaced by the character's first-run record");
            record = RosterRecord(i);
            repaired = true;
        }
        loaded[i] = std::move(*record);
    }
    GlobalScript& holder = GlobalScript::Instance();
    for (int i = 0; i < 6; ++i) holder.RecordOf(i) = std::move(loaded[i]);
    // Stores the replacements at once, so the next load finds sound records and does not set the
    // same damaged text aside again.
    if (repaired) SaveData();
}

// Puts all six characters back to their first-run records, in memory and in the store; the saved
// number and name of the equipped character are not touched.
void CharacterScript::BaseCharacterSettingPractice() {
    GlobalScript& holder = GlobalScript::Instance();
    for (int i = 0; i < 6; ++i) holder.RecordOf(i) = RosterRecord(i);
    SaveData();
}

// Copies the record's range and scale to VariableManager and its number and name to the saved
// equipped values. These are copies, so a later change to the record's range or scale needs
// another call to take effect there. An unset number slot is passed on as 0, while a set one that
// is not a whole number throws FormatError.
void CharacterScript::WriteEquipped(const CharacterRecord& record) {
    VariableManager& variables = VariableManager::LoadInstance();
    variables.SetRangerCount(record.Int(CharacterRecord::Range));
    variables.SetConstructionScale(record.Int(CharacterRecord::Scale));
    SetNowCharacterNum(record.Int(CharacterRecord::Num));
    SetEquippedCharacterName(record.Text(CharacterRecord::Name));
}

}  // namespace sandtown
