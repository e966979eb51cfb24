// The version of the game's rules, which every recording carries. Raise it with any change after
// which an old recording would replay into another run: the track and its seeds, the runner's
// moves and contacts, the economy, the step, a button's name or place. A recording of another
// version is refused rather than replayed into a run that never happened.
#pragma once

inline constexpr int kRulesVersion = 3;
