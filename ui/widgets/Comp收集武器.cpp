/*
 * Fills one list cell from a task row and, on a click, records that task as activated. SetUp works
 * out the progress, sets the mask and the two buttons, writes the title and reward, then builds
 * one pooled row for each listed weapon of the set. Those rows stay in listpool until the next
 * fill or a disable hands them back. A click locks the button and starts the light; the task id is
 * stored and the window refreshed when the wait after it ends.
 */
#include "ui/widgets/Comp收集武器.h"

#include <algorithm>
#include <string>

#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/localization/文本格式.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "net/neighbours/Top栏接口.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "ui/neighbours/收集武器界面接口.h"

ENG_REGISTER_COMPONENT(Comp收集武器)

Comp收集武器::Comp收集武器(const Comp收集武器& o)
    : eng::ListCellView(o),
      Size(场景引用<eng::LayoutElement>::ForCopy(o.Size, o)),
      掩码(场景引用<eng::GameObject>::ForCopy(o.掩码, o)),
      comp武器(场景引用<属性和结算行>::ForCopy(o.comp武器, o)),
      comp武器灰色(场景引用<属性和结算行>::ForCopy(o.comp武器灰色, o)),
      节点(场景引用<eng::RectTransform>::ForCopy(o.节点, o)),
      title(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.title, o)),
      奖励(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.奖励, o)),
      进度(场景引用<eng::Text>::ForCopy(o.进度, o)),
      完成按钮(场景引用<eng::GameObject>::ForCopy(o.完成按钮, o)),
      灰色按钮(场景引用<eng::GameObject>::ForCopy(o.灰色按钮, o)),
      升级光效(场景引用<eng::SkeletonGraphic>::ForCopy(o.升级光效, o)),
      btn(场景引用<M0::GameButton>::ForCopy(o.btn, o)) {}

// The codes form two runs of five over the same sets: 20000 and 20005 both give 1, 20004 and 20009
// both give 5.
套装类型 Comp收集武器::套装Of(int c) {
  if (c >= 20000 && c <= 20009) return static_cast<套装类型>((c - 20000) % 5 + 1);
  return 套装类型::无;
}

// Codes from 20005 up add level + 1 for a weapon, so one at level 0 still counts. Owned weapons at
// levels 0 and 3 give 2 under 20000 but 5 under 20005.
int Comp收集武器::计数(int c) {
  if (c < 20000 || c > 20009) return 0;
  const 套装类型 set = 套装Of(c);
  const bool levels = c >= 20005;
  int n = 0;
  for (const auto& [row, level] : UserHelp::Instance().已获得武器())
    if (row && row->套装 == set) n += levels ? level + 1 : 1;
  return n;
}

// Also writes the progress text. The shown count is capped at the target, so 7 of 5 reads (5/5),
// while the result compares the uncapped count.
bool Comp收集武器::达成条件() {
  if (!curData) return false;
  const int n = 计数(curData->conditionType);
  if (eng::Text* t = 进度.Get(this))
    t->set_text(ZanvLocalization::格式化文本(文本翻译接口::翻译("({0}/{1})"),
                                             {std::to_string(std::min(n, curData->conditionNum)),
                                              std::to_string(curData->conditionNum)}));
  return n >= curData->conditionNum;
}

