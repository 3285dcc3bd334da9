/*
 * Shows the talent track as a recycling list, with the same detail panel and purchase as 天赋界面,
 * whose 付费点亮 and 背景高度 it calls. SetUp takes a snapshot of the rows and the lit level, reloads the
 * list and selects the next talent. The list then asks this window, as its data source, for the
 * cell count, size and views, and SetUpOne binds each cell to its row. A purchase runs SetUp again
 * to renew the snapshot.
 */
#include "progression/talents/通用点亮.h"

#include "engine/core/Seam.h"
#include "progression/neighbours/战斗力变化接口.h"

#include <string>
#include <utility>

#include "config/misc_tables/Icon数据.h"
#include "core/buttons/GameButton.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "player/User.h"
#include "progression/talents/天赋界面.h"
#include "progression/talents/天赋说明.h"
#include "progression/talents/天赋详情面板.h"

ENG_REGISTER_COMPONENT(通用点亮)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;
using 文本引用 = 场景引用<ZanvLocalization::本地化组件txt>;

void 按下(eng::GameObject* g, std::function<void()> fn) {
  if (!g) return;
  if (auto* b = g->GetComponent<M0::GameButton>()) b->GetEvent().AddListener(std::move(fn));
}
}  // namespace

// PreferH and the other plain numbers are copied as they are, while references go through ForCopy
// or CopyRefs. _data, 当前点亮, curdata and 所需金币 are not copied, since SetUp and the selection fill
// them.
通用点亮::通用点亮(const 通用点亮& o)
    : BaseWindow(o),
      scroller(场景引用<eng::RecyclingListView>::ForCopy(o.scroller, o)),
      cell模板(场景引用<Comp爬云2>::ForCopy(o.cell模板, o)),
      爬云节点1(场景引用<eng::RectTransform>::ForCopy(o.爬云节点1, o)),
      爬云节点2(物体引用::ForCopy(o.爬云节点2, o)),
      baseComp1(eng::CopyRefs(o.baseComp1, o)),
      baseComp2Big(eng::CopyRefs(o.baseComp2Big, o)),
      text天赋标题(文本引用::ForCopy(o.text天赋标题, o)),
      text天赋效果(文本引用::ForCopy(o.text天赋效果, o)),
      text天赋消耗(场景引用<Text货币>::ForCopy(o.text天赋消耗, o)),
      天赋Icon(eng::CopyRefs(o.天赋Icon, o)),
      大天赋(物体引用::ForCopy(o.大天赋, o)),
      大天赋灰色(物体引用::ForCopy(o.大天赋灰色, o)),
      小天赋(物体引用::ForCopy(o.小天赋, o)),
      小天赋灰色(物体引用::ForCopy(o.小天赋灰色, o)),
      天赋详情(物体引用::ForCopy(o.天赋详情, o)),
      销毁金币(物体引用::ForCopy(o.销毁金币, o)),
      销毁钻石(物体引用::ForCopy(o.销毁钻石, o)),
      升级按钮(物体引用::ForCopy(o.升级按钮, o)),
      BgRect(场景引用<eng::RectTransform>::ForCopy(o.BgRect, o)),
      BgRect显示(场景引用<eng::RectTransform>::ForCopy(o.BgRect显示, o)),
      BgRect大小偏移(o.BgRect大小偏移),
      BgRect最小个数(o.BgRect最小个数),
      显示点亮个数(o.显示点亮个数),
      Content位置位置偏移(o.Content位置位置偏移),
      PreferH(o.PreferH),
      说明按钮(物体引用::ForCopy(o.说明按钮, o)),
      关闭按钮(物体引用::ForCopy(o.关闭按钮, o)) {}

void 通用点亮::Awake() {
  BaseWindow::Awake();
  // The list gets its cells from this window, so the source has to be set before SetUp first
  // reloads it.
  if (eng::RecyclingListView* list = scroller.Get(this)) list->set_dataSource(this);
  eng::Ref<通用点亮> self(this);
  按下(升级按钮.Get(this), [self] {
    if (self) self->升级OnClick();
  });
  按下(说明按钮.Get(this), [self] {
    if (self) self->展示天赋说明();
  });
  按下(关闭按钮.Get(this), [self] {
    if (self) self->CloseWindow();
  });
}

void 通用点亮::OpenWindow() {
  BaseWindow::OpenWindow();
  SetUp();
}

// Keeps the second background on top of BgRect while that one moves; nothing happens unless both
// are assigned.
void 通用点亮::Update() {
  eng::RectTransform* a = BgRect.Get(this);
  eng::RectTransform* b = BgRect显示.Get(this);
  if (a && b) b->transform().set_position(a->transform().position());
}

// Gives the height used for the background only; the list cells take theirs from PreferH.
float 通用点亮::小格高度() const {
  if (baseComp1.empty()) return 0;
  Comp爬云* c = baseComp1.front().Get(this);
  auto* rt = c ? c->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
  return rt ? rt->sizeDelta().y : 0.f;
}

