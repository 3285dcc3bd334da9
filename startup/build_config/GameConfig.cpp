/*
 * Reads the build configuration on first use and keeps it in the current context. A failed load is
 * logged and leaves an empty configuration, which the getters turn into empty strings, so callers
 * must be ready for those.
 */
#include "startup/build_config/GameConfig.h"

#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"

namespace 启动 {

namespace {

struct 当前配置 {
  // Optional, so that an empty result after a failed load still counts as loaded and the file is
  // not read again.
  std::optional<GameConfig> config;
};

GameConfig Load() {
  auto text = eng::Resources::LoadText(GameConfig::kFile);
  if (!text) {
    eng::Log::Error(std::string("构建配置缺失: ") + GameConfig::kFile);
    return {};
  }
  std::string why;
  auto j = eng::ParseJson(*text, &why);
  if (!j) {
    eng::Log::Error(std::string("构建配置无法读取: ") + GameConfig::kFile + ": " + why);
    return {};
  }
  auto c = GameConfig::FromJson(*j, why);
  if (!c) {
    eng::Log::Error(std::string("构建配置无法读取: ") + GameConfig::kFile + ": " + why);
    return {};
  }
  return *c;
}

}  // namespace

const MiniGameConfig* GameConfig::GetConfig() const {
  // With two entries only 0 and 1 pass; an empty list fails for every Index.
  if (Index < 0 || static_cast<size_t>(Index) >= AllMiniGame.size()) {
    eng::Log::Error("没有配置齐全");
    return nullptr;
  }
  // Points into AllMiniGame, so it must not be kept past a change of that list.
  return &AllMiniGame[static_cast<size_t>(Index)];
}

std::string GameConfig::GetAdId() const {
  const auto* e = GetConfig();
  return e ? e->AppADId : std::string();
}

std::string GameConfig::GetKey() const {
  const auto* e = GetConfig();
  return e ? e->Key : std::string();
}

std::string GameConfig::UmengId() const {
  const auto* e = GetConfig();
  return e ? e->UmengId : std::string();
}

const GameConfig& GameConfig::Current() {
  auto& slot = eng::Context::Current().Service<当前配置>();
  if (!slot.config) slot.config = Load();
  return *slot.config;
}

void GameConfig::SetCurrent(GameConfig config) {
  eng::Context::Current().Service<当前配置>().config = std::move(config);
}

std::optional<GameConfig> GameConfig::FromJson(const eng::Json& j, std::string& error) {
  if (!j.is_object()) {
    error = "expected an object";
    return std::nullopt;
  }
  GameConfig c;
  try {
    eng::json_fields::Read(j, c, "");
  } catch (const std::exception& e) {
    error = e.what();
    // Drops c, which may be half filled, so a partly read configuration is never returned.
    return std::nullopt;
  }
  return c;
}

}  // namespace 启动
