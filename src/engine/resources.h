// Resources by name: pictures and sounds made on first use, and font resources.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui.h"

namespace engine {

// 8-bit RGBA with straight alpha, rows from the top.
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    // When above 0, the picture stretches as nine slices: corners of this many pixels keep
    // their size, edges stretch along one axis and the middle along both.
    int sliceBorder = 0;
};

// Mono 16-bit samples.
struct SoundData {
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;

    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// A named sound, made the first time it is played.
class AudioClip {
public:
    AudioClip(std::string name, std::function<SoundData()> make) : name(std::move(name)), make_(std::move(make)) {}

    const std::string name;
    const SoundData& Data() const;

private:
    std::function<SoundData()> make_;
    mutable std::optional<SoundData> data_;
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class PictureCache;

// Pictures and sounds are registered as makers and made on first use, so start-up only pays
// for what the first screen shows.
class Resources {
public:
    void AddImage(std::string name, std::function<ImageData()> make);
    // The picture of that name (made now, or read from the cache, if it has not been yet), or none.
    const ImageData* FindImage(std::string_view name) const;
    // Pictures are read from this cache when it holds them, and kept in it when they are made.
    void UseCache(std::shared_ptr<const PictureCache> cache) { cache_ = std::move(cache); }
    std::vector<std::string> ImageNames() const;
    // Drops the pixels of a made picture once a backend holds its own copy; asking for it
    // again makes it again (or reads it from the cache).
    void ReleaseImage(std::string_view name) const;

    void AddSound(std::string name, std::function<SoundData()> make);
    // The clip of that name, or none.
    AudioClipRef LoadClip(std::string_view name) const;

    // A font resource: a name the game asks for, and the fontconfig pattern the backend
    // resolves to a file when it first draws with it.
    void AddFont(std::string name, std::string pattern);
    // The font of that name, or none when there is no such resource.
    FontRef LoadFont(std::string_view name) const;
    // The text engine's own font.
    const FontRef& DefaultFont() const { return defaultFont_; }

private:
    std::map<std::string, std::function<ImageData()>, std::less<>> imageMakers_;
    mutable std::map<std::string, ImageData, std::less<>> images_;
    std::shared_ptr<const PictureCache> cache_;
    std::map<std::string, AudioClipRef, std::less<>> clips_;
    std::map<std::string, FontRef, std::less<>> fonts_;
    FontRef defaultFont_ = std::make_shared<const Font>(Font{"", "sans-serif"});
};

}  // namespace engine
