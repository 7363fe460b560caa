// Character records: the first-run roster, saving and loading enciphered, the experience cap,
// repair of damaged records, and the equipped-character values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/errors.h"
#include "engine/log.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/variable_manager.h"
#include "support/decimal_comma_locale.h"
#include "support/game_world.h"
#include "support/temp_folder.h"

namespace sandtown {
namespace {

class CharacterRecordsTest : public ::testing::Test {
protected:
    CharacterScript& Characters() { return CharacterScript::LoadInstance(); }
    GlobalScript& Holder() { return GlobalScript::Instance(); }
    // Reads the preference store directly and not the holder's records, so a test can tell what
    // was saved from what is only held in memory.
    std::string SavedText(int i) { return VariableManager::Decrypt(game.world.Prefs().GetString("Data" + std::to_string(i))); }

    testing::GameWorld game;
};

TEST_F(CharacterRecordsTest, FirstRunRosterIsSavedEnciphered) {
    Characters().BaseCharacterSettingPractice();
    EXPECT_EQ(SavedText(0), "0,1,Orrin Pell,6,12,1,0,80,0,80,0");
    EXPECT_EQ(SavedText(5), "5,0,Corwin T Halloway,6,47,1,0,200,0,200,0");
    // Records are split at commas only, so the spaces in the name keep it in one slot. Counting
    // from 0, slot 1 is Owned, 2 the name, 4 the range and 6 the experience.
    const CharacterRecord five = CharacterRecord::FromText(SavedText(5));
    ASSERT_EQ(five.SlotCount(), 11);
    EXPECT_EQ(five.Text(CharacterRecord::Name), "Corwin T Halloway");
    EXPECT_EQ(five.Int(CharacterRecord::Range), 47);
    EXPECT_EQ(five.Int(CharacterRecord::MaxFatigue), 200);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(Holder().ReadCharacterData(i)->Text(CharacterRecord::Owned), "0");
}

TEST_F(CharacterRecordsTest, OnAFirstRunTheHolderHoldsTheRosterAndItsStartSavesIt) {
    // This first access creates the holder, and the records have to be there at once, before its
    // Start has run in any frame.
    EXPECT_EQ(Holder().ReadCharacterData(0)->Joined(), RosterRecord(0).Joined()) << "in the frame that made it";
    EXPECT_FALSE(game.world.Prefs().HasKey("Data0")) << "nothing saved before the holder starts";
    EXPECT_EQ(Characters().FirstStart(), 0);

    // The holder's Start runs in this frame. On a first run it saves the roster and sets the flag,
    // which tells later runs to load instead.
    game.frames.RunFrames(1);
    EXPECT_EQ(Characters().FirstStart(), 1) << "the holder's start writes the roster on a first run";
    EXPECT_EQ(SavedText(5), RosterRecord(5).Joined());
    // There are six records, 0 to 5. A number outside them gives null and does not throw, so
    // callers have to check.
    EXPECT_EQ(Holder().ReadCharacterData(6), nullptr);
    EXPECT_EQ(Holder().ReadCharacterData(-1), nullptr);

    // The holder outlives scene loads.
    engine::Ref<GlobalScript> holder = &Holder();
    game.world.LoadSceneNow("StartingScene");
    EXPECT_TRUE(holder);
}

TEST_F(CharacterRecordsTest, TheHolderHoldsTheSavedRecordsFromTheAccessThatMadeIt) {
    engine::PreferenceStore& store = game.world.Prefs();
    for (int i = 0; i < 6; ++i) {
        CharacterRecord record = RosterRecord(i);
        // Record 2 gets a value the roster does not have, so the check below can tell a loaded
        // record from a default one.
        record.SetInt(CharacterRecord::SuperPower, i == 2 ? 3 : 0);
        store.SetString("Data" + std::to_string(i), VariableManager::Encrypt(record.Joined()));
    }
    // Set before the holder is first used: with the flag at 0 it would fill itself from the roster
    // and overwrite the saved records in its Start.
    Characters().SetFirstStart(1);
    const std::string saved = store.GetString("Data2");

    EXPECT_EQ(Holder().ReadCharacterData(2)->Text(CharacterRecord::SuperPower), "3") << "in the frame that made it";
    // An unsaved change, made between the holder's creation and its Start. If Start loaded again,
    // the level would fall back to the saved one.
    Holder().ReadCharacterData(2)->SetInt(CharacterRecord::Level, 4);  // changed, not saved yet
    game.frames.RunFrames(1);
    EXPECT_EQ(Holder().ReadCharacterData(2)->Int(CharacterRecord::Level), 4) << "its start loads nothing over it";
    EXPECT_EQ(store.GetString("Data2"), saved) << "and saves nothing";
}

TEST_F(CharacterRecordsTest, ExperienceAboveAHundredIsCutWhenRead) {
    Characters().BaseCharacterSettingPractice();
    // This refers to the holder's own record, so a value set through it is what the next read
    // finds. The cut is made by ReadCharacterData, not by Set, hence the fresh read in the loop.
    CharacterRecord& record = *Holder().ReadCharacterData(2);
    const struct {
        // Only values above 100 are touched: 100.01 becomes "100", while 99.5 keeps its fraction
        // and its exact text.
        const char* stored;
        const char* read;
    } cases[] = {{"125", "100"}, {"100", "100"}, {"99.5", "99.5"}, {"100.01", "100"}};
    for (const auto& test : cases) {
        record.Set(CharacterRecord::Exp, test.stored);
        EXPECT_EQ(Holder().ReadCharacterData(2)->Text(CharacterRecord::Exp), test.read) << test.stored;
    }
    record.Set(CharacterRecord::Exp, "125");
    // Nothing has read the record since 125 was set, so the saved text has to come out capped
    // without a read by the test.
    Characters().SaveData();
    EXPECT_EQ(CharacterRecord::FromText(SavedText(2)).Text(CharacterRecord::Exp), "100");
}

TEST_F(CharacterRecordsTest, FractionalExperienceRoundTripsUnderADecimalCommaLocale) {
    // In such a locale the C library formats 33.4 as "33,4". In a record split at commas, that
    // would add a twelfth slot and shift the ones after it, so numbers must be written and read
    // with a point whatever the locale.
    testing::DecimalCommaLocale comma;
    ASSERT_TRUE(comma.Active()) << "localedef could not make a decimal-comma locale";

    Characters().BaseCharacterSettingPractice();
    Holder().ReadCharacterData(1)->SetFloat(CharacterRecord::Exp, 33.4f);
    Characters().SaveData();
    EXPECT_EQ(SavedText(1), "1,0,Tobias Wrenfeld,6,19,1,33.4,96,0,96,0");
    Characters().LoadData();
    const CharacterRecord& loaded = *Holder().ReadCharacterData(1);
    EXPECT_EQ(loaded.SlotCount(), 11);
    // Compared exactly, not nearly: the short text "33.4" must read back as the very same float.
    EXPECT_EQ(loaded.Float(CharacterRecord::Exp), 33.4f);
}

TEST_F(CharacterRecordsTest, DamagedOrMissingRecordsAreRepairedFromTheRoster) {
    Characters().BaseCharacterSettingPractice();
    // Makes record 0 differ from the roster, so that keeping it can be told apart from resetting
    // it.
    Holder().ReadCharacterData(0)->SetInt(CharacterRecord::Level, 5);
    Characters().SaveData();
    engine::PreferenceStore& store = game.world.Prefs();
    store.SetString("Data1", "garbage");
    store.SetString("Data2", VariableManager::Encrypt("2,0,Ansel Marrowick,6,26,1,0,112,0,112"));  // ten pieces
    store.SetString("Data3", VariableManager::Encrypt("3,0,Eldo Brask,6,33,x,0,136,0,136,0"));      // level "x"
    store.DeleteKey("Data4");
    // The text "nan" can pass a number parser, so the check must also ask for a finite value.
    store.SetString("Data5", VariableManager::Encrypt("5,0,Corwin T Halloway,6,47,1,nan,200,0,200,0"));
    engine::Log::Drain();

    // Copied before the load, because the repair overwrites these keys with roster records.
    const std::string tenPieces = store.GetString("Data2");
    const std::string badLevel = store.GetString("Data3");
    const std::string badExperience = store.GetString("Data5");

    Characters().LoadData();
    EXPECT_EQ(Holder().ReadCharacterData(0)->Int(CharacterRecord::Level), 5) << "sound records are kept";
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Holder().ReadCharacterData(i)->Joined(), RosterRecord(i).Joined()) << i;
        EXPECT_EQ(SavedText(i), RosterRecord(i).Joined()) << "the repair is saved";
    }
    EXPECT_EQ(store.GetString("Data1.damaged"), "garbage") << "what was stored is kept aside";
    EXPECT_EQ(store.GetString("Data2.damaged"), tenPieces);
    EXPECT_EQ(store.GetString("Data3.damaged"), badLevel);
    EXPECT_FALSE(store.HasKey("Data4.damaged")) << "a missing record leaves nothing to keep";
    EXPECT_EQ(store.GetString("Data5.damaged"), badExperience) << "an experience that is no finite number";
    int warnings = 0;
    for (const auto& line : engine::Log::Drain()) {
        if (line.text.find("character record") == std::string::npos) continue;
        ++warnings;
        if (line.text.find("\"Data1\"") != std::string::npos) {
            EXPECT_NE(line.text.find("kept under \"Data1.damaged\""), std::string::npos) << line.text;
        }
    }
    // One warning for each of the records 1 to 5, the missing one included, and none for record 0.
    EXPECT_EQ(warnings, 5);

