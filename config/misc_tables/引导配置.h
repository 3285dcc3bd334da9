#pragma once

#include <functional>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/neighbours/引导界面接口.h"
#include "config/table_format/table_reader.h"

// One tutorial dialogue line.
struct 引导对话内容 {
  int Id = 0;
  std::string 引导步骤;  // step key, the lookup key
  std::string 对话内容;  // the two characters \ and n stand for a line break
  std::string 说话的人;
};

// The tutorial lines by step, and the door through which battle and screens
// drive the tutorial overlay and its two stored flags.
class 引导配置 : public M1::BaseModel<引导配置, 引导对话内容> {
 public:
  static const cfg::TableSchema<引导配置, 引导对话内容>& Schema();
  CFG_TABLE_FROM_JSON(引导配置, 引导对话内容)

  // The steps the game's code shows; the table must hold each.
  static const std::vector<std::string>& 代码步骤();
  static constexpr const char* k解锁新功能 = "解锁新功能：";
  static constexpr const char* k武器升级引导 = "武器升级引导";

  // The overlay window (fetched from the window manager while none is held).
  引导界面接口* 当前引导界面();

  // Shows the line of a step in the overlay (opening it when hidden); with
  // no title only hands the mask state, closing time and actions on. A
  // title without a row is logged and shows nothing.
  void 设置对话(const std::string& 对话标题, int 蒙版状态, int 关闭时间, std::function<void()> 关闭后的事件 = {},
                std::function<void()> 需要同时执行的事件 = {});
  void 播放睁眼(std::function<void()> action);
  void 设置弱引导手指(弱引导手指 引导类型, bool 状态);
  bool Get角色按钮弱引导手指状态();
  void 开启解锁新功能引导();
  bool 检测是否开启新功能引导() const;
  bool 检测是否开启武器升级引导() const;
  void 完成了穿上装备引导();
  void 完成了升级专项天赋引导();

  引导对话内容* Find步骤(const std::string& 步骤) const;
  // The line with each backslash-n pair turned into a line break.
  static std::string 换行(const std::string& text);

 private:
  void 完成引导(弱引导手指 finger);
};
