// Sound effects and music: the first manager of each kind serves the whole run, effects
// follow the saved mute flag, and the music follows the scene names.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio.h"
#include "engine/errors.h"
#include "engine/log.h"
#include "foundation/bgm_manager.h"
#include "foundation/sound_manager.h"
#include "support/game_world.h"

namespace sandtown {
namespace {

class AudioManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These tests are about the managers, not the clips: stand in for any clip the
        // content does not provide.
        engine::Resources& resources = game.world.GetResources();
        std::vector<std::string> names{"bgmMain", "bgmChapter1", "bgmChapter2", "bgmChapter3", "bgmChapter4",
                                       "bgmChapter5", "bgmChapter6", "bgmCredit"};
        for (int id = 0; id < 18; ++id) names.push_back((id < 10 ? "Effect0" : "Effect") + std::to_string(id));
        for (const std::string& name : names)
            if (!resources.LoadClip(name)) resources.AddSound(name, [] { return engine::SoundData{22050, {0, 0}}; });
        game.world.LoadSceneNow("CompanyLogo");
        game.frames.RunFrames(1);
        SoundManager::TakePlayedEffects();
    }

    const engine::NullAudioBackend& Audio() { return dynamic_cast<const engine::NullAudioBackend&>(game.world.Audio()); }
    // The clips started since the last call; `music` keeps only the tracks.
    std::vector<std::string> NewPlays(bool music = false) {
        const auto& played = Audio().Played();
        std::vector<std::string> fresh;
        for (std::size_t i = seen_; i < played.size(); ++i)
            if (!music || played[i].rfind("bgm", 0) == 0) fresh.push_back(played[i]);
        seen_ = played.size();
        return fresh;
    }

    testing::GameWorld game;

private:
    std::size_t seen_ = 0;
};

TEST_F(AudioManagersTest, TheFirstManagersServeTheWholeRun) {
    engine::Ref<SoundManager> first = SoundManager::instance;
    engine::Ref<BgmManager> firstMusic = BgmManager::instance;
    ASSERT_TRUE(first);
    game.world.LoadSceneNow("StartingScene");
    game.frames.RunFrames(1);
    EXPECT_EQ(SoundManager::instance, first);
    EXPECT_EQ(BgmManager::instance, firstMusic);
    int soundManagers = 0;
    for (const auto& root : game.world.Roots()) soundManagers += root->GetComponent<SoundManager>() != nullptr;
    EXPECT_EQ(soundManagers, 1) << "the later scene's managers removed themselves";
    EXPECT_EQ(SoundManager::audioClips.size(), 18u);
}

TEST_F(AudioManagersTest, EffectsFollowTheMuteFlagAndTheSavedVolume) {
    SoundManager& sounds = *SoundManager::instance;
    EXPECT_FLOAT_EQ(sounds.myAudio->Volume(), 0.5f);
    NewPlays();
    sounds.PlaySound(7);
    EXPECT_EQ(NewPlays(), std::vector<std::string>{"Effect07"});
    EXPECT_EQ(SoundManager::TakePlayedEffects(), std::vector<int>{7});

    SoundManager::SetSoundMute(true);
    sounds.PlaySound(7);
    EXPECT_TRUE(NewPlays().empty());
    SoundManager::SetSoundMute(false);
    EXPECT_THROW(sounds.PlaySound(18), engine::IndexError);

    game.world.Prefs().SetInt("SoundMute", 5);
    EXPECT_TRUE(SoundManager::SoundMute()) << "any integer but 0 mutes";
    SoundManager::SetBgmVolume(1.5f);
    EXPECT_EQ(SoundManager::BgmVolume(), 1.0f);
}

TEST_F(AudioManagersTest, MusicFollowsTheSceneNames) {
    const struct {
        const char* scene;
        const char* started;  // the track that starts, or nothing
    } steps[] = {
        {"CompanyLogo", nullptr},
        {"StartingScene", "bgmMain"},
        {"ChooseChapterScene", nullptr},
        {"StartingScene", nullptr},          // a menu let the track go on
        {"Chapter1Scene", "bgmChapter1"},
        {"Chapter1Scene", nullptr},          // the next area keeps the track
        {"TutorialScene1", "bgmChapter1"},   // restarts from the beginning
        {"StatScene", nullptr},
        {"StartingScene", nullptr},          // through a menu: the chapter track goes on
        {"Chapter2Scene", "bgmChapter2"},
        {"StartingScene", "bgmMain"},        // straight from a chapter: the main track again
        {"StoryScene7", "bgmChapter5"},
        {"CharacterStoryScene6", "bgmCredit"},
        {"CreditScene", nullptr},            // the last story runs into the credits
        {"StartingScene", "bgmMain"},
        {"CreditScene", "bgmCredit"},
        {"StoryScene9", "bgmChapter6"},
        {"FirstLanguageScene", nullptr},
    };
    NewPlays();
    for (const auto& step : steps) {
        game.world.LoadSceneNow(step.scene);
        game.frames.RunFrames(2);
        const std::vector<std::string> started = NewPlays(true);
        if (step.started) {
            EXPECT_EQ(started, std::vector<std::string>{step.started}) << step.scene;
        } else {
            EXPECT_TRUE(started.empty()) << step.scene << " started " << (started.empty() ? "" : started[0]);
        }
    }
    EXPECT_FLOAT_EQ(BgmManager::instance->myAudio->Volume(), 0.3f);
    EXPECT_TRUE(BgmManager::instance->myAudio->IsPlaying());
}

}  // namespace
}  // namespace sandtown
