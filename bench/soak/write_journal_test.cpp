// The journal of acknowledged writes, and its check of a store left by a killed process.
#include "soak/write_journal.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace soak {
namespace {

namespace fs = std::filesystem;

class WriteJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "write-journal-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        directory = pattern;
        journal = directory / "acknowledged-writes.journal";
    }
    void TearDown() override { fs::remove_all(directory); }

    // The store as the killed process left it, and what the journal says of it.
    std::vector<std::string> Wrong() { return KeysNotAsJournaled(journal, left); }
    // A write the process began but was killed in, before its acknowledgement.
    void BeganOnly(const std::string& line) { std::ofstream(journal, std::ios::app) << line; }

    fs::path directory, journal;
    engine::MemoryPreferenceStore left;
};

TEST_F(WriteJournalTest, AcknowledgedWritesMustHoldAndOthersAreFree) {
    {
        JournaledStore store(std::make_unique<engine::MemoryPreferenceStore>(), journal);
        store.SetInt("Coins", 5);
        store.SetFloat("Volume", 0.5f);
        store.SetString("Data 1", "line one\nline two");
        store.DeleteKey("Volume");
    }
    left.SetInt("Coins", 5);
    left.SetString("Data 1", "line one\nline two");
    left.SetInt("Written before the journal began", 1);
    EXPECT_TRUE(Wrong().empty());

    left.SetInt("Coins", 4);        // an older value came back
    left.SetFloat("Volume", 0.5f);  // a deleted key came back
    left.DeleteKey("Data 1");       // an acknowledged value is gone
    EXPECT_EQ(Wrong(), (std::vector<std::string>{"Coins", "Data 1", "Volume"}));
}

TEST_F(WriteJournalTest, AWriteCutByTheKillMayOrMayNotHaveHappened) {
    {
        JournaledStore store(std::make_unique<engine::MemoryPreferenceStore>(), journal);
        store.SetInt("Coins", 5);
    }
    BeganOnly("begin set k:436f696e73 i:6\n");  // "Coins" to 6
    for (int coins : {5, 6}) {
        left.SetInt("Coins", coins);
        EXPECT_TRUE(Wrong().empty()) << coins;
    }
    left.SetInt("Coins", 7);
    EXPECT_EQ(Wrong(), std::vector<std::string>{"Coins"});
    left.SetInt("Coins", 5);
    BeganOnly("ack\nbegin set k:436f696e73 i:");  // the 6 was acknowledged; a torn line follows
    EXPECT_EQ(Wrong(), std::vector<std::string>{"Coins"});
}

TEST_F(WriteJournalTest, ADeleteAllLeavesNothingButLaterWrites) {
    {
        JournaledStore store(std::make_unique<engine::MemoryPreferenceStore>(), journal);
        store.SetInt("Coins", 5);
        store.DeleteAll();
        store.SetInt("Level", 2);
    }
    left.SetInt("Level", 2);
    EXPECT_TRUE(Wrong().empty());
    left.SetInt("Written before the journal began", 1);
    EXPECT_EQ(Wrong(), std::vector<std::string>{"Written before the journal began"});
}

TEST_F(WriteJournalTest, ARestartedJournalHoldsTheStoreAsItIs) {
    left.SetInt("Coins", 5);
    left.SetString("Data 1", "a b");
    RestartJournal(journal, left);
    EXPECT_TRUE(Wrong().empty());
    left.SetInt("Coins", 6);
    left.SetInt("New", 1);
    EXPECT_EQ(Wrong(), (std::vector<std::string>{"Coins", "New"}));
}

}  // namespace
}  // namespace soak
