#pragma once

#include <string>

#include "config/config_enums.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

// The image of a video-ad button: one sprite while the player holds none
// of a currency (an ad ticket, say), the other while they hold some,
// chosen each time it is enabled.
class 视频Img : public eng::Image {
  ENG_COMPONENT(视频Img)

 public:
  // Sprite keys.
  std::string s1;
  std::string s2;
  货币枚举 检查货币 = 货币枚举::广告;

 protected:
  void OnDrawableEnable() override;
};

ENG_FIELDS(视频Img, s1, s2, 检查货币)
