/*
 * Varies the pistol with its own affix ids, a fixed bullet path and a row laid out in the hero's
 * local space.
 */
#include "weapons/families1/屎壳郎子弹.h"

#include "battle/hero/Player.h"
#include "battle/weapon/子弹.h"
#include "battle/weapon/武器工厂.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"

namespace {
const 武器工厂::注册器 k注册(56, [] { return std::make_unique<屎壳郎子弹>(); });
}  // namespace

void 屎壳郎子弹::添加词条(const 武器词条Data& data) {
  手枪::添加词条(data);
  if (data.Id == 5604) {
    Common::字典添加或叠加(词条效果, 词条枚举::真气连发数量, data.参数1);
    备用冷却 += data.参数1;
  } else if (data.Id == 5607) {
    加冰之力(data);
  }
}

void 屎壳郎子弹::主觉发射子弹有连发() {
  // Passing false even for burst volleys makes each one play the attack animation and wait out its
  // delay.
  主角发射子弹(false, [this](子弹* b) {
    if (!武器状态) b->销毁();
  }).Forget();
}

const std::string& 屎壳郎子弹::Get子弹路径() const {
  static const std::string k路径 = "武器/多颗子弹/手枪子弹";
  return k路径;
}

void 屎壳郎子弹::整理子弹(const std::vector<eng::Transform*>& 子弹集合, float 间距) {
  if (!主人) return;
  eng::GameObject* layer = 子弹层级 ? 子弹层级->gameObject() : nullptr;
  const float n = static_cast<float>(子弹集合.size());
  for (size_t i = 0; i < 子弹集合.size(); ++i) {
    eng::Transform* t = 子弹集合[i];
    if (!t) continue;
    t->gameObject()->SetParent(主人->gameObject(), true);
    // Three bullets 10 apart land at -9.9, 0.1 and 10.1 on the hero's x axis, before they move to
    // the bullet layer.
    t->set_localPosition({static_cast<float>(i) * 间距 - (n - 1) * 间距 / 2 + 0.1f, 0});
    if (layer) t->gameObject()->SetParent(layer, true);
  }
}
