// The stage set-up and profile values kept in the preference store, the per-stage open flags
// and crown codes, the stage state that survives the reload of an area, and the cipher of
// protected values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/ref.h"
#include "foundation/run_state.h"
#include "foundation/scene_singleton.h"
#include "foundation/stage_board.h"

namespace sandtown {

class ManaManager;

class VariableManager : public engine::Component, public SceneSingleton<VariableManager> {
public:
    static constexpr const char* kObjectName = "VariableManager";

    // Saved values; each read and write goes to the store. Writes apply the caps below.
    int NowChapter() const;            // absent 1, stored at most 6
    void SetNowChapter(int value);
    int OpenedChapter() const;         // absent 1, stored at most 6
    void SetOpenedChapter(int value);
    int NowStage() const;              // absent 1, no cap
    void SetNowStage(int value);
    int MaxPhaseNumber() const;        // absent 1, stored at most 10000
    void SetMaxPhaseNumber(int value);
    int RequireFatigue() const;        // absent 0, stored at most 511
    void SetRequireFatigue(int value);
    int MonsterNumber() const;         // absent 0, stored at most 100
    void SetMonsterNumber(int value);
    int ManaStreamNumber() const;      // absent 5, stored at most 16
    void SetManaStreamNumber(int value);
    int RangerCount() const;           // protected, absent 10, stored at most 999
    void SetRangerCount(int value);
    int ConstructionScale() const;     // protected, absent 5, stored at most 9
    void SetConstructionScale(int value);
    int ThisRoundMaxIncome() const;    // protected, absent 10, stored at most 100000
    void SetThisRoundMaxIncome(int value);
    float ThisRoundMaxExp() const;     // absent 0, stored at most 100000
    void SetThisRoundMaxExp(float value);

    // Stage open flags ("stage" + number) and crown codes ("crown" + number).
    void StageBoolSave(int stagenum, bool Open);
    bool StageBoolLoad(int stagenum) const;
    void StageCrownSave(int stagenum, int Data);
    int StageCrownLoad(int stagenum) const;

    // The saved-value cipher: Base64 of a fresh 16-byte IV followed by the AES-256-CBC cipher
    // text of the value's UTF-8 text. Empty input is an ArgumentError naming the parameter.
    static std::string Encrypt(std::string_view plainText);
    static std::string Encrypt(int plainText);
    static std::string Decrypt(std::string_view cipherText);
    // Sets the cipher key (32 ASCII letters and digits) once, before any protected value is
    // read or written. Throws std::invalid_argument for a key of any other form.
    static void SetCipherKey(std::string_view keyText);
    static bool HasCipherKey() { return !companynameReal.empty(); }

    // The stage state that lives as long as the program and survives scene loads.
    static inline int& NowPhaseNumber = runState.nowPhaseNumber;
    static inline int& WizardOn = runState.wizardOn;
    static inline int& MonsterCount = runState.monsterCount;
    static inline int& BrokenManaCount = runState.brokenManaCount;
    // A new stage: area 1, no stream broken, no monster hit, no wizard.
    static void ResetStageCounters();

    // The chapter of the board scene this manager belongs to (set in the scene); 0 elsewhere.
    int SceneChapter = 0;
    // The board on screen, counted afresh at the start of every area.
    engine::Ref<ManaManager> manaManager;
    engine::Ref<engine::Object> ManaObject;  // carries the board generator
    const StageBoard* stageBoard = nullptr;  // what the stage start reads of it; set with it
    int ManaPoint = 0;       // mana streams on this board
    int LeftHouse = 0;       // hidden houses still to build
    int LeftMonster = 0;     // monsters not yet found
    int LeftRangeCount = 0;  // ranger dispatches left
    bool GameOver = false;   // the area or the stage has ended

    // The grade from the broken streams: 1 (best) to 6 (failed), or the lives left, 3 to 0, in
    // a marathon.
    int TownLevel() const;
    void ChangeReferenceOfManaManager();
    void CountAllStart();

protected:
    // In a board scene opened directly, without the stage choice: makes it play as its own
    // chapter from area 1.
    void Awake() override;
    // The stage start: binds the board and counts it, in the board scenes and in a marathon.
    void Start() override;

private:
    static inline std::string& companyname = runState.cipherKeyText;
    static inline std::vector<unsigned char>& companynameReal = runState.cipherKey;
};

}  // namespace sandtown
