#pragma once

#include <string>
#include <vector>

#include "engine/json/FieldTable.h"

// One build target's values.
struct MiniGame配置 {
  std::string Key;
  std::string AppADId;
  std::string UmengAppKey;
};
ENG_FIELDS(MiniGame配置, Key, AppADId, UmengAppKey)

// The build configuration: per-build entries and the index of the active
// one. A missing entry is reported and read as empty texts.
struct GameConfig {
  std::vector<MiniGame配置> AllMiniGame;
  int Index = 0;

  std::string GetKey() const;
  std::string GetAdId() const;
  std::string UmengId() const;

 private:
  const MiniGame配置* Active() const;
};
ENG_FIELDS(GameConfig, AllMiniGame, Index)
