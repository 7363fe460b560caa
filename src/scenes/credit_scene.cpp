// The credits.
#include <string>

#include "engine/ui.h"
#include "foundation/scene_manage.h"
#include "menus/credit_manager.h"
#include "scenes/common.h"
#include "scenes/menu_scenes.h"
#include "scenes/ui_builders.h"

namespace sandtown {

using namespace layout;

void BuildCreditScene(engine::World& world) {
    Object& canvas = world.CreateObject("Canvas");
    canvas.rect = engine::kCanvas;
    // A dark backing behind the picture, which shows through while the picture fades.
    Picture(canvas, "Night", engine::kCanvas, "", engine::Color::FromBytes(24, 20, 18));
    engine::Image& picture = Picture(canvas, "Picture", engine::kCanvas, "CreditPicture1");
    auto& animator = picture.Owner().AddComponent<engine::Animator>();
    // The two clips mirror each other: Open brings the picture in over 1.2 seconds and Close takes
    // it out in the same time.
    animator.triggerClips["Open"] = engine::AnimationClip::Fade(0.0f, 1.0f, 1.2f);
    animator.triggerClips["Close"] = engine::AnimationClip::Fade(1.0f, 0.0f, 1.2f);
    engine::Text& words = Label(picture.Owner(), "Caption", {40, 420, 1000, 1080}, "", 44, colour::kLight);

    auto& credits = world.CreateObject("Credits").AddComponent<CreditManager>();
    credits.backgroundImage = &picture;
    credits.backgroundAnimator = &animator;
    // Slot 0 holds CreditPicture1, the sprite the picture already starts with, and slot 7 holds
    // CreditPicture8.
    for (int i = 0; i < 8; ++i) credits.backSprites[i] = {"CreditPicture" + std::to_string(i + 1)};
    engine::Ref<CreditManager> ending = &credits;
    engine::Button& end = Tappable(canvas, "EndButton", {340, 1700, 400, 140}, "ButtonGreen", [ending] { ending->EndBUttonFonction(); });
    Picture(end.Owner(), "Icon", {150, 20, 100, 100}, "IconClose");
    credits.EndButton = &end.Owner();
    // The caption component sits on the picture's object and needs both links, the manager and the
    // text it belongs to.
    auto& caption = picture.Owner().AddComponent<CreditPageCaption>();
    caption.credits = &credits;
    caption.caption = &words;
    // The manager keeps the returned SceneManage, so the curtains have to exist before this field
    // can be set.
    credits.sceneManage = &AddCurtains(world);
}

}  // namespace sandtown
