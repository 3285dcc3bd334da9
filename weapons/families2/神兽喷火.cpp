/*
 * Moves a companion and makes it breathe fire, steered by a near head, a list of near trains and a
 * head to walk to. 发射子弹 holds everything while a flame burns; otherwise it either drifts and runs
 * the cooldown, or walks toward a head. 监听 then renews the near head and trains, which pick the
 * branch of the next call; while a probe lives, the probe makes that call instead. Once the
 * cooldown fills, 神兽喷火处理 takes a near train and 喷火3 places a flame at each muzzle.
 */
#include "weapons/families2/神兽喷火.h"

#include <algorithm>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/common/Image范围.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/神兽2代.h"
#include "weapons/families2/神兽喷火子弹.h"
#include "weapons/families2/神兽监听子弹.h"

namespace {
const 武器工厂::注册器 k注册(16000, [] { return std::make_unique<神兽喷火>(); });
}  // namespace

void 神兽喷火::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  const 武器Data* row = 爷爷武器 ? 爷爷武器->MyData() : MyData();
  const float factor = 爷爷武器 ? 爷爷武器->喷火间隔减速 : 1.f;
  if (row) {
    // The row's values are hundredths: a 参数1 of 300 with a factor of 0.8 gives a cooldown of 2.4.
    Self冷却 = factor * static_cast<float>(row->参数1) / 100.f;
    喷火时间 = static_cast<float>(row->参数3) / 100.f;
  }
  if (auto* g = dynamic_cast<神兽2代*>(爷爷武器)) {
    火焰数量 = g->火焰数量;
    扇形火焰 = g->扇形火焰;
  }
  lastPos = 主人 ? 主人->transform().position() : eng::Vec2{0, 0};
  // The timer starts 0.2 short of full, so the first breath needs just that last 0.2 once
  // something is near.
  cur冷却 = 冷却() - 0.2f;
  战场 = 战场管理::GetInstance();
  监听列车.clear();
  监听龙头 = {};
  目标 = {};
  喷火目标 = {};
  监听子弹 = {};
  这次不移动了 = false;
  攻击冷却时候的位移.reset();
}

float 神兽喷火::Get移动距离() const {
  if (auto* g = dynamic_cast<const 神兽2代*>(爷爷武器)) return g->Get移动距离();
  const Base武器* g = 爷爷武器 ? 爷爷武器 : this;
  // A step per call, with no frame time in it: a speed of 5 and a bonus of 20 give 0.05 * 1.2 =
  // 0.06 at time scale 1, and 0 at time scale 0.
  float v = g->基础速度 / 100.f;
  if (auto it = g->词条效果.find(词条枚举::飞行速度); it != g->词条效果.end())
    v *= 1 + static_cast<float>(it->second) / 100.f;
  return v * eng::Context::Current().time().timeScale();
}

void 神兽喷火::发射子弹() {
  // A burning flame holds the next breath; a range probe riding along does not.
  for (const auto& r : 基类流落在外)
    if (dynamic_cast<神兽喷火子弹*>(r.Get())) return;
  Base武器::发射子弹();
  战场 = 战场管理::GetInstance();
  if (!战场 || !主人) return;
  if (附近有人()) {
    if (cur冷却 < 冷却()) 向目标坐标移动(Get移动距离());
    Common::冷却触发事件(冷却(), cur冷却, [this] { 神兽喷火处理(); }, false);
    目标 = {};
  } else {
    攻击冷却时候的位移.reset();
    目标 = eng::Ref<龙头>(战场->随机一个头());
    向目标移动(Get移动距离());
  }
  if (!监听子弹 || 监听子弹->已经销毁) 监听(主人->rect.Get(主人), false);
}

void 神兽喷火::监听(eng::RectTransform* area, bool 重叠) {
  战场 = 战场管理::GetInstance();
  if (!area || !战场) return;
  // One area against every head and segment: its matrix is taken once.
  Image范围 范围(*area);
  auto 在范围内 = [&范围, area, 重叠](eng::Image* img) {
    eng::RectTransform* r = img ? img->rectTransform() : nullptr;
    if (!r) return false;
    return 重叠 ? Common::判断图片有重叠(*r, *area) : 范围.含(*r);
  };
  // One head is held until its picture leaves the area; a replacement is looked for on the next
  // call, not on this one.
  if (!监听龙头) {
    for (龙头* h : 战场->all龙头)
      if (在范围内(h->龙头形象.Get(h))) {
        监听龙头 = eng::Ref<龙头>(h);
        break;
      }
  } else if (!在范围内(监听龙头->龙头形象.Get(监听龙头.Get()))) {
    监听龙头 = {};
  }
  // Dead and departed trains go first, so the sorted copy below holds live entries that are still
  // near.
  std::erase_if(监听列车, [&在范围内](const eng::Ref<小怪列车>& s) { return !s || !在范围内(s->动画形象.Get(s.Get())); });
  // Those already listed, sorted for the lookups (a list of hundreds asked
  // for each of thousands of segments otherwise).
  thread_local std::vector<const 小怪列车*> 已听;
  已听.clear();
  for (const auto& r : 监听列车) 已听.push_back(r.Get());
  std::sort(已听.begin(), 已听.end());
  const int64_t frame = eng::Context::Current().time().frameCount();
  const auto 看 = [&](小怪列车* s) {
    // 已听 is a snapshot taken before the scan and does not gain what this pass adds, so a segment
    // has to be met once per scan to be listed once.
    if (在范围内(s->动画形象.Get(s)) && !std::binary_search(已听.begin(), 已听.end(), s)) 监听列车.emplace_back(s);
  };
  for (龙头* h : 战场->all龙头) {
    const std::vector<小怪列车*>& segs = h->all列车s;
    // Segments as the head last placed them, a run under one carriage at a
    // time: a run whose box misses the area is passed over whole (only a
    // picture inside counts here, never an overlap). A head held still
    // placed nothing this frame: its runs count while their segments show
    // no change since.
    const bool 本帧 = h->列车块.当前(segs, frame);
    if (重叠 || !(本帧 || h->列车块.覆盖(segs))) {
      for (小怪列车* s : segs) 看(s);
      continue;
    }
    for (const 列车块界::块& k : h->列车块.全部()) {
      if (列车块界::可跳(k, segs))
        if (const eng::RectTransform* car = k.parent->GetComponent<eng::RectTransform>();
            car && 范围.块外(*car, k.lo, k.hi) && (本帧 || h->列车块.未动(k, segs)))
          continue;
      for (size_t i = k.start; i < k.start + k.count; ++i) 看(segs[i]);
    }
  }
}

