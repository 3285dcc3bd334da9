#pragma once

#include <vector>

#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// One rung of a light-up ladder (talents, the character screen): its
// number, its icon, decoration images that fill from bottom to top, an
// optional progress slider, and an unlit and a lit look. The screens decide
// whether it is lit and call SetUp.
class Comp爬云 : public eng::Component {
  ENG_COMPONENT(Comp爬云)

 public:
  Comp爬云() = default;
  Comp爬云(const Comp爬云& o);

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
  场景引用<ZanvLocalization::本地化组件txt> 详情;
  场景引用<ZanvLocalization::本地化组件txt> 等级;
  场景引用<eng::GameObject> 选中Obj;

  // The number in both texts (when text1 exists), the icon on every icon
  // image (灰色 is not used), then lit or unlit.
  void SetUp(int i, const eng::Sprite* 最终激活Icon, const eng::Sprite* 灰色, bool 点亮);
  // Every decoration full, the slider at 1, the lit look.
  void 直接完成();
  // Every decoration empty, the slider at 0, the unlit look.
  void Init();
  // The decorations fill from the bottom up over 完成时间 (real time); the
  // looks are left to the caller.
  eng::Tween 开始直到完成();
};

ENG_FIELDS(Comp爬云, 装饰组件, Icon, 主进度, 完成时间, 整体, 最终激活灰色, 最终激活, Next, text1, text2, 详情, 等级, 选中Obj)
