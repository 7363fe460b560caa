// A folder of the fuzz target's own under the temporary folder, made once for the whole run and
// removed when the run ends.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class PrivateFolder {
public:
    explicit PrivateFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / ("sandtown-fuzz-" + name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~PrivateFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
