// What the volume sliders of both pause screens do: the saved volumes and mute flags, the
// outputs they feed, and the percentages shown beside them.
#pragma once

#include "engine/ui.h"

namespace sandtown {

class BgmManager;
class SoundManager;

// The percentage a volume slider shows: its value x 100, cut to a whole number.
int VolumePercent(float value);

// Puts the saved volumes on the two sliders, whose handlers then run, and shows each
// slider's percentage.
void ShowSavedVolumes(engine::Slider& music, engine::Text& musicPercent, engine::Slider& effects,
                      engine::Text& effectsPercent);

// The music slider moved: its value becomes the saved music volume and, as stored, the music
// output's volume; its percentage is shown, and a value of 0 sets the music mute flag.
void ApplyMusicVolume(const engine::Slider& slider, BgmManager* music, engine::Text& percent);
// The same for the effects slider, the effects output and the effects mute flag.
void ApplyEffectsVolume(const engine::Slider& slider, SoundManager* sounds, engine::Text& percent);

}  // namespace sandtown
