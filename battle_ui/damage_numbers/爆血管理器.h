#pragma once

#include <cstddef>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/common/Common.h"
#include "core/object_pool/场景引用.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/util/Random.h"
#include "engine/util/保留队列.h"

class Comp暴血;
namespace eng {
class GameObject;
class Transform;
}  // namespace eng

// One floating number: its label, where it was hit, its flight.
struct 爆血管理类 {
  eng::Ref<Comp暴血> comp;
  eng::Ref<eng::GameObject> 事故地点;
  std::pair<int, int> 这次的伤害范围{0, 0};
  eng::Vec2 跟踪坐标;
  eng::Vec2 随机坐标;
  Common::抛物 执行信息;
  Common::提前回收抛物线信息 返回信息;
  // The size of its kind, kept through the flight's grow and shrink.
  float 尺寸 = 1;
  // The label's own scale as made: a hit without a damage range shows it
  // at that, not at the small scale its last flight ended on.
  eng::Vec2 原尺寸{1, 1};
  // Where it stands in its manager's flat list of labels in flight.
  size_t 在飞位 = 0;
};

// The floating damage numbers of a battle scene: a label per hit on a
// carriage, per hurt and per heal of the hero, flying a short arc. Labels
// are pooled per crit kind and kept per key (a carriage's id, "主角",
// "主人回血"): a key holds at most 每节车厢 labels (the oldest moves on),
// and past 危险值 labels in flight a late label of any key is reused
// before a new one is made. Nothing shows in performance mode.
class 爆血管理器 : public eng::Component {
  ENG_COMPONENT(爆血管理器)

 public:
  爆血管理器() = default;
  爆血管理器(const 爆血管理器& o);

  场景引用<eng::GameObject> 父节点;
  eng::Vec2 爆血Text大小{0.8f, 1.2f};
  eng::Vec2 暴击爆血Text大小{1.f, 1.5f};
  float 爆血时间 = 0.3f;
  std::pair<int, int> 本场伤害范围{0, 0};
  int 危险值 = 50;
  int 每节车厢 = 5;
  std::string 暴血模板 = "组件/爆血";

  using 记录 = std::shared_ptr<爆血管理类>;
  // Finished labels, taken again oldest first.
  eng::保留队列<记录> 暴血的缓存, 暴血的缓存暴击;
  std::map<std::string, std::vector<记录>> 正在使用, 正在使用暴击;

  // The manager of the current world's battle scene; null when none.
  static 爆血管理器* instance();

  void GetOne爆血(eng::Transform* 事故地点, int 血量, const std::string& 车牌, bool 暴击, int 克制, bool 主角,
                  int 主角类型);
  void 游戏结束全部回收();
  // Labels in flight (both kinds).
  int 在飞数量() const;
  // Labels made so far.
  int 已创建() const { return 已创建_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  using 表 = std::map<std::string, std::vector<记录>>;
  // A label in flight, in a flat list per kind that the frame's flight walks
  // from end to end: the label's handle and object held beside its record,
  // so its liveness, record and object are read at once rather than one
  // after the other. The list's order is arbitrary; the finished labels go
  // back to the pool in the maps' order: key order, then the order the
  // key's list was filled (序).
  struct 在飞 {
    eng::Ref<Comp暴血> comp;
    eng::GameObject* 物体 = nullptr;  // comp's object, followed only while comp lives
    const uint32_t* 命 = nullptr;      // comp's generation cell, asked for ahead of its check
    爆血管理类* 档 = nullptr;          // owned by its key's list
    表::iterator 键;
    uint64_t 序 = 0;
  };
  static bool 先走(const 在飞& a, const 在飞& b) {
    return a.键 == b.键 ? a.序 < b.序 : a.键->first < b.键->first;
  }
  // A kind's keyed lists and what speeds their use up: the key's place
  // found by the text's address (a carriage passes its own key, hit after
  // hit), checked against the key itself; and where the walk for a late
  // label may start, every key before it holding none.
  struct 种 {
    struct 槽 {
      const std::string* 址 = nullptr;
      表::iterator 键;
    };
    std::array<槽, 4096> 近键{};
    表::iterator 迟起点;
    bool 迟起点有效 = false;
    // Past this many keys, the keys holding no label are taken out.
    size_t 收拢阈值 = 256;
  };
  表::iterator 找键(表& M, 种& K, const std::string& key);
  // A key met for the first time: a kept node of a key gone (its text and
  // list keep their room) when there is one. Every carriage brings a key of
  // its own, and a battle brings carriages by the thousand.
  表::iterator 新键(表& M, 种& K, const std::string& key);
  void 收拢(表& M, 种& K);
  记录 Get暴血(bool 暴击, const std::string& key);
  记录 新记录();
  void 入列(std::vector<在飞>& F, 表::iterator 键, const 记录& r);
  static void 出列(std::vector<在飞>& F, 爆血管理类& r);
  void 飞行(std::vector<在飞>& F, eng::保留队列<记录>& C);
  std::vector<在飞> 在飞_, 在飞暴击_;
  种 种_, 种暴击_;
  std::vector<表::node_type> 空键_;
  // The frame's finished labels, kept between frames for its capacity.
  std::vector<在飞> 完成_;
  uint64_t 序_ = 0;
  int 已创建_ = 0;
  eng::Random 偏移随机_;
};

ENG_FIELDS(爆血管理器, 父节点, 爆血Text大小, 暴击爆血Text大小, 爆血时间, 危险值, 每节车厢, 暴血模板)
