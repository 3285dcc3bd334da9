#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/economy_tables/商店配置.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Text.h"
#include "progression/reward_popup/奖励弹窗.h"

// A purchase confirmation on the reward popup: what the good gives, its
// price on the button of its currency; confirming closes it and runs the
// purchase once.
class 确认界面 : public 奖励弹窗 {
  ENG_COMPONENT(确认界面)

 public:
  确认界面() = default;
  确认界面(const 确认界面& o);

  场景引用<eng::GameObject> 金币按钮;
  场景引用<eng::GameObject> 钻石按钮;
  场景引用<eng::GameObject> 广告按钮;
  std::vector<场景引用<eng::Text>> AllPrice;
  场景引用<eng::Text> title;
  场景引用<eng::Text> 极短介绍;
  std::string 跳过广告介绍 = "是否使用广告券跳过广告";
  std::function<void()> 继续逻辑;

  void SetUp(货币枚举 广告, const 商店Data& 奖励内容, std::function<void()> 继续购买);
  void 确认并获得奖励OnClick();
};

ENG_FIELDS_DERIVED(确认界面, 奖励弹窗, 金币按钮, 钻石按钮, 广告按钮, AllPrice, title, 极短介绍, 跳过广告介绍)
