/*
 * Draws the talent ladder from the config rows and the player's lit level (User::Light), shows one
 * row in the detail panel and sells the next talent. OpenWindow runs SetUp, which sizes the
 * background, returns the old rungs to the pool, builds new ones and ends by selecting the row
 * after the lit level. A click on a rung selects its own row through 点击查看详情, which keeps it in
 * curdata for 升级OnClick. A purchase raises User::Light and runs SetUp again, so the ladder is
 * rebuilt from the new level.
 */
#include "progression/talents/天赋界面.h"

#include "engine/core/Seam.h"
#include "progression/neighbours/战斗力变化接口.h"

#include <algorithm>
#include <string>
#include <utility>

#include "config/misc_tables/Icon数据.h"
#include "core/buttons/GameButton.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/persisted_record/存档合并.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "progression/talents/天赋说明.h"
#include "progression/talents/通用点亮.h"
#include "progression/talents/天赋详情面板.h"

ENG_REGISTER_COMPONENT(天赋界面)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;

void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}
}  // namespace

// Written by hand, so a new serialized field must be added here too, or a copy falls back to its
// default. The runtime fields are left out: a copy starts with no rungs, no rows and no selection.
天赋界面::天赋界面(const 天赋界面& o)
    : BaseWindow(o),
      爬云节点1(场景引用<eng::RectTransform>::ForCopy(o.爬云节点1, o)),
      爬云节点2(物体引用::ForCopy(o.爬云节点2, o)),
      baseComp1(eng::CopyRefs(o.baseComp1, o)),
      baseComp2Big(eng::CopyRefs(o.baseComp2Big, o)),
      text天赋标题(文本引用::ForCopy(o.text天赋标题, o)),
      text天赋效果(文本引用::ForCopy(o.text天赋效果, o)),
      text等级解锁(文本引用::ForCopy(o.text等级解锁, o)),
      text天赋消耗(场景引用<Text货币>::ForCopy(o.text天赋消耗, o)),
      天赋Icon(eng::CopyRefs(o.天赋Icon, o)),
      大天赋(物体引用::ForCopy(o.大天赋, o)),
      大天赋灰色(物体引用::ForCopy(o.大天赋灰色, o)),
      小天赋(物体引用::ForCopy(o.小天赋, o)),
      小天赋灰色(物体引用::ForCopy(o.小天赋灰色, o)),
      天赋详情(物体引用::ForCopy(o.天赋详情, o)),
      销毁金币(物体引用::ForCopy(o.销毁金币, o)),
      销毁钻石(物体引用::ForCopy(o.销毁钻石, o)),
      购买等级(物体引用::ForCopy(o.购买等级, o)),
      等级等级(物体引用::ForCopy(o.等级等级, o)),
      BgRect(场景引用<eng::RectTransform>::ForCopy(o.BgRect, o)),
      BgRect显示(场景引用<eng::RectTransform>::ForCopy(o.BgRect显示, o)),
      BgRect大小偏移(o.BgRect大小偏移),
      BgRect最小个数(o.BgRect最小个数),
      显示点亮个数(o.显示点亮个数),
      Content位置位置偏移(o.Content位置位置偏移),
      升级按钮(物体引用::ForCopy(o.升级按钮, o)),
      说明按钮(物体引用::ForCopy(o.说明按钮, o)),
      列表按钮(物体引用::ForCopy(o.列表按钮, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)) {}

void 天赋界面::Awake() {
  BaseWindow::Awake();
  // The listeners hold a Ref and test it before the call, so a click does nothing once the window
  // is gone.
  eng::Ref<天赋界面> self(this);
  按下(升级按钮.Get(this), [self] {
    if (self) self->升级OnClick();
  });
  按下(说明按钮.Get(this), [self] {
    if (self) self->展示天赋说明();
  });
  按下(列表按钮.Get(this), [] {
    if (auto* mgr = M1::Window管理器::Instance()) mgr->OpenWindow<通用点亮>();
  });
  按下(关闭按钮.Get(this), [self] {
    if (self) self->CloseWindow();
  });
}

