// The menu and the character scene.
#pragma once

#include <vector>

#include "screens/character_content.h"

class Runtime;

void buildMenuScene(Runtime& rt, const std::vector<CharacterDefinition>& characters);
void buildKarakterScene(Runtime& rt, const std::vector<CharacterDefinition>& characters);
