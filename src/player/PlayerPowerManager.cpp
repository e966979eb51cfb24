// The power manager's instance.
#include "player/PlayerPowerManager.h"

PlayerPowerManager* PlayerPowerManager::instance = nullptr;
