/*
 * Drives two forms of the beast that share one set of tuning values. In the first, 发射子弹 raises
 * 神兽带人子弹 units through 开局2把剑底下出发, and 发射一把剑 with a unit as argument makes a flame tied to it. In
 * the second, 开局2把剑 runs 派出配角, which builds pooled Player companions with 新配角 and launches them
 * with 前往战场并开枪, until their death event calls 回收弓箭手. Init reads the tuning from the table and 添加词条
 * scales it.
 */
#include "weapons/families2/神兽2代.h"

#include <memory>

#include "battle/buff/时间扣血Buff.h"
#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/async/Wait.h"
#include "engine/input/Screen.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/util/Random.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families2/神兽喷火子弹.h"
#include "weapons/families2/神兽带人子弹.h"
#include "weapons/families2/I死亡清除.h"

namespace {
eng::Task<> 派出配角(神兽2代* self, int count) {
  int dir = -1;
  for (int j = 0; j < count; ++j) {
    if (Player* c = self->新配角(dir)) self->前往战场并开枪(c, dir);
    self->cur冷却 = 0;
    co_await eng::WaitSeconds(0.1f);
  }
  self->cur冷却 = 0;
}
}  // namespace

void 神兽2代::Init(Player* p, int 武器ID) {
  M1::Window管理器* w = M1::Window管理器::Instance();
  出生层级 = eng::Ref<M1::CompLayer>(w ? w->GetLayer(7) : nullptr);
  Base武器::Init(p, 武器ID);
  cur冷却 = 冷却() - 0.1f;
  // Both values are in hundredths, so 650 gives 6.5 seconds; without a row the defaults stand.
  if (const 武器Data* row = MyData()) {
    角色存活 = static_cast<float>(row->参数2) / 100.f;
    喷火时间 = static_cast<float>(row->参数3) / 100.f;
  }
}

void 神兽2代::发射子弹() {
  Base武器::发射子弹();
  // A call adds at most one unit, so a shortfall of three takes three calls to fill.
  if (Get流落在外() < 一次发射数量() && 反射中) 开局2把剑底下出发(0);
}

void 神兽2代::开局2把剑底下出发(int) {
  // Held false while the unit is created, so a nested 发射子弹 cannot raise another one.
  反射中 = false;
  应该的冷却 = 冷却() + 角色存活;
  std::vector<int> last;
  新配角底下出发(last);
  反射中 = true;
  cur冷却 = 冷却();
}

神兽带人子弹* 神兽2代::新配角底下出发(std::vector<int>& last) {
  auto* u = 创建并初始化子弹<神兽带人子弹>(Get子弹路径(), false);
  if (!u || u->已经销毁) return nullptr;
  u->transform().set_localScale({1, 1});
  M1::CompLayer* l = 出生层级.Get();
  auto* rect = l ? l->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  auto [index, point] = Common::获得范围内的随机坐标区块随机(rect, 6, 3, last, true);
  last.push_back(index);
  // With a hero only the x of the random point is used: a hero at y 5 puts the unit at 3.
  const float y = 主人 ? 主人->transform().position().y - 2 : point.y;
  u->transform().set_position({point.x, y});
  u->transform().set_localRotation(0);
  return u;
}

神兽喷火子弹* 神兽2代::发射一把剑(神兽带人子弹* 哥哥) {
  auto* f = 创建并初始化子弹<神兽喷火子弹>(Get路径(), false);
  if (!f || f->已经销毁) return nullptr;
  if (哥哥) f->transform().set_position(哥哥->transform().position());
  // Counts the flames of the whole weapon, not just those of this unit.
  int flames = 0;
  for (const auto& r : 基类流落在外)
    if (dynamic_cast<神兽喷火子弹*>(r.Get())) ++flames;
  if (哥哥) 哥哥->喷火子弹 = flames;
  f->哥哥 = eng::Ref<神兽带人子弹>(哥哥);
  return f;
}

float 神兽2代::Get移动距离() const {
  float v = 基础速度;
  // An entry of 20 turns a speed of 5 into 6. The time scale is applied last, so the distance is 0
  // while it is 0.
  if (auto it = 词条效果.find(词条枚举::飞行速度); it != 词条效果.end()) v *= 1 + static_cast<float>(it->second) / 100.f;
  return v * eng::Context::Current().time().timeScale();
}

bool 神兽2代::正在喷火中() const {
  for (const auto& r : 基类流落在外)
    if (dynamic_cast<神兽喷火子弹*>(r.Get())) return true;
  return false;
}

