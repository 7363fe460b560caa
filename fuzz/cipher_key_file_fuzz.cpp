// Any bytes as a profile's cipher key file: past a byte-order mark and any blanks and empty
// lines, its first line, less the blanks and CR at its end, is the key when that is 32 ASCII
// letters and digits; anything else is judged damaged (a new well-formed key, a log line). The
// file is only read, never changed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "foundation/cipher_key.h"
#include "private_folder.h"
#include "quiet_log.h"

using sandtown::CipherKey;
using sandtown::CipherKeySource;

namespace {

bool IsKeyText(std::string_view text) {
    if (text.size() != 32) return false;
    for (const char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool settingUnset = (unsetenv("SANDTOWN_KEY"), true);  // it would win over the file
    (void)settingUnset;
    static const PrivateFolder folder("cipher-key");
    const std::filesystem::path& profile = folder.Path();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = sandtown::CipherKeyFile(profile);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    LinesLogged();

    // The file is there and readable, so not even the documented error may come out.
    const CipherKey key = sandtown::ReadCipherKey(profile);
    std::string_view line = text;
    if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
    while (!line.empty() && (line[0] == ' ' || line[0] == '\t' || line[0] == '\r' || line[0] == '\n'))
        line.remove_prefix(1);
    line = line.substr(0, line.find('\n'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.remove_suffix(1);
    if (IsKeyText(line)) {
        if (key.source != CipherKeySource::KeyFile || key.text != line) std::abort();
    } else if (key.source != CipherKeySource::Damaged || !IsKeyText(key.text) || LinesLogged().empty()) {
        std::abort();
    }
    if (FileText(file) != text) std::abort();
    return 0;
}