    // Damaged again: the earlier text stays where it was kept.
    store.SetString("Data1", "more garbage");
    // The second damage goes under a numbered key, so the first text set aside is not overwritten.
    Characters().LoadData();
    EXPECT_EQ(store.GetString("Data1.damaged"), "garbage");
    EXPECT_EQ(store.GetString("Data1.damaged-2"), "more garbage");
}

TEST_F(CharacterRecordsTest, ARecordEncipheredByTheOpensslToolLoads) {
    if (std::system("openssl version >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
    Characters().BaseCharacterSettingPractice();
    const testing::TempFolder folder;
    const std::string dir = folder.Path().string();
    const std::string record = "2,1,Ansel Marrowick,6,26,7,45,112,3,112,2";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // shell command reads it.
    std::ofstream(dir + "/plain", std::ios::binary) << record;
    // The same sixteen bytes stand in hex after -iv in the command. The two must agree, or the
    // first block would decipher wrongly.
    std::ofstream(dir + "/iv", std::ios::binary) << "0123456789abcdef";
    std::string keyHex;
    for (const char c : std::string(testing::kTestCipherKey)) {
        // Two hex digits and the closing zero. The cast keeps a byte above 0x7F from being
        // sign-extended into more digits.
        char byte[3];
        std::snprintf(byte, sizeof byte, "%02x", static_cast<unsigned char>(c));
        keyHex += byte;
    }
    // The saved form, IV then cipher text, in the tool's Base64 wrapped at 64 characters.
    const std::string command = "{ cat '" + dir + "/iv'; openssl enc -aes-256-cbc -K " + keyHex +
                                " -iv 30313233343536373839616263646566 -in '" + dir + "/plain'; } | openssl base64 > '" +
                                dir + "/out'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(dir + "/out", std::ios::binary);
    const std::string wrapped((std::istreambuf_iterator<char>(in)), {});
    // The 41 characters of the record are padded to 48 and the IV adds 16, making 64 bytes or 88
    // Base64 characters: one line of 64 and one of 24. This confirms the text really is wrapped,
    // so loading it must cope with line breaks.
    ASSERT_EQ(std::count(wrapped.begin(), wrapped.end(), '\n'), 2) << wrapped;

    game.world.Prefs().SetString("Data2", wrapped);
    engine::Log::Drain();
    Characters().LoadData();
    EXPECT_EQ(Holder().ReadCharacterData(2)->Joined(), record);
    EXPECT_TRUE(engine::Log::Drain().empty()) << "nothing to repair";
    EXPECT_FALSE(game.world.Prefs().HasKey("Data2.damaged"));
}

TEST_F(CharacterRecordsTest, SlotAccessIsChecked) {
    // Building a record from too few pieces succeeds; the error comes only when a slot that is not
    // there is read or written.
    CharacterRecord shortRecord = CharacterRecord::FromText("1,2,3");
    EXPECT_THROW(shortRecord.Text(CharacterRecord::Exp), engine::IndexError);
    EXPECT_THROW(shortRecord.Set(CharacterRecord::SuperPower, "1"), engine::IndexError);
    // Ten commas make eleven empty slots, so the empty piece after the last comma counts too.
    CharacterRecord empty = CharacterRecord::FromText(",,,,,,,,,,");
    EXPECT_EQ(empty.SlotCount(), 11);
    EXPECT_THROW(empty.Int(CharacterRecord::Owned), engine::FormatError) << "an empty text is not a number";
}

TEST_F(CharacterRecordsTest, EquippedValues) {
    // With nothing equipped the name is the text "null", not an empty one, and the number is 0.
    EXPECT_EQ(Characters().EquippedCharacterName(), "null");
    EXPECT_EQ(Characters().NowCharacterNum(), 0);
    // Out-of-range numbers are limited, not refused: 12 reads back as 10.
    Characters().SetNowCharacterNum(12);
    EXPECT_EQ(Characters().NowCharacterNum(), 10);

    // One call sets several values from the record: its name, its number 3, the range 33 as the
    // ranger count and the 6 from the slot before it as the construction scale.
    Characters().WriteEquipped(RosterRecord(3));
    EXPECT_EQ(Characters().EquippedCharacterName(), "Eldo Brask");
    EXPECT_EQ(Characters().NowCharacterNum(), 3);
    EXPECT_EQ(VariableManager::LoadInstance().RangerCount(), 33);
    EXPECT_EQ(VariableManager::LoadInstance().ConstructionScale(), 6);
    EXPECT_NE(game.world.Prefs().GetString("EquippedCharacterName"), "Eldo Brask") << "the name is stored enciphered";
}

}  // namespace
}  // namespace sandtown
