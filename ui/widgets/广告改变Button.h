#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/buttons/GameButton.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "player/广告目的.h"

// A button that shows an ad icon or a share icon: the n-th use of the day
// for its ad purpose takes entry n of 广告或分享 (true: ad), the ad icon
// past the end of the list or when 触发条件 says no.
class 广告改变Button : public M0::GameButton {
  ENG_COMPONENT(广告改变Button)

 public:
  广告改变Button() = default;
  广告改变Button(const 广告改变Button& o);

  广告目的 cur目的 = 广告目的::无;
  std::vector<bool> 广告或分享;
  场景引用<eng::Image> Image;
  // Sprite keys.
  std::string 广告图标;
  std::string 分享图标;
  bool is广告或分享 = false;
  // Leaves the icon alone in a player's first day of the sign-in activity.
  bool 判断新手 = false;
  std::function<bool()> 触发条件;

  // Chooses the icon again.
  void 更新检查条件();

 protected:
  void OnEnable() override;
};

ENG_FIELDS_DERIVED(广告改变Button, M0::GameButton, cur目的, 广告或分享, Image, 广告图标, 分享图标, 判断新手)
