// The menu and the character scene.
#pragma once

#include <string>
#include <vector>

#include "economy/mission_content.h"
#include "screens/characters/character_content.h"

// Declares two builders that each fill a World from read-only definition tables; the character
// scene needs no missions.
class World;

// `website` is the Website button's address; empty, the menu has no such button.
void buildMenuScene(World& world, const std::vector<CharacterDefinition>& characters, const std::vector<MissionDefinition>& missions,
                    const std::string& website);
void buildCharacterScene(World& world, const std::vector<CharacterDefinition>& characters);
