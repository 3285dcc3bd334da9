#pragma once

#include <vector>

#include "config/misc_tables/任务数据.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class Comp奖励Icon;

// The main-line task card of the main screen: the first main-line task not
// yet claimed, its description and target, a progress bar and "{0}/{1}",
// its first reward, and a claim highlight with a gentle pulse while the
// task is finished. A claim grants a finished task's reward with the popup
// and marks the task claimed in one write; an unfinished task sends the
// player where it is advanced.
class Comp主任务 : public eng::Component {
  ENG_COMPONENT(Comp主任务)

 public:
  Comp主任务() = default;
  Comp主任务(const Comp主任务& o);

  std::vector<任务数据::行> 主线任务数据;
  场景引用<eng::GameObject> 主线任务Obj;
  场景引用<Comp奖励Icon> 主线任务奖励UI;
  场景引用<eng::Slider> 奖励进度条;
  场景引用<eng::Text> 奖励进度文本;
  场景引用<ZanvLocalization::本地化组件txt> 奖励标题;
  场景引用<eng::GameObject> 可领取特效;
  场景引用<eng::Image> 主线任务Bg;
  // Sprite keys: entry 0 unfinished, entry 1 finished (used with exactly two).
  std::vector<std::string> 任务状态背景;
  场景引用<eng::GameObject> 主线任务引导手指;
  int 当前任务进度 = 0;
  int 当前任务类型 = 0;
  任务数据::行 当前的主线任务;
  bool 是否还有任务 = false;
  bool 是否可领取 = false;

  void Open();
  void Close() {}
  void 设置主线任务引导手指状态(bool 状态) { (void)状态; }
  void 设置主线任务UI();
  void 领取主线任务奖励();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void 设置任务奖励(const 任务Data& 任务);
  void 更新任务进度(const 任务Data& 任务);
  void 脉冲();
  bool 已订阅 = false;
};

ENG_FIELDS(Comp主任务, 主线任务Obj, 主线任务奖励UI, 奖励进度条, 奖励进度文本, 奖励标题, 可领取特效, 主线任务Bg, 任务状态背景,
           主线任务引导手指)
