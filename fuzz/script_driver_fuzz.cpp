// Any bytes as a driver script, run headless from the first scene on a fresh in-memory profile:
// every answer is one line of valid UTF-8 JSON that says "ok", and afterwards every counter
// the game caps reads back inside its cap.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_length.h"
#include "app/script_driver.h"
#include "board/play/manastone_manager.h"
#include "board/play/marathon_manager.h"
#include "engine/log.h"
#include "engine/trim.h"
#include "engine/utf8.h"
#include "foundation/cash_manager.h"
#include "foundation/character_script.h"
#include "foundation/scene_manage.h"
#include "foundation/sound_manager.h"
#include "foundation/variable_manager.h"
#include "story/all_story_check.h"
#include "support/game_world.h"

namespace {

using namespace sandtown;

// `frames` and `wait` may ask for a day of game time, hours of work per input. Five seconds of
// game time per command and half a minute per script still reach every timed step the game has
// (the logo, curtains, stand-in videos, typed story lines), so longer runs only cost time.
constexpr std::uint64_t kFramesPerCommand = 300;
constexpr std::uint64_t kFramesPerScript = 1800;

// Just enough JSON to tell a well-formed answer: one value, nothing around it.
class JsonCheck {
public:
    explicit JsonCheck(std::string_view text) : text_(text) {}

    // One object whose first member is "ok" with a true or false value.
    bool IsAnswer() {
        if (text_.rfind(R"({"ok":true)", 0) != 0 && text_.rfind(R"({"ok":false)", 0) != 0) return false;
        return Value() && at_ == text_.size();
    }

private:
    bool Value() {
        if (at_ >= text_.size()) return false;
        switch (text_[at_]) {
            case '{': return Members('}', true);
            case '[': return Members(']', false);
            case '"': return String();
            case 't': return Word("true");
            case 'f': return Word("false");
            case 'n': return Word("null");
            default: return Number();
        }
    }
    bool Members(char close, bool named) {
        ++at_;
        if (Take(close)) return true;
        do {
            if (named && !(String() && Take(':'))) return false;
            if (!Value()) return false;
        } while (Take(','));
        return Take(close);
    }
    bool String() {
        if (!Take('"')) return false;
        while (at_ < text_.size()) {
            const unsigned char c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') continue;
            if (at_ >= text_.size()) return false;
            const char escaped = text_[at_++];
            if (escaped == 'u') {
                for (int i = 0; i < 4; ++i)
                    if (at_ >= text_.size() || !std::isxdigit(static_cast<unsigned char>(text_[at_++]))) return false;
            } else if (std::string_view(R"("\/bfnrt)").find(escaped) == std::string_view::npos) {
                return false;
            }
        }
        return false;
    }
    bool Number() {
        Take('-');
        if (!Take('0') && !Digits()) return false;  // no leading zeros
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return true;
    }
    bool Digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }
    bool Word(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }
    bool Take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The in-memory profile, knowing which keys the script itself wrote last: those may hold any
// value, and only what the game wrote has to keep within the caps.
class ProfileInMemory final : public engine::PreferenceStore {
public:
    std::optional<engine::PreferenceValue> Get(std::string_view key) const override { return values_.Get(key); }
    void Set(std::string_view key, engine::PreferenceValue value) override {
        if (scriptWriting) setByScript_.emplace(key); else setByScript_.erase(std::string(key));
        values_.Set(key, std::move(value));
    }
    void DeleteKey(std::string_view key) override {
        setByScript_.erase(std::string(key));
        values_.DeleteKey(key);
    }
    void DeleteAll() override {
        setByScript_.clear();
        values_.DeleteAll();
    }
    std::vector<std::string> Keys() const override { return values_.Keys(); }

    bool SetByScript(const std::string& key) const { return setByScript_.contains(key); }

