/*
 * Shows one difficulty of a chapter as a row and acts on a press. SetUp looks up the level, hands
 * it to the stage chests and sets the cleared, go and locked looks; the level it keeps in 准备跳转 is
 * what every later call works on. The chests call back after a claim so the cover is judged again.
 * A press goes to the level when open and otherwise shows its unlock condition.
 */
#include "lobby/level_select/Comp关卡总览选择.h"

#include <algorithm>

#include "core/dialogs/通用提示.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"
#include "player/UserHelp.h"

ENG_REGISTER_COMPONENT(Comp关卡总览选择)

namespace {
void 显示(const 场景引用<eng::GameObject>& r, const eng::Component* owner, bool on) {
  if (eng::GameObject* g = r.Get(owner)) g->SetActive(on);
}
bool 三阶段都领了(const 关卡Data& d) {
  const auto& got = User::Instance().Reward序号;
  // A claimed stage is recorded as level number times 10 plus stage, so level 12 needs 120, 121
  // and 122 in the list.
  for (int i = 0; i < 3; ++i)
    if (std::find(got.begin(), got.end(), d.关卡序号 * 10 + i) == got.end()) return false;
  return true;
}
}  // namespace

void Comp关卡总览选择::Awake() {
  // The row's own group and button unless the template names others.
  if (!透明.Get(this)) 透明.Set(GetComponent<eng::CanvasGroup>());
  if (!按钮.Get(this)) 按钮.Set(GetComponent<M0::GameButton>());
  if (M0::GameButton* b = 按钮.Get(this)) b->GetEvent().AddListener([this] { 全体提示(); });
}

void Comp关卡总览选择::SetUp(int cur章节, int cur难度) {
  关卡配置* levels = 关卡配置::Instance();
  const auto rows = levels ? levels->Get章节3关(cur章节) : std::vector<关卡配置::行>{};
  if (cur难度 < 0 || static_cast<size_t>(cur难度) >= rows.size()) {
    eng::Log::Error("================");
    // Without a level the row is hidden, and the empty pointer turns presses and recounts into
    // no-ops.
    准备跳转.reset();
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  准备跳转 = rows[static_cast<size_t>(cur难度)];
  // A claim re-judges the row's all-claimed cover.
  eng::Ref<Comp关卡总览选择> self(this);
  for (auto& r : 奖励s)
    if (Comp阶段奖励* c = r.Get(this)) c->SetUp(准备跳转.get(), false, [self] {
        if (self) self->阶段全通判断();
      });
  解锁 = 准备跳转->bIs解锁();
  const bool cleared = UserHelp::Instance().完成关卡(准备跳转->关卡序号);
  显示(已通关, this, cleared);
  显示(前往, this, !cleared && 解锁);
  显示(前往Obj, this, !cleared && 解锁);
  显示(未解锁, this, !解锁);
  // The one cover serves two cases: a locked row has it throughout, an open row only once its
  // chests are all claimed.
  if (!解锁) {
    显示(未解锁遮挡, this, true);
  } else {
    阶段全通判断();
  }
  if (eng::CanvasGroup* g = 透明.Get(this)) g->set_alpha(解锁 ? 1.f : 不透明);
  已通关并且领取奖励 = cleared && 三阶段都领了(*准备跳转);
}

static bool 阶段已领(Comp阶段奖励* c) { return c && c->State() == 2; }

bool Comp关卡总览选择::阶段全通判断() {
  // A row with no chests counts as not all claimed, so it isn't covered; a chest reference that
  // resolves to nothing also counts as unclaimed.
  bool all = !奖励s.empty();
  for (auto& r : 奖励s) all = all && 阶段已领(r.Get(this));
  显示(未解锁遮挡, this, all);
  return all;
}

void Comp关卡总览选择::更新全通关情况() {
  if (!准备跳转) return;
  已通关并且领取奖励 = UserHelp::Instance().完成关卡(准备跳转->关卡序号) && 三阶段都领了(*准备跳转);
}

void Comp关卡总览选择::全体提示() {
  if (!准备跳转) return;
  if (解锁) {
    OnClick前往();
    return;
  }
  const 多语言文本 lock = 准备跳转->多语言解锁条件();
  std::vector<ZanvLocalization::参数值> ps;
  for (const auto& a : lock.second) {
    // The empty check is needed because all_of is true for an empty string, which stoi would
    // reject with an exception. \"12\" is passed as a number, \"1-2\" as text.
    const bool number = !a.empty() && std::all_of(a.begin(), a.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (number) {
      ps.emplace_back(std::stoi(a));
    } else {
      ps.emplace_back(a);
    }
  }
  通用提示::Play2(lock.first, ps, 提示类型::锁);
}

void Comp关卡总览选择::OnClick前往() {
  if (!准备跳转) return;
  // Kept: closing the window may recycle this row.
  const std::shared_ptr<关卡Data> row = 准备跳转;
  if (M1::Window管理器* wm = M1::Window管理器::Instance())
    if (BaseWindow* w = wm->getWindow<BaseWindow>("关卡选择界面")) w->CloseWindow();
  // Comes after the close on purpose: closing the window calls 当前章节 on a showing main screen, and
  // the jump to the chosen level has to have the last word.
  eng::Seam<主界面接口>::Get().跳转章节(*row);
}
