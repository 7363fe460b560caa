/*
 * Builds the typed reads on the one virtual Get, so every store treats missing keys and wrong
 * kinds alike, and provides the store that lives in a map. Typed writes come in through Set as a
 * variant, whose held alternative is the only record of a value's kind.
 */
#include "engine/preferences.h"

#include <utility>

namespace engine {

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const std::optional<PreferenceValue> value = Get(key);
    if (value) {
        // Kinds are never converted: after SetInt of 3, GetFloat gives its fallback and not 3.0.
        if (const auto* held = std::get_if<std::int32_t>(&*value)) return *held;
    }
    return fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const std::optional<PreferenceValue> value = Get(key);
    if (value) {
        if (const auto* held = std::get_if<float>(&*value)) return *held;
    }
    return fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    std::optional<PreferenceValue> value = Get(key);
    if (value) {
        // The optional is a local copy and not const, so its text can be moved out instead of
        // copied again.
        if (auto* held = std::get_if<std::string>(&*value)) return std::move(*held);
    }
    return std::string(fallback);
}

std::optional<PreferenceValue> MemoryPreferenceStore::Get(std::string_view key) const {
    // The map's transparent comparison looks up a string_view directly; a std::string is built
    // only when a new key is added.
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return found->second;
}

void MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    // Deleting an absent key does nothing.
    if (found != values_.end()) values_.erase(found);
}

void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}

std::vector<std::string> MemoryPreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    // std::string compares its chars as unsigned, so the map is already in byte order.
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

}  // namespace engine
