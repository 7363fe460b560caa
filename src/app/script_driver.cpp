/*
 * Turns one line of text into one action on the game world and answers with one JSON object.
 * Execute splits off the command word and hands the rest to a private method, which checks its own
 * arguments, acts on the shared World and builds the answer with a JsonWriter. Refused input comes
 * back as a Failure text, and a std::exception thrown on the way becomes one too. The frames and
 * wait commands both run through Frames. The callbacks given to the constructor are optional and
 * tested before use.
 */
#include "app/script_driver.h"

#include <cmath>
#include <string>
#include <variant>

#include "app/json_writer.h"
#include "app/run_length.h"
#include "engine/log.h"
#include "engine/trim.h"
#include "engine/ui.h"
#include "foundation/number_text.h"
#include "foundation/sound_manager.h"

namespace sandtown {
namespace {

// Splits off the first word.
std::pair<std::string_view, std::string_view> FirstWord(std::string_view text) {
    // Both results are views into the caller's text, which must outlive them. Only the first blank
    // splits: "k text a b" gives "k" and "text a b", and a lone word gives an empty rest.
    text = engine::TrimBlanks(text);
    const auto space = text.find_first_of(" \t");
    if (space == std::string_view::npos) return {text, {}};
    return {text.substr(0, space), engine::TrimBlanks(text.substr(space + 1))};
}

std::string Failure(std::string_view message) {
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(false).Key("error").String(message).EndObject();
    return json.Text();
}

void WriteColor(JsonWriter& json, const engine::Color& c) {
    json.BeginArray().Number(c.r).Number(c.g).Number(c.b).Number(c.a).EndArray();
}

void WriteRect(JsonWriter& json, const engine::Rect& r) {
    json.BeginArray().Number(r.x).Number(r.y).Number(r.w).Number(r.h).EndArray();
}

// The same keys are written for each object, with null where the component or the view is lacking,
// so a reader can rely on one shape throughout.
void WriteObject(JsonWriter& json, const engine::Object& object, const ScriptDriver::TextViews& views) {
    const engine::Rect r = object.WorldRect();
    const auto* image = object.GetComponent<engine::Image>();
    const auto* text = object.GetComponent<engine::Text>();
    json.BeginObject();
    json.Key("path").String(object.Path());
    json.Key("name").String(object.Name());
    json.Key("tag").String(object.Tag());
    json.Key("active").Bool(object.ActiveInHierarchy());
    json.Key("rect");
    WriteRect(json, r);
    json.Key("picture");
    if (image && !image->sprite.Empty()) json.String(image->sprite.name); else json.Null();
    json.Key("text");
    if (text) json.String(text->text); else json.Null();
    json.Key("missing");
    if (text && views.missingGlyphs) json.String(views.missingGlyphs(*text)); else json.Null();
    if (text && views.asDrawn) {
        const engine::DrawnText drawn = views.asDrawn(*text);
        json.Key("lines").BeginArray();
        for (const std::string& line : drawn.lines) json.String(line);
        json.EndArray().Key("ink");
        if (drawn.ink) WriteRect(json, *drawn.ink); else json.Null();
    } else {
        json.Key("lines").Null().Key("ink").Null();
    }
    json.Key("color");
    // An object with both an image and a text reports the image's colour.
    if (image) WriteColor(json, image->color); else if (text) WriteColor(json, text->color); else json.Null();
    json.EndObject();
}

// Walks depth first into one flat array, each parent ahead of its children. A destroyed object is
// left out with its whole subtree, while an inactive one is listed with "active" false.
void WriteTree(JsonWriter& json, const engine::Object& object, const ScriptDriver::TextViews& views) {
    if (object.IsDestroyed()) return;
    WriteObject(json, object, views);
    for (const auto& child : object.Children()) WriteTree(json, *child, views);
}

}  // namespace

// The world is held by reference and must outlive the driver.
ScriptDriver::ScriptDriver(engine::World& world, Screenshot screenshot, AfterFrame afterFrame, TextViews texts,
                           engine::FrameDriver::StopCheck stopRequested)
    : world_(world),
      screenshot_(std::move(screenshot)),
      afterFrame_(std::move(afterFrame)),
      texts_(std::move(texts)),
      stopRequested_(std::move(stopRequested)) {}

// The command and its arguments are views into the line, so it must stay unchanged until the
// answer is built. A blank line matches no command and is answered as unknown.
std::string ScriptDriver::Execute(std::string_view line) {
    const auto [command, arguments] = FirstWord(line);
    try {
        if (command == "load") return Load(arguments);
        if (command == "frames") {
            const auto count = ReadFrameCount(arguments);
            if (!count) return Failure("frames needs " + FrameCountWanted() + ", not \"" + std::string(arguments) + "\"");
            return Frames(*count);
        }
        if (command == "wait") {
            const auto seconds = ReadSeconds(arguments);
            if (!seconds) return Failure("wait needs " + SecondsWanted() + ", not \"" + std::string(arguments) + "\"");
            return Frames(engine::FrameDriver::FramesFor(*seconds));
        }
        if (command == "tap") return Tap(arguments);
        if (command == "tree") return Tree(arguments);
        if (command == "get") return Get(arguments);
        if (command == "set") return Set(arguments);
        if (command == "delete-all") {
            world_.Prefs().DeleteAll();
            return R"({"ok":true})";
        }
        if (command == "scene") {
            JsonWriter json;
            json.BeginObject().Key("ok").Bool(true).Key("scene").String(world_.ActiveSceneName()).EndObject();
            return json.Text();
        }
        if (command == "sounds") return Sounds();
        if (command == "log") return Log();
        if (command == "screenshot") return TakeScreenshot(arguments);
        if (command == "quit") {
            // Only sets the flag; the owner has to look at QuitRequested and end the loop.
            quit_ = true;
            return R"({"ok":true})";
        }
    } catch (const std::exception& error) {
        return Failure(error.what());
    }
    return Failure("unknown command \"" + std::string(command) + "\"");
}

std::string ScriptDriver::Load(std::string_view name) {
    // Checked first, so that an unknown name is refused with the current scene still in place.
    if (!world_.Scenes().IndexOf(name)) return Failure("no scene named \"" + std::string(name) + "\"");
    world_.LoadSceneNow(name);
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(true).Key("scene").String(world_.ActiveSceneName()).EndObject();
    return json.Text();
}

// The stop check comes before each step: a stop seen ahead of the third of ten frames leaves two
// frames run, and the answer is a failure although those two stay in effect. A count of 0 runs
// nothing and reports the current time.
std::string ScriptDriver::Frames(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        if (stopRequested_ && stopRequested_()) return Failure("stopped: the game is quitting");
        engine::FrameDriver::Step(world_);
        if (afterFrame_) afterFrame_();
    }
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(true).Key("time").Number(world_.Time()).EndObject();
    return json.Text();
}

