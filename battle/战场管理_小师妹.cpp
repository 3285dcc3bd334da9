// The companion figure on the path of the levels that have one.

#include <string>

#include "battle/dragon/龙路径集合.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/小师妹配置.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"

void 战场管理::放置小师妹(龙路径集合* path) {
  AssetBundle隐藏动效慢慢加载* figure = 小师妹.Get(this);
  if (!figure) return;
  // The path set marks the figure's place with its child "环境/小师妹".
  eng::GameObject* spot = path ? path->gameObject()->FindChild("环境/小师妹") : nullptr;
  if (!spot) {
    figure->gameObject()->SetActive(false);
    return;
  }
  spot->SetActive(false);
  figure->gameObject()->SetActive(false);
  figure->transform().set_position(spot->transform().position());
  figure->gameObject()->SetActive(true);
  const int level = Cur关卡Data ? Cur关卡Data->关卡序号 : 0;
  std::string skin;
  if (小师妹配置* table = 小师妹配置::Instance())
    for (const auto& row : table->获取所有小师妹数据())
      if (row && row->出现的关卡序号 == level) {
        // The skins are named by plain numbers from 1.
        skin = std::to_string(row->出现的小师妹编号 + 1);
        if (auto* s = spot->GetComponent<eng::SkeletonGraphic>()) {
          s->initialSkinName = skin;
          s->Initialize(true);
        }
        break;
      }
  figure->检查资源();
  if (eng::SkeletonGraphic* own = figure->骨骼()) own->set_enabled(false);
  if (auto* log = 战斗日志::当前()) log->记录("spawn", {{"what", "小师妹"}, {"skin", skin}});
}
