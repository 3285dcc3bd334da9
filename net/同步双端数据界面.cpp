/*
 * Runs the window that holds play after records were replaced and leads back to the main screen.
 * Opening sets the pause key to 0 and shows the confirm part; a press swaps it for the progress
 * part, waits on Server's task-download flag, then closes the window, which sets the key back to
 * 1. 回到主界面 then either refreshes the main scene in place or switches to it and picks a chapter.
 */
#include "net/同步双端数据界面.h"

#include "config/level_tables/关卡配置.h"
#include "core/boot/Boot.h"
#include "core/buttons/GameButton.h"
#include "core/buttons/GameButtonUnLock.h"
#include "core/common/Common.h"
#include "core/log/BDebug.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/ui/Button.h"
#include "net/Server.h"
#include "net/neighbours/Top栏接口.h"
#include "net/neighbours/主界面接口.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(同步双端数据界面)

同步双端数据界面::同步双端数据界面(const 同步双端数据界面& o)
    : BaseWindow(o),
      确认同步(场景引用<eng::GameObject>::ForCopy(o.确认同步, o)),
      同步进度(场景引用<eng::GameObject>::ForCopy(o.同步进度, o)),
      同步进度Text(场景引用<eng::Text>::ForCopy(o.同步进度Text, o)),
      任务数据5f(o.任务数据5f),
      确认按钮(场景引用<eng::GameObject>::ForCopy(o.确认按钮, o)) {}

void 同步双端数据界面::Awake() {
  // Listeners are never copied with a template: every copy wires its own.
  eng::GameObject* b = 确认按钮.Get(this);
  if (!b) return;
  // The listener holds a Ref, so a press arriving after the window is gone does nothing.
  eng::Ref<同步双端数据界面> self(this);
  auto press = [self] {
    if (self) self->同步数据().Forget();
  };
  if (auto* gb = b->GetComponent<M0::GameButton>()) {
    gb->GetEvent().AddListener(press);
  } else if (auto* eb = b->GetComponent<eng::Button>()) {
    eb->onClick.AddListener(press);
  }
}

void 同步双端数据界面::OpenWindow() {
  BaseWindow::OpenWindow();
  M0::Boot::Instance()->SetTime0("同步数据", 0);
  if (auto* g = 确认同步.Get(this)) g->SetActive(true);
  if (auto* g = 同步进度.Get(this)) g->SetActive(false);
}

void 同步双端数据界面::CloseWindow() {
  BaseWindow::CloseWindow();
  M0::Boot::Instance()->SetTime0("同步数据", 1);
}

std::string 同步双端数据界面::等待文本(int counter) {
  // Counter 1 gives 1 % 3 + 1 = 2 dots and one space, 2 gives three dots, 3 gives one dot and two
  // spaces, so the text keeps its length.
  int dots = counter % 3 + 1;
  return 文本翻译接口::翻译("同步数据中") + std::string(static_cast<size_t>(dots), '.') + std::string(static_cast<size_t>(3 - dots), ' ');
}

eng::Task<> 同步双端数据界面::同步数据() { return 等待任务数据(eng::Ref<同步双端数据界面>(this)); }

eng::Task<> 同步双端数据界面::等待任务数据(eng::Ref<同步双端数据界面> self) {
  if (auto* g = self->确认同步.Get(self.Get())) g->SetActive(false);
  if (auto* g = self->同步进度.Get(self.Get())) g->SetActive(true);
  // With no download in flight the loop below never runs and the window closes without waiting;
  // otherwise the limit ends the wait even if the flag stays set.
  float waited = 0;
  float dot = 0.5f;
  int counter = 1;
  // Real time: the window holds the game paused.
  while (self && waited < self->任务数据5f && Server::Instance()->同步任务数据中) {
    float dt = eng::Context::Current().time().unscaledDeltaTime();
    waited += dt;
    dot -= dt;
    if (dot < 0) {
      dot = 0.5f;
      ++counter;
    }
    if (auto* t = self->同步进度Text.Get(self.Get())) t->set_text(等待文本(counter));
    co_await eng::NextFrame();
  }
  // Gone meanwhile (a scene switch): whoever switched took the player on.
  if (!self) co_return;
  // Closing comes first so the pause key is released before a scene switch, which may destroy the
  // window.
  self->CloseWindow();
  co_await 回到主界面();
}

eng::Task<> 同步双端数据界面::回到主界面() {
  M1::Window管理器* wm = M1::Window管理器::Instance();
  if (wm->cur场景 == "主界面") {
    // Opening the bar creates it if need be, and it answers from then on.
    wm->OpenWindow("Top栏");
    主界面接口& 主界面 = eng::Seam<主界面接口>::Get();
    Top栏接口& top = eng::Seam<Top栏接口>::Get();
    if (主界面.显示中()) {
      主界面.最新章节();
    } else {
      top.底部栏切换(2);
    }
    auto buttons = top.底部栏按钮列表();
    for (size_t i : {size_t{1}, size_t{4}}) {
      // A shorter list, a null entry or a button of another type is passed over.
      if (i >= buttons.size()) continue;
      if (auto* lock = dynamic_cast<M0::GameButtonUnLock*>(buttons[i])) lock->Setup();
    }
    co_return;
  }
  co_await Common::切换场景("主界面");
  M1::Window管理器::Instance()->OpenWindow("主界面");
  const 关卡Data* row = nullptr;
  if (关卡配置* table = 关卡配置::Instance()) {
    int chapter = User::Instance().Level进度1;
    for (const auto& r : table->GetData()) {
      if (r->章节 == chapter && r->难度 == "普通") {
        row = r.get();
        break;
      }
    }
    // With no normal row for the player's chapter, the last normal row with an Id below 10000 is
    // taken, as this loop has no break: of Ids 1, 2 and 10001 it ends on 2.
    if (!row) {
      for (const auto& r : table->GetData())
        if (r->Id < 10000 && r->难度 == "普通") row = r.get();
    }
  }
  if (row) eng::Seam<主界面接口>::Get().跳转章节(*row);
}
