// The character screen's equipment page: the worn slots, the owned pieces
// by position and the overview of every set.
#include <algorithm>
#include <string>
#include <utility>

#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "config/level_tables/关卡配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/单选按钮.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/character_screen/Comp装备.h"
#include "progression/character_screen/一套装备.h"
#include "progression/character_screen/装备界面.h"
#include "ui/effects/UI动效.h"

namespace {

// Cards and rows are returned to the pool under the same name they were created with, so both
// sides use these constants.
constexpr const char* kCardPool = "Comp装备";
constexpr const char* kRowPool = "一套装备";
constexpr int kSetRowPreset = 29;

const 装备配置Data* 装备行(int id) {
  const 装备配置* t = 装备配置::Instance();
  return t ? t->Get装备(id) : nullptr;
}

eng::Task<> 依次出现(eng::Ref<装备界面> self, float 首延迟) {
  co_await eng::WaitSecondsRealtime(首延迟);
  if (!self) co_return;
  // Works on a copy, because a change of filter during the waits can refill the member list and
  // would invalidate a loop over it.
  auto rows = self->未装备的Comp一套;
  for (一套装备* r : rows)
    if (r) r->gameObject()->SetActive(false);
  for (一套装备* r : rows) {
    co_await eng::WaitSecondsRealtime(0.1);
    if (!self) co_return;
    // A row recycled during the wait is no longer in the current list. It is looked up by address
    // before it is touched, so a returned row isn't shown again.
    if (std::find(self->未装备的Comp一套.begin(), self->未装备的Comp一套.end(), r) == self->未装备的Comp一套.end())
      continue;
    r->gameObject()->SetActive(true);
    eng::Ref<eng::GameObject> obj(r->gameObject());
    UI动效::出现(r->gameObject()->GetComponent<eng::RectTransform>(), static_cast<打开方式>(kSetRowPreset), [obj] {
      if (obj) obj->transform().set_localScale({1, 1});
    });
  }
  // Counted when the whole run is over; until then a refill of the overview still finds 0 and
  // starts its own staggered entrance.
  if (self) ++self->装备页面打开次数;
}

}  // namespace

