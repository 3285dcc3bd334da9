/*
 * Fires volleys of ice swords that are created, held as a fan and then released together. The
 * cooldown starts 开局2把剑, which creates the swords, copies the freeze and slow values into them and
 * hands them to the coroutine 溶解过程. 发射完毕 links the two ends: the coroutine clears it at its start
 * and sets it after the release, and the cooldown gathers only while it is true. The swords are
 * kept as references because one may vanish during the hold.
 */
#include "weapons/families1/寒冰剑.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Wait.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/寒冰剑子弹.h"

namespace {
const 武器工厂::注册器 k注册(3000, [] { return std::make_unique<寒冰剑>(); });
}  // namespace

void 寒冰剑::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  // Starts 0.1 seconds short of a full cooldown, so the first volley comes almost at once.
  cur冷却 = 冷却() - 0.1f;
  const 武器Data* row = MyData();
  基础发射速度 = row ? static_cast<float>(row->参数2) / 100.f : 0.f;
}

void 寒冰剑::发射子弹() {
  Base武器::发射子弹();
  if (发射完毕) Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()); }, true);
}

int 寒冰剑::Get剑气攻击力() {
  const 武器Data* row = MyData();
  const int p1 = row ? row->参数1 : 0;
  // Worked out from the table row on each call, so the raise never compounds: 参数1 = 40 with 真气伤害
  // at 50 gives 60.
  剑气攻击力 = p1;
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    剑气攻击力 = static_cast<int>(static_cast<float>(p1) * (1 + static_cast<float>(it->second) / 100.f));
  return 剑气攻击力;
}

void 寒冰剑::开局2把剑(int c) {
  std::vector<eng::Ref<寒冰剑子弹>> swords;
  for (int i = 0; i < c; ++i) {
    寒冰剑子弹* s = 发射一把剑();
    if (!s) continue;
    swords.emplace_back(s);
    不可继承子子弹词条(s);
  }
  if (swords.empty()) return;
  const float step = swords.front()->寒冰剑角度间隔;
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"bullets", static_cast<int>(swords.size())}});
  整理子弹溶解(std::move(swords), step).Forget();
}

寒冰剑子弹* 寒冰剑::发射一把剑() {
  auto* s = 创建并初始化子弹<寒冰剑子弹>(Get子弹路径(), true);
  if (!s || s->已经销毁) return nullptr;
  if (主人) {
    s->transform().set_position(主人->transform().position());
    s->gameObject()->SetParent(主人->gameObject(), true);
  }
  return s;
}

void 寒冰剑::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  // Adds to the 3 that the sword's Init sets, so an affix value of 2 makes 5. This has to follow
  // Init, which would also reset 寒冰时间 and 寒冰减速.
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
  if (auto* s = dynamic_cast<寒冰剑子弹*>(b)) {
    s->寒冰概率 = 寒冰概率;
    s->寒冰时间 = 寒冰时间;
    s->寒冰减速 = 寒冰减速;
    s->触发冻结 = 触发冻结;
    s->冻结概率 = 冻结概率;
    s->冻结时间 = 冻结时间;
  }
}

eng::Task<> 寒冰剑::整理子弹溶解(std::vector<eng::Ref<寒冰剑子弹>> 子弹集合, float 角度间隔) {
  eng::Task<> t = 溶解过程(this, std::move(子弹集合), 角度间隔);
  // The coroutine holds a plain pointer to the weapon across frames, so it is tied to the volley's
  // lifetime.
  t.BindOwner(齐射寿命());
  return t;
}

