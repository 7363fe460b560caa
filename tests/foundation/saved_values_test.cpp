// Saved values: defaults, caps, protected values, flags, crown codes, the cipher and the
// scene-local singleton access of the managers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/errors.h"
#include "engine/log.h"
#include "engine/ui.h"
#include "foundation/cash_manager.h"
#include "foundation/dropdown_manager.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Drives the value managers through their public setters and getters and compares the results with
// the raw text in the preference store. A protected write goes through the cipher into the store,
// and a read deciphers and parses that text or falls back to the value's default. The managers are
// reached through LoadInstance on each call, because a scene change replaces them while the
// store's text is what they share. Several tests drain the log just before a read, so that the
// lines counted afterwards belong to that read.
class SavedValuesTest : public ::testing::Test {
protected:
    engine::PreferenceStore& Store() { return game.world.Prefs(); }
    // Fetched anew on each call; a reference kept over a scene load would dangle.
    VariableManager& Variables() { return VariableManager::LoadInstance(); }
    CashManager& Cash() { return CashManager::LoadInstance(); }

    // The test framework builds a new fixture for each test, so no saved value leaks from one test
    // into the next.
    testing::GameWorld game;
};

TEST_F(SavedValuesTest, EmptyStoreReadsEveryDefaultWithoutDeciphering) {
    EXPECT_EQ(Variables().RangerCount(), 10);
    EXPECT_EQ(Variables().ConstructionScale(), 5);
    EXPECT_EQ(Variables().ThisRoundMaxIncome(), 10);
    EXPECT_EQ(Variables().ManaStreamNumber(), 5);
    EXPECT_EQ(Variables().NowChapter(), 1);
    EXPECT_EQ(Variables().OpenedChapter(), 1);
    EXPECT_EQ(Variables().NowStage(), 1);
    EXPECT_EQ(Variables().MaxPhaseNumber(), 1);
    EXPECT_EQ(Variables().RequireFatigue(), 0);
    EXPECT_EQ(Variables().MonsterNumber(), 0);
    // The one float among these defaults; the literal is exact, so plain equality is enough.
    EXPECT_EQ(Variables().ThisRoundMaxExp(), 0.0f);
    EXPECT_EQ(Cash().Item3(), 0);
    EXPECT_FALSE(Variables().StageBoolLoad(11));
    EXPECT_EQ(Variables().StageCrownLoad(18), 0);
    // A stored default text is the default itself, not a cipher text.
    Store().SetString("RangerCount", "10");
    EXPECT_EQ(Variables().RangerCount(), 10);
    // A failed decipher leaves a log line, so an empty log shows that neither the missing keys nor
    // the plain default text got that far.
    EXPECT_TRUE(engine::Log::Drain().empty());
    // The only key is the one written above: reading a default must not store it.
    EXPECT_EQ(Store().Keys(), std::vector<std::string>{"RangerCount"});
}

// One write-then-read check. The two functions hide which manager and which property a row uses,
// so that both managers fit in one table.
struct CapCase {
    const char* name;
    std::function<void(int)> write;
    std::function<int()> read;
    int written;
    // Equals the written number when no cap applies, as for 12345 in NowStage and for the negative
    // rows.
    int expected;
};

