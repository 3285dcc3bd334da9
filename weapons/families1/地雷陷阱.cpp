/*
 * Lays mines in a volley and supplies the damage figures their explosions and split bullets use.
 * 发射子弹 runs the cooldown and starts 齐射, which throws the mines one at a time and clears 开始冷却 at
 * the end. The affixes collected in 添加词条 are read later by the mines through their weapon pointer.
 */
#include "weapons/families1/地雷陷阱.h"

#include "battle/hero/Player.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/地雷陷阱子弹.h"

namespace {
const 武器工厂::注册器 k注册(19000, [] { return std::make_unique<地雷陷阱>(); });

M1::CompLayer* 雷层() {
  M1::Window管理器* w = M1::Window管理器::Instance();
  return w ? w->GetLayer(4) : nullptr;
}
}  // namespace

void 地雷陷阱::发射子弹() {
  Base武器::发射子弹();
  if (开始冷却) return;
  Common::冷却触发事件(冷却(), cur冷却, [this] {
    开始冷却 = true;
    开局2把剑(一次发射数量()).Forget();
  }, true);
}

void 地雷陷阱::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  const 武器Data* row = MyData();
  // Table values are hundredths: 参数2 of 350 gives a rest of 3.5.
  呆多久 = row ? static_cast<float>(row->参数2) / 100.f : 0.f;
  雷电速度 = row ? static_cast<float>(row->参数3) / 100.f : 0.f;
  地雷层级 = 雷层();
}

void 地雷陷阱::武器攻击距离(float f) {
  Base武器::武器攻击距离(f);
  地雷层级 = 雷层();
  // Scales the mine layer vertically: f of 0.5 gives 1.5 times the height.
  if (M1::CompLayer* layer = 地雷层级.Get()) layer->transform().set_localScale({1, 1 + f});
}

eng::Vec2 地雷陷阱::随机落点() const {
  M1::CompLayer* layer = 地雷层级.Get();
  return Common::获得范围内的随机坐标(layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr);
}

eng::Task<> 地雷陷阱::开局2把剑(int count) { return 齐射(this, 活着_, count); }

eng::Task<> 地雷陷阱::齐射(地雷陷阱* self, std::weak_ptr<char> alive, int count) {
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(self->ID)}, {"bullets", count}});
  for (int j = 0; j < count; ++j) {
    if (!self->地雷层级) break;
    const eng::Vec2 target = self->随机落点();
    地雷陷阱子弹* mine = self->发射一把剑();
    self->不可继承子子弹词条(mine);
    eng::Ref<地雷陷阱子弹> ref(mine);
    const std::string flight = mine ? mine->唯一ID : std::string();
    const float gap = mine ? mine->地雷攻击间隔 : 0.2f;
    co_await eng::NextFrame();
    // alive expires with 活着_, the weapon's own member, so it is tested before self is touched
    // after a wait.
    if (alive.expired()) co_return;
    // The mine may have ended or been reused during the frame's wait; only the same flight is
    // thrown.
    if (ref && !ref->已经销毁 && ref->唯一ID == flight) ref->Set陷阱(target);
    eng::Task<> w = Common::异步等待(gap);
    co_await w;
    if (alive.expired() || !self->武器状态) co_return;
  }
  self->开始冷却 = false;
}

地雷陷阱子弹* 地雷陷阱::发射一把剑() {
  auto* mine = 创建并初始化子弹<地雷陷阱子弹>(Get子弹路径());
  if (!mine) return nullptr;
  if (主人) mine->transform().set_position(主人->transform().position());
  mine->呆多久 = 呆多久;
  return mine;
}

void 地雷陷阱::不可继承子子弹词条(子弹* b) const {
  if (!b) return;
  if (auto it = 词条效果.find(词条枚举::真气分裂); it != 词条效果.end()) b->分裂数量 += it->second;
}

int 地雷陷阱::Get雷霆之力攻击() const {
  const 武器Data* row = MyData();
  const float p1 = row ? static_cast<float>(row->参数1) : 0.f;
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    return static_cast<int>(p1 * (1 + static_cast<float>(it->second) / 100.f));
  return static_cast<int>(p1);
}

int 地雷陷阱::Get地雷爆炸攻击() const {
  float a = static_cast<float>(攻击力);
  if (auto it = 词条效果.find(词条枚举::真气伤害); it != 词条效果.end())
    a = static_cast<float>(static_cast<int>(a * (1 + static_cast<float>(it->second) / 100.f)));
  // The bonus is truncated before the explosion factor: 15 with 25% more is 18, and 1.5 times that
  // is 27, where one final truncation would give 28.
  return static_cast<int>(a * 地雷爆炸攻击力);
}

void 地雷陷阱::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  // Counts, rest time and bounces add up over repeated affixes, while 雷霆数量 and 地雷爆炸攻击力 are
  // replaced by the latest.
  switch (data.Id) {
    case 1900000:
      固定一次发射数量 += data.参数1;
      break;
    case 1900002:
      呆多久 += static_cast<float>(data.参数2) / 100.f;
      break;
    case 1900006:
      地雷雷电 = true;
      雷霆数量 = data.参数3;
      break;
    case 1900008:
      弹射次数 += data.参数3;
      break;
    case 1900009:
      地雷爆炸 = true;
      地雷爆炸攻击力 = static_cast<float>(data.参数1) / 100.f;
      break;
    case 1900010:
      大量分裂 = true;
      break;
    default:
      break;
  }
}
