// Any bytes as leaderboards.txt of the stand-in game services: the boards read are written
// back on the next report and read back the same, and every line that is not a board is
// written back byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_services.h"
#include "engine/trim.h"
#include "engine/world.h"
#include "private_folder.h"
#include "quiet_log.h"

using engine::GameServices;

namespace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of the text that hold more than blanks, without their line ends.
std::vector<std::string> FilledLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        if (!engine::TrimBlanks(line).empty()) lines.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::World world;
    static const PrivateFolder folder("leaderboards");
    const std::filesystem::path file = folder.Path() / "leaderboards.txt";
    LinesLogged();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    GameServices services(world);
    services.SetStorage(file);
    const std::map<std::string, std::int64_t> boards = services.Boards();
    const std::size_t unread = LinesLogged().size();  // one line per line that is not a board
    services.Activate();
    services.SignIn({});
    // A report that changes no best: the first board's own score, or a new board's.
    const std::string board = boards.empty() ? "leaderboard_chapter_1_marathon" : boards.begin()->first;
    const std::int64_t score = boards.empty() ? 0 : boards.begin()->second;
    services.ReportScore(score, board, {});
    std::map<std::string, std::int64_t> expected = boards;
    expected.emplace(board, score);

    GameServices later(world);
    later.SetStorage(file);
    if (later.Boards() != expected) std::abort();

    // The written file: the boards, then the lines that were not boards, as they stood and in
    // their order.
    const std::vector<std::string> written = FilledLines(FileText(file));
    if (written.size() != expected.size() + unread) std::abort();
    const std::vector<std::string> read = FilledLines(text);
    auto next = read.begin();
    for (auto line = written.begin() + static_cast<std::ptrdiff_t>(expected.size()); line != written.end(); ++line) {
        next = std::find(next, read.end(), *line);
        if (next == read.end()) std::abort();
        ++next;
    }
    LinesLogged();
    return 0;
}
