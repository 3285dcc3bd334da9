#pragma once

#include <vector>

#include "config/growth_tables/天赋配置.h"

namespace ZanvLocalization {
class 本地化组件txt;
}
namespace eng {
class GameObject;
class Image;
}  // namespace eng
class Text货币;

// The detail panel of a selected talent, shared by the two talent-track
// windows: title, effect, price, icons, the lit or grey frame (big or
// small), the price icon and the light button. The button shows only for
// the next talent, and never for a talent of "等级", which lights by the
// player level and is not sold.
struct 天赋详情面板 {
  ZanvLocalization::本地化组件txt* 标题 = nullptr;
  ZanvLocalization::本地化组件txt* 效果 = nullptr;
  Text货币* 消耗 = nullptr;
  std::vector<eng::Image*> icons;
  eng::GameObject* 大天赋 = nullptr;
  eng::GameObject* 大天赋灰色 = nullptr;
  eng::GameObject* 小天赋 = nullptr;
  eng::GameObject* 小天赋灰色 = nullptr;
  eng::GameObject* 升级按钮 = nullptr;
  eng::GameObject* 销毁金币 = nullptr;
  eng::GameObject* 销毁钻石 = nullptr;

  void 填写(const 天赋Data& data, int light, bool 本地化效果) const;
  // The effect text's arguments: the fragment quality is a name to translate.
  static void 写效果(ZanvLocalization::本地化组件txt* t, const 天赋Data& data);
};
