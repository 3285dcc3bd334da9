#pragma once

#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "progression/companion/小师妹座位.h"

// The companions' screen: one seat per companion seat number (the list's
// first entry is seat 1). A tap on a seat offering a fruit opens the claim
// popup; a locked seat says so.
class 小师妹界面 : public BaseWindow {
  ENG_COMPONENT(小师妹界面)

 public:
  小师妹界面() = default;
  小师妹界面(const 小师妹界面& o);

  std::vector<场景引用<小师妹座位>> 小师妹座位列表;
  场景引用<eng::GameObject> 关闭按钮;

  // Seat number of the list entry i.
  static int 座位号(size_t i) { return static_cast<int>(i) + 1; }

  void OpenWindow() override;
  void 刷新小师妹数据();
  void 小师妹点击事件(int 序号);

 protected:
  void Awake() override;
};

ENG_FIELDS_DERIVED(小师妹界面, BaseWindow, 小师妹座位列表, 关闭按钮)
