// Switches the process to a locale whose decimal point is a comma, for the life of the
// object, making one with localedef when the machine has none installed. A made locale is
// kept in the build tree (SANDTOWN_TEST_LOCALES, given by CMake) for every later run.
#pragma once

#include <stdlib.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace sandtown::testing {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        if (!std::setlocale(LC_ALL, kName)) {
            const std::filesystem::path folder = SANDTOWN_TEST_LOCALES;
            // The C library remembers a locale it failed to find, so it is asked only once
            // the locale is in place.
            if (!std::filesystem::exists(folder / kName)) MakeLocale(folder);
            ::setenv("LOCPATH", folder.c_str(), 1);
            std::setlocale(LC_ALL, kName);
        }
        active_ = std::string(std::localeconv()->decimal_point) == ",";
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, previous_.c_str());
        ::unsetenv("LOCPATH");
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool Active() const { return active_; }

private:
    static constexpr const char* kName = "de_DE.UTF-8";

    // Test programs run side by side, and each may find the locale missing at the same
    // moment. Each makes its own copy in a private folder and renames it into place: a
    // process sees either no locale or a complete one, and the first rename wins.
    static void MakeLocale(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        std::string scratch = (folder / "making-XXXXXX").string();
        if (!::mkdtemp(scratch.data())) return;
        const std::filesystem::path made = std::filesystem::path(scratch) / kName;
        const std::string make = "localedef -i de_DE -f UTF-8 '" + made.string() + "' >/dev/null 2>&1";
        std::error_code ignored;
        if (std::system(make.c_str()) == 0) std::filesystem::rename(made, folder / kName, ignored);
        std::filesystem::remove_all(scratch, ignored);
    }

    std::string previous_;
    bool active_ = false;
};

}  // namespace sandtown::testing
