// A story scene loaded on the headless engine in a chosen language, with the dialogue moved
// on through its continue button or by the calls the tutorials make.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui.h"
#include "foundation/language_manager.h"
#include "story/dialog.h"
#include "support/scene_fixture.h"

namespace sandtown::testing {

class StorySceneFixture : public SceneFixture {
protected:
    static constexpr const char* kLine = "Canvas/DialogBox/Line";
    static constexpr const char* kName = "Canvas/DialogBox/Name";
    static constexpr const char* kContinue = "Canvas/DialogBox/ContinueButton";

    void Open(const char* scene, const char* language = "English") {
        game.world.Prefs().SetString("NowLanguage", language);
        SceneFixture::Open(scene);
    }
    Dialog& Player() { return *game.world.FindObjectOfType<Dialog>(); }
    bool ContinueShown() { return At(kContinue).ActiveInHierarchy(); }
    // Runs frames until the line is typed out (the continue button shows).
    void TypeOut() {
        for (int frame = 0; frame < 5000 && !ContinueShown(); ++frame) game.frames.RunFrames(1);
        ASSERT_TRUE(ContinueShown()) << "the line never finished typing";
    }
    // Types the line out and presses continue.
    void Continue() {
        TypeOut();
        Tap(kContinue);
    }
    // Moves on without waiting for the typing, as the tutorials' buttons do, to `line`.
    void SkipTo(int line) {
        for (int i = 0; i < line; ++i) Player().NextSentence();
    }
    std::string Picture(const std::string& path) { return At(path).GetComponent<engine::Image>()->sprite.name; }
    const std::vector<std::string>& Triggers(const std::string& path) {
        return At(path).GetComponent<engine::Animator>()->Triggers();
    }
};

}  // namespace sandtown::testing
