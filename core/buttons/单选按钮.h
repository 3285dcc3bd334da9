#pragma once

#include <functional>
#include <string>

#include "core/buttons/GameButton.h"
#include "core/neighbours/ui/界面动效接口.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/tween/Tween.h"

// The radio button: the buttons of one group share a channel key on the
// event bus and each has its index; raising the key with an index selects
// that button and deselects the others (-1: none). A click raises the
// channel with the button's own index. The selected object bounces in and
// may float.
class 单选按钮 : public M0::GameButton {
  ENG_COMPONENT(单选按钮)

 public:
  单选按钮() = default;
  单选按钮(const 单选按钮& o);

  std::string Key;
  int Index = 0;
  场景引用<eng::GameObject> selectObj;
  场景引用<eng::GameObject> unSelectObj;
  bool 执行单选 = true;
  bool 悬浮动效 = false;
  动效对 当前动Tween;
  eng::Vec2 记录点;
  bool 禁止初始化 = false;
  bool 已加单选事件 = false;
  std::function<void(bool)> 单选额外逻辑;
  int TestI = 0;

  // Joins the group now (also done on the first frame; only the first call
  // acts); the index-0 button then selects itself unless 禁止初始化.
  void 补缺补漏();
  // The click listener: raises the channel with the index when 执行单选.
  void 单选OnClick();
  // Raises the channel with the index (or -1), whatever 执行单选 says.
  void 单选选择(bool b);
  // The group handler: shows this button selected when i is its index.
  void 单向Event(int i);
  void 初始化未选() { 单向Event(-1); }
  void Test单选() { 单向Event(TestI); }
  // Moves the button to another group.
  void 更新Key(const std::string& str);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int 点击监听 = 0;
};

ENG_FIELDS_DERIVED(单选按钮, M0::GameButton, Key, Index, selectObj, unSelectObj, 执行单选, 悬浮动效, 禁止初始化, TestI)
