// The run scene, "Game Play".
#pragma once

class World;
struct GameContent;

void buildGamePlay(World& world, const GameContent& content);
