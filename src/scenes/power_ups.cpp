// The magnet, the jetpack and the diamond. A new power-up is a row here, its run event, its model
// (assets) and its effect code: what its pickup does and, for a timed one, what its end does
// (PlayerPowerManager's timers call it by the row's stop name).
#include "scenes/power_ups.h"

#include "assets/game_looks.h"
#include "core/SoundFxManager.h"
#include "economy/Elmas.h"
#include "economy/SeviyeKontrol.h"
#include "platform/audio_source.h"
#include "platform/game_object.h"
#include "player/PlayerPowerManager.h"

namespace {
constexpr TimedPowerUp kMagnet{
    .stopOperation = "DisableMagnet",
    .stop = [] { PlayerPowerManager::instance->DisableMagnet(); },
    .seconds = [] { return MagnetSeviyeKontrol::magnetsev; },
    .running = [] { return PlayerPowerManager::instance->isMagnetEnabled; },
    .barName = "MagnetBar",
    .barTitle = "Magnet",
    .barColor = {0.9f, 0.25f, 0.3f, 1},
    .burstColor = {1.0f, 0.35f, 0.4f, 1},
    .startCue = "magnet",
};

constexpr TimedPowerUp kJetpack{
    .stopOperation = "DisableJetPack",
    .stop = [] { PlayerPowerManager::instance->DisableJetPack(); },
    .seconds = [] { return JetPackSeviyeKontrol::jetPacksev; },
    .running = [] { return PlayerPowerManager::instance->isJetpackEnabled; },
    .barName = "JetpackBar",
    .barTitle = "Jetpack",
    .barColor = {1.0f, 0.6f, 0.15f, 1},
    .burstColor = {0.45f, 0.7f, 1.0f, 1},
    .startCue = "jetpack",
};

constexpr PowerUp kPowerUps[] = {
    {
        .tag = "MagnetPower",
        .objectName = "Magnet Power",
        .model = meshes::kMagnet,
        .color = {0.85f, 0.15f, 0.25f, 1},
        .size = 1.5f,
        .collected = [] { PlayerPowerManager::instance->EnableMagnet(); },
        .collectedLine = "Miknatis Alindi",
        .event = RunEvent::Magnet,
        .timed = &kMagnet,
    },
    {
        .tag = "JatPackPower",
        .objectName = "JetPack Power",
        .model = meshes::kJetpack,
        .color = {0.25f, 0.45f, 0.95f, 1},
        .size = 1.5f,
        .collected = [] { PlayerPowerManager::instance->EnableJetPack(); },
        .collectedLine = "Jatpack Alindi",
        .event = RunEvent::JetPack,
        .timed = &kJetpack,
    },
    {
        .tag = "elmas",
        .objectName = "Diamond",
        .model = meshes::kDiamond,
        .color = {0.35f, 0.85f, 1.0f, 1},
        .size = 1.1f,
        // It rises 2 units on its first frame, to where the other pickups float, and credits the
        // diamond on its own contact.
        .drop = 2,
        .addParts = [](GameObject& diamond) { diamond.add<Elmas>(); },
        .collected = [] { SoundFxManager::instance->elmasSound->play(); },
        .collectedLine = "Elmas Alindi",
        .event = RunEvent::Diamond,
    },
};
}  // namespace

std::span<const PowerUp> gamePowerUps() { return kPowerUps; }
