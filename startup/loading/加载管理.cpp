/*
 * Runs the loading transitions on a window that 窗口 builds on first use. An opening call sets the
 * mode, shows the cover and resets the counters through Init任务; callers then register bundles and
 * report them, which only changes counters. Update turns those counters into text and bar progress
 * while the window is active. Transitions 1 and 2 leave through an end clip, while transition 3
 * closes directly. Registering has to follow the opening, since the reset drops whatever was
 * counted before.
 */
#include "startup/loading/加载管理.h"

#include <algorithm>
#include <cstdio>

#include "core/common/Common.h"
#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/util/Random.h"
#include "startup/art_bundles/Asset保存信息.h"
#include "startup/art_bundles/AssetBundle管理器.h"

namespace 启动 {

ENG_REGISTER_COMPONENT(加载管理)

namespace {

std::string Percent(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(v) * 100.0);
  return buf;
}

}  // namespace

加载管理::加载管理(const 加载管理& o)
    : BaseSingleMono<加载管理>(o),
      cur模式(o.cur模式),
      转场3描述(o.转场3描述),
      转场最迟时间(o.转场最迟时间),
      cur假描述(o.cur假描述),
      假描述等待(o.假描述等待) {}

void 加载管理::AwakeInit() { BaseSingleMono::AwakeInit(); }

加载界面* 加载管理::窗口() {
  if (window) return window.Get();
  eng::GameObject* canvasObj = eng::GameObject::Create("加载画布", gameObject());
  auto* canvas = canvasObj->AddComponent<eng::Canvas>();
  canvas->sortingOrder = kCanvasOrder;
  canvas->overrideSorting = true;
  canvasObj->AddComponent<eng::CanvasScaler>()->referenceResolution = {720, 1280};
  canvas->UpdateRootRect();
  eng::GameObject* g = eng::Resources::Instantiate(kWindowTemplate, canvasObj);
  加载界面* w = g ? g->GetComponent<加载界面>() : nullptr;
  if (!w) {
    eng::Log::Error(std::string("加载界面模板缺失: ") + kWindowTemplate);
    // Half-built objects are destroyed and window stays unset, so the next call builds again.
    if (g) eng::Destroy(g);
    eng::Destroy(canvasObj);
    return nullptr;
  }
  // Hidden until an opening call, since b转场 takes an active window object for a running
  // transition.
  g->SetActive(false);
  window = w;
  // The way out gives the loading up.
  if (eng::GameObject* out = w->时间太多返回主页.Get(w))
    if (auto* button = out->GetComponent<eng::Button>()) {
      eng::Ref<加载管理> self(this);
      button->onClick.AddListener([self] {
        if (self) self->GiveLoad();
      });
    }
  return w;
}

bool 加载管理::b转场() const { return window && window->gameObject()->activeSelf(); }

eng::GameObject* 加载管理::返回按钮() {
  加载界面* w = 窗口();
  return w ? w->时间太多返回主页.Get(w) : nullptr;
}

加载进度条* 加载管理::条(int mode) {
  加载界面* w = 窗口();
  if (!w) return nullptr;
  switch (mode) {
    case 1:
      return w->进度条1.Get(w);
    case 2:
      return w->进度条2.Get(w);
    case 3:
      return w->进度条3.Get(w);
    default:
      return nullptr;
  }
}

eng::Text* 加载管理::进度文本() {
  加载界面* w = 窗口();
  if (!w) return nullptr;
  if (cur模式 == 1) return w->进度1.Get(w);
  if (cur模式 == 2) return w->进度2.Get(w);
  return nullptr;
}

std::string 加载管理::当前进度文本() {
  eng::Text* t = 进度文本();
  return t ? t->text() : std::string();
}

void 加载管理::打开窗口() {
  if (加载界面* w = 窗口()) w->OpenWindow();
}

void 加载管理::关闭窗口() {
  if (加载界面* w = 窗口()) w->CloseWindow();
}

void 加载管理::转场1(bool b) {
  if (!b) {
    // The exit only starts the end clip; the window stays active until the clip's event closes it,
    // while 开始加载 drops at once.
    if (加载界面* w = 窗口()) w->动画1退场();
    开始加载 = false;
    return;
  }
  cur模式 = 1;
  打开窗口();
  if (加载界面* w = 窗口()) w->动画1();
  开始加载 = true;
  if (加载进度条* bar = 条(1)) bar->Set进度(0, 1);
  Init任务();
  放弃加载 = false;
}

