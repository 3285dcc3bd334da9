#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/config_enums.h"
#include "config/dragon_tables/龙配置.h"
#include "config/level_tables/关卡配置.h"
#include "core/object_pool/场景引用.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"

// A dragon head of the lobby's strip (previous, current, next chapter):
// the chapter's head skeleton with its tail icons, idle and attack, or, for
// a locked chapter, the eyes alone. It changes no game state.
class 主界面动画 : public eng::Component {
  ENG_COMPONENT(主界面动画)

 public:
  std::vector<场景引用<eng::Image>> 收集尾巴;
  场景引用<eng::SkeletonGraphic> 龙头动作;
  场景引用<eng::SkeletonGraphic> 主界面动作;
  场景引用<eng::Animator> ani;
  场景引用<eng::GameObject> 只有眼睛;
  eng::Ref<eng::AudioSource> 音效;

  // Shows the row's dragon: tail icons, background loop, head; answers its
  // element and feature ((普, "") without a dragon row).
  std::pair<属性, std::string> 切换形象(const 关卡Data& row, bool 重新播放动画);
  virtual eng::Task<> 切换龙头形象(龙Data* 动作, bool 重新播放动画);
  void 主界面动画未解锁(const 关卡Data& row);
  void show龙头(bool b);
  void Play动画(const std::string& name, bool loop);
  // Bound in the head's template: the roar, the main screen's shake, the
  // attack, then idle again.
  void 龙头攻击();
  // Fills 收集尾巴 with every image below the component.
  void 收集尾巴Icon();

 protected:
  void OnDisable() override;
};

ENG_FIELDS(主界面动画, 收集尾巴, 龙头动作, 主界面动作, ani, 只有眼睛)
