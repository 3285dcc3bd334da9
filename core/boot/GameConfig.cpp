/*
 * Serves the active build entry's texts, with every getter going through the range check in
 * Active.
 */
#include "core/boot/GameConfig.h"

#include "engine/log/Log.h"

const MiniGame配置* GameConfig::Active() const {
  if (Index < 0 || static_cast<size_t>(Index) >= AllMiniGame.size()) {
    eng::Log::Error("没有配置齐全");
    return nullptr;
  }
  // Points into AllMiniGame, so changing that list can leave the pointer dangling.
  return &AllMiniGame[static_cast<size_t>(Index)];
}

std::string GameConfig::GetKey() const {
  const auto* e = Active();
  return e ? e->Key : std::string();
}

std::string GameConfig::GetAdId() const {
  const auto* e = Active();
  return e ? e->AppADId : std::string();
}

std::string GameConfig::UmengId() const {
  const auto* e = Active();
  return e ? e->UmengAppKey : std::string();
}
