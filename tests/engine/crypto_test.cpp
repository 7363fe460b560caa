/*
 * Checks AES-256-CBC encryption, Base64 and the random byte source against fixed reference values,
 * against the openssl command and by round trips. Small helpers turn text and hex into byte
 * strings, keys and IVs, and a fixed key with a counting IV keeps the known answers repeatable.
 * The interop fixture gives each test its own temporary directory, passes data to openssl through
 * files there, and skips the test where the command cannot be run. Malformed input must throw:
 * CipherError from the decrypter, FormatError from the Base64 decoder.
 */
#include "engine/crypto.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/errors.h"

namespace engine::crypto {
namespace {

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Takes two digits at a time, so "603d" gives 0x60 and 0x3d. An odd last digit is dropped, and
// stoi throws if a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(
            static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t byte : bytes) {
        // The high half comes first and a leading zero is kept, so 0x0a gives "0a". A 32-byte key
        // is thus exactly 64 digits, the full length that openssl's -K takes.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

// Takes at most 32 bytes, since the copy does not check the size of the key. A shorter input
// leaves the rest zero.
Key256 KeyOf(std::span<const std::uint8_t> bytes) {
    Key256 key{};
    std::copy(bytes.begin(), bytes.end(), key.begin());
    return key;
}

// The bytes 00 to 0f in order, which is also the IV of the NIST example, so both known answers can
// share it.
Iv128 CountingIv() {
    Iv128 iv{};
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i);
    return iv;
}

// The 32 characters are used as the key bytes directly, not decoded from hex or Base64.
const Key256 kTextKey = KeyOf(BytesOf("Ab3dEf6hIj9lMn2pQr5tUv8xYz1bCd4f"));

TEST(Aes256Cbc, MatchesKnownAnswers) {
    // The save format's own reference value: Base64 of IV followed by the cipher text.
    const Iv128 iv = CountingIv();
    // Two bytes of text take 14 bytes of padding to fill one block. With the 16-byte IV in front
    // that makes 32 bytes, or 44 Base64 characters.
    const Bytes cipher = Aes256CbcEncrypt(kTextKey, iv, BytesOf("12"));
    Bytes framed(iv.begin(), iv.end());
    framed.insert(framed.end(), cipher.begin(), cipher.end());
    EXPECT_EQ(Base64Encode(framed), "AAECAwQFBgcICQoLDA0OD5NXgB+QtelX51k06JplRDc=");
    EXPECT_EQ(Aes256CbcDecrypt(kTextKey, iv, cipher), BytesOf("12"));

    // NIST SP 800-38A F.2.5: four whole blocks, so PKCS#7 appends one full block of 0x10.
    const Key256 nistKey =
        KeyOf(FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"));
    const Bytes nistPlain = FromHex(
        "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
        "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes nistCipher = Aes256CbcEncrypt(nistKey, iv, nistPlain);
    ASSERT_EQ(nistCipher.size(), 80u);
    // The published example has no padding, so only its 64 bytes are compared. The added block
    // cannot change them, because a CBC block depends only on the plain text up to and including
    // itself. Decrypting below covers the last block.
    EXPECT_EQ(ToHex(std::span(nistCipher).first(64)),
              "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
              "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b");
    EXPECT_EQ(Aes256CbcDecrypt(nistKey, iv, nistCipher), nistPlain);
}

class OpensslInterop : public ::testing::Test {
protected:
    void SetUp() override {
        // The shell returns a non-zero status when it finds no such command. Skipping here keeps
        // the test body from running, but TearDown still runs.
        if (std::system("openssl version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "no openssl command";
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "crypto-XXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs a writable string, and pattern then
        // holds the real name. dir_ is set only after this succeeds.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // dir_ is still empty if SetUp skipped or failed, and then there is nothing to remove.
        if (!dir_.empty()) std::filesystem::remove_all(dir_);
    }

    void Write(const std::filesystem::path& file, std::span<const std::uint8_t> bytes) {
        // The stream closes at the end of the function, so the whole file is on disk before
        // openssl is started.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    Bytes Read(const std::filesystem::path& file) {
        // A file that cannot be opened reads as empty, just like a real empty result. Openssl
        // therefore checks the exit status as well.
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    // Runs `openssl enc` over `input`; `decrypt` adds -d.
    Bytes Openssl(bool decrypt, const Key256& key, const Iv128& iv,
                  std::span<const std::uint8_t> input) {
        const auto in = dir_ / "in";
        const auto out = dir_ / "out";
        Write(in, input);
        // Without this, a failed run could hand back the output of the run before.
        std::filesystem::remove(out);
        // -K and -iv pass the raw key and IV as hex, so openssl derives nothing from a password
        // and writes no salt header. Its output can then be compared byte for byte with ours.
        const std::string command = std::string("openssl enc -aes-256-cbc") +
                                    (decrypt ? " -d" : "") + " -K " + ToHex(key) + " -iv " +
                                    ToHex(iv) + " -in '" + in.string() + "' -out '" + out.string() +
                                    "' 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return Read(out);
    }

    std::filesystem::path dir_;
};

TEST_F(OpensslInterop, BothDirectionsAgree) {
    // 1000 bytes are 62 whole blocks and 8 bytes more, so the last block is partly padding.
    const Bytes random = RandomBytes(1000);
    const struct {
        const char* name;
        Bytes plain;
    } cases[] = {
        {"empty", {}},
        {"short", BytesOf("12")},
        {"one whole block", BytesOf("0123456789abcdef")},
        {"two whole blocks", BytesOf("0123456789abcdef0123456789ABCDEF")},
        {"many blocks with a tail", random},
    };
    const Key256 key = KeyOf(RandomBytes(32));
    const Iv128 iv = [] {
        Iv128 value{};
        const Bytes bytes = RandomBytes(16);
        std::copy(bytes.begin(), bytes.end(), value.begin());
        return value;
    }();
    // Each plain text goes both ways: openssl must read our cipher text, and we must read its.
    // With key and IV fixed, CBC has only one right answer, so the two cipher texts must also be
    // equal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes ours = Aes256CbcEncrypt(kTextKey, CountingIv(), c.plain);
        EXPECT_EQ(Openssl(true, kTextKey, CountingIv(), ours), c.plain);
        const Bytes theirs = Openssl(false, key, iv, c.plain);
        EXPECT_EQ(Aes256CbcDecrypt(key, iv, theirs), c.plain);
        EXPECT_EQ(theirs, Aes256CbcEncrypt(key, iv, c.plain));
    }
}

TEST_F(OpensslInterop, ReadsItsLineWrappedBase64) {
    const Bytes bytes = RandomBytes(200);
    Write(dir_ / "in", bytes);
    const std::string command = "openssl base64 -in '" + (dir_ / "in").string() + "' -out '" +
                                (dir_ / "out").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Bytes wrapped = Read(dir_ / "out");
    const std::string text(wrapped.begin(), wrapped.end());
    // 200 bytes make 268 characters, which take five lines, so the first line break comes well
    // before the one at the end.
    ASSERT_NE(text.find('\n'), text.size() - 1) << "wrapped in lines of 64";
    EXPECT_EQ(Base64Decode(text), bytes);
}

TEST(Aes256Cbc, RoundTripsUnderRandomIvs) {
    const Key256 key = KeyOf(RandomBytes(32));
    // The lengths sit on and beside the block edges, where padding goes wrong most easily.
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 500u}) {
        SCOPED_TRACE(length);
        const Bytes ivBytes = RandomBytes(16);
        Iv128 iv{};
        std::copy(ivBytes.begin(), ivBytes.end(), iv.begin());
        const Bytes plain = RandomBytes(length);
        const Bytes cipher = Aes256CbcEncrypt(key, iv, plain);
        // Padding adds at least one byte, so a whole number of blocks grows by one more: 15 gives
        // 16, 16 gives 32 and 0 gives 16.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16);
        EXPECT_EQ(Aes256CbcDecrypt(key, iv, cipher), plain);
    }
}

TEST(Aes256Cbc, RejectsCipherTextOfTheWrongLength) {
    const Bytes cipher =
        Aes256CbcEncrypt(kTextKey, CountingIv(), BytesOf("a message longer than one block"));
    ASSERT_EQ(cipher.size(), 32u);
    // None of these is a whole number of blocks above zero. Even an empty message encrypts to one
    // block, so empty cipher text is an error too. 16 is left out because it passes the length
    // check and would be judged by its padding.
    for (std::size_t length : {0u, 1u, 15u, 17u, 31u}) {
        SCOPED_TRACE(length);
        EXPECT_THROW(Aes256CbcDecrypt(kTextKey, CountingIv(), std::span(cipher).first(length)),
                     CipherError);
    }
}

TEST(Aes256Cbc, ChecksEveryPaddingByte) {
    // In CBC the blocks before the cut decrypt unchanged, so encrypting a chosen second block and
    // keeping only the first two cipher blocks hands the decrypter that block as its "padding".
    const auto decryptWithLastBlock = [](const Bytes& lastBlock) {
        Bytes plain(16, 'x');
        plain.insert(plain.end(), lastBlock.begin(), lastBlock.end());
        // The 32 bytes of plain text encrypt to 48, the third block being the real padding.
        // Keeping the first 32 makes lastBlock the end of the message. lastBlock must be 16 bytes
        // long for this to work.
        const Bytes cipher = Aes256CbcEncrypt(kTextKey, CountingIv(), plain);
        return Aes256CbcDecrypt(kTextKey, CountingIv(), std::span(cipher).first(32));
    };
    const auto block = [](std::initializer_list<std::uint8_t> tail) {
        // The tail may be at most 16 bytes, or the subtraction wraps round.
        Bytes bytes(16 - tail.size(), 'y');
        bytes.insert(bytes.end(), tail);
        return bytes;
    };

    // The last byte tells how many of the 32 bytes to remove: 32 - 1 = 31, 32 - 3 = 29 and 32 - 16
    // = 16.
    EXPECT_EQ(decryptWithLastBlock(block({1})).size(), 31u);
    EXPECT_EQ(decryptWithLastBlock(block({3, 3, 3})).size(), 29u);
    EXPECT_EQ(decryptWithLastBlock(Bytes(16, 16)).size(), 16u);

    // Only the padding byte farthest from the end is wrong, so a check that stops short of all 16
    // would let it through.
    Bytes firstPaddingByteWrong(16, 16);
    firstPaddingByteWrong[0] = 15;
    // A count of 17 would still fit in the 32 bytes decrypted, so the limit has to be the block
    // size and not the length of the text. In {4, 3, 4, 4} the count and the outer bytes are right
    // and only one between them differs.
    const struct {
        const char* name;
        Bytes lastBlock;
    } bad[] = {
        {"count zero", block({0})},
        {"count beyond a block", block({17})},
        {"count far beyond a block", block({0xFF})},
        {"one byte short of the count", block({1, 2})},
        {"middle byte differs", block({4, 3, 4, 4})},
        {"full block with its first byte wrong", firstPaddingByteWrong},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(decryptWithLastBlock(c.lastBlock), CipherError);
    }
}

TEST(RandomBytes, GivesTheCountAskedForAndDiffersBetweenCalls) {
    EXPECT_TRUE(RandomBytes(0).empty());
    EXPECT_EQ(RandomBytes(33).size(), 33u);
    // Two honest draws of 32 bytes are equal with a chance of 1 in 2^256, so this does not fail by
    // luck.
    EXPECT_NE(RandomBytes(32), RandomBytes(32));
}

TEST(Base64, EncodesAndDecodesReferenceValues) {
    // RFC 4648 section 10.
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    // "f" is 01100110: the first six bits, 25, give Z, the other two filled up with zeros, 32,
    // give g, and two = signs complete the group of four.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(Base64Encode(BytesOf(c.plain)), c.encoded);
        EXPECT_EQ(Base64Decode(c.encoded), BytesOf(c.plain));
    }
}

TEST(Base64, RoundTripsEveryByteValueAndLength) {
    Bytes all(256);
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i);
    for (std::size_t length = 0; length <= all.size(); ++length) {
        const std::span<const std::uint8_t> bytes = std::span(all).first(length);
        const std::string text = Base64Encode(bytes);
        // Every started group of three bytes takes four characters: 1 and 3 bytes give 4, 4 bytes
        // give 8 and none give 0.
        ASSERT_EQ(text.size(), (length + 2) / 3 * 4);
        ASSERT_EQ(Base64Decode(text), Bytes(bytes.begin(), bytes.end())) << text;
    }
    // Only 0xFB.. and 0xFF.. reach the last two letters of the alphabet.
    EXPECT_EQ(Base64Encode(Bytes{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(Base64, SkipsBlanksTabsAndLineBreaks) {
    const struct {
        const char* text;
        const char* plain;
    } cases[] = {
        {"Zm9v\nYmFy", "foobar"},
        {"Zm9v\r\nYmFy\r\n", "foobar"},
        {" Zm9vYg==\t", "foob"},
        {"Zm 9v Ym E=", "fooba"},
        {"Zm8\n=", "fo"},
        {"\r\n", ""},
    };
    // Blanks may stand anywhere, even between the last letter and its padding, and text of nothing
    // but blanks decodes to no bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Base64Decode(c.text), BytesOf(c.plain));
    }
}

TEST(Base64, RejectsMalformedText) {
    const struct {
        const char* name;
        // A std::string, because the case with a NUL byte needs an explicit length of 4. A plain C
        // string would end after "QU" and test only the length.
        std::string text;
    } cases[] = {
        {"one character", "Q"},
        {"length not a multiple of 4", "QUJDQQ"},
        {"padding missing", "QQ"},
        {"three padding characters", "Q==="},
        {"only padding", "===="},
        {"padding before a letter", "QU=D"},
        {"padding inside the text", "QQ==QUJD"},
        {"unused bits set before ==", "QR=="},
        {"unused bits set before =", "QUJ="},
        {"white space does not count towards the length", "QUJ\n"},
        {"a line break does not end the padding", "QQ==\nQUJD"},
        {"vertical tab", "QU\vJD"},
        {"form feed", "QUJD\f"},
        {"URL-safe alphabet", "-_-_"},
        {"other punctuation", "QU*D"},
        {"non-ASCII byte", "QU\xC3\xA9"},
        {"NUL byte", std::string("QU\0D", 4)},
    };
    // Letters may not carry bits that decoding would throw away, so that each byte string has one
    // spelling. R is 010001, and before == its last four bits are unused and must be zero, as they
    // are in Q, 010000. Before = the last two bits are unused, and J, 001001, sets one of them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(Base64Decode(c.text), FormatError);
    }
}

}  // namespace
}  // namespace engine::crypto
