/*
 * Restyles a day label by swapping its background sprite and text colour, skipping whichever
 * reference is unset; copying passes both references through ForCopy.
 */
#include "lobby/sign_in/七日签到天数.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"

ENG_REGISTER_COMPONENT(七日签到天数)

七日签到天数::七日签到天数(const 七日签到天数& o)
    : eng::Component(o),
      Bg(场景引用<eng::Image>::ForCopy(o.Bg, o)),
      文本(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.文本, o)) {}

void 七日签到天数::Set样式(const std::string& img, eng::Color 文本颜色) {
  if (eng::Image* bg = Bg.Get(this)) bg->set_sprite(img);
  if (ZanvLocalization::本地化组件txt* t = 文本.Get(this)) t->color(文本颜色);
}
