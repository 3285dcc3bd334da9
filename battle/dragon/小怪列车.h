#pragma once

#include <map>
#include <memory>
#include <functional>
#include <string>

#include "config/config_enums.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallBlocks.h"
#include "engine/core/Vec2.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiDrawHost.h"

namespace eng {
class Image;
class GameObject;
class Material;
struct Sprite;
}  // namespace eng

class 车厢;
class 列车携带;
class 战场放置器;

// One segment of a dragon's body: a small pooled object with a body picture
// that follows the head over the sampled path, a fixed number of samples
// behind the segment in front. Consecutive segments of one carriage make up
// that carriage.
//
// It draws its own pictures for the interface pass (a host of its
// subtree): the pass visits the segment, not its hit area, body and glow,
// and the body and glow reach the draw list as the quads they always made,
// in the same order.
class 小怪列车 : public eng::UiDrawHost {
  ENG_COMPONENT(小怪列车)

 public:
  小怪列车() = default;
  小怪列车(const 小怪列车& o);

  场景引用<eng::Image> 动画形象;    // the body picture
  场景引用<eng::Image> 自发光形象;  // glow over the body (may be none)
  场景引用<eng::GameObject> 范围;   // the hit area
  小怪列车* 上辆车 = nullptr;        // toward the head
  小怪列车* 下辆车 = nullptr;        // toward the tail
  ::列车携带* 列车携带 = nullptr;    // the rider shown on this segment
  int 列车编号 = 0;
  float Index = 0;     // target sample
  float curIndex = 0;  // displayed sample
  车厢* 车厢归属 = nullptr;
  eng::Color c自发光{1, 1, 1, 0};
  // The effect visuals shown on it, by effect name. Its entries come and go
  // with every burn and poison: their nodes come from the small blocks.
  std::map<std::string, eng::Ref<eng::GameObject>, std::less<std::string>,
           eng::SmallBlockAllocator<std::pair<const std::string, eng::Ref<eng::GameObject>>>>
      特效s;
  eng::Tween 动画;
  bool 受其他特效影响 = false;
  bool cur向左 = false;
  float cur累计距离 = 0;
  int bodyIndex = 0;
  LoongState curState = LoongState::普通;
  eng::Vec2 V3big{1, 1};
  std::shared_ptr<eng::Material> 材质球;

  virtual void 小怪初始化() {}
  // Unlinks, returns to the pool under its own name.
  virtual void 回收();

  // Set-up for a carriage (its body look) or with a plain picture.
  void SetUp(车厢* 车);
  void SetUp(const eng::Sprite* s);
  void Init();

  // Placed on the sample at p (arena), mirrored by the side of the piece
  // ahead (at last).
  void 列车跟上(eng::Vec2 p, int 列车序号, eng::Vec2 last);
  void 列车跟上(eng::Vec2 p, int 列车序号, eng::Vec2 last, 战场放置器& 放置);
  // Asks the memory for what 列车跟上 reads (its object's transform and the
  // picture's), so a loop over many segments can ask a few ahead.
  void 预取() const;
  // Moves the rider (shown once the segment is on the path) and the effect
  // objects along.
  void 列车携带跟随();
  void 列车携带跟随(战场放置器& 放置);
  // Its rider is there and carries something.
  bool 是否有携带() const;
  // Hands the carriage's hit points to the rider's display.
  void 更新血量(int cur生命, bool 暴击);
  void IamAngery(int loongId, LoongState needstate);
  // Hit flash: glow strength f, vertical scale big.
  void 受伤白光(float f, float big);
  // The same for a carriage's whole flash, which asks the setting that
  // turns the scaling off once for all its segments.
  void 受伤白光(float f, float big, bool 缩放);
  void 设大小(float big);
  void 设大小(float x, float y);
  void 设阴阳特效(bool 阴, bool show);
  // The body image, and the glow image when present, draw with it (none:
  // the plain look).
  void Set材质球(std::shared_ptr<eng::Material> 模板);
  小怪列车* Get下几辆车(小怪列车* 车) const { return 车 ? 车->下辆车 : nullptr; }
  void 瞬间归位();
  void 递归修改Index(float 死亡车厢第一列车Index, float 仔细仔细倍数, int 加减, const std::function<void(float)>& call);
  void 递归修正Index(float intdex);

  // The arena position it was last placed at.
  eng::Vec2 坐标() const { return 坐标_; }
  eng::Image* 形象() const;
  // The body picture's transform once a placement has found it.
  const eng::Transform* 形象变换() const { return 形象已找 ? 形象变换_ : nullptr; }

  // The interface pass's visit of the subtree (hit area, body, glow) while
  // it has that shape; the glow takes the flash's strength here.
  bool WalkSubtree(const eng::GraphicState& st, int& order, uint64_t pass) override;
  void EmitSubtree(eng::DrawList& out) override;

 protected:
  void Awake() override;
  // Sizes the body picture to its sprite (100 pixels a unit).
  void 按图定大小();

  eng::Vec2 坐标_;
  // The body picture's transform, found once (it is a child for life).
  eng::Transform* 形象变换_ = nullptr;
  bool 形象已找 = false;
  // The glow picture, found once (a child of the body picture for life):
  // a flash sets it on every frame of its half second.
  eng::Image* 自发光_ = nullptr;
  bool 自发光已找 = false;
  // The glow picture's colour lags c自发光 until the next pass: a flash
  // writes only the segment on each of its frames.
  bool 光待同步_ = false;
  void 同步自发光();

  // The subtree as last checked: its objects and the component counts the
  // check saw (a change of count checks again).
  struct 形状 {
    eng::GameObject* area = nullptr;
    eng::Image* body = nullptr;
    eng::Image* glow = nullptr;
    size_t areaComps = 0, bodyComps = 0, glowComps = 0;
    bool known = false;
  };
  形状 形状_;
  bool 认形状();
  // What the last pass gave a state to, to draw.
  bool 画身_ = false;
  bool 画光_ = false;
};
