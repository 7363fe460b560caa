// Filling a screen's labels: each gets the current language's font, then its text.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/ui.h"

namespace sandtown {

// A label that is not set (nullptr) is passed over.
void SetLanguageLabels(std::initializer_list<std::pair<engine::Text*, std::string>> labels);

}  // namespace sandtown
