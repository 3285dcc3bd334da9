/*
 * Builds the deployment screen from the player's slot list and the weapon tables, as three groups
 * of pooled cards: slots, other owned weapons and locked ones. 更新界面 repeats 重建 until a pass
 * completes; a pass recycles the old cards, creates and counts the new ones and ends with 排版. One
 * index runs through the groups, and the test "above 7" tells deployed from not deployed here and
 * in the cards. The screen also tracks the cards being held, and the 上阵武器界面应答 methods pass
 * requests on to it only while it is active.
 */
#include "lobby/weapon_slots/上阵武器界面.h"

#include <algorithm>

#include "config/level_tables/奖励配置.h"
#include "config/misc_tables/任务数据.h"
#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "core/event_bus/MyEvent.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/storage/SettingsStore.h"
#include "config/misc_tables/引导配置.h"
#include "lobby/tutorial_view/引导界面.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/weapon_slots/Comp武器.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/upgrades/武器升级.h"
#include "ui/effects/UI动效.h"

ENG_REGISTER_COMPONENT(上阵武器界面)

namespace {

上阵武器界面* 界面() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  auto* w = wm ? dynamic_cast<上阵武器界面*>(wm->缓存窗口("上阵武器界面")) : nullptr;
  // A cached but inactive screen counts as absent, so the answers at the end of the file then give
  // false, -1 or do nothing.
  return w && w->gameObject()->activeInHierarchy() ? w : nullptr;
}

// Highest quality first, ties in table order.
void 按品质(std::vector<武器单独配置::行>& rows, bool 高的在前) {
  // With 高的在前 false the order is lowest first, as the locked group uses it. A row without a
  // quality sorts as green.
  std::stable_sort(rows.begin(), rows.end(), [高的在前](const auto& a, const auto& b) {
    const int qa = static_cast<int>(a->Get品质().value_or(武器品质枚举::绿色));
    const int qb = static_cast<int>(b->Get品质().value_or(武器品质枚举::绿色));
    return 高的在前 ? qa > qb : qa < qb;
  });
}

// Cards are pooled by quality, with an empty slot using the green key. 新卡片 also makes this key the
// object's name, and 清除界面 recycles by that name.
std::string 池键(const 武器单独配置::行& row) {
  const 武器品质枚举 q = row ? row->Get品质().value_or(武器品质枚举::绿色) : 武器品质枚举::绿色;
  return "Comp武器" + cfg::EnumText(q);
}

// A sign-in weapon: the day whose normal reward grants it has been claimed.
bool 签到已领(int 武器ID) {
  const 奖励配置* rewards = 奖励配置::Instance();
  const 任务数据* tasks = 任务数据::Instance();
  if (!rewards || !tasks) return false;
  // Two lookups in a row: the weapon gives the reward id, then the reward id gives the task whose
  // conditionNum is the day. A gap anywhere means not claimed.
  int rewardId = -1;
  for (const auto& r : rewards->GetData())
    if (r->奖励类型 == 奖励类型::指定武器 && r->item == 武器ID) {
      rewardId = r->奖励ID;
      break;
    }
  if (rewardId < 0) return false;
  for (const auto& t : tasks->GetData()) {
    if (t->reward != rewardId) continue;
    if (t->type != 1) return false;
    const int n = t->conditionNum;
    const auto& sign = Task数据::Instance().签到数据;
    if (!sign || n < 1 || n > static_cast<int>(sign->签到情况列表.size())) return false;
    // Days count from 1 and the list from 0: conditionNum 7 reads entry 6, and the test above has
    // made sure that 7 entries exist.
    return sign->签到情况列表[static_cast<size_t>(n - 1)].普通奖励领取情况;
  }
  return false;
}

bool 关卡已过(int key) {
  for (const auto& e : User::Instance().Finish)
    if (e.t1 == key) return e.t2 > 99;
  return false;
}

}  // namespace

