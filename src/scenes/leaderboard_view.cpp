#include "scenes/leaderboard_view.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui.h"
#include "foundation/game_settings.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/sound_manager.h"
#include "menus/game_service_script.h"
#include "scenes/ui_builders.h"

namespace sandtown {
namespace {

using namespace layout;

// In front of the scene, behind its curtains.
constexpr int kSortingOrder = 50;
constexpr float kFirstRow = 170.0f;
constexpr float kRowStep = 210.0f;

// One board: the region and "Marathon" on the left, the player's best on the right.
void AddBoardRow(engine::World& world, Object& panel, int row, int chapter, std::int64_t best) {
    const LanguageManager& language = LanguageManager::LoadInstance();
    const engine::FontRef font = language.FontChangeFonction();
    constexpr auto kLeft = engine::Text::Align::Left;
    constexpr auto kRight = engine::Text::Align::Right;
    const engine::Rect place{40, kFirstRow + kRowStep * static_cast<float>(row), 820, 190};
    Object& plate = Picture(panel, "Board" + std::to_string(row), place, "PanelDark").Owner();
    Label(plate, "Region", {30, 15, 500, 90}, language.ChapterName(chapter), 48, colour::kGold, kLeft).font = font;
    Label(plate, "Marathon", {30, 105, 500, 70}, language.Marathon(), 38, colour::kLight, kLeft).font = font;
    Label(plate, "BestLabel", {540, 15, 250, 70}, language.MyBest(), 34, colour::kLight, kRight).font = font;
    Label(plate, "Best", {540, 85, 250, 90}, FormatInt(best), 60, colour::kGold, kRight).font = Font(world, "English");
}

}  // namespace

GameServiceScript& AddGameServiceScript(engine::World& world) {
    world.Services().SetLeaderboardView(OpenLeaderboardView);
    return world.CreateObject("GameServiceScript").AddComponent<GameServiceScript>();
}

void OpenLeaderboardView(engine::World& world, const std::map<std::string, std::int64_t>& boards) {
    // The game's own boards, in the order of the chapters, each once it has a best.
    std::vector<std::pair<int, std::int64_t>> shown;
    for (int chapter = 1; chapter <= 6; ++chapter) {
        const auto board = boards.find(GameSettings::Current().leaderboardIds[chapter - 1]);
        if (board != boards.end()) shown.emplace_back(chapter, board->second);
    }

    if (Object* earlier = world.FindObject(kLeaderboardViewName)) world.Destroy(*earlier);
    // A root of the scene, so the scene's next load takes it away.
    Object& view = world.CreateObject(kLeaderboardViewName);
    view.rect = engine::kCanvas;
    view.sortingOrder = kSortingOrder;
    auto& shade = view.AddComponent<engine::Image>();
    shade.sprite = {"PanelDark"};
    shade.raycastTarget = true;  // the scene below takes no taps

    // As tall as its rows (or the one line that says there are none), in the middle.
    const float height = kFirstRow + kRowStep * static_cast<float>(std::max<std::size_t>(shown.size(), 1)) + 20.0f;
    Object& panel = Picture(view, "Panel", {90, (engine::kCanvas.h - height) / 2, 900, height}, "Panel").Owner();
    const LanguageManager& language = LanguageManager::LoadInstance();
    Label(panel, "Title", {40, 30, 700, 110}, language.LeaderboardTitle(), 62, colour::kInk).font =
        language.FontChangeFonction();
    engine::Ref<Object> self = &view;
    Picture(Tappable(panel, "Close", {765, 25, 110, 110}, "ButtonRed",
                     [self, &world] {
                         PlayEffect(7);
                         if (self) world.Destroy(*self);
                     })
                .Owner(),
            "Icon", {15, 15, 80, 80}, "IconClose");

    for (std::size_t row = 0; row < shown.size(); ++row)
        AddBoardRow(world, panel, static_cast<int>(row), shown[row].first, shown[row].second);
    if (shown.empty()) {
        Label(panel, "Empty", {60, kFirstRow, 780, 190}, language.NoRecordYet(), 48, colour::kInk).font =
            language.FontChangeFonction();
    }
}

}  // namespace sandtown
