#pragma once

#include <vector>

#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "config/economy_tables/葫芦配置.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One gourd kind on the gourd screen: its picture, or its idle skeleton
// loaded lazily from an art bundle; its name; how many the player holds
// (capped at the kind's limit); the held and not-held parts; and the
// selection, which runs the gourd's animator only while selected and held.
class Comp宝葫芦 : public eng::Component {
  ENG_COMPONENT(Comp宝葫芦)

 public:
  Comp宝葫芦() = default;
  Comp宝葫芦(const Comp宝葫芦& o);

  场景引用<eng::Image> Icon;
  场景引用<eng::Image> Icon灰色;
  场景引用<eng::Text> 数量;
  场景引用<ZanvLocalization::本地化组件txt> NameText;
  场景引用<eng::Animator> 葫芦Ani;
  场景引用<eng::GameObject> 没葫芦;
  场景引用<eng::GameObject> 有葫芦;
  场景引用<eng::SkeletonGraphic> 葫芦动画;
  场景引用<AssetBundle隐藏动效慢慢加载> 葫芦动画加载;
  std::vector<场景引用<eng::GameObject>> 选中;
  int cur拥有 = 0;

  void SetUp(const 葫芦Data& variable, int 拥有);
  void 选中葫芦(bool b);
};

ENG_FIELDS(Comp宝葫芦, Icon, Icon灰色, 数量, NameText, 葫芦Ani, 没葫芦, 有葫芦, 葫芦动画, 葫芦动画加载, 选中)
