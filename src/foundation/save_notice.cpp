#include "foundation/save_notice.h"

#include <optional>
#include <string>

#include "engine/object.h"
#include "foundation/language_manager.h"

namespace sandtown {
namespace {

// A card at the foot of the screen, in the look of the game's popups, between the buttons that
// screens keep in the bottom corners (the memo, the story's next line). Opaque, so that what
// lies under it does not show through its words; it lets every tap through.
constexpr engine::Rect kCard{230.0f, 1768.0f, 620.0f, 136.0f};
constexpr engine::Color kWarning = engine::Color::FromBytes(170, 40, 30);
constexpr engine::Color kInk = engine::Color::FromBytes(62, 42, 28);

engine::Text& Line(engine::Object& card, const char* name, engine::Rect rect, int size, engine::Color color) {
    engine::Object& object = card.AddChild(name);
    object.rect = rect;
    auto& text = object.AddComponent<engine::Text>();
    text.fontSize = size;
    text.color = color;
    text.wrap = false;  // one line each, drawn smaller where a language runs long
    return text;
}

void Show(engine::Text& text, std::string words, const engine::FontRef& font) {
    if (text.text != words) text.text = std::move(words);
    text.font = font;
}

}  // namespace

SaveNotice& SaveNotice::Install(engine::World& world) {
    engine::Object& root = world.CreateObject(kObjectName);
    root.rect = kCard;
    root.sortingOrder = kSortingOrder;
    world.DontDestroyOnLoad(root);
    auto& notice = root.AddComponent<SaveNotice>();
    notice.Build();
    engine::Ref<SaveNotice> self = &notice;
    world.Saves().SetListener([self] {
        if (self) self->Refresh();
    });
    notice.Refresh();
    return notice;
}

void SaveNotice::Build() {
    engine::Object& card = Owner();
    auto& panel = card.AddComponent<engine::Image>();
    panel.sprite = {"Popup"};
    panel.raycastTarget = false;
    title_ = &Line(card, "Title", {30, 22, 560, 52}, 38, kWarning);
    reason_ = &Line(card, "Reason", {30, 74, 560, 42}, 32, kInk);
}

void SaveNotice::Refresh() {
    const std::optional<engine::WriteFailure> failing = GetWorld().Saves().Failing();
    Owner().SetActive(failing.has_value());
    if (!failing) return;
    const LanguageManager& language = LanguageManager::LoadInstance();
    const engine::FontRef font = language.FontChangeFonction();
    Show(*title_, language.NotSaving(), font);
    Show(*reason_, *failing == engine::WriteFailure::DiskFull ? language.DiskFull() : language.CannotSave(), font);
}

}  // namespace sandtown
