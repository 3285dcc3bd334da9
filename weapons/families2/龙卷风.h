#pragma once

#include <memory>
#include <string>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"

class 龙卷风子弹;
class 龙卷风黑子弹;

// The tornado: each volley sends whirlwinds from the hero straight at
// random segments; they pierce and split on hits into small whirlwinds.
// With its last affix it sends black whirlwinds instead, which wander from
// target to target for a few seconds, split into small black whirlwinds and
// call down a lightning strike on a segment they hit (at most one a
// lightning interval).
class 龙卷风 : public Base武器 {
 public:
  float 落雷伤害 = 1;
  bool 发动黑色龙卷风 = false;
  float 落雷间隔 = 0;  // kept from its affix; not read
  float 雷霆巨力攻击力 = 0;
  float 龙卷小风攻击力 = 1;
  float 龙卷风伤害间隔 = 1;  // kept from its affix; not read

  void 发射子弹() override;
  void 添加词条(const 武器词条Data& data) override;

  // One volley of `count` whirlwinds, a whirlwind's 发射间隔 apart.
  eng::Task<> 开局2把剑(int count);
  龙卷风子弹* 发射一把剑();
  龙卷风黑子弹* 发射龙卷风黑子弹();
  void 不可继承子子弹词条(子弹* b);
  int Get雷霆巨力攻击(const 子弹* b) const;
  int Get雷霆之力攻击() const;
  int Get龙卷小风攻击力() const;
  // Asked on every hit: kept texts rather than one built each time.
  static const std::string& Get子弹路径() {
    static const std::string p = "武器/旋风杵子弹";
    return p;
  }
  static const std::string& Get雷霆巨力子弹路径() {
    static const std::string p = "武器/旋风杵黑子弹";
    return p;
  }
  static const std::string& Get反射子弹路径() {
    static const std::string p = "武器/旋风杵小子弹";
    return p;
  }
  static const std::string& Get反射黑子弹路径() {
    static const std::string p = "武器/旋风杵小黑子弹";
    return p;
  }
  static const std::string& Get雷霆之力子弹路径() {
    static const std::string p = "武器/旋风杵雷霆之力";
    return p;
  }

 private:
  // 1 + the 真气伤害 entry / 100.
  float 伤害系数() const;
  static eng::Task<> 齐射(龙卷风* self, std::weak_ptr<char> alive, int count);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
};
