/*
 * Finds the cell's animator at start and sets its "Checked" flag on a tap.
 */
#include "story/tuto_each_sand.h"

#include "engine/object.h"

namespace sandtown {

void TutoEachSand::Start() { animator = Owner().GetComponentInChildren<engine::Animator>(); }

void TutoEachSand::clicked() { animator->SetBool("Checked", true); }

}  // namespace sandtown
