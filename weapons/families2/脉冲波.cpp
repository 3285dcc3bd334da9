/*
 * Fires volleys of beams and applies the affixes that tune them. 发射子弹 runs the cooldown while no
 * beam is out; a full one leads to 开局2把剑, which creates the beams, turns them into a fan if there
 * are several, and then starts their animation and growth. A beam whose time is over comes back
 * through 回收重创建 to be destroyed.
 */
#include "weapons/families2/脉冲波.h"

#include <memory>

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/脉冲波子弹.h"

namespace {
const 武器工厂::注册器 k注册(23000, [] { return std::make_unique<脉冲波>(); });
}  // namespace

void 脉冲波::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  const 武器Data* row = MyData();
  轩辕剑飞行时间 = static_cast<float>(row ? row->参数2 : 0) / 100.f;
}

void 脉冲波::发射子弹() {
  Base武器::发射子弹();
  if (Get流落在外() != 0) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] {
    发射子弹触发逻辑();
    开局2把剑(一次发射数量());
  }, true);
}

void 脉冲波::开局2把剑(int c) {
  std::vector<脉冲波子弹*> list;
  for (int i = 0; i < c; ++i)
    if (脉冲波子弹* b = 发射一把剑(); b && !b->已经销毁) list.push_back(b);
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", static_cast<int>(list.size())}, {"big", 大脉冲}});
  if (list.size() >= 2) {
    整理子弹(list);
  } else if (list.size() == 1) {
    list[0]->播放动画();
    list[0]->动画展开();
  }
  cur冷却额外(轩辕剑飞行时间);
}

脉冲波子弹* 脉冲波::发射一把剑(float) {
  auto* b = 创建并初始化子弹<脉冲波子弹>(Get子弹路径(), true);
  if (!b || b->已经销毁) return b;
  if (主人) b->transform().set_position(主人->transform().position());
  b->cur运行 = 0;
  b->呆多久 = 轩辕剑飞行时间;
  // The callback keeps a plain pointer to the weapon, so the weapon has to outlive its beams.
  b->回收重创建 = [this](脉冲波子弹* s) { 时间到回炉重造(s); };
  return b;
}

void 脉冲波::整理子弹(const std::vector<脉冲波子弹*>& 子弹集合) {
  if (子弹集合.empty()) return;
  const float n = static_cast<float>(子弹集合.size());
  const float s = 子弹集合.front()->整理角度;
  const float facing = 主人 ? 主人->transform().localRotation() : 0.f;
  for (size_t i = 0; i < 子弹集合.size(); ++i) {
    脉冲波子弹* b = 子弹集合[i];
    // Spread evenly about the facing: at 90 with 20 between beams, three point to 70, 90 and 110,
    // while four point to 60, 80, 100 and 120 with none in the middle.
    b->transform().set_localRotation(facing + s * static_cast<float>(i) - s * (n - 1) / 2);
    b->播放动画();
    b->动画展开();
  }
}

void 脉冲波::时间到回炉重造(脉冲波子弹* 子弹) {
  if (子弹) 子弹->销毁();
}

void 脉冲波::脉冲词条(const 武器词条Data& data) {
  switch (data.Id) {
    case 2300003:
      // Hundredths taken off a factor that starts at 1: a 参数1 of 20 leaves 0.8, and a second one
      // 0.6.
      展开时间 -= static_cast<float>(data.参数1) / 100.f;
      break;
    case 2300005:
      轩辕剑飞行时间 += static_cast<float>(data.参数2) / 100.f;
      break;
    case 2300006:
      攻击速度 -= static_cast<float>(data.参数1) / 100.f;
      break;
    case 2300009:
      大脉冲 = true;
      break;
    default:
      break;
  }
}

void 脉冲波::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  脉冲词条(data);
}
