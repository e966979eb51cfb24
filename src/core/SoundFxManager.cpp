// The sound holder's instance.
#include "core/SoundFxManager.h"

SoundFxManager* SoundFxManager::instance = nullptr;
