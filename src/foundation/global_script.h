// The run-long holder of the six character records.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "foundation/character_record.h"

namespace sandtown {

class GlobalScript : public engine::Component {
public:
    // The holder, created on first access on an object kept across scene loads. It holds the
    // saved records from that access on; before the first run's roster has been saved it holds
    // the roster unsaved, and its start saves it unless the start page has done so by then.
    static GlobalScript& Instance();

    // The record of character i itself (callers change slots in place, then save), or none
    // for i outside 0 to 5. An experience above 100 is cut to "100" in the record.
    CharacterRecord* ReadCharacterData(int i);

    CharacterRecord Character1Data, Character2Data, Character3Data, Character4Data, Character5Data, Character6Data;

    static inline engine::Ref<GlobalScript> current;
    static inline engine::Ref<engine::Object> container;

protected:
    void Start() override;

private:
    friend class CharacterScript;
    CharacterRecord& RecordOf(int i);
    void FillRecords();
};

}  // namespace sandtown
