/*
 * Opens and closes a window, at once or through animated presets, as the window manager's 动效
 * switch decides. Opening activates the object and raises its event before any preset starts,
 * while closing with a preset holds back deactivation and the close event until the preset ends.
 * Both directions raise 开关次数, by which a late close completion can tell that a newer call has
 * taken over. 动态打开 puts a resource load in front of OpenWindow.
 */
#include "core/base_window/BaseWindow.h"

#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/neighbours/startup/转场接口.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/ui/Image.h"

ENG_REGISTER_COMPONENT(BaseWindow)

BaseWindow::BaseWindow(const BaseWindow& o)
    : eng::Component(o),
      AssetBundle加载(场景引用<动态加载Window组件>::ForCopy(o.AssetBundle加载, o)),
      Layer(o.Layer),
      is弹窗(o.is弹窗),
      底部栏下标(o.底部栏下标),
      滚动区域跳转区域名称(o.滚动区域跳转区域名称),
      scrollRect(场景引用<eng::ScrollRect>::ForCopy(o.scrollRect, o)),
      动态加载打开转场(o.动态加载打开转场),
      通用掩码(场景引用<eng::GameObject>::ForCopy(o.通用掩码, o)),
      主体(场景引用<eng::GameObject>::ForCopy(o.主体, o)),
      关闭提示文本(场景引用<eng::GameObject>::ForCopy(o.关闭提示文本, o)),
      打开动效(o.打开动效),
      偏移量(o.偏移量),
      打开动画名称(o.打开动画名称),
      关闭动效(o.关闭动效),
      关闭动画名称(o.关闭动画名称),
      动画(场景引用<eng::Animator>::ForCopy(o.动画, o)),
      受时间影响(o.受时间影响) {}

void BaseWindow::OpenWindow() {
  isOpen = true;
  // Must change before the Kill below: completing the tween runs the close callback, which has to
  // find a different count to return without deactivating the window.
  ++开关次数;
  // A close preset still playing would deactivate the window when it ends:
  // it is finished now, its close step skipped (see CloseWindow).
  if (关闭动效中.IsActive()) 关闭动效中.Kill(true);
  关闭动效中 = eng::Tween();

  eng::GameObject* g = gameObject();
  g->SetAsLastSibling();
  eng::GameObject* hint = 提示对象();
  if (hint) hint->SetActive(false);
  g->SetActive(true);
  M0::MyEvent::Instance().DoEvent(M0::EventKey_OpenWindow, this);

  eng::GameObject* mask = 掩码对象();
  eng::GameObject* body = 主体对象();
  if (M1::Window管理器::动效()) {
    界面动效接口& 动效 = eng::Seam<界面动效接口>::Get();
    清除动效();
    const bool 点击处 = 打开动效 == 打开方式::点击处放大 || 打开动效 == 打开方式::点击处放大慢;
    // A Ref, because the window may be destroyed before the preset completes.
    eng::Ref<BaseWindow> self(this);
    auto 完成 = [self, 点击处] {
      if (!self) return;
      eng::GameObject* h = self->提示对象();
      if (!h) return;
      动效对 p = eng::Seam<界面动效接口>::Get().动效(h, 打开方式::渐显, 0.f, nullptr);
      if (点击处) {
        self->当前动Tween.second = p.second;
      } else {
        self->当前动Tween = p;
      }
    };
    if (打开动效 == 打开方式::播放动画) {
      动效.遮罩出现(mask);
      播放动画(打开动画名称);
    } else if (点击处) {
      当前动Tween.second = 动效.点击处打开界面(body, mask, 打开动效, 偏移量, 完成).second;
    } else {
      当前动Tween = 动效.打开界面(body, mask, 打开动效, 完成);
    }
    return;
  }
  // Without effects the end state is set directly, whatever scale or visibility an earlier preset
  // left behind.
  if (mask) {
    if (auto* img = mask->GetComponent<eng::Image>()) img->set_color(img->color().WithAlpha(0.8f));
    mask->SetActive(true);
  }
  if (hint) {
    hint->transform().set_localScale({1, 1});
    hint->SetActive(true);
  }
  if (body) body->transform().set_localScale({1, 1});
}

void BaseWindow::CloseWindow() {
  isOpen = false;
  ++开关次数;
  if (M1::Window管理器::动效()) {
    界面动效接口& 动效 = eng::Seam<界面动效接口>::Get();
    // An opening preset still playing would go on against the close: it is
    // finished first.
    清除动效();
    if (关闭动效 == 关闭方式::播放动画) {
      动效.遮罩消失(掩码对象());
      播放动画(关闭动画名称);
    } else {
      eng::Ref<BaseWindow> self(this);
      // Captured by value: a close at count 4 followed by a reopen at 5 leaves the callback
      // holding 4, so it does nothing.
      const int 次数 = 开关次数;
      关闭动效中 = 动效.关闭界面(主体对象(), 掩码对象(), 关闭动效, [self, 次数] {
                     // Reopened (or closed again) meanwhile: that call
                     // decides the window's state now.
                     if (!self || self->开关次数 != 次数) return;
                     // Cleared before 关闭核心 raises its event, so 关闭中 is already false for
                     // listeners, and one that reopens the window does not kill the tween now
                     // completing.
                     self->关闭动效中 = eng::Tween();
                     self->关闭核心();
                     self->清除动效();
                   }).second;
      return;
    }
  }
  关闭核心();
}

void BaseWindow::关闭核心() {
  gameObject()->SetActive(false);
  M0::MyEvent::Instance().DoEvent(M0::EventKey_CloseWindow, this);
}

void BaseWindow::切换底部栏Toggle(int Index) { 底部栏下标 = Index - 1; }

// The name is stored first because 执行跳转滚动区域 takes no argument; an override has to read the target
// from the field.
void BaseWindow::跳转目标滚动区域(const std::string& 目标名称) {
  滚动区域跳转区域名称 = 目标名称;
  执行跳转滚动区域();
}

void BaseWindow::播放动画(const std::string& 动画名称) {
  eng::Animator* a = 动画.Get(this);
  if (!a) return;
  // On unscaled time the animation keeps running while the game's time scale is 0.
  a->updateMode = 受时间影响 ? eng::AnimatorUpdateMode::Normal : eng::AnimatorUpdateMode::UnscaledTime;
  a->Play(动画名称);
}

void BaseWindow::清除动效() {
  // Copied first: completing one may store new handles in the pair (the
  // open preset's end starts the hint's appear), which are finished too.
  for (int pass = 0; pass < 2; ++pass) {
    // Two passes are enough, because the hint's appear is started without a completion callback
    // and so adds no further tween.
    eng::Tween first = 当前动Tween.first;
    eng::Tween second = 当前动Tween.second;
    if (first.IsActive()) first.Kill(true);
    if (second.IsActive()) second.Kill(true);
  }
}

eng::Task<bool> BaseWindow::动态打开() {
  return 动态打开过程(eng::Ref<BaseWindow>(this), eng::Ref<动态加载Window组件>(动态加载组件()));
}

// Static and given Refs, since the window may be destroyed while the load is awaited; self is
// therefore tested again before OpenWindow. Without a load component ok stays true and the window
// opens directly. On failure it stays hidden.
eng::Task<bool> BaseWindow::动态打开过程(eng::Ref<BaseWindow> self, eng::Ref<动态加载Window组件> 加载) {
  self->gameObject()->SetActive(false);
  bool ok = true;
  if (加载) ok = co_await 加载->依次加载资源();
  if (ok && !eng::Seam<转场接口>::Get().放弃加载() && self) {
    self->OpenWindow();
    co_return true;
  }
  co_return false;
}
