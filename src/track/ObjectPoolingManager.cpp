// The pool manager's instance.
#include "track/ObjectPoolingManager.h"

ObjectPoolingManager* ObjectPoolingManager::instance = nullptr;
