#pragma once

#include <string>

#include "battle/weapon/子弹.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Tween.h"

class 地雷陷阱;

// A mine: thrown to its spot in 速度 seconds, rests 呆多久 seconds, then
// goes (with a big explosion when learnt). A carriage that touches it sets
// it off: damage, the big explosion, thunder and the split, each at most
// once. A safety timer returns it to the pool after 呆多久 + 0.5 s whatever
// happens. Every way it ends also ends its throw, so a throw never reaches
// a mine that went back to the pool or was reused.
class 地雷陷阱子弹 : public 子弹 {
  ENG_COMPONENT(地雷陷阱子弹)

 public:
  地雷陷阱子弹() = default;
  地雷陷阱子弹(const 地雷陷阱子弹& o);

  float 地雷攻击间隔 = 0.2f;  // editor
  float 呆多久 = 0;
  bool 副本子弹 = false;  // editor
  场景引用<eng::Collider2D> 触发范围;  // editor
  地雷陷阱* 专属 = nullptr;
  eng::Sequence ani;
  float 大量分裂延迟 = 0.05f;  // editor
  bool 产生爆炸2 = false;
  bool 打出雷霆之力 = false;

  void Init() override;
  void 子弹运行() override;
  void 销毁() override;
  using 子弹::子弹打中我;
  void 子弹打中我(小怪列车* 小怪, 车厢* 车) override;
  子弹* 执行分裂(const std::string& path, 小怪列车* 小怪, 车厢* 车, const 子弹类型& 类型) override;

  void Set陷阱(eng::Vec2 target);
  void 大爆炸(地雷陷阱* w, eng::Vec2 at);
  // c strikes 0.1 s apart at random points of the carriage's segments.
  static eng::Task<> 随机打出雷霆之力(地雷陷阱* w, std::weak_ptr<char> alive, int c, std::string path,
                                     eng::Ref<车厢> 车);

 private:
  // The throw ends with the mine, however it ends.
  void 停止投掷();
  bool 爆炸中_ = false;
};

ENG_FIELDS_DERIVED(地雷陷阱子弹, 子弹, 地雷攻击间隔, 副本子弹, 触发范围, 大量分裂延迟)
