// The runner's object tree: mover, animator, runner script, and its shield, plane and magnet visuals.
#pragma once

#include "economy/ShopElement.h"
#include "platform/game_object.h"
#include "platform/template.h"
#include "screens/characters/character_content.h"

// The runner of one character.
// The character standing still on a stage, as the menu shows the one chosen.
GameObject& makeStageFigure(World& world, const CharacterDefinition& character);
GameObject& makeRunner(World& world, const CharacterDefinition& character);
// A character's figure for the screens that show it: the carousel, the shop, the game-over screen.
GameObject& makeCharacterModel(World& world, const CharacterDefinition& character, int index);
// One template per character, in the characters' order: every character list is built from this.
std::vector<Template> runnerTemplates(const std::vector<CharacterDefinition>& characters);
std::vector<Template> modelTemplates(const std::vector<CharacterDefinition>& characters);
// The characters as the shop lists them: a priced one starts locked.
std::vector<ShopElement> shopElements(const std::vector<CharacterDefinition>& characters);
