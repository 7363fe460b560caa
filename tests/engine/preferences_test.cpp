/*
 * Checks MemoryPreferenceStore, which keeps one typed value per key. The tests cover reads by the
 * right and the wrong kind, writes that change a key's kind, and deletion with the order of the
 * key list. Each test builds its own store, so none depends on another.
 */
#include "engine/preferences.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(MemoryPreferenceStore, TypedReadsGiveTheFallbackForAbsentKeysAndOtherKinds) {
    MemoryPreferenceStore store;
    store.SetInt("int", 42);
    store.SetFloat("float", 2.5f);
    store.SetString("text", "sand");

    // Every key is read as all three kinds, and only the stored kind gives the value. Nothing is
    // converted: 42 read as a float gives the fallback -1, not 42.
    const struct {
        const char* key;
        std::int32_t asInt;
        float asFloat;
        std::string asString;
    } cases[] = {
        {"int", 42, -1.0f, "fallback"},
        {"float", -1, 2.5f, "fallback"},
        {"text", -1, -1.0f, "sand"},
        {"absent", -1, -1.0f, "fallback"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt);
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat);
        EXPECT_EQ(store.GetString(c.key, "fallback"), c.asString);
    }
    EXPECT_EQ(store.GetInt("absent"), 0);
    EXPECT_EQ(store.GetFloat("absent"), 0.0f);
    EXPECT_EQ(store.GetString("absent"), "");
    // A stored zero or empty text is a value, not an absence.
    store.SetInt("zero", 0);
    store.SetString("empty", "");
    EXPECT_TRUE(store.HasKey("zero"));
    EXPECT_EQ(store.GetInt("zero", 9), 0);
    EXPECT_EQ(store.GetString("empty", "fallback"), "");
}

TEST(MemoryPreferenceStore, AWriteReplacesTheKindAsWellAsTheValue) {
    MemoryPreferenceStore store;
    store.SetInt("volume", 7);
    store.SetString("volume", "loud");
    EXPECT_EQ(store.Get("volume"), PreferenceValue(std::string("loud")));
    EXPECT_EQ(store.GetInt("volume", -1), -1);

    store.SetFloat("volume", 0.5f);
    EXPECT_EQ(store.Get("volume"), PreferenceValue(0.5f));
    EXPECT_EQ(store.GetString("volume", "none"), "none");

    store.SetInt("volume", 3);
    EXPECT_EQ(store.GetInt("volume"), 3);
    EXPECT_EQ(store.GetFloat("volume", -1.0f), -1.0f);
    // Four writes of three kinds leave a single key, so the kinds do not have separate key spaces.
    EXPECT_EQ(store.Keys(), std::vector<std::string>{"volume"});
}

TEST(MemoryPreferenceStore, DeletesAndListsKeysInByteOrder) {
    MemoryPreferenceStore store;
    // "\xC3\xA9" (é) sorts after "z" only if bytes compare unsigned.
    for (const char* key : {"b", "\xC3\xA9", "a", "z", "aa", "B"}) store.SetInt(key, 1);
    // "B" (0x42) comes before "a" (0x61), and "a" before "aa" as its prefix. As a signed char 0xC3
    // would be -61 and put é first; unsigned it is 195, above the 122 of "z".
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"B", "a", "aa", "b", "z", "\xC3\xA9"}));

    store.DeleteKey("aa");
    // Deleting a key that was never set is allowed and changes nothing, as the list below shows.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("aa"));
    EXPECT_FALSE(store.Get("aa").has_value());
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"B", "a", "b", "z", "\xC3\xA9"}));

    store.DeleteAll();
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(store.HasKey("a"));
    // The store stays usable after DeleteAll, and the key that held a number can come back as
    // text.
    store.SetString("a", "again");
    EXPECT_EQ(store.GetString("a"), "again");
}

}  // namespace
}  // namespace engine
