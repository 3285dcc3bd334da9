#pragma once

#include <string>

#include "battle/weapon/子弹.h"

class 熊猫;

// The crater a panda shell leaves where it lands: hits what lies in it
// while its animation plays ("keng_da" big, "keng_xiao" small), then goes.
class 熊猫坑子弹 : public 子弹 {
  ENG_COMPONENT(熊猫坑子弹)

 public:
  熊猫坑子弹() = default;

  std::string 熊猫音效;   // editor: a big crater's sound
  std::string 熊猫音效2;  // editor: a small crater's sound
  ::熊猫* 熊猫 = nullptr;  // unused

  void 子弹运行() override {}
  void SetUp坑(bool big);

 private:
  static eng::Task<> 无画面(eng::Ref<熊猫坑子弹> self, std::string id, std::string sound);
};

ENG_FIELDS_DERIVED(熊猫坑子弹, 子弹, 熊猫音效, 熊猫音效2)