void 加载管理::转场2(bool b, 转场类型 类型) {
  if (!b) {
    if (加载界面* w = 窗口()) w->动画2退场();
    开始加载 = false;
    return;
  }
  cur模式 = 2;
  打开窗口();
  if (加载界面* w = 窗口()) w->动画2(类型);
  开始加载 = true;
  if (加载进度条* bar = 条(2)) bar->Set进度(0, 1);
  Init任务();
  放弃加载 = false;
}

void 加载管理::转场3(bool b) {
  加载界面* w = 窗口();
  if (!b) {
    if (加载进度条* bar = 条(3)) bar->Set进度(1, 1);
    if (w) {
      if (eng::GameObject* g = w->转场3.Get(w)) g->SetActive(false);
      w->CloseWindow();
      if (eng::Image* img = w->转场3图片()) img->set_sprite(nullptr);
    }
    return;
  }
  打开窗口();
  cur模式 = 3;
  if (w)
    if (eng::GameObject* g = w->转场3.Get(w)) g->SetActive(true);
  if (加载进度条* bar = 条(3)) bar->Set进度(0, 1);
  Init任务();
  放弃加载 = false;
}

// Resets the counters, clock and ID of one opening. 放弃加载 is not among them, so each opening call
// clears it itself.
void 加载管理::Init任务() {
  需要更新资源数量 = 0;
  已更新数量 = 0;
  cur进度 = 0.f;
  已下载数量 = 0;
  已经通报的ab名.clear();
  中断时间后进入();
  唯一ID = Common::Get唯一ID();
  手动控制延迟时间 = 0.f;
}

void 加载管理::中断时间后进入() {
  if (eng::GameObject* out = 返回按钮()) out->SetActive(false);
  转场等待时间 = 0.f;
  强行中断加载 = false;
}

void 加载管理::检查需要下载ab包(const std::string& name) {
  if (name.empty()) return;
  // Named as the art-bundle manager names it, so one bundle is one name.
  const std::string bundle = AssetBundle管理器::规范包名(name);
  if (AssetBundle管理器::Instance()->版本检查(bundle)) {
    确定需要下载ab包(bundle);
  } else {
    需要更新资源数量 += 1;
  }
}

void 加载管理::确定需要下载ab包(const std::string& bundle) {
  // Every registration counts, yet a name is listed once: registering one bundle twice gives a
  // count of 2 and one listed name.
  需要更新资源数量 += 1;
  if (std::find(已经通报的ab名.begin(), 已经通报的ab名.end(), bundle) != 已经通报的ab名.end()) return;
  (void)Asset保存信息::Instance().Get版本号(bundle);
  已经通报的ab名.push_back(bundle);
}

void 加载管理::已更新数量jj() {
  cur进度 = 0.f;
  已更新数量 += 1;
}

void 加载管理::下载AB包(float p, bool 完成) {
  cur进度 = p * 0.9f;
  if (完成) 已下载数量 += 1;
}

void 加载管理::进度(float f) {
  // Mode 3's bar is moved by 更新假描述, so bundle progress leaves it alone.
  if (cur模式 != 1 && cur模式 != 2) return;
  if (加载进度条* bar = 条(cur模式)) bar->动态更新进度(f);
}

eng::Task<bool> 加载管理::动画2等待完成() {
  eng::Ref<加载管理> self(this);
  auto done = [self] {
    加载界面* w = self ? self->window.Get() : nullptr;
    return w && w->动画2完成;
  };
  if (done()) {
    eng::Log::Info("动画2已经完成");
    co_return true;
  }
  eng::Log::Info("动画2正在完成");
  float budget = 2.0f;
  // The window is looked up again each frame, as it may be gone by then; the wait then runs out
  // and answers false.
  while (!done() && budget > 0) {
    co_await eng::NextFrame();
    budget -= eng::Context::Current().time().unscaledDeltaTime();
  }
  eng::Log::Info("动画2终于完成" + std::to_string(budget));
  co_return done();
}

void 加载管理::执行强行中断() {
  强行中断加载 = true;
  if (动态加载失败触发) {
    // Taken out of the field before the call, so it runs once and a new callback set during the
    // call is kept.
    auto fn = std::move(动态加载失败触发);
    动态加载失败触发 = nullptr;
    fn();
  }
  加载界面* w = 窗口();
  if (cur模式 == 2) {
    if (w) w->动画2退场();
    开始加载 = false;
  } else if (cur模式 == 1) {
    if (w) w->动画1退场();
    开始加载 = false;
  } else if (cur模式 == 3) {
    if (w) w->关闭核心();
  }
}

void 加载管理::GiveLoad() {
  放弃加载 = true;
  关闭窗口();
}

