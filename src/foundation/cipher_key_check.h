// Whether a store's protected values were written with the cipher key now set. A profile is
// judged by this when it is opened, before anything is written to it, so that no run with a
// wrong key can overwrite what only the right key reads.
#pragma once

#include "engine/preferences.h"

namespace sandtown {

enum class CipherKeyFit {
    Checked,    // the check value deciphers to its text
    Unchecked,  // no check value that deciphers, but protected values do: the key is right
    Fresh,      // nothing enciphered in the store yet
    Foreign,    // enciphered values are there and none of them deciphers
};

// For the key set on VariableManager. Reads only.
CipherKeyFit FitOfCipherKey(const engine::PreferenceStore& store);

// The check value, "CipherKeyCheck": a known text enciphered with the key set on VariableManager.
void WriteCipherKeyCheck(engine::PreferenceStore& store);

}  // namespace sandtown
