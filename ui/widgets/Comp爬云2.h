#pragma once

#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// The light-up rung as a cell of a recycling list (the generic light-up
// screen): Comp爬云 without the character screen's extra parts, whose
// number is always written and whose slider must be set.
class Comp爬云2 : public eng::ListCellView {
  ENG_COMPONENT(Comp爬云2)

 public:
  Comp爬云2() = default;
  Comp爬云2(const Comp爬云2& o);

  std::vector<场景引用<eng::Image>> 装饰组件;
  std::vector<场景引用<eng::Image>> Icon;
  场景引用<eng::Slider> 主进度;
  float 完成时间 = 0.f;
  场景引用<eng::RectTransform> 整体;
  场景引用<eng::GameObject> 最终激活灰色;
  场景引用<eng::GameObject> 最终激活;
  场景引用<eng::Image> Next;
  场景引用<eng::Text> text1;
  场景引用<eng::Text> text2;

  void SetUp(int i, const eng::Sprite* 最终激活Icon, const eng::Sprite* 灰色, bool 点亮);
  void 直接完成();
  void Init();
  eng::Tween 开始直到完成();
};

ENG_FIELDS(Comp爬云2, cellIdentifier, 装饰组件, Icon, 主进度, 完成时间, 整体, 最终激活灰色, 最终激活, Next, text1, text2)
