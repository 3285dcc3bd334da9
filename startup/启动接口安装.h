#pragma once

namespace 启动 {

// Installs what the lower layers call of this layer, once per world: the
// build configuration's ids, loading transition 1, the report switches of
// the version file, the data-bundle tables of CheckData, and the art-bundle
// loaders of the design tables (which fall back to the built-in art when a
// bundle cannot be had). Everything is uninstalled with the world.
class 启动接口安装 {
 public:
  static void 安装();
  static bool 已安装();
};

}  // namespace 启动
