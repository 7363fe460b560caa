// The start-up scenes: the studio logo and the first-run language choice.
#include "engine/ui.h"
#include "foundation/company_logo_manager.h"
#include "foundation/first_langue_manager.h"
#include "foundation/scene_manage.h"
#include "scenes/common.h"
#include "scenes/menu_scenes.h"
#include "scenes/ui_builders.h"

namespace sandtown {

using namespace layout;

// This scene has no buttons: the logo picture goes to CompanyLogoManager, and nothing here waits
// for a tap.
void BuildLogoScene(engine::World& world) {
    engine::Object& canvas = world.CreateObject("Canvas");
    canvas.rect = engine::kCanvas;
    Picture(canvas, "Background", engine::kCanvas, "", engine::Color::FromBytes(250, 244, 230));
    engine::Image& logo = Picture(canvas, "Logo", {240, 660, 600, 600}, "Logo");
    AddCurtains(world);
    auto& manager = world.CreateObject("CompanyLogoManager").AddComponent<CompanyLogoManager>();
    manager.logo = &logo;
}

// Builds two overlapping panels, the language choice and, in front of it, the start panel. Both
// are left active here and handed to the manager, along with the texts it needs from the start
// panel.
void BuildLanguageScene(engine::World& world) {
    engine::Object& canvas = AddCanvas(world, "BackgroundMenu");
    auto& manager = world.CreateObject("FirstLangueManager").AddComponent<FirstLangueManager>();
    engine::Ref<FirstLangueManager> choosing = &manager;

    engine::Object& choice = Picture(canvas, "ChooseLanguage", {90, 420, 900, 1080}, "Panel").Owner();
    Label(choice, "Title", {40, 40, 820, 120}, "언어 · Language · Langue · 言語", 44, colour::kInk).font =
        layout::Font(world, "Japanese");
    // The index i is at once the entry in kLanguageChoices, the argument of the tap and the slot
    // in LanguageButtons, so the three must keep one order. Rows are 210 apart: i = 2 stands at y
    // = 620, 30 pixels below the end of the button above.
    for (int i = 0; i < 4; ++i) {
        engine::Button& button = Tappable(choice, "Language" + std::to_string(i), {80, 200.0f + 210.0f * i, 740, 180},
                                          "Button", [choosing, i] { choosing->ChangeLanguageButton(i); });
        Picture(button.Owner(), "Flag", {30, 30, 190, 120}, kLanguageChoices[i].flag);
        // Each name is written in its own language, so each needs its own font rather than one for
        // the whole list.
        Label(button.Owner(), "Name", {240, 20, 470, 140}, kLanguageChoices[i].name, 64, colour::kInk).font =
            layout::Font(world, kLanguageChoices[i].font);
        // The mark reaches 10 pixels past the button on each side: 740 by 180 becomes 760 by 200.
        manager.LanguageButtons[i] = &Picture(button.Owner(), "Mark", {-10, -10, 760, 200}, "Highlight");
    }

    engine::Object& start = Picture(canvas, "GameStart", {190, 760, 700, 520}, "Panel").Owner();
    engine::Text& title = Label(start, "Langue", {40, 40, 620, 110}, "", 52, colour::kInk);
    // The handler looks up SceneManage at the tap, by which time the AddCurtains call at the end
    // has created it.
    engine::Button& go = Tappable(start, "StartButton", {110, 240, 480, 200}, "ButtonGreen",
                                  [] { SceneManage::LoadInstance().Enumchange("StartingScene"); });
    engine::Text& label = Label(go.Owner(), "Label", {20, 20, 440, 160}, "▶", 72, colour::kLight);
    label.font = layout::Font(world, "English");

    manager.ChooseLanguageObj = &choice;
    manager.GameStartObj = &start;
    manager.GameStartText = &label;
    manager.langue = &title;
    AddCurtains(world);
}

}  // namespace sandtown
