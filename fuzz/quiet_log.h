// The log of a fuzz target: no line reaches standard error (thousands of inputs a second
// would flood it), and the lines kept for Drain() are taken per input so they never pile up.
#pragma once

#include <vector>

#include "engine/log.h"

// The lines logged since the last call; the first call also turns the standard-error sink off.
inline std::vector<engine::LogLine> LinesLogged() {
    static const bool silenced = (engine::Log::SetSink([](const engine::LogLine&) {}), true);
    (void)silenced;
    return engine::Log::Drain();
}
