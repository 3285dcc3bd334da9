#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/base_window/BaseWindow.h"
#include "core/object_pool/场景引用.h"
#include "engine/json/FieldTable.h"
#include "progression/hero_skills/Comp换形技能.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng
class Base武器;
class Comp属性和结算;
namespace ZanvLocalization {
class 本地化组件txt;
}
class 龙头像和属性;
class 妖兽来袭动画;
class Comp法宝介绍;
class 合成子弹;
class 主动技能;
struct 武器词条Data;
namespace eng {
class Image;
}
class wheel;
class 副本2手枪;
struct 关卡Data;

// The window that stays on screen through every level: level name and
// difficulty, the dragons' portraits, one row per hero weapon ranked by
// the damage it dealt, the fruit effects, the lag hint, the settings,
// pause and developer buttons, the flying-sword icon and the element
// window's button. At a level's start it plays the intro and then starts
// the level (战场管理::动画播放完成).
class 战场Ui : public BaseWindow {
  ENG_COMPONENT(战场Ui)

 public:
  战场Ui() = default;
  战场Ui(const 战场Ui& o);

  // Header.
  场景引用<ZanvLocalization::本地化组件txt> 关卡名;
  std::vector<场景引用<eng::GameObject>> 难度表;
  场景引用<eng::GameObject> 标题与难度栏;
  // Dragons.
  场景引用<龙头像和属性> 龙头像和属性预制体;
  场景引用<eng::GameObject> 龙头像和属性生成面板;
  std::vector<龙头像和属性*> 龙属性列表;
  // Weapon rows.
  场景引用<Comp属性和结算> baseComp;
  场景引用<Comp属性和结算> baseComp灰色;
  场景引用<eng::GameObject> 武器结算节点;
  场景引用<eng::GameObject> 武器节点;
  std::map<int, Comp属性和结算*> Cur统计;
  std::vector<int> 输出排名;
  bool 更新一次数据 = false;
  // Fruit effects.
  场景引用<eng::GameObject> buff界面;
  std::vector<场景引用<eng::Text>> buff显示列表;
  bool 显示buff界面 = false;
  // Lag hint.
  int b提示卡顿 = 0;
  场景引用<eng::GameObject> 提示卡顿Obj;
  float 连续卡顿 = 3;
  bool 已经提示 = false;
  int 战场关卡序号 = 1000000;
  // Flying sword.
  场景引用<eng::GameObject> 引导轩辕飞剑OBJ;
  场景引用<eng::GameObject> 引导轩辕飞剑显示态无动画;
  场景引用<eng::GameObject> 引导轩辕飞剑显示态;
  场景引用<eng::GameObject> 引导轩辕飞剑锁定态;
  场景引用<eng::GameObject> 轩辕飞剑光圈;
  // 2x speed and the second dungeon.
  场景引用<eng::GameObject> 倍数2表现;
  场景引用<eng::GameObject> 倍数节点;
  bool 倍数2 = false;
  场景引用<eng::GameObject> 副本2Obj;
  场景引用<eng::GameObject> 副本2掩码;
  场景引用<wheel> 轮盘;
  int 轮空概率 = 30;
  std::vector<int> 高级子弹;
  int 高级子弹次数 = 0;
  std::vector<场景引用<合成子弹>> all副本子弹;
  std::vector<合成子弹*> 一波补充子弹;
  std::vector<场景引用<eng::GameObject>> 子弹位置s;
  场景引用<eng::GameObject> 合成子弹层级;
  场景引用<合成子弹> baseComp合成子弹;
  副本2手枪* 副本2武器 = nullptr;
  场景引用<eng::GameObject> 开枪按钮;
  场景引用<eng::GameObject> 加子弹按钮;
  场景引用<ZanvLocalization::本地化组件txt> 倍数2次数;
  场景引用<eng::GameObject> 倍数按钮;
  // Guard skills and the shapeshift talent.
  std::vector<场景引用<主动技能>> List系统技能;
  场景引用<eng::GameObject> 换形按钮;
  场景引用<eng::Image> 换形天赋朴所;
  场景引用<eng::Text> 换形倒计时;
  // The hero's active skill on the shapeshift button.
  场景引用<Comp换形技能> 换形天赋技能;
  int 免费使用天赋次数 = 1;
  int 广告使用天赋次数 = 99;
  float 天赋技能使用冷却 = 10;
  std::shared_ptr<武器词条Data> 已学习主动的词条;
  float fcur天赋技能冷却 = 0;
  float fcur天赋技能总冷却 = 0;
  int 开始使用天赋技能 = -1;
  // The intro.
  场景引用<妖兽来袭动画> 妖兽来袭;
  // Buttons (wired at creation).
  场景引用<eng::GameObject> 设置按钮;
  场景引用<eng::GameObject> 暂停按钮Obj;
  场景引用<eng::GameObject> 作弊按钮;
  场景引用<eng::GameObject> buff显示按钮;
  场景引用<eng::GameObject> 五行按钮;
  场景引用<eng::GameObject> 轩辕飞剑按钮;
  场景引用<eng::GameObject> 系统技能按钮;
  // The treasure and fruit panel shown at a level's start.
  场景引用<Comp法宝介绍> comp;