TEST_F(SavedValuesTest, WritesApplyTheirCapsAndKeepNegativeValues) {
    VariableManager& v = Variables();
    CashManager& c = Cash();
    // The lambdas hold the two managers by reference, which is sound because the table is used up
    // inside this test without a scene change. The item rows are not a plain minimum: 10000 stays
    // 10000, while 10001 and 25000 both read 9999. Replacing that rule with a clamp to 10000 would
    // fail here.
    const std::vector<CapCase> cases = {
        {"NowChapter", [&](int x) { v.SetNowChapter(x); }, [&] { return v.NowChapter(); }, 9, 6},
        {"OpenedChapter", [&](int x) { v.SetOpenedChapter(x); }, [&] { return v.OpenedChapter(); }, 7, 6},
        {"NowStage", [&](int x) { v.SetNowStage(x); }, [&] { return v.NowStage(); }, 12345, 12345},
        {"MaxPhaseNumber", [&](int x) { v.SetMaxPhaseNumber(x); }, [&] { return v.MaxPhaseNumber(); }, 20000, 10000},
        {"RequireFatigue", [&](int x) { v.SetRequireFatigue(x); }, [&] { return v.RequireFatigue(); }, 600, 511},
        {"MonsterNumber", [&](int x) { v.SetMonsterNumber(x); }, [&] { return v.MonsterNumber(); }, 101, 100},
        {"ManaStreamNumber", [&](int x) { v.SetManaStreamNumber(x); }, [&] { return v.ManaStreamNumber(); }, 17, 16},
        {"RangerCount", [&](int x) { v.SetRangerCount(x); }, [&] { return v.RangerCount(); }, 1000, 999},
        {"ConstructionScale", [&](int x) { v.SetConstructionScale(x); }, [&] { return v.ConstructionScale(); }, 10, 9},
        {"ThisRoundMaxIncome", [&](int x) { v.SetThisRoundMaxIncome(x); }, [&] { return v.ThisRoundMaxIncome(); },
         100001, 100000},
        {"RequireFatigue negative", [&](int x) { v.SetRequireFatigue(x); }, [&] { return v.RequireFatigue(); }, -3, -3},
        {"Item1 at 10000", [&](int x) { c.SetItem1(x); }, [&] { return c.Item1(); }, 10000, 10000},
        {"Item2 past 10000", [&](int x) { c.SetItem2(x); }, [&] { return c.Item2(); }, 10001, 9999},
        {"Item3 far past", [&](int x) { c.SetItem3(x); }, [&] { return c.Item3(); }, 25000, 9999},
        {"Item4 negative", [&](int x) { c.SetItem4(x); }, [&] { return c.Item4(); }, -1, -1},
    };
    for (const CapCase& test : cases) {
        // The value passes through the store on its way back, so this covers the cap together with
        // the cipher and the parsing.
        test.write(test.written);
        EXPECT_EQ(test.read(), test.expected) << test.name;
    }
    // Kept out of the table because CapCase carries ints. The cap cuts 250000.5 to 100000.
    v.SetThisRoundMaxExp(250000.5f);
    EXPECT_EQ(v.ThisRoundMaxExp(), 100000.0f);
    // 33.25 is exact in binary and needs only four digits, so it survives the trip through text
    // and can be compared for equality.
    v.SetThisRoundMaxExp(33.25f);
    EXPECT_EQ(v.ThisRoundMaxExp(), 33.25f);
}

TEST_F(SavedValuesTest, ProtectedValuesAreFreshCipherTextsOfTheirDecimalText) {
    Variables().SetRangerCount(12);
    const std::string first = Store().GetString("RangerCount");
    Variables().SetRangerCount(12);
    const std::string second = Store().GetString("RangerCount");
    // A 16-byte IV and one 16-byte block make 32 bytes, which Base64 writes as 11 groups of 4
    // characters, 44 in all.
    EXPECT_EQ(first.size(), 44u);
    EXPECT_EQ(second.size(), 44u);
    // The same number written twice must not give the same text, or equal values could be spotted
    // in the store.
    EXPECT_NE(first, second);
    EXPECT_EQ(VariableManager::Decrypt(first), "12");
    EXPECT_EQ(Variables().RangerCount(), 12);

    Cash().SetItem1(-7);
    // The sign is part of the enciphered text; the value is not stored as raw integer bytes.
    EXPECT_EQ(VariableManager::Decrypt(Store().GetString("Item1")), "-7");
}

// A round trip alone would still pass if both directions changed together and old saves became
// unreadable; the fixed cipher text catches that. Only deciphering can be pinned this way, since
// Encrypt gives a different text on each call.
TEST_F(SavedValuesTest, CipherMatchesTheKnownAnswerAndRejectsBadInput) {
    EXPECT_EQ(VariableManager::Decrypt("AAECAwQFBgcICQoLDA0OD5NXgB+QtelX51k06JplRDc="), "12");
    // Covers a comma and letters of several bytes, so the cipher must work on bytes and give them
    // back unchanged.
    EXPECT_EQ(VariableManager::Decrypt(VariableManager::Encrypt("Orrin Pell,한글")), "Orrin Pell,한글");
    // Up to 15 bytes give 44 characters; 16 bytes need a second block.
    EXPECT_EQ(VariableManager::Encrypt(std::string(15, 'x')).size(), 44u);
    // The padding always adds at least one byte, so 16 bytes fill one block and spill into a
    // second: 16 + 32 = 48 bytes, or 64 characters.
    EXPECT_EQ(VariableManager::Encrypt(std::string(16, 'x')).size(), 64u);

    // Written as try and catch rather than EXPECT_THROW because the name of the rejected parameter
    // is checked too. FAIL is reached only if nothing was thrown.
    try {
        VariableManager::Encrypt("");
        FAIL();
    } catch (const engine::ArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "plainText");
    }
    try {
        VariableManager::Decrypt("");
        FAIL();
    } catch (const engine::ArgumentError& error) {
        EXPECT_EQ(error.Parameter(), "cipherText");
    }
    // Text that is not Base64 and Base64 that is too short raise different error types; callers
    // that handle only one of them would miss the other.
    EXPECT_THROW(VariableManager::Decrypt("not base64!"), engine::FormatError);
    EXPECT_THROW(VariableManager::Decrypt("AAECAwQFBgcICQoLDA0ODw=="), engine::CipherError);  // IV only
    // Differs from the known answer only in the last letter before the padding, whose two lowest
    // bits carry no data. A decoder that ignored them would accept several spellings of one cipher
    // text.
    EXPECT_THROW(VariableManager::Decrypt("AAECAwQFBgcICQoLDA0OD5NXgB+QtelX51k06JplRDd="), engine::FormatError);
}