eng::Task<> 寒冰剑::溶解过程(寒冰剑* self, std::vector<eng::Ref<寒冰剑子弹>> swords, float step) {
  self->发射完毕 = false;
  const float n = static_cast<float>(swords.size());
  const eng::Vec2 at = self->主人 ? self->主人->transform().position() : eng::Vec2{0, 0};
  for (size_t i = 0; i < swords.size(); ++i) {
    寒冰剑子弹* s = swords[i].Get();
    if (!s) continue;
    if (eng::SkeletonGraphic* sk = s->骨骼动画2D.Get(s)) {
      sk->ClearState();
      if (eng::AnimationState* st = sk->AnimationState()) st->SetAnimation(0, "xingcheng", false);
    }
    s->transform().set_position(at);
    // Centres the fan: three swords with a step of 15 are turned to -15, 0 and 15 degrees.
    s->transform().set_localRotation(step * static_cast<float>(i) - step * (n - 1) * 0.5f);
  }
  for (auto& r : swords)
    if (寒冰剑子弹* s = r.Get()) s->transform().set_position(s->transform().position() + s->transform().up() * s->子弹偏移Y);
  // The hold: the clock runs once per sword per frame.
  float clock = 0;
  while (true) {
    // Tested every frame, because 解除武器 may clear 武器状态 in the middle of a hold.
    if (!战场管理::GetInstance() || !self->武器状态) co_return;
    bool ready = true;
    const auto& time = eng::Context::Current().time();
    for (auto& r : swords) {
      寒冰剑子弹* s = r.Get();
      if (!s) continue;
      // With three swords a frame adds three frame times, so a 基础发射速度 of 0.9 is reached after
      // about 0.3 seconds at normal time scale.
      clock += time.deltaTime() * time.timeScale();
      if (clock < self->基础发射速度) {
        ready = false;
        if (!s->gameObject()->activeSelf()) s->gameObject()->SetActive(true);
      }
    }
    if (ready) break;
    co_await eng::NextFrame();
  }
  eng::GameObject* layer = self->子弹层级 ? self->子弹层级->gameObject() : nullptr;
  for (auto& r : swords) {
    if (!战场管理::GetInstance()) co_return;
    寒冰剑子弹* s = r.Get();
    if (!s) continue;
    // Taken off the hero, so that the flight no longer follows the hero's movement.
    if (layer) s->gameObject()->SetParent(layer, true);
    // Until this is set, the sword's own 子弹运行 and 销毁 do nothing.
    s->开始发射 = true;
    if (auto* audio = 音效管理器::Instance()) audio->PlayAudio("寒冰剑发射");
    s->开关触发范围(true);
    if (eng::SkeletonGraphic* sk = s->骨骼动画2D.Get(s))
      if (eng::AnimationState* st = sk->AnimationState()) st->SetAnimation(0, "attack", true);
  }
  self->发射完毕 = true;
}

void 寒冰剑::解除武器() {
  // Works on a copy, since destroying a bullet may change 基类流落在外 during the loop.
  std::vector<eng::Ref<子弹>> live = 基类流落在外;
  for (auto& r : live) {
    子弹* b = r.Get();
    if (!b) continue;
    if (auto* s = dynamic_cast<寒冰剑子弹*>(b)) {
      // 销毁 would ignore a sword still held in the fan and play the shatter for a flying one; this
      // ends both at once.
      s->直接销毁();
    } else {
      b->销毁();
    }
  }
  武器状态 = false;
}

void 寒冰剑::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 300000:
      寒冰概率 = data.参数1;
      break;
    case 300010:
      // Scales the chance held now and cuts the fraction: 5 raised by 50 percent gives 7.
      寒冰概率 = static_cast<int>(static_cast<float>(寒冰概率) * (1 + static_cast<float>(data.参数1) / 100.f));
      break;
    case 300011:
      Common::字典添加或叠加(词条效果, 词条枚举::飞行速度, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气穿透, data.参数2);
      break;
    case 300012:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气穿透, data.参数2);
      break;
    case 300013:
      触发冻结 = true;
      寒冰概率 = data.参数1;
      冻结概率 = data.参数2;
      // 参数3 is in hundredths of a second: 150 freezes for 1.5 seconds.
      冻结时间 = static_cast<float>(data.参数3) / 100.f;
      break;
    default:
      break;
  }
}