void 天赋界面::OpenWindow() {
  BaseWindow::OpenWindow();
  SetUp();
}

void 天赋界面::Update() {
  eng::RectTransform* a = BgRect.Get(this);
  eng::RectTransform* b = BgRect显示.Get(this);
  // Repeated on every Update so that the second background follows BgRect when it moves; bg大小
  // gives both the same height.
  if (a && b) b->transform().set_position(a->transform().position());
}

// The minimum count keeps the background from getting too short at low levels. With h 100, minimum
// 5 and offset 20, L 3 gives 520 and L 8 gives 820.
float 天赋界面::背景高度(int L, float h, int 最小个数, int 偏移) {
  return static_cast<float>(std::max(最小个数, L)) * h + static_cast<float>(偏移);
}

// The parent moves down one rung height for each lit talent beyond the shown count. With h 100,
// count 4 and offset 50, L 10 gives -650, while L 4 or less stays at -50.
float 天赋界面::内容位置(int L, float h, int 显示个数, int 偏移) {
  float y = -static_cast<float>(偏移);
  if (L - 显示个数 > 0) y -= h * static_cast<float>(L - 显示个数);
  return y;
}

// Measured on the first small template; without one it is 0, and the background height and content
// position come from their offsets alone.
float 天赋界面::小格高度() const {
  if (baseComp1.empty()) return 0;
  Comp爬云* c = baseComp1.front().Get(this);
  auto* rt = c ? c->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  return rt ? rt->sizeDelta().y : 0.f;
}

void 天赋界面::bg大小(int l, float basesize) {
  const float h = 背景高度(l, basesize, BgRect最小个数, BgRect大小偏移);
  for (eng::RectTransform* rt : {BgRect.Get(this), BgRect显示.Get(this)})
    if (rt) rt->set_sizeDelta({rt->sizeDelta().x, h});
}

void 天赋界面::TestBg() { bg大小(User::Instance().Light, 小格高度()); }

void 天赋界面::InitContent视角() {
  if (eng::RectTransform* c = 爬云节点1.Get(this))
    c->set_anchoredPosition({0, 内容位置(User::Instance().Light, 小格高度(), 显示点亮个数, Content位置位置偏移)});
}

void 天赋界面::SetUp() {
  const 天赋配置* table = 天赋配置::Instance();
  if (allData.empty() && table) allData = table->GetData();
  const int L = User::Instance().Light;
  天赋配置::行 next;
  // Stays null when no row follows the lit level, and the last call of this method then hides the
  // panel. At level 7 the row with Id 8 is taken.
  for (const auto& r : allData)
    if (r && r->Id == L + 1) next = r;
  bg大小(L, 小格高度());
  InitContent视角();

  ResourceHelp* pool = ResourceHelp::Instance();
  // A rung's name is its pool key, set when it was built below. Renaming a rung in between would
  // return it under another key.
  for (Comp爬云* c : all爬云)
    if (pool && c) pool->F回收(c->gameObject()->name(), c, false);
  all爬云.clear();
  eng::RectTransform* parent = 爬云节点1.Get(this);
  const Icon数据* icons = Icon数据::Instance();
  for (const auto& row : allData) {
    // A null row, pool or parent ends the build, while a missing template further down skips just
    // that row.
    if (!row || !pool || !parent) break;
    // The parity of the Id picks both template and pool key: Id 7 takes list[1] and a key ending
    // in 1, Id 8 takes list[0] and a key ending in 0.
    const int k = row->Id % 2;
    auto& list = row->大加成 ? baseComp2Big : baseComp1;
    const std::string key = (row->大加成 ? "天赋爬云大" : "天赋爬云") + std::to_string(k);
    Comp爬云* tpl = k < static_cast<int>(list.size()) ? list[static_cast<size_t>(k)].Get(this) : nullptr;
    Comp爬云* rung = tpl ? pool->F创建<Comp爬云>(key, tpl, parent->gameObject(), false) : nullptr;
    if (!rung) continue;
    rung->gameObject()->set_name(key);
    rung->gameObject()->SetActive(true);
    auto [icon, grey] = icons ? icons->get天赋Icon(row->Type, row->参数2) : std::pair<const eng::Sprite*, const eng::Sprite*>{};
    rung->SetUp(row->Id, icon, grey, L >= row->Id);
    // Each rung goes in ahead of the earlier ones, so rows 1, 2, 3 end up in the order 3, 2, 1,
    // after the child at index 0.
    rung->gameObject()->SetSiblingIndex(1);
    if (eng::GameObject* btn = rung->gameObject()->FindChild("激活/Btn"))
      if (auto* b = btn->GetComponent<M0::GameButton>()) {
        // A rung from the pool may still carry the listener of the row it showed before.
        b->GetEvent().RemoveAllListeners();
        eng::Ref<天赋界面> self(this);
        天赋配置::行 data = row;
        b->GetEvent().AddListener([self, data] {
          if (self) self->点击查看详情(data);
        });
      }
    all爬云.push_back(rung);
  }
  点击查看详情(next);
}

