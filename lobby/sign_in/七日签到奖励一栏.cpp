/*
 * Fills one sign-in row and sends its two claim clicks back to the window. SetData stores the
 * state, recycles the previous icons, rewires the buttons and attaches the new icons. It then
 * derives covers, marks, dots and label style from two facts: whether a reward is unclaimed and
 * whether the day is reached. The same row can be filled again and again.
 */
#include "lobby/sign_in/七日签到奖励一栏.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "lobby/sign_in/七日签到天数.h"
#include "lobby/sign_in/七日签到界面.h"
#include "ui/widgets/Comp奖励Icon.h"

ENG_REGISTER_COMPONENT(七日签到奖励一栏)

namespace {
using 物体引用 = 场景引用<eng::GameObject>;

void 显示(eng::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

七日签到奖励一栏::七日签到奖励一栏(const 七日签到奖励一栏& o)
    : eng::Component(o),
      左侧奖励Transform(物体引用::ForCopy(o.左侧奖励Transform, o)),
      广告奖励Transform(物体引用::ForCopy(o.广告奖励Transform, o)),
      左侧奖励领取OBJ(物体引用::ForCopy(o.左侧奖励领取OBJ, o)),
      广告奖励领取OBJ(物体引用::ForCopy(o.广告奖励领取OBJ, o)),
      左边不能领(物体引用::ForCopy(o.左边不能领, o)),
      右边不能领(物体引用::ForCopy(o.右边不能领, o)),
      可领取图标(物体引用::ForCopy(o.可领取图标, o)),
      左红点图标(物体引用::ForCopy(o.左红点图标, o)),
      签到天数背景可领取(o.签到天数背景可领取),
      签到天数背景不可领取(o.签到天数背景不可领取),
      签到天数文本颜色可领取(o.签到天数文本颜色可领取),
      签到天数文本颜色不可领取(o.签到天数文本颜色不可领取),
      普通奖励按钮(场景引用<M0::GameButton>::ForCopy(o.普通奖励按钮, o)),
      广告奖励按钮(场景引用<M0::GameButton>::ForCopy(o.广告奖励按钮, o)),
      左侧背景(场景引用<eng::Image>::ForCopy(o.左侧背景, o)),
      右侧背景(场景引用<eng::Image>::ForCopy(o.右侧背景, o)),
      指定武器左侧背景(o.指定武器左侧背景),
      指定武器右侧背景(o.指定武器右侧背景),
      武器左侧背景(o.武器左侧背景),
      武器右侧背景(o.武器右侧背景) {}

void 七日签到奖励一栏::回收() {
  for (Comp奖励Icon* c : 左侧奖励ss)
    if (c) c->回收();
  for (Comp奖励Icon* c : 广告奖励ss)
    if (c) c->回收();
  // Emptied after recycling, so OnDisable followed by SetData does not recycle the same icon
  // twice.
  左侧奖励ss.clear();
  广告奖励ss.clear();
}

void 七日签到奖励一栏::OnDisable() { 回收(); }

void 七日签到奖励一栏::SetData(const std::vector<Comp奖励Icon*>& 左侧奖励, const std::vector<Comp奖励Icon*>& 广告奖励,
                              bool 左侧奖励状态, bool 广告奖励状态, int 天, 签到数据* data, 七日签到天数* 天数,
                              七日签到界面* 签到界面) {
  // Kept as a plain pointer that the row does not own; 获取可领取图标状态 reads it later.
  curData = data;
  cur左侧奖励 = 左侧奖励状态;
  cur右侧奖励 = 广告奖励状态;
  当前天数 = 天;
  回收();
  M0::GameButton* normal = 普通奖励按钮.Get(this);
  M0::GameButton* ad = 广告奖励按钮.Get(this);
  if (normal && ad) {
    // Rows are reused, and without this each refresh would add one more listener, so a single
    // press would claim several times.
    normal->GetEvent().RemoveAllListeners();
    ad->GetEvent().RemoveAllListeners();
    eng::Ref<七日签到界面> window(签到界面);
    // Days count from 1 and the window's claim methods from 0: day 3 sends index 2.
    const int index = 天 - 1;
    normal->GetEvent().AddListener([window, index] {
      if (window) window->执行签到(index);
    });
    ad->GetEvent().AddListener([window, index] {
      if (window) window->领取广告奖励(index);
    });
  }
  for (Comp奖励Icon* c : 左侧奖励) {
    if (!c) continue;
    if (eng::GameObject* node = 左侧奖励Transform.Get(this)) c->gameObject()->SetParent(node, false);
    c->执行动画(nullptr);
    左侧奖励ss.push_back(c);
  }
  for (Comp奖励Icon* c : 广告奖励) {
    if (!c) continue;
    if (eng::GameObject* node = 广告奖励Transform.Get(this)) c->gameObject()->SetParent(node, false);
    c->执行动画(nullptr);
    广告奖励ss.push_back(c);
  }
  // Days 2 and 4 get the 指定武器 backgrounds.
  const bool weapon = 天 == 2 || 天 == 4;
  if (eng::Image* l = 左侧背景.Get(this)) l->set_sprite(weapon ? 指定武器左侧背景 : 武器左侧背景);
  if (eng::Image* r = 右侧背景.Get(this)) r->set_sprite(weapon ? 指定武器右侧背景 : 武器右侧背景);
  显示(左侧奖励领取OBJ.Get(this), !左侧奖励状态);
  显示(广告奖励领取OBJ.Get(this), !广告奖励状态);
  // No record counts as not reached. With two accumulated days, day 3 is covered and day 2 is not.
  const bool notReached = !data || data->累计天数() < 天;
  显示(左边不能领.Get(this), notReached);
  显示(右边不能领.Get(this), notReached);
  const bool normalNow = 左侧奖励状态 && !notReached;
  const bool adNow = 广告奖励状态 && !notReached;
  if (!normalNow)
    for (Comp奖励Icon* c : 左侧奖励ss) c->Set禁止特效(true);
  if (!adNow)
    for (Comp奖励Icon* c : 广告奖励ss) c->Set禁止特效(true);
  显示(左红点图标.Get(this), normalNow);
  显示(可领取图标.Get(this), adNow);
  if (天数) {
    // Amounts to a day not yet reached with something unclaimed. A day with both rewards claimed
    // keeps the claimable style.
    if (!normalNow && !adNow && (左侧奖励状态 || 广告奖励状态))
      天数->Set样式(签到天数背景不可领取, 签到天数文本颜色不可领取);
    else
      天数->Set样式(签到天数背景可领取, 签到天数文本颜色可领取);
  }
}

bool 七日签到奖励一栏::获取可领取图标状态() const {
  // Relies on the values stored by the last SetData, so it must be called after it.
  return (cur左侧奖励 || cur右侧奖励) && curData && curData->累计天数() >= 当前天数;
}
