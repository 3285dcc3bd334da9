/*
 * Fires volleys of fields at on-screen segments and keeps the counters that the fields' damage
 * ticks share. The cooldown callback starts 齐射, which finds a target for each field, places the
 * field through 砍一刀 and then sets its tick count. Every tick of those fields calls back into
 * 下一跳加成, so the growth belongs to the volley and not to one field. Affixes only change the numbers
 * that later volleys, ticks and field ends read.
 */
#include "weapons/families2/鬼切爆炸.h"

#include <cstdio>

#include "battle/dragon/小怪列车.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/鬼切子弹.h"

namespace {
const 武器工厂::注册器 k注册(21000, [] { return std::make_unique<鬼切爆炸>(); });
}  // namespace

// Returning before the base call means nothing of the firing step, cooldown included, runs while a
// field is still out.
void 鬼切爆炸::发射子弹() {
  if (Get流落在外() > 0) return;
  Base武器::发射子弹();
  Common::冷却触发事件(冷却(), cur冷却, [this] { 主觉发射子弹有连发(); }, true);
}

void 鬼切爆炸::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  M1::CompLayer* layer = 子弹层级.Get();
  层级 = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}

// f is a bonus share: 0.2 on a base range of 10 gives 12.
void 鬼切爆炸::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  鬼切射程 = (f + 1) * 基础射程;
}

void 鬼切爆炸::主觉发射子弹有连发() {
  发射子弹触发逻辑();
  主角发射子弹().Forget();
}

// The coroutine gets a plain pointer to the weapon, so it also takes the weak token and has to
// test it after a wait before touching self.
eng::Task<> 鬼切爆炸::主角发射子弹() { return 齐射(this, 活着_); }

小怪列车* 鬼切爆炸::找找找() {
  战场管理* field = 战场管理::GetInstance();
  const eng::RectTransform* area = 层级.Get();
  if (!field || !area) return nullptr;
  // Segments without a picture, or with one outside the bullet layer, are refused.
  return field->找目标([area](小怪列车* m) {
    const eng::Image* look = m ? m->动画形象.Get(m) : nullptr;
    return look && look->rectTransform() && Common::是否在Image范围内(*look->rectTransform(), *area);
  });
}

eng::Task<> 鬼切爆炸::齐射(鬼切爆炸* self, std::weak_ptr<char> alive) {
  if (!战场管理::GetInstance()) co_return;
  self->Cur递增层数 = 0;
  int made = 0;
  // i moves on only when a target was found, so the loop can wait for one without using up a shot.
  for (int i = 0; i < self->一次发射数量();) {
    小怪列车* target = self->当前目标.Get();
    if (!target || !target->gameObject()->activeInHierarchy()) {
      target = self->找找找();
      self->当前目标 = target;
    }
    if (!target) {
      eng::Task<> w = Common::异步等待(0.1f);
      co_await w;
      // Waiting for a target ends with the battlefield or the weapon.
      if (alive.expired() || !self->武器状态 || !战场管理::GetInstance()) co_return;
      // A volley that has begun does not wait for more targets: with 3 fields due and one placed,
      // it ends after this single 0.1 s wait. Only a volley with nothing placed keeps looking.
      if (made > 0) {
        self->cur冷却 = 0;
        co_return;
      }
      i = 0;
      continue;
    }
    ++i;
    made = i;
    if (鬼切子弹* s = self->砍一刀(target->transform().position(), self->一刀砍几下)) s->攻击几次 = self->一下扣几次;
    // Cleared so that the next field looks for a target afresh.
    self->当前目标 = nullptr;
    if (!self->武器状态) co_return;
  }
  if (made > 0) {
    self->cur冷却 = 0;
    if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", made}});
  }
}

// Position and slash count are set before 开始风镰, because the slash series reads the field's corners
// when it starts. The result may be null or already ended.
鬼切子弹* 鬼切爆炸::砍一刀(eng::Vec2 pos, int 第几刀) {
  auto* s = 创建并初始化子弹<鬼切子弹>(Get子弹路径());
  if (!s || s->已经销毁) return s;
  s->transform().set_position(pos);
  s->transform().set_rotation(0);
  s->风镰几次 = 第几刀;
  s->开始风镰();
  不可继承子子弹词条(s);
  return s;
}

std::string 鬼切爆炸::Get子弹路径() const {
  char buf[64];
  std::snprintf(buf, sizeof buf, "武器/鬼切爆炸单个%d", 1);
  return buf;
}

void 鬼切爆炸::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  b->分裂数量 = 0;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

// Returns the factor before counting the tick. With a step of 0.1 and a limit of 3, successive
// ticks get 0, 0.1, 0.2, 0.3 and then stay at 0.3.
float 鬼切爆炸::下一跳加成() {
  if (!递增伤害) return 0;
  const int c = Cur递增层数;
  if (c < 递增伤害上限) Cur递增层数 = c + 1;
  return 递增伤害幅度 * static_cast<float>(c);
}

// Also stores the result in 剑气攻击力. A base of 40 with an affix value of 25 gives 50; without a
// table row the base is 0.
int 鬼切爆炸::Get剑气攻击力() {
  const 武器Data* row = MyData();
  const float base = row ? static_cast<float>(row->参数1) : 0.f;
  const auto it = 词条效果.find(词条枚举::真气伤害);
  剑气攻击力 = static_cast<int>(it == 词条效果.end() ? base : base * (1 + static_cast<float>(it->second) / 100.f));
  return 剑气攻击力;
}

int 鬼切爆炸::Get爆炸伤害() const {
  const auto it = 词条效果.find(词条枚举::真气伤害);
  const float v = it == 词条效果.end() ? 0.f : static_cast<float>(it->second);
  return static_cast<int>(static_cast<float>(爆炸伤害) * (1 + v / 100.f));
}

void 鬼切爆炸::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    // This affix sets the volley size while 2100003 adds to it, so it has to be applied first or
    // it overwrites that addition.
    case 2100000:
      一刀砍几下 = data.参数3;
      一下扣几次 = data.参数1;
      固定一次发射数量 = data.参数2;
      break;
    case 2100003:
      固定一次发射数量 += data.参数3;
      break;
    case 2100005:
      流血 = true;
      流血次数 = data.参数3;
      // Table values are hundredths: 150 becomes 1.5.
      流血频率 = static_cast<float>(data.参数2) / 100.f;
      流血伤害 = static_cast<float>(data.参数1) / 100.f;
      break;
    case 2100006:
      递增伤害幅度 = static_cast<float>(data.参数1) / 100.f;
      递增伤害 = true;
      递增伤害上限 = data.参数3;
      break;
    default:
      break;
  }
}
