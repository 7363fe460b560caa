// Sand bursts: named colour pairs, a second of life each, parented to the cell's cover.
#include "board/play/particle_manager.h"
#include "support/board_fixture.h"

namespace sandtown {
namespace {

class SandBurstTest : public testing::BoardFixture {
protected:
    // A loaded chapter supplies the covers on which most of these tests place their bursts.
    void SetUp() override { LoadChapter(1); }
    engine::Object& CoverObject(int n) { return *Board().Sands[n]; }
    // Gives the bursts in the order of the cover's children, so the older burst comes first. The
    // colour checks below index the list and depend on that.
    std::vector<engine::ParticleSystem*> BurstsOn(int n) {
        std::vector<engine::ParticleSystem*> bursts;
        for (const auto& child : CoverObject(n).Children())
            if (auto* particles = child->GetComponent<engine::ParticleSystem>()) bursts.push_back(particles);
        return bursts;
    }
};

// Names are matched with their exact case: "wizard" has colours, while "Wizard" falls to the
// transparent pair just like an empty name.
TEST_F(SandBurstTest, NamesGiveTheirColourPairsAndAnyOtherNameIsTransparent) {
    using engine::Color;
    const struct {
        const char* name;
        Color first, second;
    } pairs[] = {
        {"clear", Color::FromBytes(240, 240, 240), Color::FromBytes(175, 175, 175)},
        {"chapter3", Color::FromBytes(205, 150, 110), Color::FromBytes(90, 50, 25)},
        {"chapter6", Color::FromBytes(142, 74, 63), Color::FromBytes(111, 12, 0)},
        {"monster", Color::FromBytes(245, 195, 120), Color::FromBytes(225, 117, 70)},
        {"mana", Color::FromBytes(100, 60, 75), Color::FromBytes(180, 135, 145)},
        {"wizard", Color::FromBytes(199, 233, 255), Color::FromBytes(46, 117, 204)},
        {"Wizard", Color::Clear(), Color::Clear()},
        {"", Color::Clear(), Color::Clear()},
    };
    for (const auto& pair : pairs) EXPECT_EQ(ParticleManager::ColourPair(pair.name), std::make_pair(pair.first, pair.second)) << pair.name;
}

// The bursts start at 0 and 0.5 seconds. At 1.05 only the second is left, and at 1.55 it is gone
// as well, so each one keeps its own time.
TEST_F(SandBurstTest, EachBurstKeepsItsColoursAndLivesOneSecond) {
    ParticleManager& particles = ParticleManager::LoadInstance();
    particles.MakeSandParticle(CoverObject(3), "mana");
    game.frames.RunSeconds(0.5);
    particles.MakeSandParticle(CoverObject(3), "wizard");
    auto bursts = BurstsOn(3);
    ASSERT_EQ(bursts.size(), 2u);
    // The older burst must keep its colours after the newer one is made on the same cover.
    EXPECT_EQ(bursts[0]->startColorMin, engine::Color::FromBytes(100, 60, 75));
    EXPECT_EQ(bursts[1]->startColorMin, engine::Color::FromBytes(199, 233, 255));
    EXPECT_EQ(bursts[0]->Owner().WorldRect().Centre(), CoverObject(3).WorldRect().Centre()) << "centred on the cell";
    game.frames.RunSeconds(0.55);
    EXPECT_EQ(BurstsOn(3).size(), 1u) << "the first is gone after its second";
    game.frames.RunSeconds(0.5);
    EXPECT_TRUE(BurstsOn(3).empty());
}

// A bare object in another scene stands in for a cover here, so making a burst must not depend on
// the board or on a manager placed with it.
TEST_F(SandBurstTest, AManagerMadeOnDemandStillMakesBursts) {
    game.world.LoadSceneNow("StartingScene");
    engine::Object& cell = game.world.CreateObject("Cell");
    ParticleManager::LoadInstance().MakeSandParticle(cell, "clear");
    EXPECT_EQ(cell.Children().size(), 1u);
}

}  // namespace
}  // namespace sandtown