std::string ScriptDriver::Tap(std::string_view path) {
    engine::Object* object = world_.FindObject(path);
    if (!object) return Failure("no object at \"" + std::string(path) + "\"");
    if (!object->ActiveInHierarchy()) return Failure("\"" + std::string(path) + "\" is not shown");
    // The tap goes to a point, not to the object, so something else may be hit. "ok" tells only
    // that the tap was made; a caller that needs the right target compares "hit" with its path.
    const engine::TapResult result = world_.Tap(object->WorldRect().Centre());
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(true).Key("hit");
    if (result.hit) json.String(result.hit->Path()); else json.Null();
    json.EndObject();
    return json.Text();
}

std::string ScriptDriver::Tree(std::string_view path) {
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(true).Key("objects").BeginArray();
    if (path.empty()) {
        for (const auto& root : world_.Roots()) WriteTree(json, *root, texts_);
    } else {
        const engine::Object* object = world_.FindObject(path);
        // The half-written array is dropped here; Failure starts a writer of its own.
        if (!object) return Failure("no object at \"" + std::string(path) + "\"");
        WriteTree(json, *object, texts_);
    }
    json.EndArray().EndObject();
    return json.Text();
}

// A key without a value is no error: the answer has "ok" true and "absent" true. The type is given
// because a whole float could not be told from an int by its number.
std::string ScriptDriver::Get(std::string_view key) {
    if (key.empty()) return Failure("get needs a key");
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(true).Key("key").String(key);
    const auto value = world_.Prefs().Get(key);
    if (!value) {
        json.Key("absent").Bool(true);
    } else if (const auto* number = std::get_if<std::int32_t>(&*value)) {
        json.Key("type").String("int").Key("value").Integer(*number);
    } else if (const auto* real = std::get_if<float>(&*value)) {
        json.Key("type").String("float").Key("value").Number(*real);
    } else {
        json.Key("type").String("text").Key("value").String(std::get<std::string>(*value));
    }
    json.EndObject();
    return json.Text();
}

std::string ScriptDriver::Set(std::string_view arguments) {
    // For "lives int 3" the key is lives, the kind int and the value 3. The value is all that
    // remains, so a text may hold blanks inside but loses those at its ends, and "name text"
    // stores an empty text.
    const auto [key, rest] = FirstWord(arguments);
    const auto [kind, value] = FirstWord(rest);
    if (key.empty() || kind.empty()) return Failure("set needs a key, a kind (int, float or text) and a value");
    if (kind == "int") {
        const auto number = ParseNumber<std::int32_t>(value);
        if (!number) return Failure("not a 32-bit integer: \"" + std::string(value) + "\"");
        world_.Prefs().SetInt(key, *number);
    } else if (kind == "float") {
        const auto real = ParseNumber<float>(value);
        if (!real || !std::isfinite(*real)) return Failure("not a finite number: \"" + std::string(value) + "\"");
        world_.Prefs().SetFloat(key, *real);
    } else if (kind == "text") {
        world_.Prefs().SetString(key, value);
    } else {
        return Failure("the kind must be int, float or text");
    }
    return R"({"ok":true})";
}

std::string ScriptDriver::Sounds() {
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(true).Key("sounds").BeginArray();
    for (int id : SoundManager::TakePlayedEffects()) json.Integer(id);
    json.EndArray().EndObject();
    return json.Text();
}

std::string ScriptDriver::Log() {
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(true).Key("lines").BeginArray();
    for (const engine::LogLine& line : engine::Log::Drain()) json.String(line.text);
    json.EndArray().EndObject();
    return json.Text();
}

std::string ScriptDriver::TakeScreenshot(std::string_view file) {
    if (file.empty()) return Failure("screenshot needs a file name");
    std::string error;
    // Without a callback, or when it refuses and leaves the message empty, the general text is
    // used.
    if (!screenshot_ || !screenshot_(std::string(file), error)) return Failure(error.empty() ? "no screenshots here" : error);
    JsonWriter json;
    json.BeginObject().Key("ok").Bool(true).Key("file").String(file).EndObject();
    return json.Text();
}

}  // namespace sandtown
