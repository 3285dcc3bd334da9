#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"

namespace eng {
class GameObject;
}
class 龙头像和属性;
struct 关卡Data;

// The intro banner before a level: the level's dragon portraits and a clip
// whose events pause the battle ("妖兽来袭"), resume it and hand the start
// back. The intro ends at the clip's end even when the clip raised no
// callback, and at once when there is no clip; the key is released either
// way, so a level always starts and is never left paused.
class 妖兽来袭动画 : public eng::Component, public eng::AnimationEventReceiver {
  ENG_COMPONENT(妖兽来袭动画)

 public:
  妖兽来袭动画() = default;
  妖兽来袭动画(const 妖兽来袭动画& o);

  场景引用<龙头像和属性> baseComp;
  场景引用<eng::Animator> 动画;
  std::string 动画名 = "play";
  std::string 动画名2 = "play2";
  场景引用<eng::GameObject> 龙属性节点;
  场景引用<eng::GameObject> 妖兽来袭;
  场景引用<eng::GameObject> 妖兽进化;
  std::vector<龙头像和属性*> pool;
  std::function<void()> callBack;

  void 切换形象(const 关卡Data& row);
  void SetUp(const 关卡Data& row, std::function<void()> call);
  // Events of the clip.
  void 动画回调();
  void 时间暂停();
  void 时间继续();
  void Clear();

  bool 播放中() const { return 播放中_; }
  bool OnAnimationEvent(const std::string& method, const std::string& param) override;

  static constexpr const char* 暂停键 = "妖兽来袭";

 protected:
  void Update() override;

 private:
  void 结束();
  bool 播放中_ = false;
  bool 暂停中_ = false;
  std::string 当前动画_;
};

ENG_FIELDS(妖兽来袭动画, baseComp, 动画, 动画名, 动画名2, 龙属性节点, 妖兽来袭, 妖兽进化)
