// The sandtown command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace sandtown {

struct CommandLine {
    std::filesystem::path profile;             // empty: the default profile directory
    std::string scene;                         // empty: start at the logo
    std::optional<std::uint32_t> seed;
    std::optional<std::uint64_t> frames;       // run this many frames, then quit
    std::string screenshot;                    // save a PNG of the screen after `after` seconds, then quit
    double after = 1.0;
    std::string script;                        // run the scripted driver on this file ("-": standard input)
    bool headless = false;
    bool developer = false;                    // the developer controls in the scenes
    bool help = false;
    bool version = false;
};

// Throws std::invalid_argument with a message for the player when the line is wrong.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string UsageText();

}  // namespace sandtown