eng::GameObject* 上阵武器界面::部件(const std::string& name) const { return gameObject()->FindDeep(name); }

void 上阵武器界面::Awake() {
  eng::Ref<上阵武器界面> self(this);
  // A tap on the background or between the cards deselects them.
  for (const char* name : {"背景", "滑动1"})
    if (auto* b = 部件(name) ? 部件(name)->GetComponent<eng::Button>() : nullptr)
      b->onClick.AddListener([self] {
        if (self) self->点击空白部位();
      });
}

void 上阵武器界面::OpenWindow() {
  // The hero's weapon always stands in slot 0; a hero's weapon not owned
  // yet is granted.
  User& u = User::Instance();
  UserHelp& help = UserHelp::Instance();
  // Eight entries are needed before slot 0 is written and so that each slot gets a card; a longer
  // list is never cut.
  if (u.L.size() < 8) u.L.resize(8, 0);
  // Maps the hero to its weapon: 100 gives 1000, 200 gives 1100 and 300 gives 1200, the ids 是主角武器
  // knows. A CurUser of 0 is raised to 100 and gives 1000.
  u.L[0] = std::max(100, u.CurUser) + 900;
  for (int hero : {100, 200, 300})
    if (help.Get主角等级(hero) >= 0 && !help.Get拥有武器(u.L[0])) help.获得武器(u.L[0]);
  BaseWindow::OpenWindow();
  更新界面();
  引导一键升级();
  Common::控制时间倍数(1);
  if (M1::Window管理器::动效()) {
    // The entrance effects run over the three card lists, so they have to come after 更新界面 has
    // filled them.
    UI动效::卡片依次出现(上阵8把, 卡牌出现间隔, "", nullptr);
    UI动效::卡片依次出现(解锁的武器, 卡牌出现间隔, "", nullptr);
    UI动效::卡片依次出现(未解锁武器, 卡牌出现间隔, "", nullptr);
  }
}

void 上阵武器界面::引导一键升级() {
  // The weapon tutorial's step on this screen, once: step 3 of the
  // character feature's reveal leads to the one-tap upgrade.
  eng::SettingsStore* store = eng::Context::Current().settings();
  const std::string key = "Kavo引导角色功能";
  if (!store || store->GetInt(key, 0) != 3) return;
  M1::Window管理器* wm = M1::Window管理器::Instance();
  引导界面* overlay = wm ? wm->GetWindow<引导界面>() : nullptr;
  // The later stage, from Level进度1 4 on, passes 2 and picks the dialogue "回到战场"; before it 1 goes
  // with "一口气升级吧".
  const bool late = User::Instance().Level进度1 >= 4;
  if (overlay) overlay->引导武器一键升级(late ? 2 : 1);
  if (引导配置* table = 引导配置::Instance()) table->设置对话(late ? "回到战场" : "一口气升级吧", 4, 0);
  // Written even when the overlay or the table was missing, so the step isn't tried again at the
  // next opening.
  store->SetInt(key, 4);
}

void 上阵武器界面::CloseWindow() {
  BaseWindow::CloseWindow();
  User::Instance().及时保存数据(true);
}

void 上阵武器界面::清除界面() {
  ResourceHelp* pool = ResourceHelp::Instance();
  // Only slot cards enter replace mode, so only they can have a pulse to stop and a scale to
  // restore before going back to the pool.
  for (Comp武器* c : 上阵8把)
    if (c) c->回收前处理();
  for (auto* list : {&上阵8把, &解锁的武器, &未解锁武器}) {
    for (Comp武器* c : *list)
      if (c && pool) pool->F回收(c->gameObject()->name(), c->gameObject(), false);
    // The lists must not keep pointers to recycled cards, which the pool may hand out again for
    // another weapon.
    list->clear();
  }
  // The hints are hidden here because the badge step in 重建 only turns them on, and only for a
  // count above 0.
  if (eng::GameObject* g = 部件("上阵可升级")) g->SetActive(false);
  if (eng::GameObject* g = 部件("拥有可升级")) g->SetActive(false);
  上阵可升级数量 = 0;
  拥有可升级数量 = 0;
}

