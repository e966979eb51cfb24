// The run scene, "Game Play".
#pragma once

class Runtime;

void buildGamePlay(Runtime& rt);
