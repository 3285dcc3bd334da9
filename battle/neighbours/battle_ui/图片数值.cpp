/*
 * Draws an integer as digits with an optional unit, at once or as an animated count-up. Both ways
 * end in 画, which picks the text form, colour and width and shows the miss image for 0. Count-ups
 * are told apart by 计数代_: a new one or 隐藏 raises it, and a running coroutine stops when its number
 * is no longer current. 完成代_ records the last finished number.
 */
#include "battle/neighbours/battle_ui/图片数值.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/async/Wait.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

ENG_REGISTER_COMPONENT(图片数值)

图片数值::图片数值(const 图片数值& o)
    : eng::Component(o),
      数字(场景引用<eng::Text>::ForCopy(o.数字, o)),
      miss图(场景引用<eng::GameObject>::ForCopy(o.miss图, o)),
      单位(场景引用<eng::Text>::ForCopy(o.单位, o)),
      受制颜色(o.受制颜色),
      从零开始(o.从零开始),
      缩写(o.缩写),
      默认动画时间(o.默认动画时间),
      单数值宽度(o.单数值宽度),
      槽数(o.槽数) {}

int 图片数值::获取数字位数(int v) {
  if (v == 0) return 1;
  int n = 0;
  // Widened first, because the lowest int has no positive counterpart in int. The sign isn't
  // counted.
  for (long long x = std::llabs(static_cast<long long>(v)); x > 0; x /= 10) ++n;
  return n;
}

const char* 图片数值::单位文本(int index) {
  // Stand-ins of the unit sprites.
  switch (index) {
    case 0:
      return "K";
    case 1:
      return "万";
    case 2:
      return "亿";
    default:
      return "";
  }
}

图片数值::形式 图片数值::显示形式(int 值, bool 缩写) {
  形式 f;
  auto two = [](double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return std::string(buf);
  };
  if (!缩写 || 值 < 千阈值) {
    f.文本 = std::to_string(值);
  } else if (值 > 99999999) {
    // 100000000 is the first value shown in 亿 and 10000 the first in 万, always with two decimals.
    f.文本 = two(static_cast<double>(值) / 亿阈值);
    f.单位 = 2;
  } else if (值 > 9999) {
    f.文本 = two(static_cast<double>(值) / 万阈值);
    f.单位 = 1;
  } else {
    f.文本 = two(static_cast<double>(值) / 千阈值);
    f.单位 = 0;
  }
  return f;
}

std::pair<bool, eng::Color> 图片数值::确定显示样式(bool 暴击, int 克制, int 主角类型, eng::Color 受制颜色) {
  // 主角类型 outranks the rest: negative is plain red, positive is green with the critical digits.
  // Only at 0 do 克制 and 暴击 matter, and a critical hit is never given the 受制颜色.
  if (主角类型 < 0) return {false, eng::Color(1, 0, 0, 1)};
  if (主角类型 > 0) return {true, eng::Color(0, 1, 0, 1)};
  if (克制 == -1 && !暴击) return {false, 受制颜色};
  return {暴击, eng::Color(1, 1, 1, 1)};
}

void 图片数值::调整数值对象宽度(eng::Text* t, int n) {
  // Found once per digits object: a number is redrawn on every hit.
  eng::RectTransform* rt = 数字框_.Get();
  // Looks the rectangle up again when the digits now belong to another object.
  if (t && (!rt || rt->gameObject() != t->gameObject())) {
    rt = t->rectTransform();
    数字框_.Reset(rt);
  }
  if (!t || !rt || 单数值宽度 <= 0) {
    eng::Log::Warning("调整宽度失败：数值对象为空 或 单数值宽度<=0！");
    return;
  }
  const eng::Vec2 size{单数值宽度 * static_cast<float>(n), rt->sizeDelta().y};
  // Most numbers keep their count of digits: the same size leaves the
  // rectangle as it is.
  if (size != rt->sizeDelta()) rt->set_sizeDelta(size);
}

