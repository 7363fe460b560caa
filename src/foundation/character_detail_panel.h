// The panel that shows one character in detail, which the character tiles of CharacterScript
// fill and equip through. The stats screen's manager, in the menus, is that panel.
#pragma once

#include "engine/component.h"
#include "foundation/character_record.h"

namespace sandtown {

class CharacterDetailPanel : public engine::Component {
public:
    virtual void ShowCharacterPractice(const CharacterRecord& record) = 0;
    virtual void ChangeCharacterPractice(const CharacterRecord& record) = 0;
};

}  // namespace sandtown
