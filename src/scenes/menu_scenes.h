// The menu and the character scene.
#pragma once

#include <vector>

#include "economy/mission_content.h"
#include "screens/character_content.h"

// Declares two builders that each fill a World from read-only definition tables; the character
// scene needs no missions.
class World;

void buildMenuScene(World& world, const std::vector<CharacterDefinition>& characters, const std::vector<MissionDefinition>& missions);
void buildKarakterScene(World& world, const std::vector<CharacterDefinition>& characters);
