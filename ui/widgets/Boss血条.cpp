/*
 * Shows a health pool as stacked bars on three sliders and moves the display toward a target over
 * time. Set进度 must come first: it sizes the bars and makes the shown state curValue equal to
 * targetValue. 动态更新进度 then changes only the target, and Update moves curValue after it, one bar
 * boundary at a time. While a bar change is animated, 动画中 holds Update back, so each path that
 * sets the flag has to clear it again.
 */
#include "ui/widgets/Boss血条.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/log/Log.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Image.h"

ENG_REGISTER_COMPONENT(Boss血条)

namespace {
constexpr float k变化时长 = 0.5f;
}  // namespace

// Copies the fields listed in ENG_FIELDS. The pool, the shown and target states, the callback and
// the running tweens start at their defaults, so a copy needs its own Set进度.
Boss血条::Boss血条(const Boss血条& o)
    : eng::Component(o),
      rect1(场景引用<eng::RectTransform>::ForCopy(o.rect1, o)),
      rect2(场景引用<eng::RectTransform>::ForCopy(o.rect2, o)),
      rect3(场景引用<eng::RectTransform>::ForCopy(o.rect3, o)),
      进度条Slider1(场景引用<eng::Slider>::ForCopy(o.进度条Slider1, o)),
      进度条Slider2(场景引用<eng::Slider>::ForCopy(o.进度条Slider2, o)),
      进度条Slider3(场景引用<eng::Slider>::ForCopy(o.进度条Slider3, o)),
      血条数(o.血条数),
      各条血条颜色(o.各条血条颜色),
      text还剩多少管血(场景引用<eng::Text>::ForCopy(o.text还剩多少管血, o)),
      每秒更进速度(o.每秒更进速度) {}

void Boss血条::保留(eng::Tween t) {
  // Ended tweens are dropped at each addition, which keeps the list from growing.
  std::erase_if(动画, [](const eng::Tween& x) { return !x.IsActive(); });
  动画.push_back(std::move(t));
}

void Boss血条::OnDestroy() {
  for (eng::Tween& t : 动画) t.Kill();
}

void Boss血条::Set进度(int64_t current, int64_t total, int 条数) {
  // At least one bar, so that the division below has a divisor.
  血条数 = std::max(1, std::min(条数, static_cast<int>(各条血条颜色.size())));
  一管多少血 = total / 血条数;
  // With a total of 1000 and 3 bars, a bar holds 333 and the bottom one 1000 - 333 * 2 = 334.
  最后一管多少血 = total - 一管多少血 * (血条数 - 1);
  总血量 = total;
  curValue = 多血管{};
  targetValue = 多血管{};
  分析血管(current, targetValue);
  分析血管(current, curValue);
  已设置 = true;
  if (总血量 > 0) 更新血管颜色(curValue, false);
  // Must follow the restyling, which sets all three sliders to full; this puts the bar in play
  // back to its share.
  更新血管进度(curValue);
}

void Boss血条::动态更新进度(int64_t current) { 分析血管(std::max<int64_t>(0, current), targetValue); }

// Fills bars from the bottom up. With bars of 333 over a bottom bar of 334, health 700 gives full
// bars 334 and 333 and leaves 33 in play as bar 2. The comparisons are strict, so health 334 is a
// full bottom bar, not an empty bar above it.
void Boss血条::分析血管(int64_t health, 多血管& set) const {
  if (一管多少血 <= 0) {
    eng::Log::Error("血管未初始化");
    return;
  }
  set.多少管 = 血条数;
  set.一管多少血 = 一管多少血;
  set.最后一管多少血 = 最后一管多少血;
  set.血管详情.clear();
  if (health > 最后一管多少血) {
    set.血管详情.push_back(最后一管多少血);
    health -= 最后一管多少血;
    while (health > 一管多少血) {
      set.血管详情.push_back(一管多少血);
      health -= 一管多少血;
    }
  }
  set.当前一管血 = static_cast<float>(health);
}

std::tuple<bool, bool, bool> Boss血条::三管血状态(const 多血管& set) {
  const int b = set.下面几管();
  const bool show[3] = {b >= 2, b >= 1, true};
  for (int n = 1; n <= 3; ++n)
    if (eng::Slider* s = 层(n)) s->gameObject()->SetActive(show[n - 1]);
  return {show[0], show[1], show[2]};
}

std::array<eng::Color, 3> Boss血条::三管血颜色(const 多血管& set) const {
  const int n = static_cast<int>(各条血条颜色.size());
  // The index is clamped, so with fewer than three colours a layer repeats the nearest one; an
  // empty list gives white.
  auto colour = [&](int k) { return n == 0 ? eng::Color::White() : 各条血条颜色[static_cast<size_t>(std::clamp(k, 0, n - 1))]; };
  const int b = set.下面几管();
  // Layer 1 shows bar b, layer 2 bar b − 1, layer 3 bar b − 2; with three
  // bars or fewer left the layers keep the bottom three colours.
  if (b + 1 > 3) return {colour(b), colour(b - 1), colour(b - 2)};
  return {colour(2), colour(1), colour(0)};
}

