// Any bytes as settings.conf, read through the game's configuration: every value the game
// takes is the file's value when that reads (a text as written, a number of seconds from 0 to
// 600, a flag word) and the default otherwise, with a log line naming the key.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/settings.h"
#include "engine/trim.h"
#include "foundation/game_settings.h"
#include "foundation/number_text.h"
#include "quiet_log.h"

using engine::Settings;
using sandtown::GameSettings;

namespace {

// No value holds a line break, so this fallback tells an absent key from any value.
constexpr std::string_view kAbsent = "\n";

// The key may stand anywhere in the message, so the wording of the log lines is free as long as
// the key's full name is in them.
bool Named(const std::vector<engine::LogLine>& lines, std::string_view key) {
    for (const engine::LogLine& line : lines)
        if (line.text.find(key) != std::string::npos) return true;
    return false;
}

// A missing key must give the default. A present one must reach the game unchanged, and must hold
// no line break and no blanks that TrimBlanks would still cut away.
void CheckText(const Settings& settings, const std::string& key, const std::string& read, const std::string& fallback) {
    const std::string value = settings.Text(key, kAbsent);
    if (value == kAbsent) {
        if (read != fallback) std::abort();
        return;
    }
    if (read != value || value.find('\n') != std::string::npos || engine::TrimBlanks(value) != value) std::abort();
}

// A value counts only when it parses, is finite and lies from 0 to 600, both ends included: "600"
// must be taken, while "601" must leave the default and be named in the log.
void CheckSeconds(const Settings& settings, const std::vector<engine::LogLine>& lines, const std::string& key,
                  float read, float fallback) {
    const std::string value = settings.Text(key, kAbsent);
    const std::optional<float> number = sandtown::ParseFloat(value);
    const bool usable = value != kAbsent && number && std::isfinite(*number) && *number >= 0.0f && *number <= 600.0f;
    // Compared exactly, with no tolerance: the game must hold the very float that ParseFloat gives
    // for the same text.
    if (usable ? read != *number : read != fallback) std::abort();
    // An absent key needs no log line; only a value that is present and refused does.
    if (!usable && value != kAbsent && !Named(lines, key)) std::abort();
}

// Six exact spellings count, in lower case. "TRUE" is neither yes nor no, so the default must
// stand and the log must name the key.
void CheckFlag(const Settings& settings, const std::vector<engine::LogLine>& lines, const std::string& key,
               bool read, bool fallback) {
    const std::string value = settings.Text(key, kAbsent);
    const bool yes = value == "true" || value == "yes" || value == "1";
    const bool no = value == "false" || value == "no" || value == "0";
    if (read != (yes ? true : no ? false : fallback)) std::abort();
    if (!yes && !no && value != kAbsent && !Named(lines, key)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LinesLogged();
    const Settings settings = Settings::FromText({reinterpret_cast<const char*>(data), size}, "settings.conf");
    const GameSettings game = GameSettings::From(settings);
    // Taken once From has run, so that messages from the parsing and from the conversion are both
    // there for Named to search.
    const std::vector<engine::LogLine> lines = LinesLogged();
    // A default-constructed GameSettings supplies the fallbacks, so a changed default needs no
    // change here.
    const GameSettings defaults;

    // The key strings must be the ones GameSettings::From looks up. Under a misspelt key Text
    // would give kAbsent, and the check would then demand the default even when the file sets the
    // value.
    CheckText(settings, "adverts.application", game.advertApplicationId, defaults.advertApplicationId);
    CheckText(settings, "adverts.unit.boost_screen", game.boostScreenAdUnit, defaults.boostScreenAdUnit);
    CheckText(settings, "adverts.unit.marathon", game.marathonAdUnit, defaults.marathonAdUnit);
    CheckText(settings, "adverts.unit.shop_fatigue", game.shopFatigueAdUnit, defaults.shopFatigueAdUnit);
    CheckText(settings, "adverts.unit.shop_assemble", game.shopAssembleAdUnit, defaults.shopAssembleAdUnit);
    // Chapters count from 1 in the keys and from 0 in the array: leaderboard.chapter_1 belongs to
    // leaderboardIds[0], leaderboard.chapter_6 to leaderboardIds[5].
    for (int chapter = 1; chapter <= 6; ++chapter)
        CheckText(settings, "leaderboard.chapter_" + std::to_string(chapter), game.leaderboardIds[chapter - 1],
                  defaults.leaderboardIds[chapter - 1]);
    CheckSeconds(settings, lines, "adverts.load_seconds", game.rewardedVideos.loadSeconds,
                 defaults.rewardedVideos.loadSeconds);
    CheckSeconds(settings, lines, "adverts.video_seconds", game.rewardedVideos.videoSeconds,
                 defaults.rewardedVideos.videoSeconds);
    CheckFlag(settings, lines, "adverts.fail_loading", game.rewardedVideos.failLoading,
              defaults.rewardedVideos.failLoading);
    CheckFlag(settings, lines, "game_services.sign_in_succeeds", game.signInSucceeds, defaults.signInSucceeds);
    return 0;
}
