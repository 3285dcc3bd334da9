/*
 * Fires volleys on a cooldown and chains them into bursts. A volley is a coroutine that may wait
 * for the hero's attack animation before it requests bullets, which arrive through callbacks and
 * gather in a shared record. Once the requests are finished and the arrivals match them, the row
 * is laid out and the burst step decides whether the next volley comes early. 发射子弹中 holds the
 * cooldown from a volley's start to its first arrival, while 词条效果 carries the learnt counts to
 * volleys and bullets.
 */
#include "weapons/families1/手枪.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/weapon/子弹.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/util/Random.h"
#include "weapons/families1/手枪子弹.h"

namespace {
const 武器工厂::注册器 k注册(1000, [] { return std::make_unique<手枪>(); });
}  // namespace

// The bullets of one volley as they arrive.
struct 手枪::一轮 {
  std::vector<eng::Transform*> 子弹集合;
  int 到达数 = 0;
  int 数量 = 0;
  // Every request is made (bullets may arrive while they are being made).
  bool 请求完 = false;
  bool 完成 = false;
  float 间距 = 0;
  std::function<void(子弹*)> 额外操作;
};

void 手枪::发射子弹() {
  Base武器::发射子弹();
  if (发射子弹中) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] { 主觉发射子弹有连发(); }, false);
  if (金色技能无冷却倒计时 > 0) {
    金色技能无冷却倒计时 -= eng::Context::Current().time().deltaTime();
    if (金色技能无冷却倒计时 <= 0) 词条效果[词条枚举::真气连发数量] = 备用冷却;
  }
}

void 手枪::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  发动金色无冷却技能 = false;
  发动金色寒冰之力 = false;
}

void 手枪::主觉发射子弹有连发() { 主角发射子弹(触发连发, nullptr).Forget(); }

const std::string& 手枪::Get子弹路径() const {
  static const std::string k寒冰 = "武器/多颗子弹/手枪子弹加寒冰";
  static const std::string k普通 = "武器/多颗子弹/手枪子弹";
  return 发动金色寒冰之力 ? k寒冰 : k普通;
}

void 手枪::整理子弹(const std::vector<eng::Transform*>& 子弹集合, float 间距) { 排成一排(子弹集合, 间距); }

eng::Task<> 手枪::主角发射子弹(bool b, std::function<void(子弹*)> 额外操作) {
  发射子弹中 = true;
  // The fixed count is taken and reset before the volley runs, so it applies to this volley alone.
  const int fixed = 下轮定数_;
  下轮定数_ = -1;
  eng::Task<> t = 发射过程(this, eng::Ref<Player>(主人), b, std::move(额外操作), fixed);
  // A volley ends with its weapon (and so with its hero, who owns it).
  t.BindOwner(齐射寿命());
  return t;
}

eng::Task<> 手枪::发射过程(手枪* self, eng::Ref<Player> hero, bool b, std::function<void(子弹*)> 额外操作,
                          int 定数) {
  // This reference is held across the wait below, so an override must return text that outlives
  // the volley, as the static strings do.
  const std::string& path = self->Get子弹路径();
  if (b) {
    self->触发连发 = false;
  } else {
    if (hero) hero->动画攻击(nullptr, true);
    const float wait = hero ? hero->动画延迟 : 0.f;
    if (wait > 0) {
      eng::Task<> w = Common::异步等待(wait);
      co_await w;
    }
  }
  if (!self->武器状态) co_return;
  auto v = std::make_shared<一轮>();
  v->额外操作 = std::move(额外操作);
  // The count is read again before each request (a floating extra applies once).
  for (int i = 0; 定数 >= 0 ? i < 定数 : i < self->一次发射数量(); ++i) {
    ++v->数量;
    self->限制子弹(子弹类型::Of<手枪子弹>(), path, [self, hero, v](子弹* bullet) {
      // self is a plain pointer and the bullet may arrive late; the hero is tested before the
      // weapon is touched, and a bullet without a hero is destroyed.
      if (!hero) {
        if (bullet) bullet->销毁();
        return;
      }
      self->到达(v, bullet);
    });
  }
  v->请求完 = true;
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"burst", b}, {"bullets", v->数量}, {"path", path}});
  // Bullets that all arrived during the loop found 请求完 still false, so completion is tested once
  // more here.
  self->齐了(v);
  if (!b && self->发动金色无冷却技能 && self->发动金色无冷却概率 >= 1 && self->金色技能无冷却 > 0 &&
      self->金色技能无冷却倒计时 <= 0) {
    if (eng::Context::Current().random().Range(0, 100) < self->发动金色无冷却概率) {
      // The learnt count is saved before the huge one is added: 2 becomes 10000001 and returns to
      // 2 when the countdown ends. Burst affixes learnt meanwhile also raise 备用冷却, so they survive
      // the restore.
      self->备用冷却 = self->连发数量();
      Common::字典添加或叠加(self->词条效果, 词条枚举::真气连发数量, 9999999);
      self->金色技能无冷却倒计时 = self->金色技能无冷却;
    }
  }
}