TEST_F(SavedValuesTest, DamagedProtectedValueReadsItsDefaultWithALogLineUntilRewritten) {
    const struct {
        const char* stored;
        const char* why;
    } damaged[] = {
        {"garbage", "not Base64"},
        {"AAECAwQFBgcICQoLDA0ODw==", "too short"},
        {"", "empty"},
    };
    for (const auto& test : damaged) {
        Store().SetString("ConstructionScale", test.stored);
        // Empties the log after the write, so the single line expected below can only come from
        // the read.
        engine::Log::Drain();
        EXPECT_EQ(Variables().ConstructionScale(), 5) << test.why;
        const auto lines = engine::Log::Drain();
        // Must end the test on a mismatch, because the next checks index lines[0].
        ASSERT_EQ(lines.size(), 1u) << test.why;
        EXPECT_NE(lines[0].text.find("\"ConstructionScale\""), std::string::npos);
        // The log line names the damaged key of the store but must never contain the cipher key.
        EXPECT_EQ(lines[0].text.find(testing::kTestCipherKey), std::string::npos);
        // Reading falls back without writing; the damaged text stays until a setter replaces it.
        EXPECT_EQ(Store().GetString("ConstructionScale"), test.stored) << "left as it was";
    }
    // A cipher text that deciphers to something other than a number.
    Store().SetString("ThisRoundMaxIncome", VariableManager::Encrypt("12x"));
    // Deciphering succeeds here and the number parser refuses "12x", so the fallback has to cover
    // both steps.
    EXPECT_EQ(Variables().ThisRoundMaxIncome(), 10);
    // One damaged value does not spoil the others, and a write repairs it.
    Variables().SetRangerCount(33);
    EXPECT_EQ(Variables().RangerCount(), 33);
    Variables().SetConstructionScale(7);
    EXPECT_EQ(Variables().ConstructionScale(), 7);
}

TEST_F(SavedValuesTest, StageFlagsAreTextAndReadLeniently) {
    Variables().StageBoolSave(11, true);
    // Flags are stored as plain words with a capital first letter, not as cipher texts, so the
    // exact spelling is part of the save format.
    EXPECT_EQ(Store().GetString("stage11"), "True");
    EXPECT_TRUE(Variables().StageBoolLoad(11));
    Variables().StageBoolSave(11, false);
    // Saving false writes a word too; it does not delete the key.
    EXPECT_EQ(Store().GetString("stage11"), "False");
    EXPECT_FALSE(Variables().StageBoolLoad(11));

    const struct {
        const char* stored;
        bool expected;
        // Whether the read must leave a log line. "fAlSe" and "yes" both read false, and only this
        // field tells a real false from text that was not understood.
        bool logged;
    } cases[] = {{"TRUE", true, false}, {" true ", true, false}, {"fAlSe", false, false},
                 {"yes", false, true},  {"", false, true},       {"1", false, true}};
    for (const auto& test : cases) {
        Store().SetString("stage23", test.stored);
        engine::Log::Drain();
        EXPECT_EQ(Variables().StageBoolLoad(23), test.expected) << test.stored;
        EXPECT_EQ(!engine::Log::Drain().empty(), test.logged) << test.stored;
    }
}

