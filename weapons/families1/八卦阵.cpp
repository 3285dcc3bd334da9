/*
 * Runs two independent attacks, each behind its own cooldown and live count. The mark volley
 * gathers the visible carriages that carry something and puts mark bullets on a random choice of
 * them, while the big strike is a single bullet that hits on its own. Each bullet made here gets a
 * destroy callback that lowers its count, and only a count back at zero lets that cooldown run
 * again. 添加词条 changes the values handed to bullets made later.
 */
#include "weapons/families1/八卦阵.h"

#include <utility>
#include <vector>

#include "battle/buff/八卦阵Buff.h"
#include "battle/dragon/列车携带.h"
#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/weapon/武器工厂.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "weapons/families1/八卦阵大子弹.h"
#include "weapons/families1/八卦阵子弹.h"

namespace {
const 武器工厂::注册器 k注册(35000, [] { return std::make_unique<八卦阵>(); });
}  // namespace

void 八卦阵::发射子弹() {
  if (s <= 0) {
    Base武器::发射子弹();
    Common::冷却触发事件(冷却(), cur冷却, [this] { 开局2把剑(一次发射数量()); }, true);
  }
  // Tested apart from the marks, so living marks do not hold up the big strike.
  if (巨大伤害 && b <= 0) Common::冷却触发事件(big8, curbig8, [this] { FireBig8(); }, true);
}

void 八卦阵::Init(Player* p, int 武器ID) {
  Base武器::Init(p, 武器ID);
  M1::CompLayer* layer = 子弹层级.Get();
  // This rectangle is the area in which a carriage counts as seen. Without it no volley is made.
  子弹层级Rect = layer ? layer->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}

void 八卦阵::数着销毁(子弹* x) {
  // The callback already on the bullet is kept and called first, so hooking in here does not cut
  // off another listener.
  auto prev = std::move(x->子弹基类销毁回调);
  x->子弹基类销毁回调 = [this, prev = std::move(prev)](子弹* gone) {
    if (prev) prev(gone);
    destroySmall(gone);
  };
}

void 八卦阵::开局2把剑(int i) {
  战场管理* field = 战场管理::GetInstance();
  const eng::RectTransform* area = 子弹层级Rect.Get();
  if (!field || !area) return;
  using 候选 = std::pair<车厢*, 小怪列车*>;
  std::vector<候选> chests, others;
  for (龙头* head : field->all龙头) {
    if (!head) continue;
    for (车厢* car : head->龙龙车厢) {
      // A carriage that already has the mark's buff is passed over.
      if (!car || !car->检查Buff<八卦阵Buff>().empty()) continue;
      for (小怪列车* seg : car->All小怪) {
        if (!seg || !seg->是否有携带()) continue;
        const eng::Image* look = seg->动画形象.Get(seg);
        if (!look || !look->rectTransform() || !Common::是否在Image范围内(*look->rectTransform(), *area)) continue;
        (seg->列车携带->有宝箱 ? chests : others).emplace_back(car, seg);
        // One visible segment is enough. Stopping here lists each carriage once, so a volley does
        // not mark it twice.
        break;
      }
    }
  }
  // The two lists are shuffled apart, which keeps the choice random while chests still go first.
  chests = Common::Order随机排序(chests);
  others = Common::Order随机排序(others);
  int made = 0;
  for (int k = 0; k < i; ++k) {
    // With i 3, one chest and four others, the chest is marked first and then two of the others.
    std::vector<候选>& from = chests.empty() ? others : chests;
    if (from.empty()) break;
    const 候选 c = from.front();
    // Taken out before the bullet is made, so a failed creation uses up both the candidate and the
    // turn.
    from.erase(from.begin());
    auto* mark = 创建并初始化子弹<八卦阵子弹>(GetPath());
    if (!mark) continue;
    mark->Set目标(c.first, c.second);
    mark->Set攻击效果(持续时间, 额外攻击比例, 0, 最多增伤层数, 每层增伤值, 攻击频率);
    ++s;
    ++made;
    数着销毁(mark);
  }
  if (auto* log = 战斗日志::当前())
    log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"marks", made}, {"chests", static_cast<int>(chests.size())}});
}

void 八卦阵::FireBig8() {
  ++b;
  auto* big = 创建并初始化子弹<八卦阵大子弹>(GetPath大子弹());
  if (!big) {
    --b;
    return;
  }
  big->发射子弹(巨大伤害百分比).Forget();
  // The next cooldown length comes from the bullet itself. Until a first strike has been made the
  // field's starting value of 1 applies.
  big8 = big->Big8;
  数着销毁(big);
  if (auto* log = 战斗日志::当前()) log->记录("shot", {{"weapon", static_cast<int>(ID)}, {"big", true}});
}

void 八卦阵::destroySmall(子弹* x) {
  // One callback serves both kinds of bullet, so the type decides which count goes down.
  if (dynamic_cast<八卦阵子弹*>(x)) {
    --s;
  } else if (dynamic_cast<八卦阵大子弹*>(x)) {
    --b;
  }
}

void 八卦阵::添加词条(const 武器词条Data& data) {
  Base武器::添加词条(data);
  switch (data.Id) {
    case 3500005:
    case 3500012:
      // Both affixes subtract from the same value: 20 and then 10 take it from 1 to 0.8 to 0.7.
      攻击频率 -= static_cast<float>(data.参数1) / 100.f;
      break;
    case 3500006:
      持续时间 += static_cast<float>(data.参数1) / 100.f;
      break;
    case 3500007:
    case 3500009:
      // Added as the raw whole number, unlike the percentages around it.
      额外攻击比例 += data.参数1;
      break;
    case 3500008:
      最多增伤层数 = data.参数3;
      每层增伤值 = static_cast<float>(data.参数1) / 100.f;
      break;
    case 3500010:
      巨大伤害 = true;
      巨大伤害百分比 = static_cast<float>(data.参数1) / 100.f;
      break;
    default:
      break;
  }
}
