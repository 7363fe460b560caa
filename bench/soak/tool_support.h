// What the soak's two programs share: their command-line numbers and a private temporary folder.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace soak {

// Says why the command line was refused, then `usage`, and exits with status 2.
[[noreturn]] void RefuseCommandLine(const std::string& usage, const std::string& why);
// Hands each "--flag value" pair to `take`, which says whether it knows the flag; an unknown
// flag, a flag without its value, or a missing one of `needed` refuses the command line.
void ReadOptions(int argc, char** argv, const std::string& usage, const std::vector<std::string>& needed,
                 const std::function<bool(const std::string& flag, const char* value)>& take);
// A whole number from least to most, or the command line is refused.
long long NumberArgument(const std::string& usage, const char* text, long long least, long long most);

// A folder of its own under the temporary directory, removed with everything in it at the end
// unless kept (to look at after a failure).
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(const std::string& prefix);
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    void Keep() { keep_ = true; }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool keep_ = false;
};

}  // namespace soak
