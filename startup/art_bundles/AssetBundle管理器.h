#pragma once

#include "core/singleton/BaseSingleMono.h"
#include "engine/json/Json.h"

// The art-bundle manager: so far the server-log switches of the content
// server's version file, which the game-server client reads through
// 服务端日志开关接口 (installed by startup层).
class AssetBundle管理器 : public M0::BaseSingleMono<AssetBundle管理器> {
  ENG_COMPONENT(AssetBundle管理器)

 public:
  // The art-bundle half of the version file, once it has arrived.
  void Set版本文件(eng::Json artHalf) { 版本文件 = std::move(artHalf); }

  // True when the version file holds "serverLog<index>" above 0; false when
  // the member is missing, 0 or less, or no version file has arrived.
  bool 开启服务端日志(int index);

 private:
  eng::Json 版本文件;
};
