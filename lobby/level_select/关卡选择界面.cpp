/*
 * Lists the open chapters and builds the track of all-clear tiers above them. Awake gathers the
 * chapter numbers once, and the recycling list then asks this window, as its data source, for the
 * count, height and cell of each index. 全通奖励SetUp rebuilds the whole track from the task record on
 * opening and after each claim. The tier cells carry only their index, which 点击全通 looks up again
 * when pressed.
 */
#include "lobby/level_select/关卡选择界面.h"

#include <algorithm>

#include "config/level_tables/关卡配置.h"
#include "config/level_tables/奖励配置.h"
#include "core/dialogs/通用提示.h"
#include "core/object_pool/ResourceHelp.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Seam.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "net/neighbours/主界面接口.h"
#include "player/Task数据.h"
#include "progression/reward_grant/奖励Help.h"
#include "progression/reward_popup/奖励预览栏.h"

ENG_REGISTER_COMPONENT(关卡选择界面)

void 关卡选择界面::Awake() {
  if (eng::RecyclingListView* list = 动态滑动框.Get(this)) list->set_dataSource(this);
  // The list asks for a height before it has a cell, so it is read from the template's layout
  // element and used for every row.
  if (Comp关卡总览* cell = base总览.Get(this))
    if (auto* le = cell->GetComponent<eng::LayoutElement>()) size = le->preferredHeight();
  all有效关卡配置.clear();
  if (关卡配置* levels = 关卡配置::Instance())
    for (const auto& r : levels->GetData())
      if (r && r->Id <= 9999 && r->难度 == "普通" && r->bIs解锁()) all有效关卡配置.push_back(r->章节);
  // One cell a chapter: the first run's tutorial row shares chapter 1's
  // normal key.
  std::sort(all有效关卡配置.begin(), all有效关卡配置.end(), std::greater<int>());
  // unique drops only neighbouring repeats, so the sort has to come first: 1, 3, 1, 2 becomes 3,
  // 2, 1, 1 and then 3, 2, 1.
  all有效关卡配置.erase(std::unique(all有效关卡配置.begin(), all有效关卡配置.end()), all有效关卡配置.end());
  if (M0::GameButton* b = 关闭按钮.Get(this)) b->GetEvent().AddListener([this] { CloseWindow(); });
}

// The track's move starts after a delay, so it may still be pending when the window goes; killing
// it keeps it from touching a destroyed node.
void 关卡选择界面::OnDestroy() { 进度条移动.Kill(false); }

void 关卡选择界面::OpenWindow() {
  BaseWindow::OpenWindow();
  if (eng::RecyclingListView* list = 动态滑动框.Get(this)) {
    list->ReloadData();
    list->RefreshVisible();
  }
  全通奖励SetUp();
}

void 关卡选择界面::CloseWindow() {
  BaseWindow::CloseWindow();
  auto& main = eng::Seam<主界面接口>::Get();
  if (main.显示中()) main.当前章节();
}

int 关卡选择界面::NumberOfCells(eng::RecyclingListView&) { return static_cast<int>(all有效关卡配置.size()); }

float 关卡选择界面::CellSize(eng::RecyclingListView&, int) { return size; }

eng::ListCellView* 关卡选择界面::CellViewForIndex(eng::RecyclingListView& list, int dataIndex, int) {
  Comp关卡总览* tmpl = base总览.Get(this);
  if (!tmpl) return nullptr;
  // The cast relies on the list handing out cells made from the template passed in, which is a
  // Comp关卡总览.
  auto* cell = static_cast<Comp关卡总览*>(list.GetCellView(*tmpl));
  cell->SetUp(all有效关卡配置[static_cast<size_t>(dataIndex)]);
  return cell;
}

