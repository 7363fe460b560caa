// Cipher primitives: AES-256-CBC with PKCS#7 padding, a cryptographic random source, Base64.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using Key256 = std::array<std::uint8_t, 32>;
using Iv128 = std::array<std::uint8_t, 16>;

// Bytes from the operating system's cryptographic random source. Throws CipherError on failure.
Bytes RandomBytes(std::size_t count);

// AES-256-CBC of `plain`, padded with PKCS#7 (always 1 to 16 padding bytes).
Bytes Aes256CbcEncrypt(const Key256& key, const Iv128& iv, std::span<const std::uint8_t> plain);

// The inverse. Throws CipherError when the cipher text is empty or not a whole number of
// blocks, or when the padding is not exactly PKCS#7 (every padding byte equal to the count).
Bytes Aes256CbcDecrypt(const Key256& key, const Iv128& iv, std::span<const std::uint8_t> cipher);

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(std::span<const std::uint8_t> bytes);

// Blanks, tabs, CR and LF anywhere are skipped; the rest is strict: the length is a multiple
// of 4, only the standard alphabet, "=" only as the last one or two characters, unused bits
// zero. Throws FormatError.
Bytes Base64Decode(std::string_view text);

}  // namespace engine::crypto
