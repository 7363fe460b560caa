// The chapter scenes' boards as their VariableManager counts them at every area's start.
#pragma once

#include "foundation/stage_board.h"

namespace sandtown {

const StageBoard& ChapterStageBoard();

}  // namespace sandtown
