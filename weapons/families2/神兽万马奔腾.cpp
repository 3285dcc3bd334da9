/*
 * While 轩辕剑阵 is set, switches between releasing a herd horse by horse and cooling down. 轩辕剑阵发射中
 * holds the phase: at 1 the cooldown is worked, otherwise 释放一帧 is called until it reports the herd
 * complete. 添加词条 sets the spacing, the herd size and the extra effects.
 */
#include "weapons/families2/神兽万马奔腾.h"

#include <memory>

#include "battle/weapon/武器工厂.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "engine/core/GameObject.h"
#include "weapons/families2/兽群释放.h"
#include "weapons/families2/神兽马儿.h"

namespace {
const 武器工厂::注册器 k注册(24000, [] { return std::make_unique<神兽万马奔腾>(); });
}  // namespace

void 神兽万马奔腾::发射子弹() {
  Base武器::发射子弹();
  if (!轩辕剑阵) return;
  if (轩辕剑阵发射中 == 1) {
    // The cooldown is worked only once no bullet is out. When it fires, both values return to 0,
    // so the next herd starts with its first horse.
    if (Get流落在外() == 0)
      Common::冷却触发事件(冷却(), cur冷却, [this] {
        轩辕剑阵发射中 = 0;
        cur轩辕剑阵数量 = 0;
      }, true);
    return;
  }
  if (兽群释放::释放一帧(轩辕剑阵发射间隔, 轩辕剑阵发射中冷却, [this] { 触发轩辕剑阵发射一把剑(); }, cur轩辕剑阵数量,
                         [this] { return 一次发射数量(); })) {
    轩辕剑阵发射中 = 1;
    cur冷却 = 0;
  }
}

eng::CanvasScaler* 神兽万马奔腾::GetCanvasScaler() { return 兽群释放::画布缩放(canvasScaler); }

神兽马儿* 神兽万马奔腾::触发轩辕剑阵发射一把剑() {
  if (cur轩辕剑阵数量 == 0)
    if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"herd", true}});
  auto* horse = 创建并初始化子弹<神兽马儿>(Get子弹路径轩辕剑阵(), false);
  // Counted even when creation fails, so a failed horse still uses up its place in the herd.
  ++cur轩辕剑阵数量;
  if (!horse || horse->已经销毁) return horse;
  horse->可回头 = 可回头;
  horse->初始伤害 = horse->攻击;
  horse->transform().set_localPosition(兽群释放::出发点(GetCanvasScaler()));
  horse->初始化角度偏移();
  轩辕剑阵发射间隔 = horse->发射间隔;
  return horse;
}

void 神兽万马奔腾::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 2400000:
      轩辕剑阵发射间隔 = static_cast<float>(data.参数2) / 100.f;
      固定一次发射数量 = data.参数3;
      break;
    case 2400006:
      可回头 = true;
      break;
    case 2400007:
      感受感受恐惧 = true;
      概率 = static_cast<float>(data.参数1) / 100.f;
      恐惧时间 = static_cast<float>(data.参数2) / 100.f;
      break;
    case 2400008:
      伤害叠加 = true;
      伤害叠加幅度 = static_cast<float>(data.参数1) / 100.f;
      break;
    default:
      break;
  }
}
