// The jetpack and magnet upgrade levels: the level is the effect's duration in seconds, 8 to 18 in
// steps of 2, sold for 500, 750, 2000, 5000 and 7500 gold. The two components differ only in their
// key, their static level and their log prefix.
#pragma once

#include <array>
#include <string_view>

#include "core/profile_keys.h"
#include "platform/game_object.h"
#include "platform/ui.h"

struct LevelKind {
  std::string_view key;
  int* level;
  const char* logPrefix;
};

class SeviyeKontrol : public Component {
 public:
  static constexpr std::array<int, 5> kPrices = {500, 750, 2000, 5000, 7500};
  static constexpr int kFirstLevel = 8;
  static constexpr int kLastLevel = 18;
  static constexpr int kStep = 2;

  void start() override;

  Label* fiyatText = nullptr;
  std::array<GameObject*, 5> resim{};  // resim1 ... resim5

 protected:
  explicit SeviyeKontrol(LevelKind kind) : kind_(kind) {}
  void upgrade();
  // Re-reads the stored level into the static one (the reload operation).
  static void reload(const LevelKind& kind);

 private:
  Routine SeviyeKontrolEt();
  void logLevel(int level);
  LevelKind kind_;
};

class JetPackSeviyeKontrol : public SeviyeKontrol {
 public:
  static constexpr std::string_view JetPackSev = ProfileKeys::JetPackLevel;
  static int jetPacksev;
  static void UpdateJetPackSeviye();

  JetPackSeviyeKontrol() : SeviyeKontrol(kind()) {}
  COMPONENT(JetPackSeviyeKontrol)
  OPERATIONS(JetPackYukselt)
  void JetPackYukselt() { upgrade(); }

 private:
  static LevelKind kind() { return {JetPackSev, &jetPacksev, "jetPack: "}; }
};

class MagnetSeviyeKontrol : public SeviyeKontrol {
 public:
  static constexpr std::string_view MagnetSev = ProfileKeys::MagnetLevel;
  static int magnetsev;
  static void UpdateMagnetSeviye();

  MagnetSeviyeKontrol() : SeviyeKontrol(kind()) {}
  COMPONENT(MagnetSeviyeKontrol)
  OPERATIONS(MagnetYukselt)
  void MagnetYukselt() { upgrade(); }

 private:
  static LevelKind kind() { return {MagnetSev, &magnetsev, "magnet: "}; }
};
