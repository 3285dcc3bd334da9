#pragma once

#include <string>
#include <vector>

struct 关卡Data;
class Base武器;

// The battle HUD 战场Ui of the battle screens, as the battlefield drives it.
// The battle screens install it; until they do there is no HUD: nothing
// opens and no intro plays, so a level is set up but never begins.
class 战场Ui接口 {
 public:
  virtual ~战场Ui接口() = default;
  // Opens the HUD through the window manager; false when there is none.
  virtual bool 打开() { return false; }
  // Resets the HUD for the level and plays the intro "妖兽来袭"; at its end
  // (at once on 副本2 and on the tutorial level) the HUD calls
  // 战场管理::动画播放完成().
  virtual void 开始游戏(关卡Data& data) { (void)data; }
  // Hides the dungeon-2 wheel and resumes the dungeon-2 flow.
  virtual void 继续副本2游戏() {}
  // The hero's weapons for the weapon bar (sealed ones shown as such).
  virtual void 更新武器数据(const std::vector<Base武器*>& 装备的武器) { (void)装备的武器; }
  // 动画改属性: the element-change animation with the element's name; and
  // 更新一次数据 = true: the HUD refreshes its data once.
  virtual void 动画改属性(const std::string& key) { (void)key; }
  virtual void 更新一次数据() {}
  // The flying-sword icon (n: how it shows).
  virtual void 显示轩辕剑图标(int n) { (void)n; }
  // The tutorial's flying-sword icon and its highlight.
  virtual void 显示引导轩辕飞剑图标() {}
  virtual void 显示引导轩辕飞剑图标高亮() {}
  // Builds the guard-skill buttons from 战场管理.主角.主动技能 (the battle
  // preparation calls it with true). Nothing installed: no buttons.
  virtual void SetUp系统技能(bool set) { (void)set; }
};