// Rebuilds the page from the player's data: worn cards go back to the pool, 拥有 is refilled and
// sorted, the slots are filled, and then the filter builds the lower list from what remains in 拥有.
// The filter therefore has to run after the slot loop.
void 装备界面::Setup(bool init, bool 出现效果) {
  ResourceHelp* pool = ResourceHelp::Instance();
  for (Comp装备* c : 装备的Comp)
    if (pool && c) pool->F回收(kCardPool, c, false);
  装备的Comp.clear();
  const User& u = User::Instance();
  拥有.clear();
  for (const auto& e : u.equip2) 拥有.emplace_back(e.t1, e.t2);
  // Highest level first, then lowest id: (7, 1), (5, 2), (3, 2) becomes (3, 2), (5, 2), (7, 1).
  // The cards of a filter keep this order.
  std::stable_sort(拥有.begin(), 拥有.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  int i = 0;
  for (const auto& slot : u.equip1) {
    if (slot.t1 == -1) {
      // An empty slot must still advance i, because i is the position number that the anchors are
      // matched against.
      ++i;
      continue;
    }
    eng::GameObject* anchor = nullptr;
    for (size_t k = 0; k < 位置s.size() && k < 位置s位置.size(); ++k)
      if (static_cast<int>(位置s位置[k]) == i) anchor = 位置s[k].Get(this);
    if (!anchor) {
      eng::Log::Error("装备位置不足");
      break;
    }
    if (Comp装备* c = 创建Comp装备(slot.t1, slot.t2, anchor, i)) {
      c->Set装备(true, i, this);
      装备的Comp.push_back(c);
    }
    ++i;
    const int id = slot.t1;
    // Takes one entry with the worn id out of 拥有, so that further copies of the piece stay listed
    // below.
    if (auto it = std::find_if(拥有.begin(), 拥有.end(), [id](const auto& e) { return e.first == id; });
        it != 拥有.end())
      拥有.erase(it);
  }
  if (init) {
    if (单选按钮* all = 全部按钮.Get(this)) all->单选选择(true);
    分类装备点击(装备分类Key.empty() ? std::string("全部") : 装备分类Key.front());
  } else {
    // Keeps the filter the player had chosen, so wearing a piece doesn't throw the page back to
    // the first one.
    分类装备点击(cur位置);
  }
  if (出现效果) 带入新装备(true);
  if (Comp红点* d = 装备红点.Get(this)) d->检查事件();
  // What is worn or owned may have changed, so the badges are asked to check again.
  for (auto& r : 已装备的红点)
    if (Comp红点* d = r.Get(this)) d->检查事件();
}

void 装备界面::带入新装备(bool 出现效果) {
  if (出现效果 && M1::Window管理器::动效()) {
    std::vector<Comp装备*> fresh;
    for (Comp装备* c : 装备的Comp)
      if (c && c->curData &&
          std::find(上次执行的装备列表.begin(), 上次执行的装备列表.end(), c->curData->Id) == 上次执行的装备列表.end())
        fresh.push_back(c);
    // Sorted by place on the screen: larger y first, and from left to right at equal height.
    std::stable_sort(fresh.begin(), fresh.end(), [](Comp装备* a, Comp装备* b) {
      const eng::Vec2 pa = a->transform().position(), pb = b->transform().position();
      return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    UI动效::卡片依次出现(fresh, 0.1f, "", {});
  }
  // Rewritten even when no effect was played, so pieces shown without an entrance don't get one on
  // the next call.
  上次执行的装备列表.clear();
  for (Comp装备* c : 装备的Comp)
    if (c && c->curData) 上次执行的装备列表.push_back(c->curData->Id);
}

void 装备界面::分类装备点击(const std::string& key) {
  ResourceHelp* pool = ResourceHelp::Instance();
  for (Comp装备* c : 未装备的Comp)
    if (pool && c) pool->F回收(kCardPool, c, false);
  未装备的Comp.clear();
  cur位置 = key;
  eng::GameObject* overview = 全部装备节点.Get(this);
  eng::GameObject* owned = 拥有节点.Get(this);
  const auto pos = cfg::ParseEnum<装备位置>(key);
  // A key that names no position selects the overview. The single cards are already recycled by
  // then, and the rows are filled before their node is shown.
  if (!pos) {
    if (owned) owned->SetActive(false);
    全装备分类();
    if (overview) overview->SetActive(true);
    return;
  }
  if (overview) overview->SetActive(false);
  if (owned) owned->SetActive(true);
  std::vector<std::pair<int, int>> groups;
  for (const auto& e : 拥有) {
    const 装备配置Data* row = 装备行(e.first);
    if (!row || row->位置 != *pos) continue;
    // Equal pairs of id and level share one card: (3, 2), (3, 1), (3, 1) gives two cards, one per
    // level.
    if (std::find(groups.begin(), groups.end(), e) == groups.end()) groups.push_back(e);
  }
  int n = 0;
  for (const auto& [id, level] : groups)
    if (Comp装备* c = 创建Comp装备(id, level, owned, n++)) 未装备的Comp.push_back(c);
  UI动效::卡片依次出现(未装备的Comp, 0.03f, "", {});
  // Makes the next visit to the overview play its staggered entrance again.
  装备页面打开次数 = 0;
}

void 装备界面::全装备分类() {
  ResourceHelp* pool = ResourceHelp::Instance();
  for (一套装备* r : 未装备的Comp一套)
    if (pool && r) pool->F回收(kRowPool, r, false);
  未装备的Comp一套.clear();
  const 装备配置* table = 装备配置::Instance();
  一套装备* tpl = base一套装备.Get(this);
  eng::GameObject* content = 全部装备内容.Get(this);
  if (!table || !pool || !tpl || !content) return;
  const bool first = M1::Window管理器::动效() && 装备页面打开次数 == 0;
  for (const auto& [name, rows] : table->Get分类的装备()) {
    一套装备* r = pool->F创建<一套装备>(kRowPool, tpl, content, false);
    if (!r) continue;
    r->gameObject()->SetActive(true);
    // A pooled row can come back at scale 0 when its entrance was cut short, so the scale is
    // restored before the row is filled.
    r->transform().set_localScale({1, 1});
    r->SetUp(rows, this);
    if (first) r->transform().set_localScale({0, 0});
    未装备的Comp一套.push_back(r);
  }
  if (first) {
    eng::Task<> t = 依次出现(eng::Ref<装备界面>(this), 0.1f);
  }
}

void 装备界面::装备栏切换(int z) {
  if (z < 0 || static_cast<size_t>(z) >= 装备分类.size()) return;
  if (单选按钮* b = 装备分类[static_cast<size_t>(z)].Get(this)) b->代码OnClick();
}

// Returns null when the piece or its row for that level is missing, or when the pool gives no
// card, so callers must test the result. The card starts as not worn; Setup marks it as worn
// afterwards for the slots.
Comp装备* 装备界面::创建Comp装备(int id, int level, eng::GameObject* tran, int index, int 数量) {
  const 装备配置* items = 装备配置::Instance();
  const 装备养成配置* growth = 装备养成配置::Instance();
  装备配置::行 data;
  if (items)
    for (const auto& r : items->GetData())
      if (r->Id == id) data = r;
  装备养成配置::行 row = data && growth ? growth->Get当前装备等级(data->养成, level) : nullptr;
  if (!data || !row) {
    eng::Log::Error("没有养成" + std::to_string(id) + "=>" + std::to_string(level));
    return nullptr;
  }
  ResourceHelp* pool = ResourceHelp::Instance();
  Comp装备* c = pool ? pool->F创建<Comp装备>(kCardPool, basecomp.Get(this), tran, false) : nullptr;
  if (!c) return nullptr;
  c->gameObject()->SetActive(true);
  c->transform().set_localPosition({0, 0});
  c->SetUp(data, row, 数量);
  c->Set装备(false, index, this);
  return c;
}

Comp装备* 装备界面::GetComp(const 装备配置Data* curData, const 装备养成Data* 养成, bool 装备) {
  if (!curData) return nullptr;
  const int id = curData->Id;
  // On the overview the set rows are searched first, and the worn cards serve as a fallback when a
  // worn card was asked for. While no filter has been chosen yet, that fallback is left out.
  if (cur位置.empty() || !cfg::ParseEnum<装备位置>(cur位置)) {
    for (一套装备* r : 未装备的Comp一套)
      if (r)
        for (Comp装备* c : r->Get装备s)
          if (c && c->curData && c->curData->Id == id) return c;
    if (!cur位置.empty() && 装备)
      for (Comp装备* c : 装备的Comp)
        if (c && c->curData && c->curData->Id == id) return c;
    return nullptr;
  }
  if (装备) {
    for (Comp装备* c : 装备的Comp)
      if (c && c->curData && c->curData->Id == id) return c;
    return nullptr;
  }
  // The level has to match as well, because a filter can show the same id on several cards, one
  // for each level.
  for (Comp装备* c : 未装备的Comp)
    if (c && c->curData && c->curData->Id == id && c->cur养成 && 养成 && c->cur养成->level == 养成->level) return c;
  return nullptr;
}

bool 装备界面::槽位红点判断(int slot) {
  const User& u = User::Instance();
  for (const auto& e : u.equip2) {
    const 装备配置Data* row = 装备行(e.t1);
    if (!row || static_cast<int>(row->位置) != slot) continue;
    // The first owned piece of this position decides, since the answer depends only on the slot
    // being empty. The test t1 <= 0 also covers the -1 of an empty slot.
    return slot >= 0 && static_cast<size_t>(slot) < u.equip1.size() && u.equip1[static_cast<size_t>(slot)].t1 <= 0;
  }
  return false;
}

bool 装备界面::装备红点判断() {
  if (!UserHelp::Instance().完成该关卡(120)) return false;
  const User& u = User::Instance();
  const 装备养成配置* growth = 装备养成配置::Instance();
  for (size_t i = 0; i < u.equip1.size(); ++i) {
    const int slot = static_cast<int>(i);
    // An empty slot lights the badge when some owned piece fits it and has no level to check; a
    // filled slot lights it when the worn piece has the resources for its next upgrade.
    if (u.equip1[i].t1 <= 0) {
      for (const auto& e : u.equip2)
        if (const 装备配置Data* row = 装备行(e.t1); row && static_cast<int>(row->位置) == slot) {
          eng::Log::Info("角色红点_开 某部分没有穿戴+" + std::string(cfg::EnumName(row->位置)) + "=>");
          return true;
        }
      continue;
    }
    const 装备配置Data* row = 装备行(u.equip1[i].t1);
    if (!row || !growth) continue;
    const auto level = growth->Get当前装备等级(row->养成, u.equip1[i].t2);
    if (level && level->资源充足(row->Id, true)) {
      UserHelp& help = UserHelp::Instance();
      eng::Log::Info("角色红点_开 可以升级+" + std::to_string(row->Id) + "=>" +
                     std::to_string(help.Get货币(货币枚举::金币)) + "=>" + std::to_string(help.Get货币(货币枚举::灵玉)) +
                     "=>" + std::to_string(help.Get拥有装备数量(row->Id)));
      return true;
    }
  }
  return false;
}

void 装备界面::获得装备() {
  M0::Boot* b = M0::Boot::Instance();
  if (!b || !b->可以作弊) return;
  UserHelp::Instance().获得装备(装备Id, 装备个数, true);
}

eng::Task<eng::SkeletonDataAsset> 装备界面::统一加载光效资源(AssetBundle隐藏动效慢慢加载* 加载) {
  // The loader is passed on as a Ref, since the load may outlast the card it belongs to.
  return 光效资源.统一加载光效资源(eng::Ref<AssetBundle隐藏动效慢慢加载>(加载));
}