void 神兽喷火::向目标坐标移动(float f) {
  if (!攻击冷却时候的位移) return;
  const eng::Vec2 at = 主人->transform().position();
  const eng::Vec2 d = *攻击冷却时候的位移 - at;
  // Stops within a full step of the point but moves a tenth of a step: with f at 0.05 and the
  // point 1 away, it advances 0.005.
  if (d.Length() < f) return;
  主人->transform().set_position(at + d * (f / 10.f / d.Length()));
  确认方向();
}

void 神兽喷火::向目标移动(float f) {
  龙头* h = 目标.Get();
  if (!h) return;
  eng::Image* img = h->龙头形象.Get(h);
  const eng::Vec2 to = img ? img->transform().position() : h->transform().position();
  const eng::Vec2 at = 主人->transform().position();
  const eng::Vec2 d = to - at;
  // Less than a step away counts as arrival: the head is noted as near without moving. 这次不移动了 then
  // stays set until the next flame is made or Init runs.
  if (f > d.Length()) {
    if (!监听龙头) 监听龙头 = 目标;
    这次不移动了 = true;
    return;
  }
  主人->transform().set_position(at + d * (f / d.Length()));
  确认方向();
}

void 神兽喷火::确认方向() {
  eng::Image* look = 主人->形象.Get(主人);
  if (!look) return;
  const float x = 主人->transform().position().x > lastPos.x ? -1.f : 1.f;
  const eng::Vec2 s = look->transform().localScale();
  // The absolute value drops the sign left by an earlier flip, so repeated calls do not toggle the
  // picture.
  look->transform().set_localScale({x * std::abs(s.x), s.y});
}

void 神兽喷火::神兽喷火处理() {
  // New trains are appended and removals keep the order, so the front is the one that has been
  // near the longest. With just a head near there is no target, no flame, and the timer is not
  // cleared here.
  喷火目标 = 监听列车.empty() ? eng::Ref<小怪列车>() : 监听列车.front();
  if (喷火目标) {
    cur冷却 = 0;
    if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", 火焰数量}});
    for (int i = 0; i < 火焰数量; ++i) 喷火3(i);
  }
  // Picked around where the companion stands now, even when no flame was breathed.
  攻击冷却时候的位移 = Common::圆范围内的随机(随机移动范围, 主人->transform().position());
}

void 神兽喷火::喷火3(int index) {
  eng::Image* look = 主人->形象.Get(主人);
  eng::GameObject* muzzle = look ? look->gameObject()->FindChild("枪口" + std::to_string(index)) : nullptr;
  if (!muzzle) {
    eng::Log::Error("枪口数量不够==" + std::to_string(index));
    return;
  }
  神兽喷火子弹* flame = 发射一把剑();
  if (!flame) return;
  flame->喷火时长 = 喷火时间;
  // 喷火时长 has to be set before this call, which derives the animation's speed from it.
  flame->开始喷火();
  flame->穿透 = 999999;
  if (爷爷武器) 爷爷武器->简单处理子弹词条(flame);
  flame->朝向喷火目标(喷火目标.Get());
  flame->transform().set_position(muzzle->transform().position());
}

神兽喷火子弹* 神兽喷火::发射一把剑() {
  auto* f = 创建并初始化子弹<神兽喷火子弹>(Get路径(), false);
  if (!f || f->已经销毁) return nullptr;
  if (主人) f->transform().set_position(主人->transform().position());
  // Recounted from the list rather than incremented, so flames no longer in it drop out and a
  // probe in the same list is not counted.
  喷火子弹 = 0;
  for (const auto& r : 基类流落在外)
    if (dynamic_cast<神兽喷火子弹*>(r.Get())) ++喷火子弹;
  这次不移动了 = false;
  return f;
}

神兽监听子弹* 神兽喷火::创建监听子弹() {
  auto* probe = 创建并初始化子弹<神兽监听子弹>(Get监听路径(), false);
  if (!probe || probe->已经销毁) return nullptr;
  // The probe's radius replaces the default of 1 for later drift points.
  随机移动范围 = probe->随机移动范围;
  监听子弹 = eng::Ref<神兽监听子弹>(probe);
  return probe;
}

void 神兽喷火::死亡清除子弹() {
  // Works on a copy, since destroying a bullet may change 基类流落在外 during the loop.
  std::vector<eng::Ref<子弹>> copy = 基类流落在外;
  for (auto& r : copy)
    if (子弹* b = r.Get(); b && !b->已经销毁) b->销毁();
  基类流落在外.clear();
}
