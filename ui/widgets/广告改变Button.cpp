/*
 * Chooses the button's icon whenever it is enabled or 更新检查条件 is called, and records the choice in
 * is广告或分享.
 */
#include "ui/widgets/广告改变Button.h"

#include "engine/core/ComponentRegistry.h"
#include "player/Task数据.h"
#include "player/User.h"

ENG_REGISTER_COMPONENT(广告改变Button)

广告改变Button::广告改变Button(const 广告改变Button& o)
    : M0::GameButton(o),
      cur目的(o.cur目的),
      广告或分享(o.广告或分享),
      Image(场景引用<eng::Image>::ForCopy(o.Image, o)),
      广告图标(o.广告图标),
      分享图标(o.分享图标),
      判断新手(o.判断新手) {}

void 广告改变Button::OnEnable() { 更新检查条件(); }

void 广告改变Button::更新检查条件() {
  M0::GameButton::OnEnable();
  if (判断新手) {
    auto& sign = Task数据::Instance().签到数据;
    // Returns before show, so icon and flag both keep what they had.
    if (sign && sign->累计天数() < 2) return;
  }
  auto show = [this](bool ad) {
    if (eng::Image* img = Image.Get(this)) img->set_sprite(ad ? 广告图标 : 分享图标);
    is广告或分享 = ad;
  };
  if (触发条件 && !触发条件()) {
    show(true);
    return;
  }
  const int n = User::Instance().Get当日广告已播放次数(cfg::EnumText(cur目的));
  // With the list {true, false}, counts 0, 1 and 2 give ad, share and ad.
  show(n >= 0 && n < static_cast<int>(广告或分享.size()) ? 广告或分享[static_cast<size_t>(n)] : true);
}
