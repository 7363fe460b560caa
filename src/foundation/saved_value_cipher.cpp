// The cipher of protected saved values (the static Encrypt and Decrypt of VariableManager).
#include <cstring>
#include <stdexcept>

#include "engine/crypto.h"
#include "engine/errors.h"
#include "engine/utf8.h"
#include "foundation/number_text.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

namespace crypto = engine::crypto;

// Spelled out as ranges because std::isalnum depends on the locale and is undefined for negative
// char values.
bool IsKeyCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// An AES-256 key is 32 bytes. The size check catches a key that was never set and keeps memcpy
// from reading past the vector.
crypto::Key256 CipherKey(const std::vector<unsigned char>& keyBytes) {
    if (keyBytes.size() != 32) throw std::logic_error("the saved-value cipher key has not been set");
    crypto::Key256 key;
    std::memcpy(key.data(), keyBytes.data(), key.size());
    return key;
}

}  // namespace

// Every check runs before the first assignment, so a refused key leaves the current one in place.
// Values written under one key cannot be read back under another, so the key has to be set before
// protected values are used and then stay the same.
void VariableManager::SetCipherKey(std::string_view keyText) {
    if (keyText.size() != 32) throw std::invalid_argument("the cipher key must be 32 characters long");
    for (char c : keyText)
        if (!IsKeyCharacter(c)) throw std::invalid_argument("the cipher key must hold only ASCII letters and digits");
    companyname = std::string(keyText);
    companynameReal.assign(keyText.begin(), keyText.end());
}

// The result is Base64 over the 16-byte IV followed by the cipher bytes; Decrypt relies on that
// order. The IV is drawn anew on each call, so equal plain texts give different results: compare
// deciphered values, not stored texts.
std::string VariableManager::Encrypt(std::string_view plainText) {
    if (plainText.empty()) throw engine::ArgumentError("plainText");
    const crypto::Key256 key = CipherKey(companynameReal);
    crypto::Iv128 iv;
    const crypto::Bytes random = crypto::RandomBytes(iv.size());
    std::memcpy(iv.data(), random.data(), iv.size());

    const auto* plain = reinterpret_cast<const std::uint8_t*>(plainText.data());
    const crypto::Bytes cipher = crypto::Aes256CbcEncrypt(key, iv, {plain, plainText.size()});
    crypto::Bytes buffer(iv.begin(), iv.end());
    buffer.insert(buffer.end(), cipher.begin(), cipher.end());
    return crypto::Base64Encode(buffer);
}

std::string VariableManager::Encrypt(int plainText) { return Encrypt(FormatInt(plainText)); }

std::string VariableManager::Decrypt(std::string_view cipherText) {
    if (cipherText.empty()) throw engine::ArgumentError("cipherText");
    const crypto::Key256 key = CipherKey(companynameReal);
    const crypto::Bytes buffer = crypto::Base64Decode(cipherText);
    // The least that can be valid is 16 bytes of IV and one 16-byte AES block. Checking first also
    // keeps the copy inside the buffer and the size subtraction below from wrapping.
    if (buffer.size() < 32) throw engine::CipherError("cipher text too short");
    crypto::Iv128 iv;
    std::memcpy(iv.data(), buffer.data(), iv.size());
    const std::span<const std::uint8_t> cipher(buffer.data() + iv.size(), buffer.size() - iv.size());
    // A broken sequence in the deciphered bytes becomes U+FFFD rather than an error.
    const crypto::Bytes plain = crypto::Aes256CbcDecrypt(key, iv, cipher);
    return engine::ValidUtf8({reinterpret_cast<const char*>(plain.data()), plain.size()});
}

}  // namespace sandtown