void Comp收集武器::SetUp(const 任务数据::行& data, bool 激活_) {
  curData = data;
  激活 = 激活_;
  // An activated task shows the mask and neither button; otherwise exactly one of the two is on,
  // chosen by the result.
  if (eng::GameObject* g = 掩码.Get(this)) g->SetActive(激活);
  const bool r = 达成条件();
  if (eng::GameObject* g = 完成按钮.Get(this)) g->SetActive(r && !激活);
  if (eng::GameObject* g = 灰色按钮.Get(this)) g->SetActive(!r && !激活);
  if (!data) return;
  if (auto* t = title.Get(this)) {
    t->Set词条ID(data->des);
    t->Clear参数();
    t->Add参数(data->conditionNum);
    t->刷新();
  }
  if (const 武器词条配置* affixes = 武器词条配置::Instance())
    if (const 武器词条Data* affix = affixes->GetOne词条(data->reward))
      if (auto* t = 奖励.Get(this)) {
        const 多语言文本 text = affix->Get详情多语言();
        t->Set词条ID(text.first);
        t->Clear参数();
        for (const auto& p : text.second) t->Add参数(p, true);
        t->刷新();
      }
  const 套装类型 set = 套装Of(data->conditionType);
  struct 行 {
    const 武器单独Data* row;
    int level;
    int quality;
  };
  std::vector<行> rows;
  const auto& owned = User::Instance().L2;
  if (const 武器单独配置* weapons = 武器单独配置::Instance())
    for (const auto& w : weapons->GetData()) {
      if (!w || w->套装 != set) continue;
      // These three ids are listed even when their table row is marked 不激活.
      const bool hero = w->武器ID == 1000 || w->武器ID == 1100 || w->武器ID == 1200;
      if (!hero && w->激活 == 激活类型::不激活) continue;
      // −1 means not owned, which keeps it apart from an owned weapon at level 0.
      int level = -1;
      for (const auto& e : owned)
        if (e.t1 == w->武器ID) {
          level = e.t2;
          break;
        }
      const auto q = w->Get品质();
      rows.push_back({w.get(), level, q ? static_cast<int>(*q) : -1});
    }
  // Owned weapons come first, then higher quality, then higher level; the stable sort keeps table
  // order for ties. An owned weapon of quality 2 precedes an unowned one of quality 5.
  std::stable_sort(rows.begin(), rows.end(), [](const 行& a, const 行& b) {
    const bool ao = a.level >= 0, bo = b.level >= 0;
    if (ao != bo) return ao;
    if (a.quality != b.quality) return a.quality > b.quality;
    return a.level > b.level;
  });
  // The cell can be filled again without being disabled, so the earlier rows must go back before
  // new ones are added.
  clear();
  ResourceHelp* pool = ResourceHelp::Instance();
  eng::RectTransform* parent = 节点.Get(this);
  const 武器配置* levels = 武器配置::Instance();
  for (const 行& r : rows) {
    const bool own = r.level >= 0;
    属性和结算行* tpl = own ? comp武器.Get(this) : comp武器灰色.Get(this);
    if (!pool || !tpl) continue;
    属性和结算行* row =
        pool->F创建<属性和结算行>(own ? "属性和结算" : "属性和结算灰色", tpl, parent ? parent->gameObject() : gameObject(), false);
    if (!row) continue;
    row->SetUp(*r.row, r.level, levels ? levels->MaxLevel(*r.row) : 0);
    listpool.push_back(row);
  }
  if (parent) parent->set_anchoredPosition({0, 0});
  // Undoes the lock set by OnClick激活; without this a refilled cell would keep a dead button.
  if (M0::GameButton* b = btn.Get(this)) b->enable = true;
}

float Comp收集武器::GetSize() const {
  eng::LayoutElement* e = Size.Get(this);
  return e ? e->preferredHeight() : 0.f;
}

void Comp收集武器::clear() {
  for (属性和结算行* r : listpool)
    if (r) r->主动回收(true);
  listpool.clear();
}

void Comp收集武器::OnDisable() { clear(); }

void Comp收集武器::OnClick激活() {
  // Blocks a second click while the light plays.
  if (M0::GameButton* b = btn.Get(this)) b->enable = false;
  if (!curData) return;
  auto& done = Task数据::Instance().收集完成;
  if (std::find(done.begin(), done.end(), curData->id) != done.end()) return;
  // The id is copied because curData may hold another task by the time the callback runs.
  const int id = curData->id;
  播放升级光效([id] {
    auto& list = Task数据::Instance().收集完成;
    // Looked up again, since the list may have changed during the wait.
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    Task数据::Instance().及时保存数据(true);
    eng::Seam<收集武器界面接口>::Get().更新数据和界面();
  });
}

void Comp收集武器::播放升级() { 播放升级光效(nullptr); }

void Comp收集武器::播放升级光效(std::function<void()> callback) {
  光效过程(eng::Ref<Comp收集武器>(this), std::move(callback)).BindOwner(this);
}

// Static, with both arguments by value, so that they live in the coroutine's own frame across the
// wait. The callback follows a fixed 0.5 s wait, not the end of the animation, and runs even when
// no light is set.
eng::Task<> Comp收集武器::光效过程(eng::Ref<Comp收集武器> self, std::function<void()> callback) {
  if (eng::SkeletonGraphic* light = self->升级光效.Get(self.Get())) {
    light->gameObject()->SetActive(true);
    if (auto* state = light->AnimationState()) state->ClearTracks();
    eng::Ref<eng::GameObject> obj(light->gameObject());
    auto hide = [obj] {
      if (obj) obj->SetActive(false);
    };
    Common::骨骼动画完成回调2(*light, 0, "animation", hide, false).Forget();
  }
  co_await Common::异步等待(0.5f);
  // The cell may have been destroyed during the wait; the callback is then dropped.
  if (self && callback) callback();
}

void Comp收集武器::跳转武器界面() { eng::Seam<Top栏接口>::Get().底部栏切换(3); }
