// A search over (cell, lane, on the ground or on a roof). Between cells the runner may move one
// lane; at ground level that lane must be clear of trains and ramps alongside the cell it leaves,
// or the side volumes bump it back.
#include "track/block_check.h"

#include <array>
#include <vector>

#include "platform/input_text.h"

namespace {
enum Level { Ground = 0, Roof = 1 };

bool isTrainBody(ItemType t) { return t == ItemType::Train || t == ItemType::SlantTrain; }

// The level after a cell entered at `level`, or -1 when the cell is deadly from there.
int levelAfter(ItemType cell, int level) {
  switch (cell) {
    case ItemType::Train: return level == Roof ? Roof : -1;
    case ItemType::SlantTrain: return Roof;
    case ItemType::None:
    case ItemType::Barigade: return Ground;
  }
  return Ground;
}
}  // namespace

bool blockIsPassable(const BlockDefinition& block, std::string& why, int startLane) {
  const auto& lanes = block.lanes;
  size_t cells = lanes[0].size();
  if (cells == 0) return true;
  using Reach = std::array<std::array<bool, 2>, 3>;
  Reach now{};
  for (int lane = 0; lane < 3; ++lane) {
    if (startLane != kAnyLane && lane != startLane) continue;
    ItemType cell = lanes[lane][0];
    if (startLane != kAnyLane && (cell == ItemType::Train || cell == ItemType::Barigade)) {
      why = "block " + inQuotes(block.name) + ": the runner starts in lane " + std::to_string(lane) + " at cell 0, where " +
            (cell == ItemType::Train ? "a train" : "a barricade") + " stands";
      return false;
    }
    int after = levelAfter(cell, Ground);
    if (after >= 0) now[lane][after] = true;
  }
  for (size_t i = 0;; ++i) {
    bool any = false;
    for (const auto& lane : now) any = any || lane[0] || lane[1];
    if (!any) {
      why = "block " + inQuotes(block.name) + ": no lane gets past cell " + std::to_string(i);
      return false;
    }
    if (i + 1 == cells) return true;
    Reach next{};
    for (int from = 0; from < 3; ++from) {
      for (int level = 0; level < 2; ++level) {
        if (!now[from][level]) continue;
        for (int to = from - 1; to <= from + 1; ++to) {
          if (to < 0 || to > 2) continue;
          if (to != from && level == Ground && isTrainBody(lanes[to][i])) continue;
          // Off a roof into a lane without a train alongside, the runner drops to the ground.
          int arriving = to != from && !isTrainBody(lanes[to][i]) ? Ground : level;
          int after = levelAfter(lanes[to][i + 1], arriving);
          if (after >= 0) next[to][after] = true;
        }
      }
    }
    now = next;
  }
}
