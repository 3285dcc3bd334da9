// The head's dragon skills: equipping, firing, the per-frame tick and the
// direct firing of the first dungeon's good bullet.
#include "engine/util/保留副本.h"
#include "battle/dragon/龙头.h"
#include "battle/enemy/龙主动触发武器.h"
#include "battle/enemy/龙技能工厂.h"
#include "battle/战斗日志.h"
#include "config/dragon_tables/龙配置.h"
#include "engine/core/Context.h"
#include "engine/log/Log.h"

namespace {
// Does nothing while no battle log is current; `reused` separates firing an equipped weapon from
// equipping a new one.
void 记录技能(int dragon, 武器枚举 w, const std::string& res, bool reused) {
  if (auto* log = 战斗日志::当前())
    log->记录("skill", {{"dragon", dragon}, {"weapon", std::string(cfg::EnumName(w))}, {"resource", res},
                        {"reused", reused}});
}
}  // namespace

void 龙头::触发武器(int index, const std::string& 技能资源) {
  if (index < 0 || static_cast<size_t>(index) >= 装备的武器.size()) return;
  // A slot holding another kind of weapon, or null, is passed over silently.
  auto* w = dynamic_cast<龙主动触发武器*>(装备的武器[static_cast<size_t>(index)]);
  if (!w) return;
  记录技能(龙Id, w->ID, 技能资源, true);
  w->执行(技能资源);
}

void 龙头::装备武器并执行(武器枚举 武器, const std::string& 技能资源) {
  std::shared_ptr<龙主动触发武器> w = 龙技能工厂::创建(武器);
  if (!w) {
    eng::Log::Error("没注册武器+" + std::string(cfg::EnumName(武器)));
    return;
  }
  w->Init龙的子弹(this, static_cast<int>(武器));
  // The shared pointer stored here keeps the raw pointer in 装备的武器 valid, so the two lists must be
  // filled and cleared together.
  技能武器存放.push_back(w);
  装备的武器.push_back(w.get());
  记录技能(龙Id, 武器, 技能资源, false);
  w->执行(技能资源);
}

void 龙头::直接触发执行武器(武器枚举 type, 宝箱类型 宝箱) {
  // The check on the total also protects the division below.
  if (!龙配置 || 总血量 <= 0) return;
  const float x = static_cast<float>(Cur血量) / static_cast<float>(总血量) * 100.f;
  龙技能* table = 龙技能::Instance();
  if (!table) return;
  for (int id : 龙配置->龙技能)
    for (const auto& row : table->Get龙技能s(id)) {
      // x is the percentage left: 300 of 1200 is 25, which passes a row with 触发血量 30 but not one
      // with 20.
      if (row->武器名 != type || x > static_cast<float>(row->触发血量)) continue;
      // The list size stands for "not found". A weapon equipped for one row is found again by a
      // later row of the same type.
      size_t at = 装备的武器.size();
      for (size_t i = 0; i < 装备的武器.size(); ++i)
        if (装备的武器[i] && 装备的武器[i]->ID == type) at = i;
      if (at < 装备的武器.size()) {
        触发武器(static_cast<int>(at), row->技能资源);
      } else {
        装备武器并执行(type, row->技能资源);
        at = 装备的武器.size() - 1;
      }
      // Equipping may have failed. With an empty list, size() - 1 wraps to a huge index and fails
      // the bound; otherwise the ID check keeps the chest kind off an unrelated last weapon.
      if (at < 装备的武器.size())
        if (auto* w = dynamic_cast<龙主动触发武器*>(装备的武器[at]); w && w->ID == type) w->Set宝箱类型(宝箱);
    }
}

void 龙头::技能每帧() {
  if (装备的武器.empty()) return;
  const float dt = eng::Context::Current().time().deltaTime();
  // The walk runs over a copy, as a weapon may change the list while it fires.
  eng::保留副本<Base武器*> copy(装备的武器.begin(), 装备的武器.end());
  const std::vector<Base武器*>& weapons = copy.items();
  for (Base武器* w : weapons) {
    if (!w) continue;
    if (w->cur冷却 > 0) w->cur冷却 -= dt;
    // Called every frame, even while the cooldown is still running.
    w->发射子弹();
  }
}

void 龙头::回收武器() {
  // The weapons are released while their owners still hold them; clearing 技能武器存放 first could leave
  // these pointers dangling.
  for (Base武器* w : 装备的武器)
    if (w) w->解除武器();
  装备的武器.clear();
  技能武器存放.clear();
}