    bool scriptWriting = false;

private:
    engine::MemoryPreferenceStore values_;
    std::set<std::string> setByScript_;
};

// The line to run instead, when `line` asks for more frames than the script has left.
std::string WithinBudget(const std::string& line, std::string_view command, std::string_view arguments,
                         std::uint64_t& framesLeft) {
    std::optional<std::uint64_t> frames;
    if (command == "frames") frames = ReadFrameCount(arguments);
    if (command == "wait")
        if (const auto seconds = ReadSeconds(arguments)) frames = engine::FrameDriver::FramesFor(*seconds);
    if (!frames) return line;  // not a run of frames, or a wrong one whose answer is wanted as it is
    const std::uint64_t granted = std::min({*frames, kFramesPerCommand, framesLeft});
    framesLeft -= granted;
    return granted == *frames ? line : "frames " + std::to_string(granted);
}

void CheckAnswer(const std::string& answer) {
    if (engine::ValidUtf8(answer) != answer) std::abort();
    if (!JsonCheck(answer).IsAnswer()) std::abort();
}

void CheckCap(const ProfileInMemory& profile, const std::string& key, double value, double cap) {
    if (!profile.SetByScript(key) && value > cap) std::abort();
}

void CheckCaps(const ProfileInMemory& profile) {
    const VariableManager& variables = VariableManager::LoadInstance();
    CheckCap(profile, "NowChapter", variables.NowChapter(), 6);
    CheckCap(profile, "OpenedChapter", variables.OpenedChapter(), 6);
    CheckCap(profile, "MaxPhaseNumber", variables.MaxPhaseNumber(), 10000);
    CheckCap(profile, "RequireFatigue", variables.RequireFatigue(), 511);
    CheckCap(profile, "MonsterNumber", variables.MonsterNumber(), 100);
    CheckCap(profile, "ManaStreamNumber", variables.ManaStreamNumber(), 16);
    CheckCap(profile, "RangerCount", variables.RangerCount(), 999);
    CheckCap(profile, "ConstructionScale", variables.ConstructionScale(), 9);
    CheckCap(profile, "ThisRoundMaxIncome", variables.ThisRoundMaxIncome(), 100000);
    CheckCap(profile, "ThisRoundMaxExp", variables.ThisRoundMaxExp(), 100000);

    const CashManager& items = CashManager::LoadInstance();
    CheckCap(profile, "Item1", items.Item1(), 10000);
    CheckCap(profile, "Item2", items.Item2(), 10000);
    CheckCap(profile, "Item3", items.Item3(), 10000);
    CheckCap(profile, "Item4", items.Item4(), 10000);
    CheckCap(profile, "Manastone", ManastoneManager::LoadInstance().Manastone(), 100000);
    const MarathonManager& marathon = MarathonManager::LoadInstance();
    for (int chapter = 1; chapter <= 6; ++chapter)
        CheckCap(profile, "RankChp" + std::to_string(chapter), marathon.Rank(chapter), 4194303);
    CheckCap(profile, "SoundVolume", SoundManager::SoundVolume(), 1);
    CheckCap(profile, "BgmVolume", SoundManager::BgmVolume(), 1);
    CheckCap(profile, "MaxStory", AllStoryCheck::LoadInstance().MaxStory(), 10);

    CharacterScript& characters = CharacterScript::LoadInstance();
    CheckCap(profile, "NowCharacterNum", characters.NowCharacterNum(), 10);
    characters.LoadData();
    for (int i = 0; i < 6; ++i) {
        const CharacterRecord& record = CharacterRecordAt(i);
        const std::string key = "Data" + std::to_string(i);
        CheckCap(profile, key, record.Int(CharacterRecord::Level), 10);
        CheckCap(profile, key, record.Int(CharacterRecord::Fatigue), record.Int(CharacterRecord::MaxFatigue));
    }
}

// What a new run starts from: the stage state and the modes that outlive scene loads.
void ResetProgramState() {
    MarathonManager::MarathonMode = false;
    MarathonManager::MarathonHouse = 0;
    SceneManage::RestartGame = false;
    SoundManager::TakePlayedEffects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetSink([](const engine::LogLine&) {}), true);
    (void)quiet;
    ResetProgramState();
    testing::GameWorld game;
    auto owned = std::make_unique<ProfileInMemory>();
    ProfileInMemory& profile = *owned;
    game.world.SetPrefs(std::move(owned));
    game.world.LoadSceneNow("CompanyLogo");

    // Screenshots would be files outside the fuzzer's reach; the command's own checks still run.
    ScriptDriver driver(game.world, [](const std::string&, std::string& error) {
        error = "no screenshots while fuzzing";
        return false;
    });
    std::uint64_t framesLeft = kFramesPerScript;
    std::string_view script(reinterpret_cast<const char*>(data), size);
    while (!script.empty() && !driver.QuitRequested()) {
        const std::size_t end = std::min(script.find('\n'), script.size());
        const std::string line(script.substr(0, end));
        script.remove_prefix(std::min(end + 1, script.size()));
        const std::string_view words = engine::TrimBlanks(line);
        if (words.empty() || words.front() == '#') continue;

        const std::size_t space = words.find_first_of(" \t");
        const std::string_view command = words.substr(0, space);
        const std::string_view arguments =
            space == std::string_view::npos ? std::string_view() : engine::TrimBlanks(words.substr(space + 1));
        profile.scriptWriting = command == "set";
        CheckAnswer(driver.Execute(WithinBudget(line, command, arguments, framesLeft)));
        profile.scriptWriting = false;
    }
    CheckCaps(profile);
    engine::Log::Drain();
    return 0;
}
