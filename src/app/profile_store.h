// The preference store of a profile, opened under the profile's cipher key.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/preferences.h"
#include "engine/save_health.h"

namespace sandtown {

// Opens the store and sets the profile's cipher key on VariableManager. The key and the store
// are matched before anything is written, so that a wrong key never overwrites what only the
// right key reads. std::runtime_error says why a profile is left untouched:
// - SANDTOWN_KEY is set but holds no well-formed key;
// - the store's protected values were not written with SANDTOWN_KEY;
// - the store has protected values but there is neither SANDTOWN_KEY nor a key file.
// The refusal of a key also names the stores set aside earlier that the key does read.
// A store whose protected values were not written with the key file's key, or whose key file
// is damaged or no regular file, is moved aside together with the key file under one suffix
// (never deleted), and a fresh profile starts under a new key; a damaged key file beside a
// store with nothing protected in it is moved aside alone.
// A profile whose key fits but that has no check value yet is given one.
// A write of the store or the key file that the disk refuses is reported to `saves` and kept
// in memory, tried again until it lands, and the game plays on.
// `wrap`, when given, wraps each store as it is opened, before anything is read or written
// through it, so that the key check and every later write pass through the wrapper too.
using StoreWrapper = std::function<std::unique_ptr<engine::PreferenceStore>(std::unique_ptr<engine::PreferenceStore>)>;
std::unique_ptr<engine::PreferenceStore> OpenProfileStore(const std::filesystem::path& profileDirectory,
                                                          engine::SaveHealth& saves, const StoreWrapper& wrap = {});

}  // namespace sandtown