void 神兽2代::一起销毁() {
  // 销毁 may change 基类流落在外, so the loop runs over a copy of the references.
  std::vector<eng::Ref<子弹>> copy = 基类流落在外;
  for (auto& r : copy)
    if (auto* f = dynamic_cast<神兽喷火子弹*>(r.Get()); f && !f->已经销毁) f->销毁();
}

void 神兽2代::添加词条(const 武器词条Data& d) {
  Base武器::添加词条(d);
  const float p1 = static_cast<float>(d.参数1) / 100.f, p2 = static_cast<float>(d.参数2) / 100.f;
  // The factors multiply: 2400004 and 2400009 at 20 percent each leave 移动时间 at 0.64 of its value,
  // not 0.6.
  switch (d.Id) {
    case 2400003:
      伤害频率 *= 1 - p1;
      break;
    case 2400004:
      移动时间 *= 1 - p1;
      break;
    case 2400007:
      角色存活 *= 1 + p1;
      break;
    case 2400009:
      移动时间 *= 1 - p1;
      伤害频率 *= 1 - p2;
      break;
    case 2400010:
      喷火浮动 = true;
      break;
    case 2400011:
      扇形火焰 = true;
      伤害频率 *= 1 - p1;
      break;
    default:
      break;
  }
}

eng::Task<> 神兽2代::开局2把剑(int count) {
  // Set before the coroutine is made, because 新配角 reads it to choose the side.
  本次数量_ = count;
  eng::Task<> t = 派出配角(this, count);
  if (主人) t.BindOwner(主人);
  return t;
}

Player* 神兽2代::发射一把剑() {
  ResourceHelp* pool = ResourceHelp::Instance();
  if (!pool || !主人) return nullptr;
  Player* c = pool->F创建或加载<Player>(Get配角路径(), Get配角路径(), 主人->gameObject()->parent(), false);
  return c;
}

Player* 神兽2代::新配角(int& dir) {
  Player* c = 发射一把剑();
  if (!c) return nullptr;
  c->transform().set_localScale({1, 1});
  // A lone companion alternates sides; a group's come from either at random.
  if (本次数量_ == 1)
    dir = -dir;
  else
    dir = eng::Context::Current().random().Range(0, 2) == 0 ? -1 : 1;
  auto* r = c->gameObject()->GetComponent<eng::RectTransform>();
  const float half = r ? r->sizeDelta().x / 2 : 0;
  // Half the screen plus half its own width: on a screen 1000 wide, a companion 200 wide starts at
  // -600 for dir 1 and at 600 for -1.
  const float w = eng::Screen::width() / 2 + half;
  c->transform().set_localPosition({dir == 1 ? -w : w, 0});
  c->配角 = true;
  c->清除所有buff();
  c->加武器(16000, this);
  return c;
}

void 神兽2代::前往战场并开枪(Player* play, int 方向) {
  if (!play) return;
  const eng::Vec2 s = play->transform().localScale();
  play->transform().set_localScale({static_cast<float>(方向), s.y});
  if (eng::GameObject* beast = play->gameObject()->FindChild("神兽")) beast->transform().set_localPosition({0, 0});
  auto life = BaseBuff::新<时间扣血Buff>("限时存在");
  life->保险几秒(角色存活);
  play->Set生命值(角色存活);
  play->AddBuff(life);
  play->主角死亡事件 = [this](Player* p) { 回收弓箭手(p); };
  play->发射子弹 = true;
  if (战场管理* b = 战场管理::GetInstance()) b->配角.emplace_back(play);
}

void 神兽2代::移动出现(Player* p, std::function<void()> action) {
  eng::GameObject* beast = p ? p->gameObject()->FindChild("神兽") : nullptr;
  // Without the picture there is nothing to move, so action runs at once and its caller still gets
  // the callback.
  if (!beast) {
    if (action) action();
    return;
  }
  const float x = 600 * p->transform().localScale().x;
  eng::DOLocalMoveX(beast->transform(), x, 移动时间).OnComplete([action = std::move(action)] {
    if (action) action();
  });
}

void 神兽2代::回收弓箭手(Player* play) {
  if (!play) return;
  // Weapons that can clear their bullets do so first, while 装备的武器 still lists them.
  for (Base武器* w : play->装备的武器)
    if (auto* c = dynamic_cast<I死亡清除*>(w)) c->死亡清除子弹();
  play->装备的武器.clear();
  play->清除所有buff();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(Get配角路径(), play->gameObject(), false);
}
