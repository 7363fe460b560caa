// The persistent key-value preference store: 32-bit integers, 32-bit floats and UTF-8 texts by key.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<std::int32_t, float, std::string>;

// One store per profile. A write replaces the key's value whatever its kind was before.
// A typed read of a key that holds another kind gives the fallback, as if the key were absent.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::optional<PreferenceValue> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, PreferenceValue value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every key in ascending byte order.
    virtual std::vector<std::string> Keys() const = 0;

    bool HasKey(std::string_view key) const { return Get(key).has_value(); }

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
};

// Values held in memory only: the store of tests and of runs without a profile.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<PreferenceValue> Get(std::string_view key) const override;
    void Set(std::string_view key, PreferenceValue value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;

private:
    std::map<std::string, PreferenceValue, std::less<>> values_;
};

}  // namespace engine
