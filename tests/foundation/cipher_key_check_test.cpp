// Matching a store with the cipher key: the check value decides; a profile older than the check
// value is judged by its protected values, and another key never passes for the right one.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/preferences.h"
#include "foundation/cipher_key.h"
#include "foundation/cipher_key_check.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

// Checks how FitOfCipherKey judges a store against the key currently set in VariableManager, a key
// that lasts beyond a single call. FillProfile builds a profile whose protected values are
// enciphered under a chosen key, and Under makes each of them by switching that key for a moment.
// A test then sets the key to be judged and compares the answer with the expected CipherKeyFit.
// The key has to be set after the store is filled, because filling changes it.
constexpr const char* kRight = testing::kTestCipherKey;
constexpr const char* kOther = "Zz9yXw8vUt7sRq6pOn5mLk4jIh3gFe2d";

class CipherKeyCheckTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT has ended the test early, so a foreign key is not carried into the
    // next test.
    void TearDown() override { VariableManager::SetCipherKey(kRight); }

    // Cipher text of `plain` under `key`.
    static std::string Under(const std::string& key, const std::string& plain) {
        VariableManager::SetCipherKey(key);
        std::string cipherText = VariableManager::Encrypt(plain);
        // The key is left at kRight, not at what the caller had set before; a caller that needs
        // another key must set it after this call.
        VariableManager::SetCipherKey(kRight);
        return cipherText;
    }
    // What a profile of the game holds, its protected values under `key`.
    static void FillProfile(engine::PreferenceStore& store, const std::string& key) {
        store.SetInt("FirstStart", 1);
        store.SetString("stage11", "True");
        // Six values here and three below make nine under the key, while FirstStart and stage11
        // stay plain.
        for (int i = 0; i < 6; ++i)
            store.SetString("Data" + std::to_string(i), Under(key, std::to_string(i) + ",1,Orrin Pell,6,12,1,0,80,0,80,0"));
        store.SetString("RangerCount", Under(key, "12"));
        store.SetString("NowCharacterNum", Under(key, "0"));
        store.SetString("EquippedCharacterName", Under(key, "Orrin Pell"));
    }
};

TEST_F(CipherKeyCheckTest, JudgesEachKindOfStore) {
    using Fill = void (*)(engine::PreferenceStore&);
    const struct {
        const char* name;
        Fill fill;
        CipherKeyFit fit;
    } cases[] = {
        {"empty", [](engine::PreferenceStore&) {}, CipherKeyFit::Fresh},
        {"only plain values and text that is no cipher text",
         [](engine::PreferenceStore& store) {
             store.SetInt("FirstStart", 1);
             // Neither text is cipher text, so neither may count as a sign of another key: the
             // answer is Fresh, not Foreign.
             store.SetString("RangerCount", "10");
             store.SetString("Data0", "garbage");
         },
         CipherKeyFit::Fresh},
        {"checked",
         [](engine::PreferenceStore& store) {
             FillProfile(store, kRight);
             VariableManager::SetCipherKey(kRight);
             WriteCipherKeyCheck(store);
         },
         CipherKeyFit::Checked},
        {"made before the check value", [](engine::PreferenceStore& store) { FillProfile(store, kRight); },
         CipherKeyFit::Unchecked},
        {"one protected value of many deciphers",
         [](engine::PreferenceStore& store) {
             FillProfile(store, kOther);
             // One value that deciphers outweighs the nine from FillProfile that do not.
             store.SetString("RankChp4", Under(kRight, "31"));
         },
         CipherKeyFit::Unchecked},
        {"a damaged check value beside values that decipher",
         [](engine::PreferenceStore& store) {
             FillProfile(store, kRight);
             store.SetString("CipherKeyCheck", Under(kOther, "Sandtown cipher key check"));
         },
         CipherKeyFit::Unchecked},
        {"another key's profile", [](engine::PreferenceStore& store) { FillProfile(store, kOther); },
         CipherKeyFit::Foreign},
        {"another key's check value alone",
         [](engine::PreferenceStore& store) {
             VariableManager::SetCipherKey(kOther);
             WriteCipherKeyCheck(store);
         },
         CipherKeyFit::Foreign},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemoryPreferenceStore store;
        c.fill(store);
        // A fill may leave kOther set, as the last case does, and the judgement depends on the key
        // set at the time of the call.
        VariableManager::SetCipherKey(kRight);
        EXPECT_EQ(FitOfCipherKey(store), c.fit);
    }
}

TEST_F(CipherKeyCheckTest, NoOtherKeyPassesForAProfilesOwn) {
    // About one value in 256 still ends in valid padding under a wrong key; none may count.
    engine::MemoryPreferenceStore store;
    FillProfile(store, kRight);
    // Nine protected values under 400 keys give 3600 pairs, of which about 14 would end in valid
    // padding by chance, so a check of the padding alone would be caught here.
    for (int round = 0; round < 400; ++round) {
        VariableManager::SetCipherKey(NewCipherKey());
        ASSERT_EQ(FitOfCipherKey(store), CipherKeyFit::Foreign) << round;
    }
}

}  // namespace
}  // namespace sandtown