void 图片数值::画(int 值, bool 暴击, int 克制, int 主角类型) {
  值_ = 值;
  eng::Text* digits = 数字.Get(this);
  if (!digits) return;
  eng::Text* unit = 单位.Get(this);
  if (eng::GameObject* miss = miss图.Get(this)) miss->SetActive(值 == 0);
  digits->gameObject()->SetActive(值 != 0);
  // A zero clears digits and unit and shrinks the width to 0, leaving just the miss image.
  if (值 == 0) {
    if (unit) unit->set_text("");
    digits->set_text("");
    调整数值对象宽度(digits, 0);
    return;
  }
  auto [crit, colour] = 确定显示样式(暴击, 克制, 主角类型, 受制颜色);
  暴击数字_ = crit;
  形式 f = 显示形式(值, 缩写);
  if (f.单位 >= 0 && static_cast<int>(f.文本.size()) > 槽数) {
    eng::Log::Warning("显示数值数组长度不足！需要" + std::to_string(f.文本.size()) + "个位置，实际仅" +
                      std::to_string(槽数) + "个");
    // The decimal point takes a slot too: "123.45" with 5 slots becomes "123.4", and the width
    // follows the cut text.
    f.文本.resize(static_cast<size_t>(std::max(0, 槽数)));
  }
  // The full form keeps the width of every digit even when the slots are too few.
  const int width = f.单位 >= 0 ? static_cast<int>(f.文本.size()) : 获取数字位数(值);
  if (f.单位 < 0 && static_cast<int>(f.文本.size()) > 槽数) f.文本.resize(static_cast<size_t>(std::max(0, 槽数)));
  digits->set_text(std::move(f.文本));
  digits->set_color(colour);
  if (unit) {
    if (f.单位 >= 0) {
      unit->set_text(单位文本(f.单位));
      unit->set_color(colour);
    } else {
      unit->set_text("");
    }
  }
  调整数值对象宽度(digits, width);
}

std::string 图片数值::显示的数字() const {
  eng::Text* t = 数字.Get(this);
  return t ? t->text() : std::string();
}

void 图片数值::直接设置数值(int 值, bool 暴击, int 克制, int 主角类型) {
  画(值, 暴击, 克制, 主角类型);
}

void 图片数值::隐藏() {
  // Ends a running count-up at its next check and marks nothing as pending.
  完成代_ = ++计数代_;
  // Scale 0 hides it while the object stays active; 动态设置数值 sets the scale back to 1.
  gameObject()->transform().set_localScale({0, 0});
}

void 图片数值::动态设置数值(int 目标值, bool 暴击, int 克制, int 主角类型, float 动画时间) {
  if (!数字.Get(this)) return;
  // A newer count-up replaces a running one.
  const int 代 = ++计数代_;
  // One behind the new number means unfinished until 计数 catches it up.
  完成代_ = 代 - 1;
  gameObject()->transform().set_localScale({1, 1});
  if (目标值 == 0) {
    画(0, 暴击, 克制, 主角类型);
    当前显示值 = 0;
    完成代_ = 代;
    return;
  }
  if (从零开始) 当前显示值 = 0;
  // 当前显示值 is set when a count-up ends, so one that replaces a running count-up starts from the
  // last finished value, not from the digits on screen.
  计数(eng::Ref<图片数值>(this), 当前显示值, 目标值, 暴击, 克制, 主角类型, 动画时间, 代).Forget();
}

eng::Task<> 图片数值::计数(eng::Ref<图片数值> self, int 起, int 目标值, bool 暴击, int 克制, int 主角类型, float 动画时间,
                           int 代) {
  float elapsed = 0;
  // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
  // target.
  while (self && self->计数代_ == 代 && elapsed < 动画时间) {
    elapsed += eng::Context::Current().time().deltaTime();
    const float t = std::clamp(elapsed / 动画时间, 0.f, 1.f);
    // Eases in and out: a quarter of the way through t is 0.25 and s 0.15625, so a count from 0 to
    // 200 shows 31.
    const float s = 3 * t * t - 2 * t * t * t;
    // Computed in double so that a wide gap between start and target can't overflow an int.
    const double v = 起 + static_cast<double>(s) * (static_cast<double>(目标值) - 起);
    self->画(static_cast<int>(std::nearbyint(v)), 暴击, 克制, 主角类型);
    co_await eng::NextFrame();
  }
  if (!self || self->计数代_ != 代) co_return;
  // Draws the exact target, whatever the last frame rounded to.
  self->画(目标值, 暴击, 克制, 主角类型);
  self->当前显示值 = 目标值;
  self->完成代_ = 代;
}
