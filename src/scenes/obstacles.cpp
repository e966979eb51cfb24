// The trains, the slanted train and the barricades. A new obstacle is a row here and its model
// (assets); one of a new shape brings its template's builder (track_templates.cpp) too.
#include "scenes/obstacles.h"

#include "assets/game_looks.h"
#include "scenes/track_templates.h"

namespace {
constexpr const char* kTrain = "Train";
// A train is deadly from its front and sides; the shield puts the runner back in its lane.
constexpr Deadly kTrainDeath{.pushAside = true, .deathState = "deathArka"};

constexpr Obstacle kObstacles[] = {
    {
        .name = "Red Train",
        .poolName = "redTrain",
        .fills = ItemType::Train,
        .draw = CellDraw::AlongRun,
        .tag = kTrain,
        .deadly = kTrainDeath,
        .make = track::makeTrain,
        .model = meshes::kRedTrain,
        .color = {0.92f, 0.22f, 0.18f, 1},
    },
    {
        .name = "Green Train",
        .poolName = "greenTrain",
        .fills = ItemType::Train,
        .draw = CellDraw::AlongRun,
        .tag = kTrain,
        .deadly = kTrainDeath,
        .make = track::makeTrain,
        .model = meshes::kGreenTrain,
        .color = {0.20f, 0.68f, 0.34f, 1},
    },
    {
        // A ramp: the runner runs up it onto the roofs, and only its sides bump.
        .name = "Slant Train",
        .poolName = "slantTrain",
        .fills = ItemType::SlantTrain,
        .draw = CellDraw::Only,
        .tag = nullptr,
        .deadly = {},
        .make = track::makeSlantTrain,
        .model = meshes::kSlantTrain,
        .color = {0.95f, 0.55f, 0.12f, 1},
    },
    {
        .name = "Small Barigade",
        .poolName = "smallBarigade",
        .fills = ItemType::Barigade,
        .draw = CellDraw::EachCell,
        .tag = "SmallBarigade",
        .deadly = {.deathState = "deathOnTaraf"},
        .make = track::makeBarricade,
        .model = meshes::kSmallBarricade,
        .height = 1.2f,
        .shadowWidth = 3,
    },
    {
        .name = "Large Barigade",
        .poolName = "largeBarigade",
        .fills = ItemType::Barigade,
        .draw = CellDraw::EachCell,
        .tag = "LargeBarigade",
        .deadly = {.rollPasses = true, .deathState = "deathArka"},
        .make = track::makeBarricade,
        .model = meshes::kLargeBarricade,
        .height = 3.2f,
        .shadowWidth = 3.2f,
    },
};
}  // namespace

std::span<const Obstacle> gameObstacles() { return kObstacles; }
