#include "board/play/buff_manager.h"

#include "foundation/saved_values.h"

namespace sandtown {
namespace {

int AsFlag(int value) { return value > 0 ? 1 : value; }

}  // namespace

int BuffManager::ItemAdUse() const { return saved::ReadInt("ItemAdUse", 0); }
void BuffManager::SetItemAdUse(int value) { saved::WriteInt("ItemAdUse", AsFlag(value)); }
int BuffManager::ItemScrollUse() const { return saved::ReadInt("ItemScrollUse", 0); }
void BuffManager::SetItemScrollUse(int value) { saved::WriteInt("ItemScrollUse", AsFlag(value)); }
int BuffManager::ItemRangerUse() const { return saved::ReadInt("ItemRangerUse", 0); }
void BuffManager::SetItemRangerUse(int value) { saved::WriteInt("ItemRangerUse", AsFlag(value)); }

}  // namespace sandtown
