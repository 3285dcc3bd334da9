/*
 * Collects the task rows, sorts the completed ones to the end and feeds them to a recycling list
 * as its data source. Opening refreshes the data, starts a delayed jump to the top and sets the
 * game speed to 1. The list then asks back for the count, size and card of each row, reading the
 * same vectors that the refresh filled. Other screens reach the window through the answer object
 * at the end.
 */
#include "battle_ui/battle_popups/收集武器界面.h"

#include <algorithm>

#include "core/buttons/GameButton.h"
#include "core/common/Common.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "player/Task数据.h"
#include "core/window_manager/Window管理器.h"
#include "ui/neighbours/收集武器界面接口.h"
#include "ui/widgets/Comp收集武器.h"

ENG_REGISTER_COMPONENT(收集武器界面)

收集武器界面::收集武器界面(const 收集武器界面& o)
    : BaseWindow(o),
      base收集(场景引用<Comp收集武器>::ForCopy(o.base收集, o)),
      动态滑动框(场景引用<eng::RecyclingListView>::ForCopy(o.动态滑动框, o)),
      关闭按钮(场景引用<eng::GameObject>::ForCopy(o.关闭按钮, o)) {}

void 收集武器界面::Awake() {
  if (eng::RecyclingListView* list = 动态滑动框.Get(this)) list->set_dataSource(this);
  eng::GameObject* g = 关闭按钮.Get(this);
  if (!g) return;
  eng::Ref<收集武器界面> self(this);
  auto press = [self] {
    if (self) self->CloseWindow();
  };
  if (auto* gb = g->GetComponent<M0::GameButton>())
    gb->GetEvent().AddListener(press);
  else if (auto* b = g->GetComponent<eng::Button>())
    b->onClick.AddListener(press);
}

void 收集武器界面::OpenWindow() {
  BaseWindow::OpenWindow();
  更新数据和界面();
  eng::Task<> jump = Jump1();
  // The jump waits some frames, so it runs as a task bound to this window and OpenWindow does not
  // wait for it.
  jump.BindOwner(this);
  Common::控制时间倍数(1);
}

void 收集武器界面::更新数据和界面() {
  datas.clear();
  if (const 任务数据* tasks = 任务数据::Instance())
    for (const auto& [chain, row] : tasks->Get收集任务表())
      if (row) datas.push_back(row);
  // A copy of the completed ids: both the sorting here and the cards' state use it, so they agree
  // until the next refresh.
  已激活 = Task数据::Instance().收集完成;
  auto done = [this](const 任务数据::行& r) { return std::find(已激活.begin(), 已激活.end(), r->id) != 已激活.end(); };
  // Stable, so both groups keep the table's order: rows 1, 2, 3 with 2 completed become 1, 3, 2.
  std::stable_partition(datas.begin(), datas.end(), [&done](const 任务数据::行& r) { return !done(r); });
  更新界面();
}

void 收集武器界面::更新界面() {
  if (eng::RecyclingListView* list = 动态滑动框.Get(this)) list->ReloadData();
}

eng::Task<> 收集武器界面::Jump1() {
  co_await eng::WaitFrames(3);
  if (eng::RecyclingListView* list = 动态滑动框.Get(this)) list->JumpToIndex(0);
}

// The list indexes into datas by this count, so a change to datas must be followed by 更新界面.
int 收集武器界面::NumberOfCells(eng::RecyclingListView&) { return static_cast<int>(datas.size()); }

float 收集武器界面::CellSize(eng::RecyclingListView&, int) {
  const Comp收集武器* tpl = base收集.Get(this);
  // Every row takes the template's size; without a template the size is 0.
  return tpl ? tpl->GetSize() : 0.f;
}

eng::ListCellView* 收集武器界面::CellViewForIndex(eng::RecyclingListView& list, int dataIndex, int) {
  const Comp收集武器* tpl = base收集.Get(this);
  if (!tpl || dataIndex < 0 || dataIndex >= static_cast<int>(datas.size())) return nullptr;
  auto* card = static_cast<Comp收集武器*>(list.GetCellView(*tpl));
  if (!card) return nullptr;
  // A copied card carries no listener: each new cell wires its activation once.
  if (已接线_.insert(card).second)
    if (M0::GameButton* b = card->btn.Get(card)) {
      // The listener is bound to the card, not to a row: the card is reused for other rows, and
      // SetUp below gives it the current one.
      eng::Ref<Comp收集武器> keep(card);
      b->GetEvent().AddListener([keep] {
        if (keep) keep->OnClick激活();
      });
    }
  const 任务数据::行& row = datas[static_cast<size_t>(dataIndex)];
  card->SetUp(row, std::find(已激活.begin(), 已激活.end(), row->id) != 已激活.end());
  return card;
}

namespace {
struct 收集武器界面应答 : 收集武器界面接口 {
  void 更新数据和界面() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    // Only refreshes a window the manager already knows by this name; opening it is left to 打开.
    if (auto* w = wm ? wm->getWindow<收集武器界面>("收集武器界面") : nullptr) w->更新数据和界面();
  }
  bool 打开() override {
    M1::Window管理器* wm = M1::Window管理器::Instance();
    return wm && wm->OpenWindow<收集武器界面>() != nullptr;
  }
};
}  // namespace

std::unique_ptr<收集武器界面接口> 收集武器界面::应答() { return std::make_unique<收集武器界面应答>(); }
