/*
 * Fills an item cell in one call, skipping an image or text whose reference yields nothing.
 */
#include "ui/widgets/baseitem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

ENG_REGISTER_COMPONENT(baseitem)

baseitem::baseitem(const baseitem& o)
    : eng::Component(o),
      imgIcon(场景引用<eng::Image>::ForCopy(o.imgIcon, o)),
      imgBg(场景引用<eng::Image>::ForCopy(o.imgBg, o)),
      textCount(场景引用<eng::Text>::ForCopy(o.textCount, o)),
      pre(o.pre) {}

void baseitem::BaseSetUp(const eng::Sprite* icon, const eng::Sprite* bg, int count) {
  if (eng::Image* i = imgIcon.Get(this)) i->set_sprite(icon);
  if (eng::Image* i = imgBg.Get(this)) i->set_sprite(bg);
  // No count is special: 0 and 1 are written too, as x0 and x1 with the default prefix.
  if (eng::Text* t = textCount.Get(this)) t->set_text(pre + std::to_string(count));
}
