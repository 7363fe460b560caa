// Reading the scripted driver's `tree` answers in tests.
#pragma once

#include <map>
#include <optional>
#include <regex>
#include <string>

namespace sandtown::testing {

struct Node {
    std::string tag;
    std::string picture;
    std::string text;
    std::optional<std::string> missing;  // none for an object without a text
    float alpha = 1.0f;
};

// Objects of a `tree` answer by path.
inline std::map<std::string, Node> ParseTree(const std::string& answer) {
    static const std::regex object(
        R"x(\{"path":"([^"]*)","name":"[^"]*","tag":"([^"]*)","active":(?:true|false),"rect":\[[^\]]*\],"picture":(null|"[^"]*"),"text":(null|"(?:[^"\\]|\\.)*"),"missing":(null|"(?:[^"\\]|\\.)*"),"color":(null|\[[^\]]*\])\})x");
    std::map<std::string, Node> nodes;
    for (auto it = std::sregex_iterator(answer.begin(), answer.end(), object); it != std::sregex_iterator(); ++it) {
        Node node;
        node.tag = (*it)[2];
        node.picture = (*it)[3];
        const std::string text = (*it)[4];
        node.text = text == "null" ? "" : text.substr(1, text.size() - 2);
        const std::string missing = (*it)[5];
        if (missing != "null") node.missing = missing.substr(1, missing.size() - 2);
        const std::string colour = (*it)[6];
        if (colour != "null") node.alpha = std::stof(colour.substr(colour.rfind(',') + 1));
        nodes[(*it)[1]] = node;
    }
    return nodes;
}

}  // namespace sandtown::testing
