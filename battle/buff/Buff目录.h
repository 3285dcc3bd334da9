#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class BaseBuff;
struct 养成效果;

// Every effect key the game applies, the class it names and who may hold
// it. Appliers build their effects through 创建 (or the class itself with
// the same key); a key that ends in a weapon category or an affix name is
// listed once as a prefix.
class Buff目录 {
 public:
  enum 持有者 : std::uint8_t { 车厢 = 1, 龙头 = 2, 单位 = 4, 主角 = 8 };

  struct 条目 {
    std::string key;
    std::string 类名;
    std::uint8_t 持有者 = 0;
    // The key is a prefix: a category or affix name follows.
    bool 前缀 = false;
    // A fresh effect of the class under the given key, neutral settings.
    std::function<std::shared_ptr<BaseBuff>(const std::string& key)> 创建;
  };

  static const std::vector<条目>& 全部();
  // The entry that names this key (exactly, or as its prefix); null when
  // the game applies no such key.
  static const 条目* 查找(const std::string& key);
  // A fresh effect for the key; null for an unknown key.
  static std::shared_ptr<BaseBuff> 创建(const std::string& key);
  // The growth effect the hero's battle preparation names, with its
  // settings; null for none.
  static std::shared_ptr<BaseBuff> 养成(const 养成效果& e);
};