Comp武器* 上阵武器界面::新卡片(const 武器单独配置::行& row, eng::GameObject* parent) {
  ResourceHelp* pool = ResourceHelp::Instance();
  eng::GameObject* tpl = 部件("Comp模版");
  const Comp武器* 模板 = tpl ? tpl->GetComponent<Comp武器>() : nullptr;
  if (!pool || !模板 || !parent) return nullptr;
  const std::string key = 池键(row);
  Comp武器* c = pool->F创建<Comp武器>(key, 模板, parent, false);
  if (!c) return nullptr;
  c->gameObject()->set_name(key);
  c->gameObject()->SetActive(true);
  // A reused card may still sit among its old siblings; moving it to the end makes the order in
  // the grid follow the order of creation.
  c->gameObject()->SetAsLastSibling();
  return c;
}

void 上阵武器界面::更新界面() {
  // A pass that grants a weapon starts over (at most once per weapon).
  for (int guard = 0; guard < 64 && !重建(); ++guard) {
  }
}

bool 上阵武器界面::重建() {
  清除界面();
  const 武器单独配置* table = 武器单独配置::Instance();
  if (!table) return true;
  UserHelp& help = UserHelp::Instance();
  std::vector<武器单独配置::行> owned = table->Get有效数据();
  // Several rows may share a weapon id; each id is kept once, and ownedRow answers with its first
  // row.
  std::vector<int> ids;
  for (const auto& r : owned)
    if (std::find(ids.begin(), ids.end(), r->武器ID) == ids.end()) ids.push_back(r->武器ID);
  auto ownedRow = [&](int id) -> 武器单独配置::行 {
    for (const auto& r : owned)
      if (r->武器ID == id) return r;
    return nullptr;
  };
  int index = 0;
  int filled = 0;
  const std::vector<int> slots = User::Instance().L;
  for (int id : slots) {
    // An id without an owned row, such as 0 for an empty slot, gives a null row: the card is still
    // made, but it isn't counted as filled.
    const auto row = ownedRow(id);
    if (row) ++filled;
    Comp武器* c = 新卡片(row, 部件("已装备武器节点"));
    if (!c) continue;
    c->SetUp(row, index++, true);
    上阵8把.push_back(c);
    if (c->可升级) ++上阵可升级数量;
  }
  统计装备武器(filled);
  auto badge = [this](const char* obj, const char* text, int n) {
    if (n <= 0) return;
    if (auto* t = 部件(text) ? 部件(text)->GetComponent<ZanvLocalization::本地化组件txt>() : nullptr) {
      t->Clear参数();
      t->Add参数(n);
      t->刷新();
    }
    if (eng::GameObject* g = 部件(obj)) g->SetActive(true);
  };
  badge("上阵可升级", "上阵可升级文本", 上阵可升级数量);

  std::vector<武器单独配置::行> rest;
  for (int id : ids)
    if (std::find(slots.begin(), slots.end(), id) == slots.end()) rest.push_back(ownedRow(id));
  按品质(rest, true);
  // Weapons outside the slots start at 8 at the lowest, since their cards treat a smaller index as
  // a slot. With 8 slots and 5 more owned weapons these get 8 to 12, and the locked ones start at
  // 13.
  index = std::max(index, 8);
  for (const auto& row : rest) {
    Comp武器* c = 新卡片(row, 部件("已解锁武器节点"));
    if (!c) continue;
    c->SetUp(row, index++, true);
    解锁的武器.push_back(c);
    if (c->可升级) ++拥有可升级数量;
  }
  badge("拥有可升级", "拥有可升级文本", 拥有可升级数量);

  std::vector<武器单独配置::行> locked = table->Get未解锁数据();
  按品质(locked, false);
  for (const auto& row : locked) {
    if ((row->激活 == 激活类型::关卡获得 && 关卡已过(row->获得条件)) ||
        (row->激活 == 激活类型::指定武器 && 签到已领(row->武器ID))) {
      // Its condition is met already: owned from now on.
      help.获得武器(row->武器ID);
      // The pass is abandoned half built; the next one begins with 清除界面, which recycles the cards
      // made so far, and then lists the weapon as owned.
      return false;
    }
    Comp武器* c = 新卡片(row, 部件("未解锁武器节点"));
    if (!c) continue;
    c->SetUp(row, index++, false);
    未解锁武器.push_back(c);
  }
  排版();
  return true;
}

