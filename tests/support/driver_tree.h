// Reading the scripted driver's `tree` answers in tests.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace sandtown::testing {

using Box = std::array<float, 4>;  // x, y, w, h

struct Node {
    std::string tag;
    bool active = false;
    Box rect{};
    std::string picture;
    std::string text;
    std::optional<std::string> missing;  // none for an object without a text
    std::vector<std::string> lines;      // as drawn
    std::optional<Box> ink;
    bool image = false;  // a picture or a plain colour, rather than a text
    float alpha = 1.0f;
};

namespace tree_detail {

inline Box ReadBox(const std::string& array) {
    Box box{};
    std::istringstream in(array.substr(1, array.size() - 2));
    char comma = 0;
    in >> box[0] >> comma >> box[1] >> comma >> box[2] >> comma >> box[3];
    return box;
}

// The JSON strings in `json` (an array of them, or one), with "\n" and "\"" read back.
inline std::vector<std::string> ReadStrings(const std::string& json) {
    static const std::regex string(R"x("((?:[^"\\]|\\.)*)")x");
    std::vector<std::string> strings;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), string); it != std::sregex_iterator(); ++it) {
        std::string text;
        const std::string raw = (*it)[1];
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\' || i + 1 == raw.size()) {
                text += raw[i];
                continue;
            }
            const char escaped = raw[++i];
            text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        }
        strings.push_back(text);
    }
    return strings;
}

}  // namespace tree_detail

// Objects of a `tree` answer, in the order of the answer (the order they are drawn in).
inline std::vector<std::pair<std::string, Node>> TreeNodes(const std::string& answer) {
    static const std::regex object(
        R"x(\{"path":"([^"]*)","name":"[^"]*","tag":"([^"]*)","active":(true|false),"rect":(\[[^\]]*\]),"picture":(null|"[^"]*"),"text":(null|"(?:[^"\\]|\\.)*"),"missing":(null|"(?:[^"\\]|\\.)*"),"lines":(null|\[(?:"(?:[^"\\]|\\.)*",?)*\]),"ink":(null|\[[^\]]*\]),"color":(null|\[[^\]]*\])\})x");
    std::vector<std::pair<std::string, Node>> nodes;
    for (auto it = std::sregex_iterator(answer.begin(), answer.end(), object); it != std::sregex_iterator(); ++it) {
        Node node;
        node.tag = (*it)[2];
        node.active = (*it)[3] == "true";
        node.rect = tree_detail::ReadBox((*it)[4]);
        const std::string picture = (*it)[5];
        if (picture != "null") node.picture = picture.substr(1, picture.size() - 2);
        const std::string text = (*it)[6];
        if (text != "null") node.text = tree_detail::ReadStrings(text).front();
        const std::string missing = (*it)[7];
        if (missing != "null") node.missing = missing.substr(1, missing.size() - 2);
        node.lines = tree_detail::ReadStrings((*it)[8]);
        const std::string ink = (*it)[9];
        if (ink != "null") node.ink = tree_detail::ReadBox(ink);
        const std::string colour = (*it)[10];
        node.image = colour != "null" && text == "null";
        if (colour != "null") node.alpha = std::stof(colour.substr(colour.rfind(',') + 1));
        nodes.emplace_back((*it)[1], std::move(node));
    }
    return nodes;
}

// Objects of a `tree` answer by path.
inline std::map<std::string, Node> ParseTree(const std::string& answer) {
    std::map<std::string, Node> nodes;
    for (auto& [path, node] : TreeNodes(answer)) nodes[path] = std::move(node);
    return nodes;
}

}  // namespace sandtown::testing
