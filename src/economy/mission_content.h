// The missions, as content: goals drawn in order, each a kind of thing to count, how many, and the
// gold it pays.
#pragma once

#include <string>
#include <vector>

enum class MissionKind { Coins, Distance, Jumps, Rolls, Lanes, PowerUps, Diamonds, Orbs, Runs };

struct MissionDefinition {
  MissionKind kind = MissionKind::Coins;
  int goal = 1;
  int reward = 0;
};

// Whether the goal counts within one run (its stored progress is then the best run's) or adds up
// over every run.
bool withinOneRun(MissionKind kind);
// What the player is asked, as a short line: "Jump 25 times".
std::string missionText(const MissionDefinition& mission);

// The built-in missions file, embedded at build time.
const char* builtInMissionsJson();

// False with a message naming the file, the entry and the field when the text is not a valid
// missions file; at least three missions, since three are active at once.
bool parseMissions(const std::string& file, const std::string& text, std::vector<MissionDefinition>& out, std::string& error);
