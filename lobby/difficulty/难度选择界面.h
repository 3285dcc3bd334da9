#pragma once

#include <string>
#include <vector>

#include "config/level_tables/关卡配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/buttons/GameButton.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Color.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

// The difficulty window: the three difficulties 普通, 困难, 噩梦 as
// characters on a small stage, the chosen one in front at full size and the
// other two behind it, smaller; a bubble and shared speech lines describe
// it; the confirm button shows while the difficulty is open, otherwise its
// unlock condition. Confirming hands the choice back to the main screen,
// which picks the chapter to show for it. Difficulties are 难度枚举 values
// (0 普通, 1 困难, 2 噩梦).
class 难度选择界面 : public BaseWindow {
  ENG_COMPONENT(难度选择界面)

 public:
  // Stage positions, 0 the front.
  std::vector<场景引用<eng::RectTransform>> 位置1;
  // The characters of 普通, 困难, 噩梦, and their skeletons.
  std::vector<场景引用<eng::RectTransform>> 普通节点;
  std::vector<场景引用<eng::SkeletonGraphic>> 普通节点动画;
  场景引用<eng::RectTransform> 前面节点;
  场景引用<eng::RectTransform> 后面节点;
  std::vector<场景引用<eng::CanvasGroup>> 普通说话者;
  场景引用<eng::CanvasGroup> 一起说话一起隐藏;
  std::vector<场景引用<eng::GameObject>> 一起说话;
  float 旁边大小 = 0.77f;
  float 归位时间 = 0.5f;
  std::vector<eng::Color> 一起说话描边;
  // Per difficulty value, the text ids of its speech lines.
  std::vector<组合类<int, std::vector<std::string>>> 难度描述;
  场景引用<eng::GameObject> 确定按钮;
  场景引用<eng::GameObject> 不确定按钮;
  场景引用<ZanvLocalization::本地化组件txt> 解锁条件;
  std::vector<std::string> idle名s;
  std::vector<std::string> 出现名s;
  // Controls: each character, the two arrows and the close button.
  std::vector<场景引用<M0::GameButton>> 角色按钮;
  场景引用<M0::GameButton> 左箭头;
  场景引用<M0::GameButton> 右箭头;
  场景引用<M0::GameButton> 关闭按钮;

  // The three rows of the main screen's chapter, set by the opener.
  std::vector<关卡配置::行> 三忍对三关;
  int 我选的难度 = 0;
  int 一开始难度 = 0;

  // The main screen's way in: opens the window on the chapter's rows with
  // the main screen's difficulty and shows 第一次选择难度 at once.
  static 难度选择界面* 打开(int 一开始, int 章节, int 第一次选择难度);
  // Its way in for tools: the main screen's chapter and difficulty, or the
  // player's current chapter at 普通 while there is no main screen.
  static 难度选择界面* 从主界面打开();

  void SetUp(int 难度, bool 立即);
  static int 该难度对应的第一个位置(int 难度);
  int Set位置(eng::RectTransform* tran, int index, bool 立即);
  void 三忍归位(eng::RectTransform* tran, int index);
  void 选择难度(int index);
  void 提示解锁();
  void 确认难度();
  void 还原关闭界面();

  // The unlock condition of difficulty d as the window shows it (empty id
  // when open).
  多语言文本 解锁文本(int d) const;

 protected:
  void Awake() override;

 private:
  void 填写说话(int 难度);
  void 切换动画(int 难度);
};

ENG_FIELDS_DERIVED(难度选择界面, BaseWindow, 位置1, 普通节点, 普通节点动画, 前面节点, 后面节点, 普通说话者,
                   一起说话一起隐藏, 一起说话, 旁边大小, 归位时间, 一起说话描边, 难度描述, 确定按钮, 不确定按钮,
                   解锁条件, idle名s, 出现名s, 角色按钮, 左箭头, 右箭头, 关闭按钮)
