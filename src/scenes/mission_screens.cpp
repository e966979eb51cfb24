// Mission boxes and the run's tracker.
#include "scenes/mission_screens.h"

#include <string>

#include "scenes/screen_parts.h"
#include "screens/MissionTracker.h"

namespace {
// Builds the box that lists the active missions and the tracker that holds on to it during a run.
// addMissionTracker makes the tracker and its hidden message label, then has addMissionBox put a
// box under the game-over panel and keeps the returned line labels.
constexpr float kLineHeight = 26;
const UiRect kMessageRect{{0.5f, 1}, {0, -145}, {900, 50}};
const UiRect kGameOverBox{{0.5f, 0.5f}, {0, -304}, {760, 108}};
}  // namespace

std::array<Label*, Missions::kActive> addMissionBox(Runtime& rt, const std::vector<MissionDefinition>& table, const char* prefix,
                                                    UiRect box, GameObject* parent) {
  Missions missions(table, rt.store());
  GameObject& panel = addImage(rt, (std::string(prefix) + "Box").c_str(), "panel", box, parent);
  // Offsets are centres with y upwards, so this is the title's centre, 4 below the box's top edge.
  // For kGameOverBox: -304 + 54 - 13 - 4 = -267.
  float top = box.offset.y + box.size.y * 0.5f - kLineHeight * 0.5f - 4;
  UiRect title{box.anchor, {box.offset.x, top}, {box.size.x - 20, kLineHeight}};
  addLabel(rt, (std::string(prefix) + "Title").c_str(), "Missions", title, &panel).fontSize = 22;
  std::array<Label*, Missions::kActive> lines{};
  for (int s = 0; s < Missions::kActive; ++s) {
    // The title takes the first row, hence s + 1: under kGameOverBox the first mission sits at
    // -267 - 26 = -293.
    UiRect at{box.anchor, {box.offset.x, top - kLineHeight * static_cast<float>(s + 1)}, {box.size.x - 20, kLineHeight}};
    lines[s] = &addLabel(rt, (std::string(prefix) + std::to_string(s + 1)).c_str(), missions.line(s).c_str(), at, &panel);
    lines[s]->fontSize = 20;
  }
  return lines;
}

void addMissionTracker(Runtime& rt, const std::vector<MissionDefinition>& table, GameObject& gameOverPanel) {
  MissionTracker& tracker = rt.create("MissionTracker").add<MissionTracker>();
  // The tracker keeps the table's address, so the table must outlive it.
  tracker.table = &table;
  tracker.message = &addLabel(rt, "MissionMessage", "", kMessageRect);
  tracker.message->gameObject().setActive(false);
  tracker.gameOverLines = addMissionBox(rt, table, "GameOverMission", kGameOverBox, &gameOverPanel);
}
