#pragma once

#include <memory>
#include <vector>

#include "config/config_enums.h"

struct 武器词条Data;
class Base武器;

// What the battlefield hands the affix-choice window 词条选择界面 when a
// chest opens: the take-all limit, the learn count, the candidates in
// table order, the hero's weapons and the chest kind.
struct 词条面板请求 {
  int 全要次数上限 = 0;
  int 学习次数 = 0;
  std::vector<std::shared_ptr<武器词条Data>> 随机库;
  std::vector<Base武器*> 主人已学习;
  宝箱类型 宝箱 = 宝箱类型::初级宝箱;
  bool 刷新 = false;
};

// The affix windows of the battle screens as the battlefield opens them.
// The battle screens install them; until then no window opens (and the
// calls say so): the battle goes on as if the panel had closed unchosen.
class 词条选择界面接口 {
 public:
  virtual ~词条选择界面接口() = default;
  // Opens 混沌词条选择界面 from the template "开局词条选择界面" and calls its
  // SetUp开局随机库 (the level's opening choice); false when none opened.
  virtual bool 打开开局词条选择() { return false; }
  // Closes 词条选择界面 when it is open; false when none was.
  virtual bool 关闭词条选择界面() { return false; }
  // Opens 词条选择界面 with the limits and SetUp随机库 of the request; the
  // window calls 这次随机3条 with its offer and 学习词条 with the choice,
  // and releases the pause key "普通词条" when it closes. False when none
  // opened (the caller releases the key).
  virtual bool 打开词条选择(const 词条面板请求& 请求) {
    (void)请求;
    return false;
  }
  // Opens 词条选择界面 without handing it candidates (a developer hook).
  virtual bool 打开空词条选择() { return false; }
  // Opens 混沌词条选择界面 and calls its SetUp随机库 (the chaos chest).
  virtual bool 打开混沌词条选择() { return false; }
};
