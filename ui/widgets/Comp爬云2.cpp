/*
 * Draws a rung inside a recycling list through the same 爬云细节 helpers as Comp爬云. SetUp ends in
 * either the full or the empty state, so a reused cell does not keep the lighting of its previous
 * item.
 */
#include "ui/widgets/Comp爬云2.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/log/Log.h"
#include "ui/widgets/爬云细节.h"

ENG_REGISTER_COMPONENT(Comp爬云2)

Comp爬云2::Comp爬云2(const Comp爬云2& o)
    : eng::ListCellView(o),
      装饰组件(eng::CopyRefs(o.装饰组件, o)),
      Icon(eng::CopyRefs(o.Icon, o)),
      主进度(场景引用<eng::Slider>::ForCopy(o.主进度, o)),
      完成时间(o.完成时间),
      整体(场景引用<eng::RectTransform>::ForCopy(o.整体, o)),
      最终激活灰色(场景引用<eng::GameObject>::ForCopy(o.最终激活灰色, o)),
      最终激活(场景引用<eng::GameObject>::ForCopy(o.最终激活, o)),
      Next(场景引用<eng::Image>::ForCopy(o.Next, o)),
      text1(场景引用<eng::Text>::ForCopy(o.text1, o)),
      text2(场景引用<eng::Text>::ForCopy(o.text2, o)) {}

void Comp爬云2::SetUp(int i, const eng::Sprite* 最终激活Icon, const eng::Sprite*, bool 点亮) {
  爬云细节::写号码(*this, i);
  爬云细节::换图标(*this, 最终激活Icon);
  if (点亮) {
    直接完成();
  } else {
    Init();
  }
}

// The cell's template must set its slider; one without is reported rather
// than left silently half-drawn.
void Comp爬云2::直接完成() {
  // Only a report: the call below still runs and sets the rest of the rung.
  if (!主进度.Get(this)) eng::Log::Error("Comp爬云2 没有主进度");
  爬云细节::点亮(*this, 1.f, true);
}

void Comp爬云2::Init() {
  if (!主进度.Get(this)) eng::Log::Error("Comp爬云2 没有主进度");
  爬云细节::点亮(*this, 0.f, false);
}

// Unlike the two instant states, this does not check for the slider.
eng::Tween Comp爬云2::开始直到完成() { return 爬云细节::开始直到完成(*this); }
