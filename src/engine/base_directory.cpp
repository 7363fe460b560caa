#include "engine/base_directory.h"

#include <cstdlib>
#include <string>

#include "engine/log.h"

namespace engine {
namespace {

// The value when it is an absolute path; a relative one is said and passed over.
std::optional<std::filesystem::path> AbsoluteSetting(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    const std::filesystem::path path(value);
    if (path.is_absolute()) return path;
    Log::Warning(std::string(name) + " is '" + value + "', not an absolute path, so it is ignored");
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> BaseDirectory(const char* variable, const std::filesystem::path& underHome) {
    if (auto set = AbsoluteSetting(variable)) return set;
    if (auto home = AbsoluteSetting("HOME")) return *home / underHome;
    return std::nullopt;
}

}  // namespace engine
