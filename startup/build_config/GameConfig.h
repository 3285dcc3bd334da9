#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "engine/json/Json.h"

namespace 启动 {

// One build target's identities and content addresses. ABPath and Url are
// either whole addresses or paths on the content server (starting with
// "/", joined to the configured "content" address).
struct MiniGameConfig {
  std::string Key;      // game id at the game server
  std::string AppId;    // application id at the host
  std::string AppADId;  // ad unit id
  std::string Project;
  std::string UmengId;  // analytics app id
  std::string ABPath;   // where the data bundles are
  std::string Url;      // the data-bundle version service ("/GetABVesion" is appended)
};
ENG_FIELDS(MiniGameConfig, Key, AppId, AppADId, Project, UmengId, ABPath, Url)

// The per-build configuration: one entry per build target and the index of
// the one this build uses. The build's copy is data/config/GameConfig.json;
// no id or address is built into the code.
class GameConfig {
 public:
  static constexpr const char* kFile = "config/GameConfig.json";

  std::vector<MiniGameConfig> AllMiniGame;
  int Index = 0;

  // The selected entry's values; "" with the error "没有配置齐全" on a bad
  // Index.
  std::string GetAdId() const;
  std::string GetKey() const;
  std::string UmengId() const;
  // The selected entry; null with the same error on a bad Index.
  const MiniGameConfig* GetConfig() const;

  // The build's configuration, read from the data directory once per world.
  // A missing or unreadable file is logged and gives no entries.
  static const GameConfig& Current();
  // Replaces this world's configuration (tools, tests).
  static void SetCurrent(GameConfig config);
  // A value of the wrong kind fails with the reason; unknown keys are skipped.
  static std::optional<GameConfig> FromJson(const eng::Json& j, std::string& error);
};
ENG_FIELDS(GameConfig, AllMiniGame, Index)

}  // namespace 启动
