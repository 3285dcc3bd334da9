#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace startup {

// A panel of the launch screen for trying rewarded ads on desktop: "看广告"
// asks the rewarded-ad service for an ad (tickets allowed, so the ticket
// dialog comes up while the player holds one), "领广告券" gives one ticket.
// Its line shows the tickets held, the game time (it stands still while
// the ad cover pauses the game) and the last answer. Which answers the ads
// get is the desktop host's script (--host-script).
class 广告试看面板 : public eng::Component {
  ENG_COMPONENT(广告试看面板)

 public:
  // The purpose the panel's ads are counted under.
  static constexpr const char* k目的 = "直接广告";

  // Builds the panel above the bottom of the canvas.
  static 广告试看面板* 搭建(eng::GameObject* canvas);

  void 看广告();
  void 领广告券();

  // "成功", "失败", "等待中" or empty before the first ad.
  std::string 上次结果;
  int 回答次数 = 0;
  eng::Ref<eng::Text> 状态;

 protected:
  void Update() override;
};

}  // namespace startup
