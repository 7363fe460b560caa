#include "engine/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "engine/errors.h"

namespace engine::crypto {
namespace {

constexpr std::size_t kBlockSize = 16;

// EVP and RAND take int lengths; larger inputs go through in pieces of this size, which is a
// whole number of cipher blocks so no piece leaves a partial block behind.
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

[[noreturn]] void ThrowOpenSslError(const char* what) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string message = std::string(what) + " failed";
    if (code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        message += ": ";
        message += reason;
    }
    throw CipherError(message);
}

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

Context NewContext() {
    Context context(EVP_CIPHER_CTX_new());
    if (!context) ThrowOpenSslError("EVP_CIPHER_CTX_new");
    return context;
}

// Runs the cipher over `input` without its own padding and returns exactly as many bytes as
// went in (the input is always a whole number of blocks here).
Bytes RunCbc(bool encrypt, const Key256& key, const Iv128& iv,
             std::span<const std::uint8_t> input) {
    Context context = NewContext();
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(),
                          encrypt ? 1 : 0) != 1) {
        ThrowOpenSslError("EVP_CipherInit_ex");
    }
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    Bytes output(input.size());
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < input.size(); offset += kMaxChunk) {
        const std::size_t length = std::min(kMaxChunk, input.size() - offset);
        int produced = 0;
        if (EVP_CipherUpdate(context.get(), output.data() + written, &produced,
                             input.data() + offset, static_cast<int>(length)) != 1) {
            ThrowOpenSslError("EVP_CipherUpdate");
        }
        written += static_cast<std::size_t>(produced);
    }
    int produced = 0;
    if (EVP_CipherFinal_ex(context.get(), output.data() + written, &produced) != 1) {
        ThrowOpenSslError("EVP_CipherFinal_ex");
    }
    written += static_cast<std::size_t>(produced);
    if (written != input.size()) throw CipherError("AES-256-CBC produced an unexpected length");
    return output;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of a Base64 character, or -1 for anything outside the alphabet ("=" too).
int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    for (std::size_t offset = 0; offset < count; offset += kMaxChunk) {
        const std::size_t length = std::min(kMaxChunk, count - offset);
        if (RAND_bytes(bytes.data() + offset, static_cast<int>(length)) != 1) {
            ThrowOpenSslError("RAND_bytes");
        }
    }
    return bytes;
}

Bytes Aes256CbcEncrypt(const Key256& key, const Iv128& iv, std::span<const std::uint8_t> plain) {
    // PKCS#7 always pads, so a plain text that fills its last block gets a whole extra block;
    // otherwise the receiver could not tell padding from data.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    Bytes padded(plain.size() + padding, static_cast<std::uint8_t>(padding));
    std::copy(plain.begin(), plain.end(), padded.begin());
    return RunCbc(true, key, iv, padded);
}

Bytes Aes256CbcDecrypt(const Key256& key, const Iv128& iv, std::span<const std::uint8_t> cipher) {
    if (cipher.empty()) throw CipherError("cipher text is empty");
    if (cipher.size() % kBlockSize != 0) {
        throw CipherError("cipher text of " + std::to_string(cipher.size()) +
                          " bytes is not a whole number of 16-byte blocks");
    }
    // OpenSSL's own padding check is switched off so that the rule is exactly ours and every
    // failure surfaces as a CipherError.
    Bytes plain = RunCbc(false, key, iv, cipher);

    const std::uint8_t count = plain.back();
    // Looks at all of the last block whatever the count, so the time taken does not tell
    // which byte of the padding was wrong.
    unsigned mismatch = (count == 0 || count > kBlockSize) ? 1u : 0u;
    for (std::size_t i = 1; i <= kBlockSize; ++i) {
        const bool inPadding = i <= count;
        mismatch |= inPadding ? static_cast<unsigned>(plain[plain.size() - i] ^ count) : 0u;
    }
    if (mismatch != 0) throw CipherError("cipher text has invalid padding");
    plain.erase(plain.end() - count, plain.end());
    return plain;
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += "==";
    } else if (rest == 2) {
        const std::uint32_t group =
            (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += '=';
    }
    return text;
}

Bytes Base64Decode(std::string_view text) {
    // Line-wrapped text (as the openssl tool writes it) reads as the platform decoders read it:
    // blanks, tabs and line breaks between the characters are skipped.
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    std::string letters;
    if (text.find_first_of(kWhiteSpace) != std::string_view::npos) {
        letters.reserve(text.size());
        for (const char c : text)
            if (kWhiteSpace.find(c) == std::string_view::npos) letters += c;
        text = letters;
    }
    if (text.size() % 4 != 0) {
        throw FormatError("Base64 text of " + std::to_string(text.size()) +
                          " characters is not a multiple of 4 long");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;

    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        const std::size_t significant = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            int sextet = 0;
            if (j < significant) {
                // "=" anywhere but the tail lands here and is rejected with the other strays.
                sextet = SextetOf(text[i + j]);
                if (sextet < 0) {
                    throw FormatError("Base64 text has an invalid character at position " +
                                      std::to_string(i + j));
                }
            }
            group = (group << 6) | static_cast<std::uint32_t>(sextet);
        }
        // A canonical encoder leaves the bits past the last whole byte zero; anything else
        // means two different texts would decode to the same bytes.
        if ((padding == 1 && last && (group & 0xFF) != 0) ||
            (padding == 2 && last && (group & 0xFFFF) != 0)) {
            throw FormatError("Base64 text has non-zero bits after its last byte");
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (significant >= 3) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (significant == 4) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace engine::crypto
