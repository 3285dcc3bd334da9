#pragma once

#include <string>

#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

// What the two shop chests hold at one chest level: the low chest on the
// left (蓝宝箱 lines), the high chest on the right (大宝箱 lines), one line
// per fragment quality that the level gives. The arrows step the level
// within 1 … max等级; after a purchase that raised the chest level the shop
// opens it with a short level-up effect.
class 宝箱奖励说明 : public BaseWindow {
  ENG_COMPONENT(宝箱奖励说明)

 public:
  宝箱奖励说明() = default;
  宝箱奖励说明(const 宝箱奖励说明& o);

  场景引用<eng::GameObject> 蓝宝箱绿色Obj, 蓝宝箱蓝色Obj, 蓝宝箱紫色Obj, 蓝宝箱金色Obj;
  场景引用<eng::Text> 蓝宝箱绿色, 蓝宝箱蓝色, 蓝宝箱紫色, 蓝宝箱金色;
  场景引用<eng::GameObject> 大宝箱绿色Obj, 大宝箱蓝色Obj, 大宝箱紫色Obj, 大宝箱金色Obj;
  场景引用<eng::Text> 大宝箱绿色, 大宝箱蓝色, 大宝箱紫色, 大宝箱金色;
  场景引用<ZanvLocalization::本地化组件txt> 当前等级;
  int max等级 = 15;
  场景引用<eng::SkeletonGraphic> 升级光效;
  场景引用<eng::GameObject> 上一级按钮;
  场景引用<eng::GameObject> 下一级按钮;
  场景引用<eng::GameObject> 关闭按钮;
  int cur = 1;

  void SetUp(bool showFlash);
  void setup(int 等级);
  void 上一级();
  void 下一级();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Tween 光效延迟;
};

ENG_FIELDS_DERIVED(宝箱奖励说明, BaseWindow, 蓝宝箱绿色Obj, 蓝宝箱蓝色Obj, 蓝宝箱紫色Obj, 蓝宝箱金色Obj, 蓝宝箱绿色, 蓝宝箱蓝色,
                   蓝宝箱紫色, 蓝宝箱金色, 大宝箱绿色Obj, 大宝箱蓝色Obj, 大宝箱紫色Obj, 大宝箱金色Obj, 大宝箱绿色, 大宝箱蓝色,
                   大宝箱紫色, 大宝箱金色, 当前等级, max等级, 升级光效, 上一级按钮, 下一级按钮, 关闭按钮)