void 天赋界面::点击查看详情(天赋配置::行 data) {
  // Set before the null check, so an empty selection also makes 升级OnClick do nothing.
  curdata = data;
  eng::GameObject* panel = 天赋详情.Get(this);
  if (!data) {
    if (panel) panel->SetActive(false);
    return;
  }
  const int L = User::Instance().Light;
  if (panel) panel->SetActive(true);
  天赋详情面板 p{text天赋标题.Get(this), text天赋效果.Get(this), text天赋消耗.Get(this), {},
                大天赋.Get(this), 大天赋灰色.Get(this), 小天赋.Get(this), 小天赋灰色.Get(this),
                升级按钮.Get(this), 销毁金币.Get(this), 销毁钻石.Get(this)};
  for (auto& r : 天赋Icon) p.icons.push_back(r.Get(this));
  p.填写(*data, L, true);
  所需金币 = data->所需金币;
  const bool 按等级 = data->货币类型 == "等级";
  if (eng::GameObject* g = 购买等级.Get(this)) g->SetActive(!按等级);
  if (eng::GameObject* g = 等级等级.Get(this)) g->SetActive(按等级);
  if (ZanvLocalization::本地化组件txt* t = text等级解锁.Get(this)) {
    t->Set词条ID(t->词条ID);
    t->Add参数(所需金币, false);
    t->刷新();
  }
}

bool 天赋界面::付费点亮(const 天赋Data& data) {
  User& u = User::Instance();
  // At level 4 only Id 5 passes, so a lit row or one further up can be selected but not bought.
  if (data.货币类型 == "等级" || data.Id != u.Light + 1) return false;
  const 货币枚举 currency = data.货币类型 == "钻石" ? 货币枚举::灵玉 : 货币枚举::金币;
  UserHelp& help = UserHelp::Instance();
  if (help.Get货币(currency) < data.所需金币) {
    // Tells the player the shortage; nothing is spent.
    help.消耗货币(currency, data.所需金币);
    return false;
  }
  // The payment and the talent reach storage together.
  M1::存档合并 whole;
  if (!help.消耗货币(currency, data.所需金币)) return false;
  u.Light = data.Id;
  u.及时保存数据(false);
  return true;
}

void 天赋界面::升级OnClick() {
  if (!curdata) return;
  天赋配置::行 data = curdata;
  auto& power = eng::Seam<战斗力变化接口>::Get();
  // The power must be noted before the level changes, as the comparison at the end needs the old
  // value. A refused purchase returns without comparing.
  power.记下战斗力();
  if (!付费点亮(*data)) return;
  SetUp();
  power.比较战斗力();
}

void 天赋界面::展示天赋说明() {
  eng::Log::Info("天赋说明");
  auto* mgr = M1::Window管理器::Instance();
  if (天赋说明* w = mgr ? mgr->OpenWindow<天赋说明>() : nullptr) w->SetUp();
}
