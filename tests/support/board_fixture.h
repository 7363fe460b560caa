// A chapter scene loaded on the headless engine, with handles on its board and managers.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/generation/mana_manager.h"
#include "board/play/each_sand_block.h"
#include "board/play/player_manager.h"
#include "board/play/sand_script.h"
#include "board/play/ui_manager.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"
#include "support/game_world.h"

namespace sandtown::testing {

class BoardFixture : public ::testing::Test {
protected:
    // Loads chapter `chapter`'s scene with the given stream and monster settings.
    void LoadChapter(int chapter, int extras = 0, int monsters = 0) {
        VariableManager& variables = VariableManager::LoadInstance();
        variables.SetNowChapter(chapter);
        variables.SetManaStreamNumber(extras);
        variables.SetMonsterNumber(monsters);
        // Open without the curtain, which would keep taps off the board for its first moments.
        SceneManage::RestartGame = true;
        game.world.LoadSceneNow("Chapter" + std::to_string(chapter) + "Scene");
        SoundManager::TakePlayedEffects();
    }

    SandScript& Board() { return *game.world.FindObjectOfType<SandScript>(); }
    ManaManager& Generator() { return *game.world.FindObjectOfType<ManaManager>(); }
    VariableManager& Variables() { return *game.world.FindObjectOfType<VariableManager>(); }
    PlayerManager& Player() { return *game.world.FindObjectOfType<PlayerManager>(); }
    EachSandBlock& Cover(int n) { return *Board().Sands.at(n)->GetComponent<EachSandBlock>(); }
    engine::Object& Cell(int n) { return *Generator().Pixels.at(n); }
    std::string Picture(int n) { return Cell(n).GetComponent<engine::Image>()->sprite.name; }
    bool Highlighted(int n) { return Cover(n).animator->GetBool("Checked"); }

    // A tap on cover n through the real hit-testing.
    void TapCover(int n) { Tap(*Board().Sands.at(n)); }
    void Tap(engine::Object& object) {
        const engine::TapResult result = game.world.Tap(object.WorldRect().Centre());
        ASSERT_EQ(result.hit, &object) << "the tap did not land on " << object.Path();
    }
    // The object at `path` of the scene, its text, and a tap on it that must land on it.
    engine::Object& At(const std::string& path) {
        engine::Object* object = game.world.FindObject(path);
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    std::string Text(const std::string& path) { return At(path).GetComponent<engine::Text>()->text; }
    void TapAt(const std::string& path) { Tap(At(path)); }

    void TapRangers() { Tap(*Player().RangersButton); }
    void TapConstructors() { Tap(*Player().ConstructorsButton); }
    bool ButtonsShown() { return Player().RangersButton->ActiveSelf() && Player().ConstructorsButton->ActiveSelf(); }

    std::vector<int> Sounds() { return SoundManager::TakePlayedEffects(); }

    // Sets the tags of a group of cells (the rest of the board stays as generated).
    void Tag(std::initializer_list<int> cells, const char* tag) {
        for (int cell : cells) Cell(cell).SetTag(tag);
    }

    GameWorld game;
};

}  // namespace sandtown::testing
