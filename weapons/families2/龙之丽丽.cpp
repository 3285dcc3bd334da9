/*
 * Launches the dragons of a volley one after another and gives each its start position, flight
 * time and split count. The cooldown callback starts 齐射, which calls 发射一把剑 and then waits before
 * the next one. Flying dragons come back to the weapon for the bullet path and the burn numbers,
 * so an affix added mid-flight affects their later hits.
 */
#include "weapons/families2/龙之丽丽.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/龙之丽丽子弹.h"
#include "weapons/families2/龙之力子弹.h"

namespace {
const 武器工厂::注册器 k注册(8000, [] { return std::make_unique<龙之丽丽>(); });
}  // namespace

void 龙之丽丽::发射子弹() {
  Base武器::发射子弹();
  // Unlike the cooldown below, the base step runs even while dragons are out.
  if (Get流落在外() != 0) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()).Forget(); }, true);
}

void 龙之丽丽::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  // The table holds hundredths of a second: 500 means a flight of 5 s.
  if (const 武器Data* row = MyData()) 龙飞行时间 = static_cast<float>(row->参数1) / 100.f;
}

eng::Task<> 龙之丽丽::开局2把剑(int c) { return 齐射(this, 活着_, c); }

eng::Task<> 龙之丽丽::齐射(龙之丽丽* self, std::weak_ptr<char> alive, int c) {
  self->cur冷却额外(self->龙飞行时间);
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", c}});
  for (int i = 0; i < c; ++i) {
    self->发射一把剑(0);
    eng::Task<> w = Common::异步等待(0.25f);
    co_await w;
    // The token is tested first, since self may no longer exist after the wait.
    if (alive.expired() || !战场管理::GetInstance() || !self->武器状态) co_return;
  }
}

龙之丽丽子弹* 龙之丽丽::发射一把剑(float randomx) {
  (void)randomx;
  auto* s = 创建并初始化子弹<龙之丽丽子弹>(Get子弹路径(), true);
  if (!s || s->已经销毁) return s;
  s->gameObject()->SetActive(true);
  if (主人) s->transform().set_position(主人->transform().position());
  // The dragon's Init does not reset its clock or turn state, so a reused one would otherwise
  // start with the values of its last flight.
  s->cur运行 = 0;
  s->转弯相反 = -1;
  s->冷却时间 = 龙飞行时间;
  不可继承子子弹词条(s);
  return s;
}

void 龙之丽丽::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 = it->second;
}

int 龙之丽丽::Get黑龙灼烧伤害() const {
  const auto it = 词条效果.find(词条枚举::真气伤害);
  const float f = it == 词条效果.end() ? 1.f : 1 + static_cast<float>(it->second) / 100.f;
  // An attack of 100, an affix value of 25 and a burn share of 0.5 give 62.5, cut to 62.
  return static_cast<int>(static_cast<float>(攻击力) * f * 黑龙灼烧伤害);
}

void 龙之丽丽::时间到回炉重造(龙之力子弹* b) {
  if (b) b->销毁();
}

void 龙之丽丽::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 800007:
      // Also switches Get子弹路径, so dragons launched or split from now on use the black prefab.
      黑龙 = true;
      黑龙灼烧伤害 = static_cast<float>(data.参数3) / 100.f;
      黑龙灼烧时间 = static_cast<float>(data.参数2) / 100.f;
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数1);
      break;
    case 800009:
      Common::字典添加或叠加(词条效果, 词条枚举::真气体积, data.参数1);
      Common::字典添加或叠加(词条效果, 词条枚举::真气伤害, data.参数2);
      break;
    default:
      break;
  }
}
