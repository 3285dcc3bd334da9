#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类3.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// A companion's seat on the companion screen. Every frame it reads the
// companion and the seat's fruit buff from the player record and the game
// clock: locked, resting (with its countdown), buff active (with its time
// left) or offering a fruit, which it draws once the rest is over.
class 小师妹座位 : public eng::Component {
  ENG_COMPONENT(小师妹座位)

 public:
  enum 状态 { 重置 = 0, 休息中 = 1, 等待领取 = 2, buff生效 = 3 };

  小师妹座位() = default;
  小师妹座位(const 小师妹座位& o);

  场景引用<eng::Image> 小师妹亮;
  场景引用<eng::Image> 小师妹暗;
  // The picture of each seat number.
  std::vector<std::string> 小师妹图片列表;
  场景引用<eng::Image> 特效;
  场景引用<eng::GameObject> 爱心;
  场景引用<eng::Image> 爱心特效;
  场景引用<eng::Image> 品质1粉色;
  场景引用<eng::Image> 品质2红色;
  场景引用<ZanvLocalization::本地化组件txt> 倒计时;
  场景引用<ZanvLocalization::本地化组件txt> 天赋说明;
  场景引用<eng::GameObject> 红点;
  场景引用<eng::Image> 天赋图标;

  // Runtime.
  int 座位号 = 0;
  std::optional<组合类3<int, std::string, std::string>> 当前座位数据;
  int 当前状态 = 重置;
  eng::Tween 爱心提示Ani;

  void 设置小师妹状态(int 解锁状态);
  void 设置当前座位数据(const std::optional<组合类3<int, std::string, std::string>>& 数据, int 序号);
  // What the frame does, callable from tests.
  void 刷新();

  // Minutes and seconds of s, "mm:ss" (hours are not shown).
  static std::string 分秒(int64_t s);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void 显示果实文本(ZanvLocalization::本地化组件txt* t, int 果实Id);
  void 显示品质(int quality);
};

ENG_FIELDS(小师妹座位, 小师妹亮, 小师妹暗, 小师妹图片列表, 特效, 爱心, 爱心特效, 品质1粉色, 品质2红色, 倒计时, 天赋说明, 红点,
           天赋图标)
