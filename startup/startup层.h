#pragma once

// Installs the launch layer's answers in the seams of the layers below, for
// the current world: the build configuration's ids (GameConfig →
// 构建配置接口), the loading transition (加载管理 → 转场接口), the data
// bundles (KABManager → 数据包接口, tables checked as --check-data does), the
// host analytics (GameApp and JsHelp → 统计上报接口), the version file's
// report switches (AssetBundle管理器 → 服务端日志开关接口) and the tables'
// art (AssetBundle管理器, else the built-in art → 美术资源接口). The
// registrations live as long as the world; a second call in the same world
// does nothing.
class startup层 {
 public:
  static void 安装();
};
