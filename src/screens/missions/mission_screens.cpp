// Mission boxes and the run's tracker.
#include "screens/missions/mission_screens.h"

#include <string>
#include <utility>

#include "platform/world.h"
#include "screens/missions/MissionTracker.h"
#include "screens/screen_parts.h"

namespace {
// Between the game-over panel's totals and its buttons, each bar a finger's height.
const UiPlace kGameOverLines{centred(0, -4, 560, 162), centred(0, -16, 320, 162)};
const UiPlace kMessage{UiRect{{0.5f, 1}, {0, -100}, {440, 28}}, UiRect{{0.5f, 1}, {0, -120}, {340, 28}}};

constexpr Vec4 kBarBack{0, 0, 0, 0.35f};
constexpr Vec4 kBarDone{0.2f, 0.62f, 0.34f, 0.75f};
// The bar leaves this much of its line's height free, so the bars of two lines stand apart.
constexpr float kBarGap = 6;
// Cut from the right end of each line for the reward; the goal's words get the rest.
constexpr float kPayWidth = 56;

UiRect lineOf(const UiRect& box, int line) {
  float height = box.size.y / Missions::kActive;
  float top = box.offset.y + box.size.y * 0.5f - height * 0.5f;
  return UiRect{box.anchor, {box.offset.x, top - height * static_cast<float>(line)}, {box.size.x, height}};
}

UiRect barOf(UiRect line) {
  line.size.y -= kBarGap;
  return line;
}

// Both bars of a line come from the same rectangle, the back first, so the done bar's fill reads
// against the full width behind it.
Image& addBar(World& world, const std::string& name, const char* sprite, const UiPlace& line, Vec4 color, GameObject& parent) {
  Image& bar = addPicture(world, name.c_str(), sprite, {barOf(line.sideways), barOf(line.upright)}, parent);
  bar.color = color;
  return bar;
}
}  // namespace

std::array<MissionLine, Missions::kActive> addMissionLines(World& world, const std::vector<MissionDefinition>& table, const char* prefix,
                                                           const UiPlace& box, GameObject& parent) {
  // Local to this call and used only for the first filling. Lines that must show later progress
  // need showMission again, as the tracker does after a run.
  Missions missions(table, world.store());
  std::array<MissionLine, Missions::kActive> lines{};
  for (int s = 0; s < Missions::kActive; ++s) {
    UiPlace at{lineOf(box.sideways, s), lineOf(box.upright, s)};
    std::string name = std::string(prefix) + std::to_string(s + 1);
    addBar(world, name + " Bar", "bar-back", at, kBarBack, parent);
    lines[s].done = &addBar(world, name + " Done", "bar-fill", at, kBarDone, parent);
    // The goal at the left of its bar, what it pays (a coin's worth of gold) at the right.
    UiPlace words = at, pay = at;
    for (auto [w, p] : {std::pair{&words.sideways, &pay.sideways}, std::pair{&words.upright, &pay.upright}}) {
      w->size.x -= kPayWidth;
      w->offset.x -= kPayWidth * 0.5f;
      // Needs the old width, so it comes before the width is set.
      p->offset.x += (p->size.x - kPayWidth) * 0.5f;
      p->size.x = kPayWidth;
    }
    lines[s].text = &addLabel(world, name.c_str(), "", words, &parent);
    lines[s].text->fontSize = 16;
    lines[s].pay = &addLabel(world, (name + " Pay").c_str(), "", pay, &parent);
    lines[s].pay->fontSize = 16;
    lines[s].pay->color = Vec4{1.0f, 0.82f, 0.25f, 1};
    lines[s].pay->traced = false;
    showMission(missions, s, lines[s]);
  }
  return lines;
}

void addMissionTracker(World& world, const std::vector<MissionDefinition>& table, std::span<const PowerUp> powerUps,
                       GameObject& gameOverPanel) {
  MissionTracker& tracker = world.create("MissionTracker").add<MissionTracker>();
  // The tracker keeps a pointer to the table and a span of the power-ups, so both must outlive it.
  // Its awake dereferences the table, which therefore has to be set before awake runs.
  tracker.table = &table;
  tracker.powerUps = powerUps;
  tracker.message = &addLabel(world, "MissionMessage", "", kMessage);
  tracker.message->fontSize = 18;
  tracker.message->gameObject().setActive(false);
  // Groups the lines under the game-over panel, so they show and hide with it.
  GameObject& box = world.create("GameOverMissionBox", &gameOverPanel);
  tracker.gameOverLines = addMissionLines(world, table, "GameOverMission", kGameOverLines, box);
}
