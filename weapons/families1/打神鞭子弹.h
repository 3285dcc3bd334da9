#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/weapon/子弹.h"
#include "core/persisted_record/组合类3.h"

namespace eng {
class TrackEntry;
}

// A whip: emerges over the "出土" range of its animation, then strikes over
// the range named like its attack style, switching its hit areas on at the
// strike delays (off and on again between strikes, so every strike is a
// fresh contact), and is removed when that range ends.
class 打神鞭子弹 : public 子弹 {
  ENG_COMPONENT(打神鞭子弹)

 public:
  打神鞭子弹() = default;
  打神鞭子弹(const 打神鞭子弹& o);

  std::vector<组合类3<std::string, float, float>> 动画时长;  // editor: (range, start, end)
  场景引用<AssetBundle隐藏动效慢慢加载> 裂缝动画;           // editor
  场景引用<eng::GameObject> 触发范围1;                      // editor
  场景引用<eng::GameObject> 触发范围2;                      // editor
  场景引用<eng::GameObject> 整体方向;                       // editor
  std::string 出土音效;                                     // editor
  std::string 鞭1音效;                                      // editor
  std::string 鞭2音效;                                      // editor
  int 攻击次数 = 1;                                         // editor
  int cur次数 = 0;
  std::string 攻击方式 = "attack1";
  bool b裂缝 = false;                                       // editor
  std::vector<float> 攻击延迟;                              // editor
  std::vector<float> 攻击延迟2;                             // editor
  bool 监听结束帧 = false;
  float 结束帧 = 0;
  std::function<void()> 结束帧Doit;
  std::shared_ptr<eng::TrackEntry> trackEntry;

  void Init() override;
  void 子弹运行() override;

  void 出生();
  void 隐藏触发范围();
  void PlayExactFrameRange(const std::string& animationName, float startFrame, float endFrame,
                           std::function<void()> next, bool loop);
  eng::Task<> 攻击1次();
  void 完成回调();

 private:
  const 组合类3<std::string, float, float>* 段(const std::string& name) const;
  static eng::Task<> 攻击过程(eng::Ref<打神鞭子弹> self, std::string flight);
  std::function<void()> 完成后_;
};

ENG_FIELDS_DERIVED(打神鞭子弹, 子弹, 动画时长, 裂缝动画, 触发范围1, 触发范围2, 整体方向, 出土音效, 鞭1音效, 鞭2音效,
                   攻击次数, b裂缝, 攻击延迟, 攻击延迟2)
