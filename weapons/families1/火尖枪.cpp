/*
 * Fires the spear in bursts of thrusts from the hero. The cooldown in 发射子弹 starts 主角发射子弹, which
 * launches the spear and then the learnt sweep and dragon spear, each at once or after a delay.
 * Each thrust counts three parts, and the third settles it by setting cur冷却 for the next. Affixes
 * only set flags and factors, which are read when the next bullet is made.
 */
#include "weapons/families1/火尖枪.h"

#include <cmath>

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/audio/音效管理器.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families1/火尖枪子弹.h"
#include "weapons/families1/火尖枪枪出如龙.h"
#include "weapons/families1/火尖枪横扫.h"

namespace {
const 武器工厂::注册器 k注册(30000, [] { return std::make_unique<火尖枪>(); });

void 播放(const char* name) {
  if (auto* audio = 音效管理器::Instance()) audio->PlayAudio(name);
}
}  // namespace

void 火尖枪::发射子弹() {
  Base武器::发射子弹();
  // The cooldown stands still while a bullet of this weapon is out; the base call above still
  // runs.
  if (Get流落在外() > 0) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] { 主角发射子弹(); }, false);
}

void 火尖枪::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  const 武器Data* row = MyData();
  // 参数2 is in hundredths of a second, so 150 gives 1.5; without a row the stay is 0.
  呆多久 = row ? static_cast<float>(row->参数2) / 100.f : 0.f;
}

void 火尖枪::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  Common::字典添加或叠加(词条效果, 词条枚举::真气体积, static_cast<int>(f * 100));
}

void 火尖枪::挂到主角(子弹* b, float 角度) const {
  if (!b || !主人) return;
  b->gameObject()->SetParent(主人->gameObject(), true);
  b->transform().set_localPosition({0, 0});
  b->transform().set_localRotation(角度);
}

void 火尖枪::主角发射子弹() {
  发射子弹数量 = 0;
  应该的冷却 = 冷却() + 呆多久;
  // The spear goes first because it hands over the two delays and the firing interval read further
  // down.
  主角发射火尖枪();
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"sweep", 横扫}, {"dragon", 枪出如龙}, {"red", 使用红色}});
  // The sweep step.
  计一部分();
  if (横扫) {
    if (横扫延迟 <= 0) {
      主角发射横扫();
    } else {
      直接延迟发射(横扫延迟, [this] { 主角发射横扫(); }).Forget();
    }
  }
  // The dragon-spear step, the third part: the thrust is settled.
  计一部分();
  if (枪出如龙) {
    if (长枪延迟 <= 0) {
      主角发射枪出如龙();
    } else {
      直接延迟发射(长枪延迟, [this] { 主角发射枪出如龙(); }).Forget();
    }
  }
}

火尖枪子弹* 火尖枪::主角发射火尖枪() {
  auto* b = 创建并初始化子弹<火尖枪子弹>(Get子弹路径());
  if (b) {
    if (使用红色) b->攻击 = static_cast<int>(static_cast<float>(b->攻击) * 使用红色攻击加成);
    b->呆多久 = 呆多久;
    挂到主角(b, 0);
    横扫延迟 = b->横扫延迟;
    长枪延迟 = b->长枪延迟;
    发射间隔 = b->发射间隔;
  }
  计一部分();
  return b;
}

子弹* 火尖枪::主角发射横扫() {
  播放("火尖枪横扫");
  auto* b = 创建并初始化子弹<火尖枪横扫>("武器/火尖枪/横扫火尖枪");
  if (!b) return nullptr;
  // The product is cut to a whole number: 25 at a factor of 1.5 is 37.5 and becomes 37.
  b->攻击 = static_cast<int>(static_cast<float>(b->攻击) * 横扫伤害);
  挂到主角(b, 180);
  return b;
}

子弹* 火尖枪::主角发射枪出如龙() {
  播放("火尖枪穿刺");
  auto* b = 创建并初始化子弹<火尖枪枪出如龙>("武器/火尖枪/枪出如龙火尖枪");
  if (!b) return nullptr;
  b->攻击 = static_cast<int>(static_cast<float>(b->攻击) * 枪出如龙伤害);
  挂到主角(b, 0);
  return b;
}

eng::Task<> 火尖枪::直接延迟发射(float f, std::function<void()> a) { return 延迟(this, 活着_, f, std::move(a)); }

// Static, with its arguments held by value: self may dangle after the wait, so alive is tested
// before self is touched.
eng::Task<> 火尖枪::延迟(火尖枪* self, std::weak_ptr<char> alive, float f, std::function<void()> a) {
  eng::Task<> w = Common::异步等待(f);
  co_await w;
  // The weapon may have gone with its hero meanwhile.
  if (!alive.expired() && self->武器状态 && a) a();
}

void 火尖枪::计一部分() {
  // The sweep and dragon steps count even when not learnt, so the count reaches 3 on every thrust.
  if (++发射子弹数量 == 3) 一次发射结算();
}

void 火尖枪::一次发射结算() {
  ++cur发射次数;
  // In a burst of 3, thrusts one and two take the short wait, and the third clears both counters
  // for a full cooldown.
  if (cur发射次数 < 一次发射数量()) {
    cur冷却 = 应该的冷却 - 发射间隔;
  } else {
    cur发射次数 = 0;
    cur冷却 = 0;
  }
}

void 火尖枪::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 3000006:
      使用红色 = true;
      使用红色攻击加成 = static_cast<float>(data.参数1) / 100.f;
      break;
    case 3000007:
      枪出如龙 = true;
      枪出如龙伤害 = static_cast<float>(data.参数1) / 100.f;
      break;
    case 3000008:
      横扫 = true;
      横扫伤害 = static_cast<float>(data.参数1) / 100.f;
      break;
    default:
      break;
  }
}
