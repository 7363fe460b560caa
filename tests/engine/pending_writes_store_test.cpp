// The store in front of the profile's store: writes that the disk refuses are read back at
// once, land in their order once it has room, and what is still unsaved at the end is named.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/pending_writes_store.h"
#include "engine/save_health.h"
#include "support/fillable_disk.h"

namespace engine {
namespace {

using Keys = std::vector<std::string>;

class PendingWritesStoreTest : public ::testing::Test {
protected:
    // The two keys are set on the memory store directly, before it is wrapped, so they count as
    // already on disk. The raw pointer is taken before the move, since afterwards the unique_ptr
    // here is empty.
    void SetUp() override {
        auto memory = std::make_unique<MemoryPreferenceStore>();
        disk_ = memory.get();
        disk_->SetInt("Kept", 1);
        disk_->SetInt("Gone", 2);
        store = std::make_unique<PendingWritesStore>(disk.Under(std::move(memory)), health, "preferences.sqlite");
        Log::Drain();
    }

    // What has reached the disk (while the store lives).
    const MemoryPreferenceStore& OnDisk() const { return *disk_; }

    sandtown::testing::FillableDisk disk;
    SaveHealth health;
    // Declared after disk and health, so it is destroyed before them; its destructor still makes a
    // last try at writing.
    std::unique_ptr<PendingWritesStore> store;

private:
    MemoryPreferenceStore* disk_ = nullptr;
};

TEST_F(PendingWritesStoreTest, WritesTheDiskRefusesAreReadBackAtOnceAndLandInOrderOnceItHasRoom) {
    disk.full = true;
    store->SetInt("Manastone", 10);
    store->SetInt("Manastone", 20);
    store->DeleteKey("Gone");
    store->SetString("Name", "Leon");
    EXPECT_EQ(store->GetInt("Manastone"), 20);
    EXPECT_FALSE(store->HasKey("Gone"));
    // Keys() is the disk's list with the waiting writes laid over it: Kept comes from the disk,
    // Gone is hidden by its waiting delete, and Manastone and Name are not on the disk yet.
    EXPECT_EQ(store->Keys(), (Keys{"Kept", "Manastone", "Name"}));
    EXPECT_EQ(OnDisk().Keys(), (Keys{"Gone", "Kept"}));
    EXPECT_EQ(health.Failing(), WriteFailure::DiskFull);

    disk.full = false;
    // A new write takes the waiting ones along, with no tick of health needed. Manastone ends at
    // 20 because its two writes land in the order they were made.
    store->SetInt("Level", 3);
    EXPECT_EQ(OnDisk().Keys(), (Keys{"Kept", "Level", "Manastone", "Name"}));
    EXPECT_EQ(OnDisk().GetInt("Manastone"), 20);
    EXPECT_EQ(OnDisk().GetString("Name"), "Leon");
    EXPECT_EQ(health.Failing(), std::nullopt);

    // A delete of every key lands before the writes made after it; here the retry makes them.
    disk.full = true;
    store->DeleteAll();
    store->SetInt("Manastone", 5);
    EXPECT_EQ(store->Keys(), Keys{"Manastone"});
    EXPECT_FALSE(store->HasKey("Kept"));
    disk.full = false;
    // Steps the clock in sixtieths of a second until the retry is due. The store is not called in
    // between, so the tick alone has to bring the writes to the disk.
    for (double now = 0.0; now < SaveHealth::kRetrySeconds + 0.1; now += 1.0 / 60.0) health.Tick(now);
    EXPECT_EQ(OnDisk().Keys(), Keys{"Manastone"});
    EXPECT_EQ(OnDisk().GetInt("Manastone"), 5);
    EXPECT_EQ(health.Failing(), std::nullopt);
}

TEST_F(PendingWritesStoreTest, TheEndMakesALastTryAndNamesTheWritesThatAreLost) {
    disk.full = true;
    store->SetInt("Manastone", 10);
    store->DeleteKey("Gone");
    Log::Drain();
    // Destroying the store triggers the last try, which fails because the disk is still full. The
    // log was drained just before, so the one line found comes from this end.
    store.reset();
    const std::vector<LogLine> lines = Log::Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text,
              "preferences.sqlite: the game ends with 2 writes that could not be saved, lost now: \"Manastone\", \"Gone\"");
    EXPECT_EQ(health.Failing(), std::nullopt) << "nothing is left to retry";
}

TEST_F(PendingWritesStoreTest, WhileTheFileItWaitsForFailsNoWriteReachesTheDisk) {
    store->WaitFor("cipher.key");
    // The failure is entered by hand with a retry that does nothing, and disk.full stays false.
    // What holds the writes back is therefore the wait for cipher.key alone.
    health.Failed("cipher.key", WriteFailure::DiskFull, "cipher.key: no room", [] {});
    store->SetInt("Manastone", 10);
    store->DeleteKey("Gone");
    EXPECT_EQ(store->GetInt("Manastone"), 10);
    EXPECT_EQ(OnDisk().Keys(), (Keys{"Gone", "Kept"})) << "the disk has room, but the key file is not there";

    health.Written("cipher.key");
    // Once the key file is written, the next write lands together with the held ones: Manastone
    // appears and Gone is removed.
    store->SetInt("Level", 3);
    EXPECT_EQ(OnDisk().Keys(), (Keys{"Kept", "Level", "Manastone"}));
    EXPECT_EQ(health.Failing(), std::nullopt);
}

}  // namespace
}  // namespace engine