void 上阵武器界面::排版() {
  // The groups stack from the top of the scrolled content, each as tall as
  // its rows of cards; a title line leads each group.
  eng::GameObject* content = 部件("内容");
  auto* contentRect = content ? content->GetComponent<eng::RectTransform>() : nullptr;
  if (!contentRect) return;
  constexpr float kTitle = 60.f, kRow = 260.f;
  const float height = contentRect->sizeDelta().y;
  float cursor = 0;
  // Sets an element's centre, measured from the middle of the content. A height of 0 marks a title
  // element, which keeps its size and is centred in the 60 line; an x below -9999 keeps the
  // element's own x.
  auto place = [&](const char* name, float h, float x) {
    eng::GameObject* g = 部件(name);
    auto* r = g ? g->GetComponent<eng::RectTransform>() : nullptr;
    if (!r) return;
    if (h > 0) r->set_sizeDelta({r->sizeDelta().x, h});
    r->set_anchoredPosition({x < -9999 ? r->anchoredPosition().x : x, height / 2 - cursor - (h > 0 ? h : kTitle) / 2});
  };
  auto group = [&](const char* title, std::vector<const char*> extras, const char* grid, size_t cards) {
    place(title, 0, -10000);
    for (const char* e : extras) place(e, 0, -10000);
    cursor += kTitle;
    // Four cards to a row, rounded up: 5 cards give 2 rows and 520. An empty group gets 1 rather
    // than 0, because place would take 0 for a title.
    const float h = std::max<float>(1.f, static_cast<float>((cards + 3) / 4) * kRow);
    place(grid, h, 0);
    cursor += h;
  };
  // With a content height of 2000 and 8 slot cards, the title lies at 970 and the 520 high grid at
  // 680; the cursor is then 580, so the next title lies at 390. The extras share the title's line
  // because the cursor moves on only after them.
  group("上阵标题", {"上阵数量", "上阵可升级"}, "已装备武器节点", 上阵8把.size());
  group("拥有标题", {"拥有可升级"}, "已解锁武器节点", 解锁的武器.size());
  group("未解锁标题", {}, "未解锁武器节点", 未解锁武器.size());
}

void 上阵武器界面::统计装备武器(int 上阵武器) {
  if (auto* t = 部件("上阵数量") ? 部件("上阵数量")->GetComponent<ZanvLocalization::本地化组件txt>() : nullptr) {
    t->Set词条ID("{0}/8");
    t->Clear参数();
    t->Add参数(上阵武器);
    t->刷新();
  }
}

void 上阵武器界面::全体起立点击替换(int index, const 武器Data& curData) {
  (void)index;
  // Each slot card is offered the same weapon, and the player picks the slot by tapping one of
  // them. The mode ends with the next rebuild, as SetUp hides the replace button.
  for (Comp武器* c : 上阵8把)
    if (c) c->SetUp替换(curData);
}

