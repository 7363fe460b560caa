// What the game keeps in memory from one scene to the next, beside the saved values of the
// preference store: the stage in play, the marathon run, how the last scene was left, the
// run's own settings and the sound journal. It lives in this one place so that a fresh start
// (every test's, too) is one call; the classes that use it name its parts as before
// (VariableManager::NowPhaseNumber, MarathonManager::MarathonMode, ...).
#pragma once

#include <string>
#include <vector>

namespace sandtown {

struct RunState {
    // The stage in play (VariableManager).
    int nowPhaseNumber = 0;
    int wizardOn = 0;  // 0 none this stage, 1 rolled on the current build, 2 placed
    int monsterCount = 0;
    int brokenManaCount = 0;

    // The marathon (MarathonManager): from the entry until the start page is next shown, and
    // the houses built over every area of the run.
    bool marathonMode = false;
    int marathonHouse = 0;

    // Set by a same-scene reload, so that the reloaded scene opens without a curtain
    // (SceneManage).
    bool restartGame = false;

    // The run's settings: the developer controls (DeveloperMode) and the cipher key of the
    // protected values (VariableManager).
    bool developerMode = false;
    std::string cipherKeyText;
    std::vector<unsigned char> cipherKey;

    // The sound effects played since the driver last asked (SoundManager).
    std::vector<int> playedEffects;
};

inline RunState runState;

// Everything back to the values of a fresh start.
inline void ResetRunState() { runState = RunState{}; }

}  // namespace sandtown
