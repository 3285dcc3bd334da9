#pragma once

#include <memory>
#include <vector>

#include "config/level_tables/奖励配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"

class Comp奖励Icon;

// A small bar showing what a stage or level reward would give, near the
// point last tapped, with its own fixed cells; it closes itself after
// 关闭等待时间 seconds. After its first close it parks off-screen (x 9999)
// but stays active, and only from then on fills itself from a reward id.
class 奖励预览栏 : public BaseWindow {
  ENG_COMPONENT(奖励预览栏)

 public:
  奖励预览栏() = default;
  奖励预览栏(const 奖励预览栏& o);

  std::vector<场景引用<Comp奖励Icon>> 奖励列表;
  bool 自动关闭 = true;
  int 关闭等待时间 = 10;
  eng::Tween 等待;
  bool 出现 = false;
  bool 首次出现 = false;

  // The level-settlement reward 对应奖励 of 章节 (only after the first close).
  void 预览奖励(int 对应奖励, int 章节);
  void 预览奖励(const std::vector<奖励配置::行>& 奖励内容);
  void 关闭奖励预览栏();
  void OpenWindow() override;
  void CloseWindow() override;

 protected:
  void OnDestroy() override;

 private:
  eng::Tween 停放;
};

ENG_FIELDS_DERIVED(奖励预览栏, BaseWindow, 奖励列表, 自动关闭, 关闭等待时间)
