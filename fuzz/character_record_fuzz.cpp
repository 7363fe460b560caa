// Any text as the deciphered saved record of character 0: its slots read as numbers or refuse
// with the record's own errors; loaded the way the game loads its records, it is taken as it
// stands or judged damaged (the character's first-run record in its place, the stored text
// kept aside, a log line). What is taken formats back to the same text (but for an experience
// above 100, read as 100), reads back after a save, and holds eleven slots whose numbers parse
// and whose experience is a finite number up to 100.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/errors.h"
#include "engine/utf8.h"
#include "engine/world.h"
#include "foundation/character_record.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/number_text.h"
#include "foundation/variable_manager.h"
#include "quiet_log.h"

using sandtown::CharacterRecord;
using sandtown::CharacterScript;
using sandtown::GlobalScript;
using sandtown::VariableManager;

namespace {

bool HoldsItsNumbers(const CharacterRecord& record) {
    if (record.SlotCount() != CharacterRecord::kSlots) return false;
    for (int slot = 0; slot < CharacterRecord::kSlots; ++slot) {
        if (slot == CharacterRecord::Name) continue;
        if (slot == CharacterRecord::Exp) {
            const std::optional<float> experience = sandtown::ParseFloat(record.Text(slot));
            if (!experience || !std::isfinite(*experience) || *experience > 100.0f) return false;
        } else if (!sandtown::ParseInt(record.Text(slot))) {
            return false;
        }
    }
    return true;
}

// Each slot reads as a number or refuses with FormatError, and a slot past the record with
// IndexError; any other exception escapes and is reported.
void ReadEverySlot(const CharacterRecord& record) {
    for (int slot = 0; slot < record.SlotCount(); ++slot) {
        try {
            record.Int(slot);
        } catch (const engine::FormatError&) {
        }
        try {
            record.Float(slot);
        } catch (const engine::FormatError&) {
        }
    }
    try {
        record.Text(record.SlotCount());
        std::abort();
    } catch (const engine::IndexError&) {
    }
}

// The text the game would keep for a record read as it stands: an experience above 100 is cut.
std::string AsRead(const std::string& text) {
    CharacterRecord record = CharacterRecord::FromText(text);
    if (record.SlotCount() > CharacterRecord::Exp) {
        const std::optional<float> experience = sandtown::ParseFloat(record.Text(CharacterRecord::Exp));
        if (experience && *experience > 100.0f) record.Set(CharacterRecord::Exp, "100");
    }
    return record.Joined();
}

// The store as a later run finds it: the first run over, the six records saved.
void SaveFirstRun(engine::PreferenceStore& store) {
    static const bool keySet = (VariableManager::SetCipherKey("FuzzingKey0123456789abcdefghijkl"), true);
    (void)keySet;
    static const std::array<std::string, 6> saved = [] {
        std::array<std::string, 6> texts;
        for (int i = 0; i < 6; ++i) texts[i] = VariableManager::Encrypt(sandtown::RosterRecord(i).Joined());
        return texts;
    }();
    store.DeleteAll();
    store.SetInt("FirstStart", 1);
    for (int i = 0; i < 6; ++i) store.SetString("Data" + std::to_string(i), saved[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World world;
    engine::PreferenceStore& store = world.Prefs();
    // The holder is made once, as in the game, where it exists before any screen loads records.
    static const bool holderMade = (SaveFirstRun(store), GlobalScript::Instance(), true);
    (void)holderMade;
    SaveFirstRun(store);
    // Deciphered texts are valid UTF-8: the cipher mends every broken sequence.
    const std::string text = engine::ValidUtf8({reinterpret_cast<const char*>(data), size});
    const std::string stored = text.empty() ? std::string() : VariableManager::Encrypt(text);
    if (stored.empty()) store.DeleteKey("Data0");
    else store.SetString("Data0", stored);
    LinesLogged();
    ReadEverySlot(CharacterRecord::FromText(text));

    CharacterScript& characters = CharacterScript::LoadInstance();
    characters.LoadData();
    const std::string roster = sandtown::RosterRecord(0).Joined();
    const std::string read = sandtown::CharacterRecordAt(0).Joined();
    const bool damaged = store.HasKey("Data0.damaged") || stored.empty();
    if (damaged) {
        if (read != roster || LinesLogged().empty()) std::abort();
        if (!stored.empty() && store.GetString("Data0.damaged") != stored) std::abort();
    } else if (read != AsRead(text)) {
        std::abort();
    }
    if (!HoldsItsNumbers(sandtown::CharacterRecordAt(0))) std::abort();
    if (CharacterRecord::FromText(read).Joined() != read) std::abort();

    const bool keptAside = store.HasKey("Data0.damaged");
    characters.SaveData();
    characters.LoadData();
    if (sandtown::CharacterRecordAt(0).Joined() != read) std::abort();
    if (store.HasKey("Data0.damaged") != keptAside || store.HasKey("Data0.damaged-2")) std::abort();
    return 0;
}
