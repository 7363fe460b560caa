// The cache of made pictures: what it keeps reads back byte for byte; a damaged, short or
// foreign file is made again, and a cache that cannot be written is said once, not per picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/log.h"
#include "engine/picture_cache.h"
#include "engine/resources.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

// Width, height and border all differ, so mixing them up would show. The 60 bytes wrap at 256 (i =
// 7 gives 259, stored as 3) and are all different, because 37 is odd and i stays below 256; a
// shifted or swapped byte cannot go unnoticed.
ImageData Sample() {
    ImageData image;
    image.width = 3;
    image.height = 5;
    image.sliceBorder = 1;
    for (int i = 0; i < 3 * 5 * 4; ++i) image.rgba.push_back(static_cast<std::uint8_t>(i * 37));
    return image;
}

bool Same(const ImageData& a, const ImageData& b) {
    return a.width == b.width && a.height == b.height && a.sliceBorder == b.sliceBorder && a.rgba == b.rgba;
}

class PictureCacheTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so lines left by earlier tests must go before the
    // counts here mean anything.
    void SetUp() override { Log::Drain(); }

    std::filesystem::path File(const std::string& name) const { return dir / (name + ".picture"); }

    sandtown::testing::TempFolder folder;
    const std::filesystem::path dir = folder / "cache";  // made by the cache itself
};

TEST_F(PictureCacheTest, KeepsPicturesForTheNextRun) {
    // Each step uses a new PictureCache object, so the picture can only come back through the
    // file, as it would in another run.
    PictureCache(dir, 7).Store("Logo", Sample());
    const auto read = PictureCache(dir, 7).Load("Logo");
    ASSERT_TRUE(read);
    EXPECT_TRUE(Same(*read, Sample()));
    EXPECT_FALSE(PictureCache(dir, 7).Load("Other"));
    // Only the finished file is left: nothing half-written beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(PictureCacheTest, ADamagedShortOrForeignFileIsMadeAgain) {
    struct Case {
        const char* what;
        std::function<void(std::string&)> spoil;
        // The version given to the cache that reads. The file is always stored with 7, so 8 makes
        // it out of date.
        std::uint32_t readVersion;
        bool logged;
    };
    // Damage is logged, but a file that is merely out of date or belongs to another picture is
    // replaced silently. The last case changes the byte at size - 61, just ahead of the sample's
    // 60 pixel bytes, and that is taken as another picture's file, not as damage.
    const Case cases[] = {
        {"a changed pixel", [](std::string& bytes) { bytes.back() ^= 1; }, 7, true},
        {"a cut file", [](std::string& bytes) { bytes.resize(bytes.size() - 9); }, 7, true},
        {"a cut header", [](std::string& bytes) { bytes.resize(10); }, 7, true},
        {"no header at all", [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); }, 7, true},
        {"a longer file", [](std::string& bytes) { bytes += "more"; }, 7, true},
        {"an older drawing code", [](std::string&) {}, 8, false},
        {"another picture's file", [](std::string& bytes) { bytes[bytes.size() - 3 * 5 * 4 - 1] = 'X'; }, 7, false},
    };
    for (const Case& c : cases) {
        PictureCache(dir, 7).Store("Logo", Sample());
        std::string bytes;
        {
            // The inner block closes this stream before the same file is opened again for writing.
            std::ifstream in(File("Logo"), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.spoil(bytes);
        std::ofstream(File("Logo"), std::ios::binary | std::ios::trunc) << bytes;

        Resources resources;
        // The picture looks the same whether read or made, so this count is what shows that the
        // spoiled file was not used.
        int made = 0;
        resources.AddImage("Logo", [&made] {
            ++made;
            return Sample();
        });
        resources.UseCache(std::make_shared<const PictureCache>(dir, c.readVersion));
        const ImageData* image = resources.FindImage("Logo");
        ASSERT_NE(image, nullptr) << c.what;
        EXPECT_TRUE(Same(*image, Sample())) << c.what;
        EXPECT_EQ(made, 1) << c.what;
        EXPECT_EQ(Log::Drain().size(), c.logged ? 1u : 0u) << c.what;
        // Made again means kept again: the next run reads it.
        EXPECT_TRUE(PictureCache(dir, c.readVersion).Load("Logo")) << c.what;
    }
}

TEST_F(PictureCacheTest, ACacheThatCannotBeWrittenIsSaidOnce) {
    std::filesystem::create_directories(dir);
    // A plain file already has the name that the cache wants for its folder, so no picture can be
    // stored there. All three must still be made and returned.
    std::ofstream(dir / "taken") << "a file where the folder should be";
    Resources resources;
    for (const char* name : {"A", "B", "C"}) resources.AddImage(name, Sample);
    resources.UseCache(std::make_shared<const PictureCache>(dir / "taken", 1));
    for (const char* name : {"A", "B", "C"}) {
        const ImageData* image = resources.FindImage(name);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(Same(*image, Sample()));
    }
    const auto said = Log::Drain();
    // Three stores fail, yet one line is logged, and only at Info, since the pictures themselves
    // are unaffected.
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].level, LogLevel::Info);
}

TEST_F(PictureCacheTest, ANameThatCouldLeaveTheFolderIsNotCached) {
    const PictureCache cache(dir, 1);
    // The names try a step upwards, a subfolder, a leading dot and no name at all. Store must
    // ignore them without failing, and Load must find nothing.
    for (const char* name : {"../Escape", "sub/Name", ".hidden", ""}) {
        cache.Store(name, Sample());
        EXPECT_FALSE(cache.Load(name)) << name;
    }
    // "../Escape" joined to the cache folder would end up in its parent, so that is where a stray
    // file would show.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "Escape.picture"));
}

}  // namespace
}  // namespace engine
