#include "app/command_line.h"

#include <charconv>
#include <stdexcept>

namespace sandtown {
namespace {

template <class Number>
Number ParseNumber(const std::string& flag, const std::string& text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        throw std::invalid_argument(flag + " needs a whole number, not \"" + text + "\"");
    return value;
}

double ParseSeconds(const std::string& flag, const std::string& text) {
    double value = 0.0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty() || value < 0.0 || value > 86400.0)
        throw std::invalid_argument(flag + " needs seconds (0 to 86400), not \"" + text + "\"");
    return value;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw std::invalid_argument(flag + " needs a value");
            return arguments[++i];
        };
        if (flag == "--profile") line.profile = value();
        else if (flag == "--scene") line.scene = value();
        else if (flag == "--seed") line.seed = ParseNumber<std::uint32_t>(flag, value());
        else if (flag == "--frames") line.frames = ParseNumber<std::uint64_t>(flag, value());
        else if (flag == "--screenshot") line.screenshot = value();
        else if (flag == "--after") line.after = ParseSeconds(flag, value());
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
           "  --frames N      quit after N frames\n"
           "  --screenshot FILE\n"
           "                  draw offscreen (no display needed), save a PNG and quit\n"
           "  --after SECONDS game time to run before the screenshot (default 1)\n"
           "  --script FILE   drive the game with commands from FILE (- for standard input);\n"
           "                  answers are JSON lines on standard output\n"
           "  --seed N        seed the random source, for repeatable boards\n"
           "  --developer     show the developer controls (open every stage, delete the profile)\n"
           "  --help          show this text\n"
           "  --version       show the version\n";
}

}  // namespace sandtown
