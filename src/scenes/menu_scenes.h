// The menu and the character scene.
#pragma once

class Runtime;

void buildMenuScene(Runtime& rt);
void buildKarakterScene(Runtime& rt);
