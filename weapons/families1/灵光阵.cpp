/*
 * Keeps a set of light orbs around the hero and makes the beams they use. 发射子弹 adds an orb while
 * fewer are out than the weapon's count, and 主角发射子弹 hangs it on the hero and has 整理子弹 place the
 * whole set anew for the battle type. Beams come from 创建光线子弹 and measure their reach with 层距离.
 * Affixes change the stun, orb, beam and split values read by later orbs and beams.
 */
#include "weapons/families1/灵光阵.h"

#include <cmath>

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "engine/log/Log.h"
#include "weapons/families1/灵光光线子弹.h"
#include "weapons/families1/灵光阵子弹.h"

namespace {
const 武器工厂::注册器 k注册(29000, [] { return std::make_unique<灵光阵>(); });
}  // namespace

void 灵光阵::发射子弹() {
  // A call adds at most one orb, so a count of 3 fills over three calls.
  if (Get流落在外() >= 一次发射数量()) return;
  Base武器::发射子弹();
  主角发射子弹();
}

void 灵光阵::Init(Player* p, int 武器ID) {
  子弹攻击范围 = 5;
  Base武器::Init(p, 武器ID);
  cur冷却 = 冷却();
}

void 灵光阵::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  // The bonus is a fraction on top of the base: 0.2 gives 1.2 times 基础射程.
  灵光射程 = (f + 1) * 基础射程;
}

void 灵光阵::主角发射子弹() {
  灵光阵子弹* orb = 创建并初始化子弹<灵光阵子弹>(Get子弹路径());
  if (!orb || orb->已经销毁) return;
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", 1}});
  if (主人) orb->gameObject()->SetParent(主人->gameObject(), false);
  orb->transform().set_localPosition({0, 0});
  orb->transform().set_localRotation(0);
  orb->Set光效数量(光线数量);
  orb->开始发射 = true;
  orb->Set浮动(true);
  // All living orbs move, not just the new one, since each place depends on how many there are.
  整理子弹(活着的光球(), orb->发射间隔);
  cur冷却 = 冷却();
}

const std::vector<灵光阵子弹*>& 灵光阵::活着的光球() {
  // The member list is refilled on each call, so a reference returned earlier changes with it.
  光球_.clear();
  for (const auto& r : 基类流落在外)
    if (auto* o = dynamic_cast<灵光阵子弹*>(r.Get()); o && !o->已经销毁) 光球_.push_back(o);
  return 光球_;
}

void 灵光阵::整理子弹(const std::vector<灵光阵子弹*>& 子弹集合, float 间距) {
  战场管理* field = 战场管理::GetInstance();
  // The empty check also guards the division by n below.
  if (!field || 子弹集合.empty()) return;
  const int n = static_cast<int>(子弹集合.size());
  switch (field->Type) {
    case 战场类型::环形: {
      // Drawn as the weapon always drew it; the ring is not turned by it.
      (void)eng::Context::Current().random().Range(环形偏移角度范围.x, 环形偏移角度范围.y);
      for (int k = 0; k < n; ++k) {
        灵光阵子弹* o = 子弹集合[static_cast<size_t>(k)];
        // Whole-number division: 3 orbs stand at 0, 120 and 240 degrees, while 7 use steps of 51.
        const float angle = static_cast<float>(k * (360 / n));
        const float rad = angle * 3.14159265f / 180.f;
        // Angle 0 is straight up and 90 is to the left; each orb uses its own 四周偏移 as the radius.
        o->set位移目标(eng::Vec2{-std::sin(rad), std::cos(rad)} * o->四周偏移, angle);
      }
      break;
    }
    case 战场类型::以下克上: {
      // An empty place in the middle keeps the hero between the orbs.
      const int gap = n / 2, m = n + 1;
      for (int k = 0; k < n; ++k) {
        const int i = k < gap ? k : k + 1;
        // With 2 orbs and a spacing of 100 the slots are 0 and 2 of three, giving x = -100 and 100
        // with the middle free.
        const float x = static_cast<float>(i) * 间距 - static_cast<float>(m - 1) * 间距 / 2;
        子弹集合[static_cast<size_t>(k)]->set位移目标({x, 0}, 0);
      }
      break;
    }
    default:
      break;
  }
}

灵光光线子弹* 灵光阵::创建光线子弹() {
  auto* beam = 创建并初始化子弹<灵光光线子弹>(Get光线子弹路径());
  if (!beam) return nullptr;
  // Without the affix the beam keeps the 分裂数量 it was made with.
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) beam->分裂数量 = it->second;
  return beam;
}

float 灵光阵::层距离(eng::Vec2 a, eng::Vec2 b) const {
  // Both points are converted, so the result matches ranges given in layer units; without a layer
  // it stays a world distance.
  if (M1::CompLayer* layer = 子弹层级.Get()) {
    a = layer->transform().InverseTransformPoint(a);
    b = layer->transform().InverseTransformPoint(b);
  }
  const eng::Vec2 d = a - b;
  return std::sqrt(d.x * d.x + d.y * d.y);
}

void 灵光阵::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  // Chances and times come in hundredths, so 30 is 0.3; counts of orbs, beams and splits use 参数3
  // as it is.
  const float p1 = static_cast<float>(data.参数1) / 100.f, p2 = static_cast<float>(data.参数2) / 100.f,
              p3 = static_cast<float>(data.参数3) / 100.f;
  switch (data.Id) {
    case 2900000:
      // This affix sets the chance and time outright, while the later ones add to them, so it has
      // to come first.
      眩晕概率 = p1;
      眩晕时间 = p2;
      固定一次发射数量 += data.参数3;
      break;
    case 2900002:
    case 2900007:
      眩晕概率 += p1;
      break;
    case 2900005:
      眩晕时间 += p1;
      break;
    case 2900006:
      光线数量 += data.参数3;
      break;
    case 2900008:
      Common::字典添加或叠加(词条效果, 词条枚举::真气分裂, data.参数3);
      光球伤害 = p1;
      break;
    case 2900009:
      合击眩晕 = true;
      合击眩晕层数 = data.参数1;
      合击眩晕加时间 = p2;
      合击眩晕保护时间 = p3;
      break;
    default:
      break;
  }
}
