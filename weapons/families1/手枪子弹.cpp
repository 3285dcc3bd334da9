/*
 * Splits a pistol bullet, applies its ice slow and records how its flight ended. A hit splits
 * first and runs the base handling second, and the ice roll comes last, if the bullet still
 * exists. Copies take the pistol's secondary damage and start at the parent's position.
 */
#include "weapons/families1/手枪子弹.h"

#include <map>
#include <string>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/战斗日志.h"
#include "core/common/Common.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "weapons/families1/手枪.h"

ENG_REGISTER_COMPONENT(手枪子弹)

namespace {
// The split copies' template: the pistol's bullet path followed by "分裂",
// one kept text per path (a split comes with every hit).
const std::string& 分裂路径(const std::string& base) {
  // Map elements keep their address when others are added, so the returned references stay valid.
  static std::map<std::string, std::string, std::less<>> kept;
  auto it = kept.find(base);
  if (it == kept.end()) it = kept.emplace(base, base + "分裂").first;
  return it->second;
}
}  // namespace

// The pistol pointer and ice values are not copied; they start at their defaults until Init and
// Set寒冰之力 fill them.
手枪子弹::手枪子弹(const 手枪子弹& o)
    : 子弹(o), 子弹间距(o.子弹间距), 子弹连发冷却(o.子弹连发冷却), 间隔(o.间隔) {}

void 手枪子弹::Init() {
  子弹::Init();
  触发寒冰之力 = false;
  手枪 = dynamic_cast<::手枪*>(我的武器);
}

void 手枪子弹::销毁() {
  // The record is written before the base call and only while the bullet is not yet destroyed, so
  // repeated calls do not log it twice.
  if (!已经销毁)
    if (auto* log = 战斗日志::当前())
      log->记录("bullet_end", {{"bullet", gameObject()->name()},
                               {"range", 战斗日志::数(累计射程)},
                               {"carriages", static_cast<int>(碰撞冷却.数量())},
                               {"split", 基类触发分裂}});
  子弹::销毁();
}

void 手枪子弹::子弹打中我(小怪列车* 小怪, 车厢* 车) {
  eng::Ref<手枪子弹> self(this);
  // Without a pistol (the flying sword's formation swords) it splits into
  // copies of its own template.
  if (会分裂()) {
    if (手枪) {
      子弹触发分裂<手枪子弹>(分裂路径(手枪->Get子弹路径()), 小怪, 车, 0);
    } else {
      const std::string own = gameObject()->name();
      子弹触发分裂<手枪子弹>(own, 小怪, 车, 0);
    }
  }
  if (!self) return;
  子弹::子弹打中我(小怪, 车);
  if (self && !触发寒冰之力) 寒冰之力触发(车);
}

子弹* 手枪子弹::执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) {
  子弹* b = 子弹::执行分裂(path, 小怪, 车, 类型);
  if (!b) return nullptr;
  if (auto* w = 专属武器<::手枪>()) b->攻击 = w->Get剑气攻击力();
  // Copies get the ice numbers but with the power switched off, so they never slow a head.
  if (auto* pb = dynamic_cast<手枪子弹*>(b)) pb->Set寒冰之力(false, 寒冰减速, 寒冰时间, 寒冰概率);
  b->transform().set_position(transform().position());
  return b;
}

void 手枪子弹::Set寒冰之力(bool 发动金色寒冰之力, float 寒冰之力减速, float 寒冰之力时间, int 发动寒冰之力概率) {
  寒冰之力 = 发动金色寒冰之力;
  寒冰减速 = 寒冰之力减速;
  寒冰时间 = 寒冰之力时间;
  寒冰概率 = 发动寒冰之力概率;
}

void 手枪子弹::寒冰之力触发(车厢* 车) {
  if (!寒冰之力 || 寒冰概率 <= 0 || 寒冰时间 <= 0 || !车) return;
  if (eng::Context::Current().random().Range(0, 100) >= 寒冰概率) return;
  // Set only after a successful roll: a bullet that failed may roll again on its next hit, but
  // succeeds once per flight.
  触发寒冰之力 = true;
  if (龙头* head = 车->龙头老大) head->set几秒后恢复加速("手枪子弹寒冰之力", 寒冰减速, 寒冰时间);
}

void 手枪子弹::整理子弹() {
  std::vector<eng::Transform*> kids;
  for (const auto& c : gameObject()->children()) kids.push_back(&c->transform());
  const float n = static_cast<float>(kids.size());
  const eng::Vec2 at = transform().position();
  // Three children 35 apart stand at -35, 0 and 35 from the bullet.
  for (size_t i = 0; i < kids.size(); ++i)
    kids[i]->set_position({at.x + 间隔 * static_cast<float>(i) - 间隔 * (n - 1) / 2, at.y});
}

void 手枪子弹::test范围(const eng::RectTransform* 范围) const {
  const eng::RectTransform* own = 矩形();
  const bool inside = own && 范围 && Common::是否在Image范围内(*own, *范围);
  eng::Log::Error(std::string("test范围: ") + (inside ? "在范围内" : "不在范围内"));
}
