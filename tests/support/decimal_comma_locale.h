// Switches the process to a locale whose decimal point is a comma, for the life of the
// object, making one with localedef when the machine has none installed.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace sandtown::testing {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : previous_(std::setlocale(LC_ALL, nullptr)) {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            const auto dir = std::filesystem::temp_directory_path() / ("sandtown-locales-" + std::to_string(::getuid()));
            std::filesystem::create_directories(dir);
            const std::string make =
                "localedef -i de_DE -f UTF-8 '" + (dir / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
            if (!std::filesystem::exists(dir / "de_DE.UTF-8")) (void)std::system(make.c_str());
            ::setenv("LOCPATH", dir.c_str(), 1);
            std::setlocale(LC_ALL, "de_DE.UTF-8");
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
    std::string previous_;
    bool active_ = false;
};

}  // namespace sandtown::testing
