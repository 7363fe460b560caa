#include "foundation/cipher_key_check.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto.h"
#include "foundation/number_text.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

constexpr std::string_view kCheckKey = "CipherKeyCheck";
constexpr std::string_view kCheckText = "Sandtown cipher key check";

// Every protected value besides the check. A profile saved before the check value existed is
// judged by these; the check value makes the list matter only for such profiles.
std::vector<std::string> ProtectedKeys() {
    std::vector<std::string> keys = {"RangerCount", "ConstructionScale", "ThisRoundMaxIncome",
                                     "Item1",       "Item2",             "Item3",
                                     "Item4",       "NowCharacterNum",   "EquippedCharacterName"};
    for (int i = 0; i <= 5; ++i) keys.push_back("Data" + FormatInt(i));
    for (int chapter = 1; chapter <= 6; ++chapter) keys.push_back("RankChp" + FormatInt(chapter));
    return keys;
}

// The stored text when it has the shape of a cipher text (an IV and whole blocks). Anything
// else was not enciphered with any key, so it tells nothing about this one.
std::optional<std::string> CipherTextAt(const engine::PreferenceStore& store, std::string_view key) {
    const std::optional<engine::PreferenceValue> value = store.Get(key);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    if (!text) return std::nullopt;
    try {
        const std::size_t size = engine::crypto::Base64Decode(*text).size();
        if (size >= 32 && size % 16 == 0) return *text;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<std::string> Deciphered(const std::string& cipherText) {
    try {
        return VariableManager::Decrypt(cipherText);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Under another key about one cipher text in 256 still ends in valid padding, but what it
// gives is noise, which is almost never printable text; every value the game enciphers is.
bool IsPrintable(std::string_view text) {
    if (text.empty() || text.find("\xEF\xBF\xBD") != std::string_view::npos) return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

}  // namespace

CipherKeyFit FitOfCipherKey(const engine::PreferenceStore& store) {
    bool enciphered = false;
    if (const auto check = CipherTextAt(store, kCheckKey)) {
        if (Deciphered(*check) == kCheckText) return CipherKeyFit::Checked;
        enciphered = true;
    }
    for (const std::string& key : ProtectedKeys()) {
        const auto cipherText = CipherTextAt(store, key);
        if (!cipherText) continue;
        enciphered = true;
        if (const auto plain = Deciphered(*cipherText); plain && IsPrintable(*plain)) return CipherKeyFit::Unchecked;
    }
    return enciphered ? CipherKeyFit::Foreign : CipherKeyFit::Fresh;
}

void WriteCipherKeyCheck(engine::PreferenceStore& store) {
    store.SetString(kCheckKey, VariableManager::Encrypt(kCheckText));
}

}  // namespace sandtown
