#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/menu/base作弊.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"

// The developer menu's host, on the boot object's 可以作弊Obj: it exists
// only once the white list named the player, and while that object is
// hidden it neither draws nor listens. K, a four-finger touch, circles
// drawn in one stroke and the hidden buttons open it; the menu is a level
// of buttons per first entry of the panels' paths, then the panels' bodies.
class 作弊一代 : public eng::Component {
  ENG_COMPONENT(作弊一代)

 public:
  作弊一代() = default;
  作弊一代(const 作弊一代& o);

  int 一页几个按钮 = 10;
  float 间隔 = 10;
  int 字体大小 = 80;
  float 合适的W = 0;
  float 合适的H = 0;
  std::vector<std::unique_ptr<base作弊>> List作弊类;
  int 检查圈数 = 3;
  std::vector<eng::Vec2> gestureDetector;
  eng::Vec2 gestureSum;
  float gestureLength = 0;
  int gestureCount = 0;
  std::string Cur级别;
  std::vector<std::string> 历史级别;

  // The menu is open (one flag for every host, kept across scenes).
  static bool showMenu();
  static void SetShowMenu(bool b);
  // The host of the running world, if any.
  static 作弊一代* 当前();

  static void 静态开启();
  void 触发作弊();
  static void 隐藏作弊();
  bool 检查圆圈(int n);
  // The rows the menu shows now, in drawing order.
  std::vector<std::vector<作弊项>> 菜单();
  // Presses the button of that label in the menu as shown; false when none.
  bool 按下(const std::string& label);
  // The panel of that class name (none when not registered).
  base作弊* 面板(const std::string& name);
  // The panels in registration order, by class name.
  static std::vector<std::pair<std::string, std::unique_ptr<base作弊>>> 注册列表();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void 绘制();
  void 切换();
  std::vector<std::string> 名字;
};

ENG_FIELDS(作弊一代, 一页几个按钮, 间隔, 字体大小, 检查圈数)
