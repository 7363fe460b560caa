/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. An option that
 * takes a value draws it from the next argument, and numbers then go through ReadNumber with a
 * reader for their kind. Options not given keep the struct's defaults, and the first mistake ends
 * the parse with an exception. The usage text is written by hand, so a new option needs both a
 * branch in the parser and a line there.
 */
#include "app/command_line.h"

#include <stdexcept>

#include "app/run_length.h"
#include "foundation/number_text.h"

namespace sandtown {
namespace {

// Reads a flag's number with `read`; when it cannot, the error says what the flag wants.
template <class Read>
auto ReadNumber(const std::string& flag, const std::string& text, Read read, const std::string& wanted) {
    const auto number = read(text);
    // `wanted` must read on from "needs": for --seed abc the message is --seed needs a whole
    // number from 0 to 4294967295, not "abc".
    if (!number) throw std::invalid_argument(flag + " needs " + wanted + ", not \"" + text + "\"");
    return *number;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // Each call moves `i` on, so a branch may call this only once. With --frames 60 at index 0
        // it returns "60" and leaves `i` at 1, and the loop goes on at 2. `flag` stays bound to
        // the option's own element, so error messages still name it.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(flag + " needs a value");
            // An empty value would read as the option left out (the default profile, say).
            if (arguments[i + 1].empty()) throw std::invalid_argument(flag + " needs a value, not an empty one");
            return arguments[++i];
        };
        // A repeated option overwrites its earlier value, so the last one wins.
        if (flag == "--profile") line.profile = value();
        else if (flag == "--scene") line.scene = value();
        else if (flag == "--seed")
            line.seed = ReadNumber(flag, value(), ParseNumber<std::uint32_t>, "a whole number from 0 to 4294967295");
        else if (flag == "--frames") line.frames = ReadNumber(flag, value(), ReadFrameCount, FrameCountWanted());
        else if (flag == "--screenshot") line.screenshot = value();
        else if (flag == "--after") line.after = ReadNumber(flag, value(), ReadSeconds, SecondsWanted());
        else if (flag == "--script") line.script = value();
        else if (flag == "--headless") line.headless = true;
        else if (flag == "--developer") line.developer = true;
        else if (flag == "--help" || flag == "-h") line.help = true;
        else if (flag == "--version") line.version = true;
        else throw std::invalid_argument("unknown option " + flag + " (try --help)");
    }
    return line;
}

std::string UsageText() {
    return "usage: sandtown [options]\n"
           "  --profile DIR   keep the saved game in DIR (default $XDG_DATA_HOME/sandtown)\n"
           "  --scene NAME    open one scene directly, for development\n"
           "  --headless      run without a window, in fixed 1/60 s frames\n"
           "  --frames N      quit after N frames (at most 5184000, a day)\n"
           "  --screenshot FILE\n"
           "                  draw offscreen (no display needed), save a PNG and quit\n"
           "  --after SECONDS game time to run before the screenshot (default 1, at most 86400)\n"
           "  --script FILE   drive the game with commands from FILE (- for standard input);\n"
           "                  answers are JSON lines on standard output\n"
           "  --seed N        seed the random source, for repeatable boards\n"
           "  --developer     show the developer controls (open every stage, delete the profile)\n"
           "  --help          show this text\n"
           "  --version       show the version\n";
}

}  // namespace sandtown
