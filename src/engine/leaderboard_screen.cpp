/*
 * Builds the leaderboard view as a tree of world objects under one full-canvas root, with a row
 * for each board and a button that destroys the root. The rows are filled once, at opening, so a
 * score reported later shows only when the view is opened again. Child rects are offsets from
 * their parent's corner.
 */
#include "engine/leaderboard_screen.h"

#include <string>

#include "engine/game_services.h"
#include "engine/object.h"
#include "engine/rewarded_video_screen.h"
#include "engine/ui.h"
#include "engine/world.h"

namespace engine {
namespace {

constexpr Color kInk = Color::FromBytes(235, 235, 240);

Image& Solid(Object& object, Color color) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    return image;
}

Text& Words(Object& parent, const std::string& name, Rect rect, std::string text, int size, Text::Align align) {
    Object& object = parent.AddChild(name);
    object.rect = rect;
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.color = kInk;
    label.alignment = align;
    return label;
}

}  // namespace

void OpenLeaderboardScreen(World& world, const GameServices& services) {
    if (Object* shown = world.FindObject(kLeaderboardScreenName)) world.Destroy(*shown);
    Object& root = world.CreateObject(kLeaderboardScreenName);
    root.rect = kCanvas;
    // Above the game, below a video that may be playing.
    root.sortingOrder = RewardedVideoScreen::kSortingOrder - 1;
    world.DontDestroyOnLoad(root);
    Solid(root, Color::FromBytes(16, 24, 40, 240));

    Words(root, "Title", {60, 80, 960, 120}, "Leaderboards", 72, Text::Align::Left);
    float y = 260.0f;
    int row = 0;
    // The boards are a std::map, so rows come in order of id, not of score. Rows are 120 high and
    // start 140 apart (260, 400, 540), which leaves a gap of 20.
    for (const auto& [id, best] : services.Boards()) {
        Object& line = root.AddChild("Board" + std::to_string(row++));
        line.rect = {60, y, 960, 120};
        Solid(line, Color::FromBytes(34, 48, 76)).raycastTarget = false;
        Words(line, "Name", {30, 10, 700, 100}, id, 38, Text::Align::Left);
        Words(line, "Best", {730, 10, 200, 100}, std::to_string(best), 48, Text::Align::Right);
        y += 140.0f;
    }
    if (services.Boards().empty()) Words(root, "Empty", {60, y, 960, 120}, "-", 48, Text::Align::Left);

    Object& close = root.AddChild("Close");
    close.rect = {930, 40, 110, 110};
    Solid(close, Color::FromBytes(90, 94, 110));
    Ref<Object> self = &root;
    // The Ref is tested at the click because the root may be gone by then, for instance replaced
    // by a later opening. The world is captured by reference and must outlive the button.
    close.AddComponent<Button>().AddListener([self, &world] {
        if (self) world.Destroy(*self);
    });
    Words(close, "Label", {0, 0, 110, 110}, "X", 64, Text::Align::Centre);
}

}  // namespace engine
