#pragma once

#include <memory>
#include <string>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
}
struct 武器词条Data;

// The top-affix offer: the flying sword (the weapon row of weapon 2000) for
// the rest of the battle in exchange for a rewarded ad. The HUD's guided
// flying-sword button opens it; the battle is paused under "推荐武器" while
// it is open. A failed ad leaves it open; its close button gives up.
class 永久云霄飞剑 : public BaseWindow {
  ENG_COMPONENT(永久云霄飞剑)

 public:
  永久云霄飞剑() = default;
  永久云霄飞剑(const 永久云霄飞剑& o);

  场景引用<eng::GameObject> 顶级词条;
  场景引用<eng::GameObject> 关闭按钮;
  std::shared_ptr<武器词条Data> 顶级词条Data;

  static constexpr const char* 暂停键 = "推荐武器";
  static constexpr int 飞剑词条 = 200000;

  void OpenWindow() override;
  void CloseWindow() override;
  void SetUp();
  // Fills the card from the row.
  void 词条处理(eng::GameObject* 模版, std::shared_ptr<武器词条Data> data, bool 顶级);
  // The card's tap: the ad, and the sword on success.
  void 点击(std::shared_ptr<武器词条Data> data);
  // The element state of a weapon element against the battle's dragons:
  // "克制", "受制", or "无" (none, or both ways).
  static std::string 五行状态(int 武器属性);

 protected:
  void Awake() override;

 private:
  void 学会(const std::shared_ptr<武器词条Data>& data);
  bool 暂停中_ = false;
  bool 已学会_ = false;
};

ENG_FIELDS_DERIVED(永久云霄飞剑, BaseWindow, 顶级词条, 关闭按钮)