void 上阵武器界面::申请上阵(Comp武器* wuqi, bool yes) {
  if (!wuqi) return;
  // A card is listed at most once: a repeated press adds nothing, and a release without a press
  // removes nothing.
  auto it = std::find(申请上阵s.begin(), 申请上阵s.end(), wuqi);
  if (yes && it == 申请上阵s.end()) 申请上阵s.push_back(wuqi);
  if (!yes && it != 申请上阵s.end()) 申请上阵s.erase(it);
  eng::Log::Info(std::string("申请上阵:") + (yes ? "True" : "False") + "=>" +
                 std::to_string(wuqi->单独Data ? wuqi->单独Data->武器ID : 0) + "现在还剩" +
                 std::to_string(申请上阵s.size()));
  if (auto* scroll = 部件("滑动1") ? 部件("滑动1")->GetComponent<eng::ScrollRect>() : nullptr)
    scroll->set_enabled(申请上阵s.size() < 2);
}

void 上阵武器界面::结算申请上阵(武器单独配置::行 单独Data, int index) {
  if (!单独Data) return;
  eng::Log::Info(std::to_string(单独Data->武器ID) + "结算的时候OpPos=" + std::to_string(申请上阵s.size()));
  M1::Window管理器* wm = M1::Window管理器::Instance();
  武器升级* w = wm ? wm->OpenWindow<武器升级>() : nullptr;
  if (!w) return;
  // Set before SetUp, so the window already has the number of held cards when it is filled.
  w->OpPos = static_cast<int>(申请上阵s.size());
  w->SetUp(单独Data, index);
  w->使用或下架(index > 7, true);
}

void 上阵武器界面::Clear清理上阵() { 申请上阵s.clear(); }

void 上阵武器界面::点击空白部位() { M0::MyEvent::Instance().DoEvent(单选Key, -1); }

void 上阵武器界面::更新指定武器信息(const 武器单独Data& 武器, int 所在位置) {
  eng::Log::Info("更新指定武器:" + 武器.显示名称);
  const auto& list = 所在位置 < 8 ? 上阵8把 : 解锁的武器;
  Comp武器* card = nullptr;
  for (Comp武器* c : list)
    if (c && c->单独Data && c->单独Data->武器ID == 武器.武器ID) {
      card = c;
      break;
    }
  if (!card) {
    eng::Log::Error("未找到目标武器:" + 武器.显示名称);
    return;
  }
  eng::Log::Info("找到目标武器:" + 武器.显示名称 + "，开始更新信息");
  // SetUp needs the table's shared row, so it is looked up again by id. The card keeps its index
  // and its owned state, and no other card is rebuilt.
  武器单独配置::行 row;
  if (const 武器单独配置* table = 武器单独配置::Instance())
    for (const auto& r : table->Get有效数据())
      if (r->武器ID == 武器.武器ID) {
        row = r;
        break;
      }
  if (row) card->SetUp(row, card->Index, card->已解锁);
}

Comp武器* 上阵武器界面::GetComp(int 武器ID) const {
  // Locked cards are not searched, so a weapon still locked gives null and 有卡片 answers false for
  // it.
  for (auto* list : {&解锁的武器, &上阵8把})
    for (Comp武器* c : *list)
      if (c && c->单独Data && c->单独Data->武器ID == 武器ID) return c;
  return nullptr;
}

bool 上阵武器界面应答::有卡片(int 武器ID) {
  上阵武器界面* w = 界面();
  return w && w->GetComp(武器ID);
}

int 上阵武器界面应答::装备武器(int 武器ID) {
  上阵武器界面* w = 界面();
  Comp武器* c = w ? w->GetComp(武器ID) : nullptr;
  // Passes on the card's own result, 0 or 1; -1 also covers an inactive screen and a weapon
  // without a card.
  return c ? c->装备武器OnClick() : -1;
}

void 上阵武器界面应答::更新界面() {
  // An inactive screen can be skipped, because OpenWindow rebuilds the cards anyway.
  if (上阵武器界面* w = 界面()) w->更新界面();
}

void 上阵武器界面应答::Clear清理上阵() {
  if (上阵武器界面* w = 界面()) w->Clear清理上阵();
}
