/*
 * Acts on the cover the player has selected and, at scene start, runs the equipped character's
 * awakening power. Start binds the chapter's SandScript, which both button handlers and the
 * delayed reveals go through, so it has to come before them. Each handler takes the selected cover
 * from that board, branches on the tag the board reports for it, and from there plays effects,
 * changes counters and drops the selection. WizardOn, MonsterCount and BrokenManaCount are static
 * in VariableManager, and the result panel reads the first two.
 */
#include "board/play/player_manager.h"

#include <vector>

#include "board/play/each_sand_block.h"
#include "board/play/marathon_manager.h"
#include "board/play/memo_screen_manager.h"
#include "board/play/particle_manager.h"
#include "board/play/sand_script.h"
#include "engine/random.h"
#include "engine/world.h"
#include "foundation/character_script.h"
#include "foundation/global_script.h"
#include "foundation/language_manager.h"
#include "foundation/number_text.h"
#include "foundation/variable_manager.h"

namespace sandtown {
namespace {

// The awakening: the effect at once, the badge after 3.75 s, the reveals at 5 s.
constexpr float kBadgeDelay = 3.75f;
constexpr float kPowerDelay = 5.0f;

// An effect that is still active is switched off first so that it starts over; switching it on
// alone would leave it as it is.
void Restart(engine::Object& effect) {
    if (effect.ActiveSelf()) effect.SetActive(false);
    effect.SetActive(true);
}

// The first `count` of the cells, in a random order drawn like every shuffle of the board.
std::vector<engine::Object*> PickRandomly(std::vector<engine::Object*> cells, std::size_t count) {
    const int m = static_cast<int>(cells.size());
    std::vector<int> order(m);
    for (int i = 0; i < m; ++i) order[i] = i;
    // Place i swaps with one of i to m - 1, so the places before i are settled. Range must leave
    // out its upper bound, or order[m] would be touched. The whole order is shuffled even for a
    // small count, so the number of random draws depends on the cells, not on count.
    for (int i = 0; i < m; ++i) std::swap(order[i], order[engine::Random::Range(i, m)]);
    std::vector<engine::Object*> picked;
    // With fewer cells than count all of them are returned, and with none the list is empty.
    for (std::size_t i = 0; i < count && i < cells.size(); ++i) picked.push_back(cells[order[i]]);
    return picked;
}

}  // namespace

// Skips the seven characters before the number and drops the closing bracket: "Pixel (5)" has 9
// characters, so substr(7, 1) gives "5". The prefix itself is not checked, only the length and
// that the rest parses as a number.
int PlayerManager::Parshing(std::string_view name) {
    if (name.size() < 9) throw engine::FormatError("a board cell's name carries no number: " + std::string(name));
    if (auto number = ParseInt(name.substr(7, name.size() - 8))) return *number;
    throw engine::FormatError("a board cell's name carries no number: " + std::string(name));
}

// The board reference and the particle name are set before UseSuperPower, because the reveals it
// schedules use both.
void PlayerManager::Start() {
    ChangeReferenceOfSandLayerManager();
    ConstructionScale = VariableManager::LoadInstance().ConstructionScale();
    RangersButton->SetActive(false);
    ConstructorsButton->SetActive(false);
    for (engine::Ref<engine::Object>* lightning : {&LighteningEffectObjRed, &LighteningEffectObjBlue})
        if (*lightning && (*lightning)->ActiveSelf()) (*lightning)->SetActive(false);
    UseSuperPower();
}

void PlayerManager::ChangeReferenceOfSandLayerManager() {
    const int chapter = VariableManager::LoadInstance().NowChapter();
    stringforparticle = "chapter" + FormatInt(chapter);
    // Stays null when the scene has no SandObject; the handlers dereference it without a test.
    sandLayerManager = SandObject ? SandScriptOfChapter(*SandObject, chapter) : nullptr;
}

void PlayerManager::Burst(engine::Object& cover, std::string_view colour) {
    ParticleManager::LoadInstance().MakeSandParticle(cover, colour);
}

void PlayerManager::ClearMemoCell(int cell) {
    if (MemoScreenManager* memo = memoScreenManager.Get()) memo->ClearMemoCell(cell);
}

// Undoes a selection in three places: the cover's animation, the board's record of the checked
// object and its click state. Anything that asks the board about the selected cell must do so
// before this call.
void PlayerManager::ReleaseSelection(engine::Object& cover) {
    cover.GetComponent<EachSandBlock>()->animator->SetBool("Checked", false);
    sandLayerManager->NowCheckedObjRemove();
    sandLayerManager->SecondClickChange(true);
}

void PlayerManager::SendRangers() {
    VariableManager& variables = VariableManager::LoadInstance();
    // With no dispatches left nothing changes, not even the buttons. Past the two guards a
    // dispatch is spent whatever the tag turns out to be.
    if (variables.LeftRangeCount <= 0) return;
    SandScript& board = *sandLayerManager;
    engine::Object* selected = board.NowCheckedObjReturn();
    if (!selected) return;  // the buttons show only with a selection
    engine::Object& cover = *selected;
    RangersButton->SetActive(false);
    variables.LeftRangeCount -= 1;
    const std::string tag = board.SearchRealNumberString();
    if (tag == "ManaStream") {
        PlayEffect(0);
        Burst(cover, stringforparticle);
        cover.GetComponent<EachSandBlock>()->MakeKnown();
        ConstructorsButton->SetActive(false);
        // The cell number comes from the current selection, so it is read before ReleaseSelection
        // drops it.
        ClearMemoCell(board.SearchRealNumber());
        ReleaseSelection(cover);
    } else if (tag == "Monster" || tag == "House") {
        // Here the selection is kept and ConstructorsButton is left as it was, so constructors can
        // still be sent to the same cover.
        PlayEffect(3);
        Burst(cover, "clear");
    }
}

void PlayerManager::SendConstructors() {
    SandScript& board = *sandLayerManager;
    engine::Object* selected = board.NowCheckedObjReturn();
    if (!selected) return;  // the buttons show only with a selection
    engine::Object& cover = *selected;
    RangersButton->SetActive(false);
    ConstructorsButton->SetActive(false);
    const std::string tag = board.SearchRealNumberString();
    if (tag == "ManaStream") {
        PlayEffect(1);
        Burst(cover, "mana");
        MakeItRedLighten();
        VariableManager::BrokenManaCount += 1;
    } else if (tag == "Monster") {
        PlayEffect(2);
        Burst(cover, "monster");
        MakeItBlueLighten();
        VariableManager::MonsterCount += 1;
        if (!MarathonManager::MarathonMode) TakeMonsterFatigue();
    } else if (tag == "House") {
        // In marathon mode the short circuit skips the roll, so no random number is drawn and
        // WizardOn is not set.
        if (!MarathonManager::MarathonMode && Rollthedice()) VariableManager::WizardOn = 1;
        if (MarathonManager::MarathonMode || VariableManager::WizardOn != 1) {
            PlayEffect(0);
            Burst(cover, stringforparticle);
        } else {
            PlayEffect(4);
            Burst(cover, "wizard");
        }
    } else {
        // A cover with any other tag is only deselected: nothing is built and its memo stays.
        ReleaseSelection(cover);
        return;
    }
    // The number is taken while the board still holds the selection and before Construction
    // changes the board; the memo is cleared with this copy.
    const int cell = board.SearchRealNumber();
    board.Construction(ConstructionScale);
    ClearMemoCell(cell);
    ReleaseSelection(cover);
}

void PlayerManager::MakeItRedLighten() {
    if (LighteningEffectObjRed) Restart(*LighteningEffectObjRed);
}

void PlayerManager::MakeItBlueLighten() {
    if (LighteningEffectObjBlue) Restart(*LighteningEffectObjBlue);
}

// Range gives 0 to 199, so the default wizardpossibility of 1 wins on 0 alone, a chance of 0.5 %,
// and the 5 set by the fourth power gives 2.5 %. Once WizardOn is 2 the answer is false without a
// draw.
bool PlayerManager::Rollthedice() {
    if (VariableManager::WizardOn == 2) return false;
    return engine::Random::Range(0, 200) < wizardpossibility;
}

// Fatigue that is already at 0 or below is left alone and nothing is saved. The test looks at the
// old value, so the result stays at 0 or above as long as monsterFatigue is 1.
void PlayerManager::TakeMonsterFatigue() {
    CharacterRecord& record = EquippedCharacterRecord();
    const int fatigue = record.Int(CharacterRecord::Fatigue);
    if (fatigue <= 0) return;
    record.SetInt(CharacterRecord::Fatigue, fatigue - monsterFatigue);
    CharacterScript::LoadInstance().SaveData();
}

// Powers 2 and 3 reveal cells once the effect has ended, while power 4 only raises the wizard's
// odds and so applies at once. The other values, and marathon mode, do nothing.
void PlayerManager::UseSuperPower() {
    if (MarathonManager::MarathonMode) return;
    switch (EquippedCharacterRecord().Int(CharacterRecord::SuperPower)) {
        case 2:
            SuperPowerEffectFonction();
            Invoke("PowerNumber2", kPowerDelay, [this] { PowerNumber2(); });
            break;
        case 3:
            SuperPowerEffectFonction();
            Invoke("PowerNumber3", kPowerDelay, [this] { PowerNumber3(); });
            break;
        case 4:
            SuperPowerEffectFonction();
            wizardpossibility = 5;
            break;
        default: break;
    }
}

// Badge and text start out hidden or empty and are filled in by delayforEff, 1.25 s before the
// effect object is destroyed. As the object is gone afterwards, this can run only once per scene.
void PlayerManager::SuperPowerEffectFonction() {
    SuperPowerEffectobj->SetActive(true);
    effbadgeimg->SetActive(false);
    effText->text.clear();
    Invoke("delayforEff", kBadgeDelay, [this] { delayforEff(); });
    GetWorld().Destroy(*SuperPowerEffectobj, kPowerDelay);
}

void PlayerManager::delayforEff() {
    effbadgeimg->SetActive(true);
    effText->Owner().SetActive(true);
    AwakenTextChange();
}

void PlayerManager::AwakenTextChange() {
    LanguageManager& texts = LanguageManager::LoadInstance();
    effText->font = texts.FontChangeFonction();
    // The stored text is compared rather than its number, so a value outside "0" to "4" clears the
    // label.
    const std::string& power = EquippedCharacterRecord().Text(CharacterRecord::SuperPower);
    if (power == "0") effText->text = texts.NotyetAwakenned();
    else if (power == "1") effText->text = texts.AwakeningResult1();
    else if (power == "2") effText->text = texts.AwakeningResult2();
    else if (power == "3") effText->text = texts.AwakeningResult3();
    else if (power == "4") effText->text = texts.AwakeningResult4();
    else effText->text.clear();
}

// The tagged cell holds the content; the cover to open is the board's object with the same number,
// found through the cell's name. Cells already uncovered are not filtered out, so fewer than two
// new ones may appear.
void PlayerManager::PowerNumber2() {
    for (engine::Object* cell : PickRandomly(GetWorld().FindObjectsWithTag("ManaStream"), 2)) {
        engine::Object& cover = *sandLayerManager->ReturnSandObj(Parshing(cell->Name()));
        PlayEffect(0);
        Burst(cover, stringforparticle);
        cover.GetComponent<EachSandBlock>()->MakeKnown();
    }
}

// Works as PowerNumber2 does, for up to five monsters, but also keeps LeftMonster in step with
// what has been found.
void PlayerManager::PowerNumber3() {
    const std::vector<engine::Object*> monsters = GetWorld().FindObjectsWithTag("Monster");
    if (monsters.empty()) return;
    VariableManager& variables = VariableManager::LoadInstance();
    for (engine::Object* cell : PickRandomly(monsters, 5)) {
        engine::Object& cover = *sandLayerManager->ReturnSandObj(Parshing(cell->Name()));
        PlayEffect(0);
        Burst(cover, stringforparticle);
        EachSandBlock& block = cover.RequireComponent<EachSandBlock>();
        // A monster found already is not counted twice.
        if (block.Unknown) variables.LeftMonster -= 1;
        // Comes after the test above, which needs Unknown as it stood before the reveal.
        block.MakeKnown();
    }
}

}  // namespace sandtown
