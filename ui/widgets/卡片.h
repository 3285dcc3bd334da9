#pragma once

#include <functional>
#include <string>

#include "core/base_window/窗口动效方式.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/ui/Image.h"
#include "ui/effects/UI动效.h"

// The base of every card-like cell (reward cell, weapon, affix, chest,
// equipment and hero cards): a staged appear after a delay with an optional
// sound, a reset that cuts any running appear, and the upgrade hint, a badge
// and a gentle endless pulse while 可升级 is set. Lists of cards appear one
// after another through UI动效::卡片依次出现.
//
// The appear and its delay run on real time; the pulse runs on game time,
// so it stands still while the game is paused.
class 卡片 : public eng::Component {
  ENG_COMPONENT(卡片)

 public:
  卡片() = default;
  // Copies the configuration; references into the card's tree follow the
  // copy. The running tweens are not copied.
  卡片(const 卡片& o);

  场景引用<ZanvLocalization::本地化组件txt> 名称;
  场景引用<ZanvLocalization::本地化组件txt> 描述;
  场景引用<eng::Image> 卡片背景图;
  场景引用<eng::Image> 图标;
  bool 可升级 = false;
  场景引用<eng::GameObject> 升级提示;
  bool 已解锁 = false;
  场景引用<eng::GameObject> 解锁图标;
  打开方式 出现动效 = 打开方式::轻微弹跳快;
  // The delay timer of the last appear and, once the hint runs, the pulse.
  动效对 当前动Tween;
  场景引用<eng::GameObject> 扫光;

  // Hidden at once (scale 0), then after 延迟 seconds activated, the sound
  // played (none when empty) and the card's preset started; when that ends
  // the hint is refreshed and 完成事件 runs. With effects off the card is
  // shown with its hint and 完成事件 runs at once, so that whoever waits on
  // it goes on.
  virtual void 出现(float 延迟, const std::string& 音效, std::function<void()> 完成事件);
  // Stops what runs on the card (a waiting appear starts at once) and shows
  // it at scale 1 (展示) or hides it at scale 0.
  void 重置(bool 展示);
  // Shows the badge and starts the pulse while 可升级, else hides the
  // badge. 是否重置 (and effects off) first resets the card to shown.
  void 升级效果(bool 是否重置);

  eng::GameObject* 升级提示对象() const { return 升级提示.Get(this); }

 protected:
  void OnDestroy() override;
};

ENG_FIELDS(卡片, 名称, 描述, 卡片背景图, 图标, 可升级, 升级提示, 已解锁, 解锁图标, 出现动效, 扫光)