void 关卡选择界面::全通奖励SetUp() {
  ResourceHelp* pool = ResourceHelp::Instance();
  // 1. The tier cells of the last build go back to the pool.
  for (auto& r : all全通)
    if (Comp状态* c = r.Get(); c && pool) pool->F回收(c->gameObject()->name(), c->gameObject(), true);
  all全通.clear();
  最近的 = 0;
  // 2. The all-clear tiers of the task record, in order.
  任务数据.clear();
  // Pointers into the record's own list, so a claim changes the record itself. They hold only
  // until that list is rebuilt.
  for (auto& t : Task数据::Instance().ListLevelSelectReward)
    if (t.taskType == 6) 任务数据.push_back(&t);
  total进度 = static_cast<int>(任务数据.size());
  cur进度 = 0;
  bool metOpen = false;
  bool firstClaimed = true;
  eng::GameObject* parent = 进度Transform.Get(this) ? 进度Transform.Get(this)->gameObject() : nullptr;
  for (size_t c = 0; c < 任务数据.size(); ++c) {
    关卡选择界面任务数据& e = *任务数据[c];
    // 3.1 The track scrolls to the first tier not yet claimed.
    if (!metOpen) {
      // The first claimed tier adds 150, later ones 300, and the first unclaimed one takes 300 off
      // and ends the count. Two claimed and then an open one give 150 + 300 - 300 = 150, and the
      // track goes to x = -150; with none claimed it goes to +300.
      if (e.alreadyReceived) {
        最近的 += firstClaimed ? 150.f : 300.f;
        firstClaimed = false;
      } else {
        最近的 -= 300.f;
        metOpen = true;
      }
    }
    // 3.2 The fourth tier has the bagua look.
    const bool bagua = all全通.size() == 3;
    const std::string key = bagua ? "全通八卦" : "全通状态";
    Comp状态* tmpl = bagua ? 进度状态八卦阵.Get(this) : 进度状态.Get(this);
    Comp状态* cell = pool && tmpl ? pool->F创建<Comp状态>(key, tmpl, parent, false) : nullptr;
    if (!cell) continue;
    // The name doubles as the pool key: the next rebuild returns the cell under its object name,
    // so it must be the key it was created with.
    cell->gameObject()->set_name(key);
    cell->gameObject()->SetActive(true);
    // 3.3 Its state.
    int s = 0;
    // Claimed and claimable tiers both count as reached. With five tiers, two claimed and one
    // claimable, the slider stands at 3 / 5 = 0.6.
    if (e.alreadyReceived) {
      s = 2;
      ++cur进度;
    } else if (e.CanReceived()) {
      s = 1;
      ++cur进度;
    }
    cell->State(s);
    // 3.4 Its button.
    if (auto* b = cell->GetComponent<M0::GameButton>()) {
      b->放大缩小 = 1.3f;
      b->还原大小 = 1.5f;
      // A cell from the pool may still carry the listener of an earlier build; without this a
      // press would run both.
      b->GetEvent().RemoveAllListeners();
      b->GetEvent().AddListener([this, c] { 点击全通(static_cast<int>(c)); });
    }
    // 3.5 Name and chest pictures, where the lists have them.
    const size_t n = all全通.size();
    // Both chest lists must reach this index, or the cell keeps its template's name and pictures.
    // The claimable and the unclaimed look share the picture from 箱子2.
    if (n < 箱子1.size() && n < 箱子2.size()) {
      eng::GameObject* g = cell->gameObject();
      if (eng::GameObject* t = g->FindChild("名称栏/name"))
        if (auto* label = t->GetComponent<ZanvLocalization::本地化组件txt>(); label && n < 奖励名字.size()) {
          label->Set词条ID(奖励名字[n]);
          label->刷新();
        }
      const std::pair<const char*, const std::string*> pics[] = {
          {"已领取", &箱子1[n]}, {"可领取", &箱子2[n]}, {"未领取", &箱子2[n]}};
      for (const auto& [child, sprite] : pics)
        if (eng::GameObject* p = g->FindChild(child))
          if (auto* img = p->GetComponent<eng::Image>()) img->set_sprite(*sprite);
    }
    all全通.emplace_back(cell);
  }
  // 4. The track moves to its tier a moment later.
  进度条移动.Kill(false);
  // The old move is killed first, so a rebuild within the delay doesn't leave two moves on the
  // same node.
  if (eng::RectTransform* track = 进度条节点.Get(this))
    进度条移动 = eng::DOAnchorPos(*track, eng::Vec2{-最近的, 0}, 0.f).SetDelay(0.1f).SetUpdate(true);
  // 5. The share of tiers reached.
  if (eng::Slider* s = progressSlider.Get(this))
    s->set_value(total进度 > 0 ? static_cast<float>(cur进度) / static_cast<float>(total进度) : 0.f);
  // 6. The track's width follows its cells from the next frame.
  eng::Ref<关卡选择界面> self(this);
  // The Ref is passed as a parameter, not captured, because parameters live in the coroutine's own
  // frame while the lambda object is gone after this statement.
  [](eng::Ref<关卡选择界面> self) -> eng::Task<> {
    co_await eng::NextFrame();
    if (!self) co_return;
    if (eng::RectTransform* r = self->content.Get(self.Get()))
      if (auto* fit = r->GetComponent<eng::ContentSizeFitter>()) fit->horizontalFit = eng::ContentSizeFitter::FitMode::PreferredSize;
  }(self)
      .Forget();
}

void 关卡选择界面::点击全通(int index) {
  // The entries again from the record: it may have rebuilt its list since.
  任务数据.clear();
  for (auto& t : Task数据::Instance().ListLevelSelectReward)
    if (t.taskType == 6) 任务数据.push_back(&t);
  // The index must fit both the fresh entries and the built cells, since the record may have
  // become shorter since the track was drawn.
  if (index < 0 || static_cast<size_t>(index) >= 任务数据.size() || static_cast<size_t>(index) >= all全通.size()) return;
  关卡选择界面任务数据& e = *任务数据[static_cast<size_t>(index)];
  Comp状态* cell = all全通[static_cast<size_t>(index)].Get();
  const int s = cell ? cell->State() : 0;
  if (s == 2) {
    通用提示::Play("已经领过奖励!", 提示类型::爱心);
  } else if (s == 1) {
    // Set before the grant and the rebuild: 全通奖励SetUp reads this flag to draw the tier as claimed
    // and to move the track on. Saving comes last.
    e.alreadyReceived = true;
    奖励Help::Instance()->获得奖励弹出弹窗(e.rewardId, 1, 奖励来源::奖励配置, e.targetLevel);
    全通奖励SetUp();
    Task数据::Instance().及时保存数据(false);
  } else {
    通用提示::Play("通关前{0}章所有难度获取", {ZanvLocalization::参数值(e.targetLevel)}, 提示类型::锁);
    if (M1::Window管理器* wm = M1::Window管理器::Instance())
      if (auto* bar = wm->GetWindow<奖励预览栏>("奖励预览栏"))
        if (奖励配置* rewards = 奖励配置::Instance()) {
          bar->OpenWindow();
          bar->预览奖励(rewards->Get奖励数据(e.rewardId));
        }
  }
}
