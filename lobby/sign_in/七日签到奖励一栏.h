#pragma once

#include <string>
#include <vector>

#include "core/buttons/GameButton.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"
#include "engine/ui/Image.h"
#include "player/签到数据.h"

class Comp奖励Icon;
class 七日签到天数;
class 七日签到界面;

// One day of the seven-day sign-in: the normal reward on the left, the ad
// reward on the right, their claim buttons and claimed marks, covers before
// the day is reached, red dots and the day label. It only shows and forwards
// clicks; the window applies the claim rules.
class 七日签到奖励一栏 : public eng::Component {
  ENG_COMPONENT(七日签到奖励一栏)

 public:
  七日签到奖励一栏() = default;
  七日签到奖励一栏(const 七日签到奖励一栏& o);

  bool 左侧奖励领取状态 = false;
  bool 广告奖励领取状态 = false;
  场景引用<eng::GameObject> 左侧奖励Transform;
  场景引用<eng::GameObject> 广告奖励Transform;
  场景引用<eng::GameObject> 左侧奖励领取OBJ;
  场景引用<eng::GameObject> 广告奖励领取OBJ;
  场景引用<eng::GameObject> 左边不能领;
  场景引用<eng::GameObject> 右边不能领;
  场景引用<eng::GameObject> 可领取图标;
  场景引用<eng::GameObject> 左红点图标;
  // Sprite keys and colours of the day label.
  std::string 签到天数背景可领取;
  std::string 签到天数背景不可领取;
  eng::Color 签到天数文本颜色可领取{1, 1, 1, 1};
  eng::Color 签到天数文本颜色不可领取{0.6f, 0.6f, 0.6f, 1};
  场景引用<M0::GameButton> 普通奖励按钮;
  场景引用<M0::GameButton> 广告奖励按钮;
  场景引用<eng::Image> 左侧背景;
  场景引用<eng::Image> 右侧背景;
  std::string 指定武器左侧背景;
  std::string 指定武器右侧背景;
  std::string 武器左侧背景;
  std::string 武器右侧背景;

  // Runtime.
  int 当前天数 = 0;
  签到数据* curData = nullptr;
  bool cur左侧奖励 = false;
  bool cur右侧奖励 = false;
  std::vector<Comp奖励Icon*> 左侧奖励ss;
  std::vector<Comp奖励Icon*> 广告奖励ss;

  // 左侧奖励状态 and 广告奖励状态: the reward is still to be claimed.
  void SetData(const std::vector<Comp奖励Icon*>& 左侧奖励, const std::vector<Comp奖励Icon*>& 广告奖励, bool 左侧奖励状态,
               bool 广告奖励状态, int 当前天数, 签到数据* 签到数据, 七日签到天数* 天数, 七日签到界面* 签到界面);
  bool 获取可领取图标状态() const;

 protected:
  void OnDisable() override;

 private:
  void 回收();
};

ENG_FIELDS(七日签到奖励一栏, 左侧奖励Transform, 广告奖励Transform, 左侧奖励领取OBJ, 广告奖励领取OBJ, 左边不能领, 右边不能领,
           可领取图标, 左红点图标, 签到天数背景可领取, 签到天数背景不可领取, 签到天数文本颜色可领取, 签到天数文本颜色不可领取,
           普通奖励按钮, 广告奖励按钮, 左侧背景, 右侧背景, 指定武器左侧背景, 指定武器右侧背景, 武器左侧背景, 武器右侧背景)