void 手枪::到达(const std::shared_ptr<一轮>& v, 子弹* b) {
  if (!b || !战场管理::GetInstance()) return;
  if (!武器状态) {
    b->销毁();
    return;
  }
  auto* pb = dynamic_cast<手枪子弹*>(b);
  if (pb) 连发冷却 = pb->子弹连发冷却;
  不可继承子子弹词条(b);
  v->子弹集合.push_back(&b->transform());
  // This reset must precede 齐了, whose burst step may wind the cooldown forward again.
  cur冷却 = 0;
  ++v->到达数;
  if (pb) v->间距 = pb->子弹间距;
  齐了(v);
  if (v->额外操作) v->额外操作(b);
  发射子弹中 = false;
}

void 手枪::齐了(const std::shared_ptr<一轮>& v) {
  if (!v->请求完 || v->完成 || v->到达数 != v->数量) return;
  v->完成 = true;
  if (v->子弹集合.size() > 1) 整理子弹(v->子弹集合, v->间距);
  连发(连发数量());
}

void 手枪::连发(int time) {
  if (time <= 0) return;
  // With time 2, two volleys follow the first, then the counter returns to 0 and the full cooldown
  // applies. A cooldown of 1 and a burst delay of 0.2 set cur冷却 to 0.8, leaving 0.2 to wait.
  if (cur连发 < time) {
    ++cur连发;
    触发连发 = true;
    cur冷却 = 冷却() - 连发冷却;
  } else {
    cur连发 = 0;
  }
}

int 手枪::连发数量() const {
  auto it = 词条效果.find(词条枚举::真气连发数量);
  return it == 词条效果.end() ? 0 : it->second;
}

void 手枪::不可继承子子弹词条(子弹* b) {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 = it->second;
  if (auto* pb = dynamic_cast<手枪子弹*>(b))
    pb->Set寒冰之力(发动金色寒冰之力, 寒冰之力减速, 寒冰之力时间, 发动寒冰之力概率);
}

void 手枪::限制子弹(const 子弹类型& 类型, const std::string& path, std::function<void(子弹*)> call) {
  限制创建并初始化子弹(path, false, 类型, std::move(call));
}

int 手枪::Get剑气攻击力() {
  const 武器Data* row = MyData();
  const int p1 = row ? row->参数1 : 0;
  剑气攻击力 = p1;
  // The bonus is a percentage and the result is cut to a whole number: 55 with 15 gives 63.
  // Without a level row the damage is 0.
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    剑气攻击力 = static_cast<int>(static_cast<float>(p1) * (1 + static_cast<float>(it->second) / 100.f));
  return 剑气攻击力;
}

void 手枪::加无冷却技能(const 武器词条Data& data) {
  金色技能无冷却 = static_cast<float>(data.参数1) / 100.f;
  发动金色无冷却概率 = data.参数3;
  发动金色无冷却技能 = true;
  金色技能无冷却倒计时 = 0;
}

void 手枪::加冰之力(const 武器词条Data& data) {
  发动金色寒冰之力 = true;
  寒冰之力减速 = static_cast<float>(data.参数1) / 100.f;
  寒冰之力时间 = static_cast<float>(data.参数2) / 100.f;
  发动寒冰之力概率 = data.参数3;
}

void 手枪::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 100005:
    case 100010:
      Common::字典添加或叠加(词条效果, 词条枚举::真气连发数量, data.参数1);
      备用冷却 += data.参数1;
      break;
    case 100011:
    case 100012:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数2);
      break;
    case 100015:
      加无冷却技能(data);
      break;
    case 100016:
      加冰之力(data);
      break;
    case 100017:
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击, data.参数2);
      Common::字典添加或叠加(词条效果, 词条枚举::真气暴击伤害, data.参数3);
      break;
    default:
      break;
  }
  if (data.词条名字 == "手枪天赋3") {
    加无冷却技能(data);
  } else if (data.词条名字 == "主动技能") {
    Common::字典添加或叠加(词条效果, 词条枚举::真气分裂, data.参数3);
  }
}

void 手枪::忘记词条(const 武器词条Data& data) {
  Base武器::忘记词条(data);
  // Takes back exactly the split count that 添加词条 added for this name; the entry itself stays in
  // the table.
  if (data.词条名字 == "主动技能")
    if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) it->second -= data.参数3;
}
