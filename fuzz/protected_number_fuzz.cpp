// Any text as the deciphered text of a protected whole number: it reads as the number it spells
// when that fits an int and as the fallback otherwise (never wrapped), and the number read
// formats back to a text that reads as the same number.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/utf8.h"
#include "engine/world.h"
#include "foundation/number_text.h"
#include "foundation/saved_values.h"
#include "foundation/variable_manager.h"
#include "quiet_log.h"

using sandtown::FormatInt;
using sandtown::ParseInt;
using sandtown::VariableManager;

namespace {

// What the text spells by the rule "an optional '-', then decimal digits", worked out digit by
// digit without any parser, or nothing when it is not such a text or lies outside int.
std::optional<int> Spelled(std::string_view text) {
    const bool negative = text.starts_with('-');
    const std::string_view digits = negative ? text.substr(1) : text;
    if (digits.empty()) return std::nullopt;
    long long magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > 1LL << 32) magnitude = 1LL << 32;  // already outside int either way
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World world;
    static const bool keySet = (VariableManager::SetCipherKey("FuzzingKey0123456789abcdefghijkl"), true);
    (void)keySet;
    LinesLogged();
    // Deciphered texts are valid UTF-8: the cipher mends every broken sequence.
    const std::string text = engine::ValidUtf8({reinterpret_cast<const char*>(data), size});

    const std::optional<int> parsed = ParseInt(text);
    if (parsed != Spelled(text)) std::abort();
    if (parsed && ParseInt(FormatInt(*parsed)) != parsed) std::abort();

    if (text.empty()) return 0;  // nothing enciphers the empty text
    constexpr int kFallback = 7;
    world.Prefs().SetString("fuzz", VariableManager::Encrypt(text));
    if (sandtown::saved::ReadProtectedInt("fuzz", kFallback) != parsed.value_or(kFallback)) std::abort();
    if (!parsed && LinesLogged().empty()) std::abort();
    if (parsed) {
        sandtown::saved::WriteProtectedInt("fuzz", *parsed);
        if (sandtown::saved::ReadProtectedInt("fuzz", kFallback) != *parsed) std::abort();
    }
    return 0;
}