TEST_F(SavedValuesTest, CrownCodesAreDecimalText) {
    Variables().StageCrownSave(18, 13);
    // Plain digits under "crown" plus the stage number, with no cipher.
    EXPECT_EQ(Store().GetString("crown18"), "13");
    EXPECT_EQ(Variables().StageCrownLoad(18), 13);
    EXPECT_EQ(Variables().StageCrownLoad(17), 0);
    Store().SetString("crown17", "1 3");
    EXPECT_EQ(Variables().StageCrownLoad(17), 0);
    // Counts the whole test: stage 17 without a key read 0 silently, and only the damaged "1 3"
    // left a line.
    EXPECT_EQ(engine::Log::Drain().size(), 1u);
}

TEST_F(SavedValuesTest, LoadInstanceReturnsTheLiveOneElseFindsElseCreates) {
    VariableManager& created = VariableManager::LoadInstance();
    // With none in the scene, LoadInstance makes an object named after the class and puts the
    // manager on it.
    EXPECT_EQ(created.Owner().Name(), "VariableManager");
    // Compares addresses, so a second instance holding equal values would not pass.
    EXPECT_EQ(&VariableManager::LoadInstance(), &created);
    EXPECT_EQ(CashManager::LoadInstance().Owner().Name(), "CashManager");

    // After a scene change the old one is gone; one placed in the new scene is found.
    VariableManager* placed = nullptr;
    // The builder runs when the scene is loaded, not here, so placed stays null until
    // LoadSceneNow. The owner is called "Managers" on purpose: the manager has to be found by its
    // component type, not by an object name.
    game.world.Scenes().Add("Placed", [&](engine::World& world) {
        placed = &world.CreateObject("Managers").AddComponent<VariableManager>();
    });
    game.world.LoadSceneNow("Placed");
    EXPECT_EQ(&VariableManager::LoadInstance(), placed);
    // A Ref turns false once its component is destroyed; the raw pointer would not show that the
    // scene change took it away.
    engine::Ref<VariableManager> placedRef = placed;
    game.world.LoadSceneNow("CompanyLogo");
    EXPECT_FALSE(placedRef);
    VariableManager& fresh = VariableManager::LoadInstance();
    // The live instance must belong to the object found under the class name, so no second one was
    // left beside it.
    EXPECT_EQ(game.world.FindObject("VariableManager"), &fresh.Owner());
}

TEST_F(SavedValuesTest, DropdownsWriteTheirTableValuesAndIgnoreOtherIndices) {
    engine::Object& panel = game.world.CreateObject("TestPanel");
    auto& manager = panel.AddComponent<DropdownManager>();
    auto& one = panel.AddChild("d1").AddComponent<engine::Dropdown>();
    auto& two = panel.AddChild("d2").AddComponent<engine::Dropdown>();
    auto& three = panel.AddChild("d3").AddComponent<engine::Dropdown>();
    auto& four = panel.AddChild("d4").AddComponent<engine::Dropdown>();
    // The handlers take their input from these four fields, so they must be bound before any
    // handler runs.
    manager.dropdown1 = &one;
    manager.dropdown2 = &two;
    manager.dropdown3 = &three;
    manager.dropdown4 = &four;

    // Row order matters, because the rows share saved values. Index 3 of the fourth dropdown
    // writes 40, and the following row, index 4, expects that same 40 because it writes nothing.
    // In the same way the last row, index -1, still expects the 8 that the first row wrote.
    const struct {
        engine::Dropdown& dropdown;
        void (DropdownManager::*handler)();
        int index;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {one, &DropdownManager::SetDropdown1, 2, [] { return VariableManager::LoadInstance().ConstructionScale(); }, 8},
        {two, &DropdownManager::SetDropdown2, 4, [] { return VariableManager::LoadInstance().ManaStreamNumber(); }, 6},
        {three, &DropdownManager::SetDropdown3, 1, [] { return VariableManager::LoadInstance().MonsterNumber(); }, 2},
        {four, &DropdownManager::SetDropdown4, 3, [] { return VariableManager::LoadInstance().RangerCount(); }, 40},
        {four, &DropdownManager::SetDropdown4, 4, [] { return VariableManager::LoadInstance().RangerCount(); }, 40},
        {one, &DropdownManager::SetDropdown1, -1, [] { return VariableManager::LoadInstance().ConstructionScale(); }, 8},
    };
    for (const auto& test : cases) {
        // The handler has no argument, so the index must be in the dropdown before the call.
        test.dropdown.SetValue(test.index);
        (manager.*test.handler)();
        EXPECT_EQ(test.read(), test.expected) << "index " << test.index;
    }
}

}  // namespace
}  // namespace sandtown
