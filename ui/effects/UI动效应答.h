#pragma once

#include "ui/effects/界面动效接口.h"

// The interface kit's answer to the framework's preset calls: each one is
// the preset of UI动效. 安装 fills the seam for the current world (once; the
// world keeps the registration until it goes).
class UI动效应答 final : public 界面动效接口 {
 public:
  static void 安装();

  动效对 打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, 回调 完成回调) override;
  动效对 点击处打开界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 打开方式 方式, eng::Vec2 偏移量,
                        回调 完成回调) override;
  动效对 关闭界面(eng::GameObject* 主体, eng::GameObject* 遮罩, 关闭方式 方式, 回调 完成回调) override;
  动效对 动效(eng::GameObject* 主体, 打开方式 方式, float 延迟, 回调 完成事件) override;
  void 遮罩出现(eng::GameObject* 遮罩) override;
  void 遮罩消失(eng::GameObject* 遮罩) override;
  eng::Tween 强烈弹动核心(eng::RectTransform* 对象, 回调 结束, bool 自杀) override;
};
