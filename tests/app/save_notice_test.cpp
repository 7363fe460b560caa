// A stage cleared while the profile's disk is full: the player is told on every screen, the
// log says it once, the stage ends once, and once the disk has room again what the clear paid
// reaches the store, once, and the notice goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/script_driver.h"
#include "board/play/reward_manager.h"
#include "engine/log.h"
#include "engine/sqlite_preferences.h"
#include "foundation/character_record.h"
#include "foundation/run_state.h"
#include "foundation/variable_manager.h"
#include "support/fillable_disk.h"
#include "support/temp_folder.h"

namespace sandtown {
namespace {

namespace fs = std::filesystem;

// Counts matches that don't overlap, since each search resumes after the end of the last: "aaaa"
// holds "aa" twice. `part` must not be empty, or the search would never move on.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(SaveNotice, AStageClearOnAFullDiskIsShownSavedOnceTheDiskHasRoomAndNeverPaidTwice) {
    ResetRunState();
    const testing::TempFolder folder;
    const fs::path profile = folder / "profile";
    testing::FillableDisk disk;
    // The wrapper keeps a reference to `disk`, so `disk` is declared before the session and
    // outlives it.
    GameSession session(profile, [&disk](std::unique_ptr<engine::PreferenceStore> store) { return disk.Under(std::move(store)); });
    engine::World& world = session.World();
    ScriptDriver driver(world, {});
    // A failed command is reported with its answer but does not stop the test; the answer goes
    // back to the caller for closer checks.
    auto run = [&driver](const std::string& command) {
        const std::string answer = driver.Execute(command);
        EXPECT_NE(answer.find(R"("ok":true)"), std::string::npos) << command << " -> " << answer;
        return answer;
    };
    // Looks the object up afresh on each call and relies on finding it even while it is hidden, as
    // in the first check below.
    auto shown = [&world] { return world.FindObject("SaveNotice")->ActiveInHierarchy(); };
    for (const char* command : {"set NowLanguage text English", "set FirstStart int 1", "set NowStage int 11",
                                "set MaxPhaseNumber int 1", "load Chapter1Scene", "wait 1", "log"})
        run(command);
    EXPECT_FALSE(shown());

    // The disk fills before the last house goes, so everything the clear writes meets a full disk.
    disk.full = true;
    world.FindObjectOfType<VariableManager>()->LeftHouse = 0;
    run("wait 2");
    const RewardManager& reward = *world.FindObjectOfType<RewardManager>();
    EXPECT_TRUE(reward.Pop->ActiveSelf()) << "the result panel, shown once and left shown";
    // Copied, because the checks after the scene change still need the number.
    const int income = reward.thisroundincome;
    EXPECT_GT(income, 0);
    // The full disk can't have taken this value, so the read must see writes that are still
    // waiting. A second payment of, say, 50 would show as 100.
    EXPECT_EQ(world.Prefs().GetInt("Manastone"), income) << "paid once, and read back at once";
    EXPECT_TRUE(shown());
    const std::string notice = run("tree SaveNotice");
    EXPECT_EQ(Count(notice, R"("path":"SaveNotice/Title")"), 1) << notice;
    EXPECT_EQ(Count(notice, R"("text":"Progress is not being saved")"), 1) << notice;
    EXPECT_EQ(Count(notice, R"("text":"The disk is full.")"), 1) << notice;
    const std::string log = run("log");
    EXPECT_EQ(Count(log, "database or disk is full"), 1) << log;
    EXPECT_EQ(Count(log, "exception"), 0) << log;

    // Whatever screen is up, and what lies under the notice still takes taps.
    run("load StatScene");
    run("wait 1");
    EXPECT_TRUE(shown());
    // Hitting nothing at the notice's centre is fine too; the message reads `hit` only on failure,
    // when it can't be null.
    const engine::Object* hit = world.HitTest(world.FindObject("SaveNotice")->WorldRect().Centre());
    EXPECT_TRUE(!hit || !hit->Path().starts_with("SaveNotice")) << hit->Path();

    // No command sets a value from here on, so the waiting writes have to go out during the wait
    // alone.
    disk.full = false;
    run("wait 3.5");
    EXPECT_FALSE(shown());
    EXPECT_EQ(world.Prefs().GetInt("Manastone"), income);
    const std::string later = run("log");
    EXPECT_EQ(Count(later, "is written now"), 1) << later;
    EXPECT_EQ(Count(later, "could not"), 0) << later;

    // A second store on the same file shows what really reached the disk, which the session's own
    // preferences can't prove.
    engine::SqlitePreferenceStore onDisk(profile / "preferences.sqlite");
    EXPECT_EQ(onDisk.GetInt("Manastone"), income);
    EXPECT_EQ(onDisk.GetString("crown11"), "11") << "the first clear at grade 1";
    const CharacterRecord leon = CharacterRecord::FromText(VariableManager::Decrypt(onDisk.GetString("Data0")));
    EXPECT_EQ(leon.Int(CharacterRecord::PremierCount), 1) << "one clear at grade 1, counted once";
}

}  // namespace
}  // namespace sandtown
