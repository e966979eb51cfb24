// The game's clips, each made by its sound recipe at its group's level.
#include "assets/sounds.h"

#include "assets/sound_recipes.h"
#include "core/SoundFxManager.h"

// Pairs each clip name with a closure that synthesises, scales and converts its samples, so
// building the list makes no sound data.
static_assert(kRecipeRate == LookTable::kSampleRate, "recipes are made at the rate the front end plays");

std::vector<SoundLook> gameSounds() {
  std::vector<const char*> clips = {"music", "menu_music", "jump", "lane", "roll", "diamond", "magnet", "jetpack", "shield",
                                    "shield_break", "crash", "game_over", "tap", "chest"};
  // Coin clips follow the 14 fixed names, so place 0 lands at index 14.
  for (int place = 0; place < kCoinSteps; ++place) clips.push_back(coinClip(place));
  std::vector<SoundLook> out;
  // The closure copies the pointer, not the text, so the name's storage must outlive the returned
  // list.
  for (const char* clip : clips) out.push_back({clip, [clip] { return toPcm(recipeSamples(clip), groupVolume(groupOf(clip))); }});
  return out;
}