void Boss血条::更新血管进度(const 多血管& set) {
  const int b = set.下面几管();
  // The bar in play is on the topmost shown layer: layer 1 with two or more full bars below it,
  // layer 2 with one, layer 3 with none.
  const int top = b >= 2 ? 1 : b >= 1 ? 2 : 3;
  if (eng::Slider* s = 层(top); s && set.一管多少血 > 0)
    s->set_value(set.当前一管血 / static_cast<float>(set.一管多少血));
  // The exact comparison works because 走向 clamps to its goal and so lands on 0 itself. Once there
  // 走向 returns early, so a bar resting at 0 is not reported again.
  if (set.当前一管血 == 0.f && 完成一次扣血回调) 完成一次扣血回调(b);
}

void Boss血条::更新血管颜色(const 多血管& set, bool) {
  const auto [s1, s2, s3] = 三管血状态(set);
  const auto c = 三管血颜色(set);
  // The count includes the bar in play, hence the 1 added to the full bars below it.
  描述第三管血(s3, c[2], set.下面几管() + 1, true);
  描述第二管血(s2, c[1], true);
  描述第一管血(s1, c[0], true);
}

void Boss血条::初始化血管颜色(const 多血管& set) {
  if (总血量 > 0) 更新血管颜色(set, false);
}

void Boss血条::描述第三管血(bool 显示, eng::Color 颜色, int 剩余, bool 动画a) {
  if (eng::Slider* s = 层(3)) s->set_value(1.f);
  if (显示) 上色(3, 颜色);
  写剩余(剩余);
  eng::Text* t = text还剩多少管血.Get(this);
  if (!t || !动画a) return;
  // Hidden, then back after the layers' 0.5 s change.
  t->gameObject()->SetActive(false);
  eng::Ref<eng::Text> text(t);
  保留(eng::Tweens::DelayedCall(k变化时长, [text] {
    if (text) text->gameObject()->SetActive(true);
  }));
}

void Boss血条::描述第二管血(bool 显示, eng::Color 颜色, bool 动画a) {
  if (eng::Slider* s = 层(2)) s->set_value(1.f);
  if (!显示) return;
  上色(2, 颜色);
  if (动画a) {
    // The layer grows from the rest size of the layer beneath it to its own, as if it had moved up
    // one place.
    变大小(2, 3, 2, false);
  } else if (eng::RectTransform* r = 层矩形(2)) {
    r->set_sizeDelta(静止尺寸(2));
  }
}

void Boss血条::描述第一管血(bool 显示, eng::Color 颜色, bool 动画a) {
  if (eng::Slider* s = 层(1)) s->set_value(1.f);
  if (!显示) return;
  上色(1, 颜色);
  if (动画a) {
    变大小(1, 2, 1, false);
  } else if (eng::RectTransform* r = 层矩形(1)) {
    r->set_sizeDelta(静止尺寸(1));
  }
}

void Boss血条::Update() {
  if (!已设置 || 动画中) return;
  const int b = curValue.下面几管();
  const int B = targetValue.下面几管();
  // The target lies in a lower bar, so the bar in play first drains to 0 and then gives way to the
  // next. From 700 to 100 in the example of 分析血管 the display drains 33, then 333, and then the
  // bottom bar from 334 to 100.
  if (B < b) {
    if (走向(0.f) || curValue.当前一管血 <= 0.f) 播放动画下一管血();
  } else if (B > b) {
    // The target lies in a higher bar, so this one is filled up before a new one is put on top.
    if (走向(static_cast<float>(curValue.当前一管满血多少血()))) 播放动画加一管血();
  } else {
    走向(targetValue.当前一管血);
  }
}

bool Boss血条::走向(float goal) {
  float& v = curValue.当前一管血;
  if (v == goal) return true;
  // At 100 percent a bar of 333 moves 33.3 in a frame of 0.1 s, a whole bar in one second. The
  // next line clamps the step, so a long frame cannot pass the goal.
  const float step = 每秒更进速度 / 100.f * static_cast<float>(一管多少血) * eng::Context::Current().time().deltaTime();
  v = v < goal ? std::min(goal, v + step) : std::max(goal, v - step);
  更新血管进度(curValue);
  return v == goal;
}

void Boss血条::播放动画下一管血() {
  动画中 = true;
  // The list has an entry here, since Update calls this only when the target has fewer full bars
  // than the shown state. The topmost full bar becomes the bar in play, and the count, layers and
  // colours below are taken from the list after the pop.
  curValue.当前一管血 = static_cast<float>(curValue.血管详情.back());
  curValue.血管详情.pop_back();
  写剩余(curValue.下面几管() + 1);
  const auto [s1, s2, s3] = 三管血状态(curValue);
  (void)s3;
  const auto c = 三管血颜色(curValue);
  bool grew = false;
  if (s1) {
    上色(1, c[0]);
    if (eng::Slider* s = 层(1)) s->set_value(1.f);
    // The call stands before "|| grew" so that it cannot be short-circuited away. An empty tween
    // means the layer has no rectangle to resize.
    grew = !变大小(1, 2, 1, true).empty() || grew;
  }
  if (s2) {
    上色(2, c[1]);
    if (eng::Slider* s = 层(2)) s->set_value(1.f);
    grew = !变大小(2, 3, 2, true).empty() || grew;
  }
  上色(3, c[2]);
  if (eng::Slider* s = 层(3)) s->set_value(1.f);
  // With only the bottom bar left, no layer grows and no tween would clear the flag, so Update
  // would wait forever.
  if (!grew) 动画中 = false;
}