void 通用点亮::bg大小(int l, float basesize) {
  const float h = 天赋界面::背景高度(l, basesize, BgRect最小个数, BgRect大小偏移);
  for (eng::RectTransform* rt : {BgRect.Get(this), BgRect显示.Get(this)})
    if (rt) rt->set_sizeDelta({rt->sizeDelta().x, h});
}

void 通用点亮::TestBg() { bg大小(User::Instance().Light, 小格高度()); }

void 通用点亮::SetUp() {
  const 天赋配置* table = 天赋配置::Instance();
  // Without a table the list becomes empty instead of keeping old rows. Rows and level must both
  // be set before the reload, because the cell callbacks read them.
  _data = table ? table->GetData() : std::vector<天赋配置::行>{};
  当前点亮 = User::Instance().Light;
  bg大小(当前点亮, 小格高度());
  // The reload is given the present scroll position as a fraction, so the list stays where it was
  // after a purchase: 300 of 1200 gives 0.25. A size of 0 would divide by zero, so it starts at 0.
  if (eng::RecyclingListView* list = scroller.Get(this)) list->ReloadData(list->scrollSize() > 0 ? list->scrollPosition() / list->scrollSize() : 0.f);
  天赋配置::行 next;
  // With every talent lit no row matches, next stays null and the panel is hidden.
  for (const auto& r : _data)
    if (r && r->Id == 当前点亮 + 1) next = r;
  点击查看详情(next);
}

int 通用点亮::NumberOfCells(eng::RecyclingListView&) { return static_cast<int>(_data.size()); }

// One height serves all rows, big talents as well as small ones.
float 通用点亮::CellSize(eng::RecyclingListView&, int) { return PreferH; }

eng::ListCellView* 通用点亮::CellViewForIndex(eng::RecyclingListView& list, int dataIndex, int) {
  Comp爬云2* tpl = cell模板.Get(this);
  // The index is checked against the snapshot: with 10 rows, 0 to 9 are valid and others give no
  // cell.
  if (!tpl || dataIndex < 0 || dataIndex >= static_cast<int>(_data.size())) return nullptr;
  // The list hands back a general cell view, so the cast confirms the type before row data is
  // written to it.
  auto* cell = dynamic_cast<Comp爬云2*>(list.GetCellView(*tpl));
  if (!cell) return nullptr;
  cell->gameObject()->set_name("Cell " + std::to_string(dataIndex));
  SetUpOne(dataIndex, *cell, _data[static_cast<size_t>(dataIndex)]);
  return cell;
}

void 通用点亮::SetUpOne(int, Comp爬云2& cell, 天赋配置::行 row) {
  if (!row) return;
  const Icon数据* icons = Icon数据::Instance();
  auto [icon, grey] = icons ? icons->get天赋Icon(row->Type, row->参数2) : std::pair<const eng::Sprite*, const eng::Sprite*>{};
  // Compares with the level taken in SetUp, so cells scrolled into view later agree with those
  // already shown.
  cell.SetUp(row->Id, icon, grey, 当前点亮 >= row->Id);
  cell.gameObject()->SetSiblingIndex(1);
  if (eng::GameObject* btn = cell.gameObject()->FindChild("激活/Btn"))
    if (auto* b = btn->GetComponent<M0::GameButton>()) {
      // Cells are reused for other rows while scrolling. Without this, one click would also run
      // the listeners of the rows the cell showed earlier.
      b->GetEvent().RemoveAllListeners();
      eng::Ref<通用点亮> self(this);
      // The row is captured by value, so the click still opens the right talent after _data is
      // replaced.
      b->GetEvent().AddListener([self, row] {
        if (self) self->点击查看详情(row);
      });
    }
}

void 通用点亮::点击查看详情(天赋配置::行 data) {
  eng::GameObject* panel = 天赋详情.Get(this);
  if (!data) {
    if (panel) panel->SetActive(false);
    return;
  }
  curdata = data;
  if (panel) panel->SetActive(true);
  天赋详情面板 p{text天赋标题.Get(this), text天赋效果.Get(this), text天赋消耗.Get(this), {},
                大天赋.Get(this), 大天赋灰色.Get(this), 小天赋.Get(this), 小天赋灰色.Get(this),
                升级按钮.Get(this), 销毁金币.Get(this), 销毁钻石.Get(this)};
  for (auto& r : 天赋Icon) p.icons.push_back(r.Get(this));
  // The panel reads the level from User directly, not from the snapshot the cells use.
  p.填写(*data, User::Instance().Light, true);
  所需金币 = data->所需金币;
}

void 通用点亮::升级OnClick() {
  if (!curdata) return;
  天赋配置::行 data = curdata;
  auto& power = eng::Seam<战斗力变化接口>::Get();
  // Noted before the purchase so that 比较战斗力 has the old power to compare with; the list is
  // refreshed in between.
  power.记下战斗力();
  if (!天赋界面::付费点亮(*data)) return;
  SetUp();
  power.比较战斗力();
}

void 通用点亮::展示天赋说明() {
  eng::Log::Info("天赋说明");
  auto* mgr = M1::Window管理器::Instance();
  // OpenWindow may give no window, so the popup is filled only when one comes back.
  if (天赋说明* w = mgr ? mgr->OpenWindow<天赋说明>() : nullptr) w->SetUp();
}
