// The server's replay of a submitted daily run: the recording played with the game's own code on a
// fresh in-memory profile, which holds only the recording's store lines and only values a real
// profile can hold. A run counts when it is the daily run of the day asked for, of the rules this
// game plays ("# version: N", core/rules_version.h), and ends in game over; its score is the one
// the replay reached.
#pragma once

#include <string>

struct GameContent;

struct ReplayLimits {
  int maxFrames = 60 * 60 * 60;  // an hour of play at the game's 60 steps a second
  double maxSeconds = 10;        // of the verifier's own time
};

struct Verdict {
  enum class Outcome { Accepted, Refused, TooSlow };
  Outcome outcome = Outcome::Refused;
  int score = 0;
  int frames = 0;      // the run's, to its game over
  std::string reason;  // why it was refused, a sentence for the player
};

// What keeps `recording` from being played as the daily run of `day` (days since 1970-01-01): its
// version, header, profile or length; empty when it can be played. It reads the recording alone,
// so the server checks it before a replay is queued for it.
std::string recordingProblem(const std::string& recording, int day, const GameContent& content, const ReplayLimits& limits);
// Plays `recording` as the daily run of `day`.
Verdict verifyRecording(const std::string& recording, int day, const GameContent& content, const ReplayLimits& limits);