void 加载管理::转场1直接退场() {
  加载界面* w = 窗口();
  if (!w) return;
  if (eng::GameObject* g = w->转场1.Get(w)) g->SetActive(false);
  if (eng::Animator* a = w->动画1Ani.Get(w)) a->Play("idle");
}

eng::Task<> 加载管理::转场3几秒完成(float 无情加载, std::function<bool()> 完成了, std::function<void()> 还在思考) {
  eng::Ref<加载管理> self(this);
  // Index 0 lets 更新假描述 start; the initial -1 holds it back.
  cur假描述 = 0;
  cur假描述index = 0;
  if (加载进度条* bar = 条(3)) bar->Set进度(0, 1);
  if (转场3描述.empty()) {
    if (加载界面* w = 窗口())
      if (eng::Text* t = w->转场3假进度.Get(w)) t->set_text("");
  }
  float t = 0.f;
  while (t < 无情加载) {
    // A frame passes before the first question, so even a finished load waits one frame. With 无情加载
    // at 0 or less the loop is skipped and 还在思考 runs directly.
    co_await eng::NextFrame();
    if (完成了 && 完成了()) co_return;
    t += eng::Context::Current().time().unscaledDeltaTime();
  }
  if (还在思考) 还在思考();
}

void 加载管理::Update() {
  if (!b转场()) return;
  const float dt = eng::Context::Current().time().unscaledDeltaTime();
  // The way out of a cover shown too long.
  if (转场等待时间 < 转场最迟时间 && 手动控制延迟时间 <= 0.f) {
    // The clock stops at the limit, so the button is activated once per run of the clock; a
    // positive 手动控制延迟时间 holds it.
    转场等待时间 += dt;
    if (转场等待时间 >= 转场最迟时间)
      if (eng::GameObject* out = 返回按钮()) out->SetActive(true);
  }
  更新进度(dt);
  更新假描述(dt);
}

void 加载管理::更新进度(float) {
  const int N = 需要更新资源数量;
  const int U = 已更新数量;
  if (N < 1 || U > N) return;
  // The larger count keeps 已下载数量 / c at 1 or less when more downloads finish than names were
  // listed.
  const int c = std::max(static_cast<int>(已经通报的ab名.size()), 已下载数量);
  float v;
  if (c >= 1) {
    // Reported bundles weigh 0.1 and downloads 0.85. With N 4, U 2, c 2, one download finished and
    // cur进度 0.45, this gives 0.05 + 0.725 * 0.85 = 0.666, shown as "66.6%".
    v = (static_cast<float>(U) / N) * 0.1f +
        (static_cast<float>(已下载数量) / c + (1.f / c) * cur进度) * 0.85f;
  } else {
    // Without downloads the time shown can lift the value: with N 4, U 1 and 2.5 of 5 seconds
    // gone, 0.4 beats 0.25.
    v = std::max(static_cast<float>(U) / N, (转场等待时间 / 转场最迟时间) * 0.8f);
  }
  v = std::min(0.95f, v);
  eng::Text* text = 进度文本();
  if (text) text->set_text(Percent(v));
  // The cover's bar follows the percentage it shows.
  进度(v);
  if (U == N) {
    if (text) text->set_text("100%");
    进度(1.f);
    // Moving past N makes the check at the top return on later frames, so "100%" is written once
    // while N stays as it is.
    已更新数量 = N + 1;
  }
}

void 加载管理::更新假描述(float dt) {
  if (cur模式 != 3 || 转场3描述.empty() || cur假描述 < 0) return;
  if (cur假描述等待 > 0) {
    cur假描述等待 -= dt;
    return;
  }
  if (cur假描述 >= static_cast<int>(转场3描述.size())) cur假描述 = 0;
  加载界面* w = 窗口();
  if (w)
    if (eng::Text* t = w->转场3假进度.Get(w))
      t->set_text(转场3描述[static_cast<size_t>(cur假描述)] + "(" + std::to_string(cur假描述index) + "/10)");
  if (加载进度条* bar = 条(3)) bar->动态更新进度(cur假描述index / 10.f);
  // The counter shows 0/10 to 10/10, eleven steps with the bar at a tenth per step, before the
  // next text begins at 0.
  if (cur假描述index <= 9) {
    ++cur假描述index;
  } else {
    cur假描述index = 0;
    cur假描述 = (cur假描述 + 1) % static_cast<int>(转场3描述.size());
  }
  cur假描述等待 = eng::Context::Current().random().Range(假描述等待.first, 假描述等待.second);
}

}  // namespace 启动
