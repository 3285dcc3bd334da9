#pragma once

#include <string>

// The where-to-get window 跳转界面 of the main-screen layer: the player-data
// service opens it for a missing currency or missing fragments. Filled by
// that window's layer (lobby/: OpenWindow through the window manager, then
// SetUp with the item name, the purpose text and the item id; not built yet).
//
// Nothing installed: nothing opens.
class 跳转界面接口 {
 public:
  virtual ~跳转界面接口() = default;
  virtual void 打开(const std::string& 名字, const std::string& 目的, int id) {
    (void)名字;
    (void)目的;
    (void)id;
  }
};
