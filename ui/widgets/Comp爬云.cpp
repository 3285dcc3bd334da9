/*
 * Draws a rung by passing itself to the shared 爬云细节 helpers. SetUp writes the number and icon,
 * then jumps to one of the two end states, while 开始直到完成 returns the tween that fills the rung
 * gradually.
 */
#include "ui/widgets/Comp爬云.h"

#include "engine/core/ComponentRegistry.h"
#include "ui/widgets/爬云细节.h"

ENG_REGISTER_COMPONENT(Comp爬云)

Comp爬云::Comp爬云(const Comp爬云& o)
    : eng::Component(o),
      装饰组件(eng::CopyRefs(o.装饰组件, o)),
      Icon(eng::CopyRefs(o.Icon, o)),
      主进度(场景引用<eng::Slider>::ForCopy(o.主进度, o)),
      完成时间(o.完成时间),
      整体(场景引用<eng::RectTransform>::ForCopy(o.整体, o)),
      最终激活灰色(场景引用<eng::GameObject>::ForCopy(o.最终激活灰色, o)),
      最终激活(场景引用<eng::GameObject>::ForCopy(o.最终激活, o)),
      Next(场景引用<eng::Image>::ForCopy(o.Next, o)),
      text1(场景引用<eng::Text>::ForCopy(o.text1, o)),
      text2(场景引用<eng::Text>::ForCopy(o.text2, o)),
      详情(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.详情, o)),
      等级(场景引用<ZanvLocalization::本地化组件txt>::ForCopy(o.等级, o)),
      选中Obj(场景引用<eng::GameObject>::ForCopy(o.选中Obj, o)) {}

void Comp爬云::SetUp(int i, const eng::Sprite* 最终激活Icon, const eng::Sprite*, bool 点亮) {
  // Without text1 the number is skipped altogether, so text2 is not written either.
  if (text1.Get(this)) 爬云细节::写号码(*this, i);
  爬云细节::换图标(*this, 最终激活Icon);
  if (点亮) {
    直接完成();
  } else {
    Init();
  }
}

// The arguments are the fill, from 0 to 1, and whether the lit look shows.
void Comp爬云::直接完成() { 爬云细节::点亮(*this, 1.f, true); }
void Comp爬云::Init() { 爬云细节::点亮(*this, 0.f, false); }
eng::Tween Comp爬云::开始直到完成() { return 爬云细节::开始直到完成(*this); }
