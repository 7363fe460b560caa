// Any bytes as a stored protected value: Base64 and the saved-value cipher either refuse them
// with their own errors or read them, and whatever they are given they read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

#include "engine/crypto.h"
#include "engine/errors.h"
#include "engine/utf8.h"
#include "foundation/variable_manager.h"

namespace crypto = engine::crypto;
using sandtown::VariableManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool keySet = (VariableManager::SetCipherKey("FuzzingKey0123456789abcdefghijkl"), true);
    (void)keySet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::span<const std::uint8_t> bytes(data, size);

    if (crypto::Base64Decode(crypto::Base64Encode(bytes)) != crypto::Bytes(data, data + size)) std::abort();
    try {
        crypto::Base64Decode(text);
    } catch (const engine::FormatError&) {
    }

    try {
        const std::string plain = VariableManager::Decrypt(text);
        if (engine::ValidUtf8(plain) != plain) std::abort();
    } catch (const engine::ArgumentError&) {
    } catch (const engine::FormatError&) {
    } catch (const engine::CipherError&) {
    }

    const std::string valid = engine::ValidUtf8(text);
    if (!valid.empty() && VariableManager::Decrypt(VariableManager::Encrypt(valid)) != valid) std::abort();
    return 0;
}
