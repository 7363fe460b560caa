/*
 * Reads flag and value pairs through a callback, parses bounded decimal numbers and owns a
 * temporary folder for an object's lifetime. Bad arguments end the process by std::exit, which
 * runs no destructors of locals, so the command line is to be read before a TemporaryDirectory is
 * made. A folder that cannot be made throws instead.
 */
#include "soak/tool_support.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace soak {

void RefuseCommandLine(const std::string& usage, const std::string& why) {
    std::fprintf(stderr, "%s\nusage: %s\n", why.c_str(), usage.c_str());
    std::exit(2);
}

void ReadOptions(int argc, char** argv, const std::string& usage, const std::vector<std::string>& needed,
                 const std::function<bool(const std::string& flag, const char* value)>& take) {
    std::vector<std::string> seen;
    for (int i = 1; i < argc; i += 2) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) RefuseCommandLine(usage, flag + " needs a value");
        if (!take(flag, argv[i + 1])) RefuseCommandLine(usage, "unknown option " + flag);
        seen.push_back(flag);
    }
    for (const std::string& flag : needed)
        if (std::find(seen.begin(), seen.end(), flag) == seen.end()) RefuseCommandLine(usage, flag + " is needed");
}

long long NumberArgument(const std::string& usage, const char* text, long long least, long long most) {
    char* end = nullptr;
    // std::strtoll reports overflow through errno but leaves it alone on success, so an older
    // error must be cleared first.
    errno = 0;
    const long long value = std::strtoll(text, &end, 10);
    // A text without digits leaves `end` at its start; "12x" leaves it at the x.
    if (errno || end == text || *end || value < least || value > most)
        RefuseCommandLine(usage, std::string("not a number from ") + std::to_string(least) + " to " +
                                     std::to_string(most) + ": " + text);
    return value;
}

TemporaryDirectory::TemporaryDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error_code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    if (!keep_) std::filesystem::remove_all(path_, ignored);
}

}  // namespace soak
