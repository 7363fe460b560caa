// Made pictures kept on disk between runs, one file per picture, so a start reads the pixels
// instead of drawing them again. A file holds the version of the drawing code that made it:
// a file of another version, of another picture, short or damaged is simply made again.
// Files are written under a temporary name and renamed, so a reader never sees half of one,
// however many processes start at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/resources.h"

namespace engine {

class PictureCache {
public:
    PictureCache(std::filesystem::path directory, std::uint32_t drawingVersion)
        : directory_(std::move(directory)), version_(drawingVersion) {}

    // The cached picture of that name, or none when it has to be made.
    std::optional<ImageData> Load(std::string_view name) const;
    // Keeps the picture for the next run. A cache that cannot be written says so once.
    void Store(std::string_view name, const ImageData& image) const;

    // $XDG_CACHE_HOME/sandtown, else ~/.cache/sandtown (see BaseDirectory); with neither, a
    // folder of the temporary directory.
    static std::filesystem::path DefaultDirectory();

private:
    std::filesystem::path FileOf(std::string_view name) const;

    std::filesystem::path directory_;
    std::uint32_t version_;
    mutable bool unwritable_ = false;
};

}  // namespace engine
