/*
 * Arms a spider companion with attached bullets that its grandparent weapon creates and this
 * weapon then takes over; both registered ids build it, differing in the small flag.
 */
#include "weapons/families2/蜘蛛花.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "weapons/families2/蜘蛛花3.h"
#include "weapons/families2/蜘蛛花贴身子弹.h"

namespace {
const 武器工厂::注册器 k注册31(31, [] { return std::make_unique<蜘蛛花>(false); });
const 武器工厂::注册器 k注册32(32, [] { return std::make_unique<蜘蛛花>(true); });
}  // namespace

void 蜘蛛花::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  pri贴身子弹s.clear();
  贴身武器路径 = 蜘蛛花3::Get贴身子弹路径();
  开局2把剑(一次发射数量());
}

void 蜘蛛花::开局2把剑(int count) {
  for (int i = 0; i < count; ++i) {
    蜘蛛花贴身子弹* b = 发射一把剑();
    if (!b) continue;
    不可继承子子弹词条(b);
    b->减速前往指定地点(小蜘蛛).Forget();
    pri贴身子弹s.emplace_back(b);
  }
}

蜘蛛花贴身子弹* 蜘蛛花::发射一把剑() {
  if (!爷爷武器) return nullptr;
  auto* b = 爷爷武器->创建并初始化子弹<蜘蛛花贴身子弹>(贴身武器路径, false);
  if (!b || b->已经销毁) return nullptr;
  // A small spider's bullet starts at its companion, a full one's at the grandparent's owner.
  Player* at = 小蜘蛛 ? 主人 : 爷爷武器->主人;
  if (at) b->transform().set_position(at->transform().position());
  // Ownership moves here before the walk starts, because the walk drags the holder of 我的武器.
  b->重置我的武器(this);
  return b;
}

void 蜘蛛花::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}
