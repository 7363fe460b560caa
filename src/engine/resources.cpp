/*
 * A picture request goes through three stores in turn: the pictures already made, the cache if one
 * is set, then the registered maker, whose result goes back into the first two. Clips and fonts
 * are shared objects handed out from their maps.
 */
#include "engine/resources.h"

#include "engine/picture_cache.h"

namespace engine {

const SoundData& AudioClip::Data() const {
    if (!data_) data_ = make_();
    return *data_;
}

void Resources::AddImage(std::string name, std::function<ImageData()> make) {
    // Drops the picture made under this name earlier, which would otherwise hide the new maker;
    // pointers FindImage gave for it dangle from here.
    images_.erase(name);
    imageMakers_[std::move(name)] = std::move(make);
}

const ImageData* Resources::FindImage(std::string_view name) const {
    if (auto made = images_.find(name); made != images_.end()) return &made->second;
    auto maker = imageMakers_.find(name);
    if (maker == imageMakers_.end()) return nullptr;
    if (cache_) {
        // The key is copied from the maker's entry because `name` is only a view. Map nodes do not
        // move, so the returned pointer lasts until the picture is released or registered again.
        if (auto cached = cache_->Load(name)) return &images_.emplace(maker->first, std::move(*cached)).first->second;
    }
    const ImageData& made = images_.emplace(maker->first, maker->second()).first->second;
    if (cache_) cache_->Store(name, made);
    return &made;
}

void Resources::ReleaseImage(std::string_view name) const {
    if (auto made = images_.find(name); made != images_.end()) images_.erase(made);
}

std::vector<std::string> Resources::ImageNames() const {
    std::vector<std::string> names;
    for (const auto& [name, maker] : imageMakers_) names.push_back(name);
    return names;
}

void Resources::AddSound(std::string name, std::function<SoundData()> make) {
    clips_[name] = std::make_shared<const AudioClip>(name, std::move(make));
}

AudioClipRef Resources::LoadClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

void Resources::AddFont(std::string name, std::string pattern) {
    auto font = std::make_shared<const Font>(Font{name, std::move(pattern)});
    fonts_[std::move(name)] = std::move(font);
}

FontRef Resources::LoadFont(std::string_view name) const {
    auto it = fonts_.find(name);
    return it == fonts_.end() ? nullptr : it->second;
}

}  // namespace engine