void Boss血条::播放动画加一管血() {
  动画中 = true;
  // The bar just filled joins the full bars below, and a new one starts at 0 on top of it.
  curValue.血管详情.push_back(static_cast<int64_t>(curValue.当前一管血));
  curValue.当前一管血 = 0.f;
  写剩余(curValue.下面几管() + 1);
  三管血状态(curValue);
  const auto c = 三管血颜色(curValue);
  const int b = curValue.下面几管();
  // With up to two full bars below, a hidden layer has just been shown for the new bar, so nothing
  // has to shift and the change ends at once.
  if (b <= 2) {
    // The new bar in play on the layer that just came up.
    const int n = b == 2 ? 1 : 2;
    if (eng::Slider* s = 层(n)) s->set_value(0.f);
    上色(n, c[n - 1]);
    if (eng::RectTransform* r = 层矩形(n)) r->set_sizeDelta(静止尺寸(n));
    动画中 = false;
    return;
  }
  // Layers 2 and 1 shrink a step down, then all three take the new bars.
  eng::Ref<Boss血条> self(this);
  // Runs when the shrinking ends. Layer 1 then has the size and colour that layer 2 takes here,
  // and layer 2 those of layer 3, so resetting all sizes and colours together keeps the picture
  // steady while layer 1 becomes free for the new, empty bar.
  auto done = [self, c] {
    if (!self) return;
    for (int n = 1; n <= 3; ++n) {
      if (eng::RectTransform* r = self->层矩形(n)) r->set_sizeDelta(self->静止尺寸(n));
      self->上色(n, c[static_cast<size_t>(n - 1)]);
    }
    if (eng::Slider* s = self->层(1)) s->set_value(0.f);
    if (eng::Slider* s = self->层(2)) s->set_value(1.f);
    if (eng::Slider* s = self->层(3)) s->set_value(1.f);
    self->动画中 = false;
  };
  eng::RectTransform* r2 = 层矩形(2);
  eng::RectTransform* r1 = 层矩形(1);
  if (!r1 || !r2) {
    done();
    return;
  }
  eng::DOKill(*r2);
  eng::DOKill(*r1);
  保留(eng::DOSizeDelta(*r2, 静止尺寸(3), k变化时长).SetUpdate(true));
  // Both tweens last equally long, so only this one carries the completion.
  保留(eng::DOSizeDelta(*r1, 静止尺寸(2), k变化时长).SetUpdate(true).OnComplete(done));
}

eng::Slider* Boss血条::层(int n) const {
  switch (n) {
    case 1:
      return 进度条Slider1.Get(this);
    case 2:
      return 进度条Slider2.Get(this);
    case 3:
      return 进度条Slider3.Get(this);
  }
  return nullptr;
}

eng::RectTransform* Boss血条::层矩形(int n) const {
  eng::Slider* s = 层(n);
  return s ? s->gameObject()->GetComponent<eng::RectTransform>() : nullptr;
}

// Reads the reference rectangles rather than the slider, whose own size may be in the middle of a
// change.
eng::Vec2 Boss血条::静止尺寸(int n) const {
  const 场景引用<eng::RectTransform>* refs[3] = {&rect1, &rect2, &rect3};
  if (n < 1 || n > 3) return {};
  eng::RectTransform* r = refs[n - 1]->Get(this);
  return r ? r->sizeDelta() : eng::Vec2{};
}

void Boss血条::上色(int n, eng::Color c) {
  eng::Slider* s = 层(n);
  if (!s) return;
  eng::RectTransform* fill = s->fillRect();
  eng::Image* img = fill ? fill->gameObject()->GetComponent<eng::Image>() : nullptr;
  if (img) img->set_color(c);
}

void Boss血条::写剩余(int 剩余) {
  if (eng::Text* t = text还剩多少管血.Get(this)) t->set_text("x" + std::to_string(剩余));
}

eng::Tween Boss血条::变大小(int n, int 从, int 到, bool 结束换管) {
  eng::RectTransform* r = 层矩形(n);
  if (!r) return {};
  // One size change per layer at a time.
  eng::DOKill(*r);
  r->set_sizeDelta(静止尺寸(从));
  eng::Ref<Boss血条> self(this);
  // The reference is checked because the callback comes 0.5 s later.
  eng::Tween t = eng::DOSizeDelta(*r, 静止尺寸(到), k变化时长).SetUpdate(true).OnComplete([self, 结束换管] {
    if (self && 结束换管) self->动画中 = false;
  });
  保留(t);
  return t;
}
