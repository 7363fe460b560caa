// The pictures of the pages around play: the rules, the credits, the start page, the
// language choice, the stories and the tutorial. RegisterGamePictures calls these with the
// board's families.
#pragma once

#include "engine/resources.h"

namespace sandtown::content::art {

void RegisterRulePictures(engine::Resources& resources);      // how to play, one idea each
void RegisterCreditPictures(engine::Resources& resources);    // backdrops behind the credits
void RegisterTitlePictures(engine::Resources& resources);     // the start page's emblem and background
void RegisterLanguagePictures(engine::Resources& resources);  // a badge beside each language's name
void RegisterStoryPictures(engine::Resources& resources);     // the story scenes' moments
void RegisterTutorialPictures(engine::Resources& resources);  // the second tutorial's slides and guiding hand

}  // namespace sandtown::content::art