  // Run after the intro handed the start to the battlefield (the headless
  // runner learns its affixes there).
  std::function<void()> 开场结束后;

  void OpenWindow() override;

  // What the battlefield calls.
  void 开始游戏(关卡Data& data);
  void 更新武器数据(const std::vector<Base武器*>& 装备的武器);
  void 显示轩辕剑图标(int n);
  void 显示引导轩辕飞剑图标();
  void 显示引导轩辕飞剑图标高亮() {}
  void 动画改属性(const std::string& key);
  void 继续副本2游戏();
  // The second dungeon's turn.
  void 副本2开枪();
  void 转动轮盘(std::function<void(int)> call);
  // The wheel's weights for the slots as they are (none: every sector alike).
  std::vector<int> 轮盘权重() const;
  void 轮盘结果(int i);
  void 手动控制移动();
  void 更新子弹(bool 高级);
  void 高级子弹换子弹();

  // Guard skills, shapeshift, 2x.
  void SetUp系统技能(bool set);
  void 检查系统技能次数();
  bool 系统技能红点判断() const;
  void 更新换形天赋();
  void 天赋设冷却(float f);
  void 使用换形天赋();
  // The guard-skill window, with every card or with one.
  void 打开系统技能界面();
  void 打开指定系统技能(int index);
  // One frame of the shapeshift countdown (scaled time).
  void 天赋冷却(float dt);
  void 更新2倍数速度();
  void Set2倍数OnClick();

  // Buttons.
  void 返回主页面();
  void 暂停按钮();
  void 作弊开启();
  void 控制buff界面显示();
  void 看五行克制();
  void 点击引导轩辕飞剑按钮事件();

  void 刷新buff显示列表();
  void 提示卡顿();
  void 提示卡顿强();
  // One frame of the lag detector with that frame's times.
  void 卡顿检测(float unscaledDelta, float timeScale);

  static bool is副本(int type, int id);
  static constexpr const char* 卡顿键 = "出现卡顿";

 protected:
  void Awake() override;
  void Update() override;

 private:
  void 妖兽来袭动画CallBack(bool played);
  void 累计伤害排名();
  Comp属性和结算* 新行(Base武器* w, bool sealed);
  bool 光圈转动_ = false;
  bool 无手枪已记 = false;
};

ENG_FIELDS_DERIVED(战场Ui, BaseWindow, 关卡名, 难度表, 标题与难度栏, 龙头像和属性预制体, 龙头像和属性生成面板, baseComp,
                   baseComp灰色, 武器结算节点, 武器节点, buff界面, buff显示列表, 提示卡顿Obj, 引导轩辕飞剑OBJ,
                   引导轩辕飞剑显示态无动画, 引导轩辕飞剑显示态, 引导轩辕飞剑锁定态, 轩辕飞剑光圈, 倍数2表现, 倍数节点, 副本2Obj,
                   副本2掩码, 轮盘, 轮空概率, 高级子弹, all副本子弹, 子弹位置s, 合成子弹层级, baseComp合成子弹, 开枪按钮,
                   加子弹按钮, 倍数2次数, 倍数按钮, List系统技能, 换形按钮, 换形天赋朴所, 换形倒计时, 免费使用天赋次数,
                   广告使用天赋次数, 天赋技能使用冷却, 妖兽来袭, 设置按钮, 暂停按钮Obj, 作弊按钮, buff显示按钮, 五行按钮, 轩辕飞剑按钮,
                   系统技能按钮, comp, 换形天赋技能)
