// The run scene, "Game Play".
#pragma once

class Runtime;
struct GameContent;

void buildGamePlay(Runtime& rt, const GameContent& content);
