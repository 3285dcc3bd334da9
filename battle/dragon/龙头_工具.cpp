// The level designers' tools on the head: the steering mode (a head that
// drives itself from waypoint to waypoint and records where it went), the
// path preview that lays a full-length dragon over a path, and the dump of
// the samples.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/dragon/路径.h"
#include "battle/战场坐标.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/render/ColorUtil.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Image.h"

void 龙头::龙测试后重新收集坐标() {
  if (龙路径集合* set = 路径详情Obj.Get()) set->收集坐标();
}

// Samples go out in path order, so an entry's place in t2 is its sample index. An existing file is
// overwritten; if it cannot be opened, the error is logged and an empty string comes back.
std::string 龙头::保存坐标信息(const std::string& 目录) const {
  eng::Json samples = eng::Json::array();
  for (const auto& s : 丧心病狂所有坐标) samples.push_back({{"Pos", eng::Json::array({s.Pos.x, s.Pos.y})}});
  eng::Json doc = {{"t1", 1}, {"t2", std::move(samples)}};
  const std::filesystem::path file = std::filesystem::path(目录) / "龙路径坐标信息.json";
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    eng::Log::Error("无法写入: " + file.string());
    return {};
  }
  out << eng::DumpJson(doc);
  return file.string();
}

eng::Task<> 龙头::测试路径开始() {
  eng::Ref<龙头> self(this);
  if (路径详情Obj) 回收();
  // 回收 empties these lists too, but it is skipped when no path set is held.
  有事件的路径.clear();
  重回事件.clear();
  开场事件执行.clear();
  开场事件重回.clear();

  ::龙配置* dragons = 龙测试Data ? 龙测试Data.get() : ::龙配置::Instance();
  龙车厢配置* cars = 龙车厢配置Test ? 龙车厢配置Test.get() : 龙车厢配置::Instance();
  if (!dragons || dragons->GetData().empty()) {
    eng::Log::Error("路径预览没有龙配置");
    co_return;
  }
  龙配置 = dragons->GetData().front()->手动Copy();
  // A short list is then padded with copies of its first row: 3 rows become 100 with 97 copies. An
  // empty list stays empty, and no segment is requested below.
  龙头配置 = cars ? cars->Get龙配置(测试龙ID) : std::vector<std::shared_ptr<龙车厢Data>>{};
  if (!龙头配置.empty())
    while (static_cast<int>(龙头配置.size()) < 车厢长度) 龙头配置.push_back(std::make_shared<龙车厢Data>(*龙头配置.front()));
  // The preview steps like the dragon of its row.
  if (!(第一帧移动 > 0)) 第一帧移动 = 龙配置->龙移速;
  if (龙配置->龙间隔几帧 > 0) 列车隔几帧 = 龙配置->龙间隔几帧;

  战场管理* b = 战场();
  路径详情 = "ttt";
  ResourceHelp* pool = ResourceHelp::Instance();
  龙路径集合* set =
      pool->F创建或加载<龙路径集合>(路径详情, 龙路径集合Test, b ? b->路径节点.Get(b) : nullptr, false);
  设定目的地(set);
  if (set) set->ShowAnd编辑();
  if (b) b->cur车厢数据index[0] = 0;
  if (set)
    if (路径* first = set->坐标(0)) {
      放置头(位置(first->gameObject()));
      transform().set_localRotation(0);
    }

  // With an interval of 10 the length holds 5000 / 10 = 500 segments; 100 rows of capacity 4 hold
  // 400, so 400 are wanted. The max keeps an interval of 0 from dividing.
  const int wanted = std::min(显示长度 / std::max(1, 列车隔几帧), 龙配置->小怪容量 * static_cast<int>(龙头配置.size()));
  for (int k = 0; k < wanted && b && !全部生成; ++k) {
    小怪列车* seg = 收下一节(b->Get小怪列车(this, 第n条龙, 有传送));
    if (!seg) break;
    if (!all列车s.empty()) {
      all列车s.back()->下辆车 = seg;
      seg->上辆车 = all列车s.back();
    }
    seg->Index = seg->curIndex = 0;
    all列车s.push_back(seg);
  }
  出发();
  // Comes after 出发, so the preview stands still whatever the departure set.
  开始移动 = false;
  龙头Index = static_cast<float>(丧心病狂所有坐标.size()) - 2;
  立即同步();
  co_return;
}

void 龙头::展示3节看尾巴() {
  std::vector<std::shared_ptr<龙车厢Data>> rows;
  // The rows are copied first because they are shared pointers: raising 生命值 in place would change
  // them for every other holder.
  for (size_t k = 0; k < 龙头配置.size() && k < 3; ++k) {
    auto copy = std::make_shared<龙车厢Data>(*龙头配置[k]);
    copy->生命值 = 100000000;
    rows.push_back(std::move(copy));
  }
  龙头配置 = std::move(rows);
}

void 龙头::Rotate() { 旋转找目标(下个目标()); }

void 龙头::旋转找目标(eng::Vec2 目标) {
  const float cur = transform().localRotation();
  float wanted = Common::A朝向B(目标 - 位置(gameObject()));
  // Folds the target angle to take the short way round: from 170 to -170 the target becomes 190, a
  // turn of +20 instead of -340.
  if (wanted - cur > 180) wanted -= 360;
  if (cur - wanted > 180) wanted += 360;
  float fraction = 0;
  if (使用区间转速) {
    // The first entry whose t1 lies above the wanted angle decides, so the order of the list
    // matters. Without a match the fraction stays 0 and the head keeps its angle.
    for (const auto& e : 区间转速)
      if (e.t1 > wanted) {
        fraction = std::clamp(e.t2, 0.f, 1.f);
        break;
      }
  } else {
    // While the guard time runs, each call covers a share of the remaining angle (0.2 of 20
    // degrees is 4); afterwards the head snaps to the target. The timer adds 1/60 per call, so it
    // counts calls, not real time.
    fraction = std::clamp(cur转圈圈 < 转圈圈保护 ? 巨龙转弯速度 : 1.f, 0.f, 1.f);
  }
  if (cur转圈圈 < 转圈圈保护) cur转圈圈 += 1.f / 60.f;
  const float next = cur + fraction * (wanted - cur);
  transform().set_localRotation(next);
  检查动画形象方向(next);
}

// The two branches leave a dead band of 转向偏移 on both sides of the vertical, so the picture does
// not flicker there. With 10, it mirrors up to 80 degrees and flips back from 100; between them it
// keeps its side.
void 龙头::检查动画形象方向(float a) {
  eng::GameObject* look = 动画形象.Get(this);
  if (!look) return;
  const float m = static_cast<float>(转向偏移);
  if (cur向左) {
    if ((a >= m - 270 && a < -m - 90) || (a >= m + 90 && a < 270 - m)) {
      look->transform().set_localScale({1, 1});
      cur向左 = false;
    }
  } else if ((a > m - 90 && a <= 90 - m) || (a > m + 270 && a < 360) || (a > -360 && a < -m - 270)) {
    look->transform().set_localScale({-1, 1});
    cur向左 = true;
  }
  look->transform().set_rotation(0);
}

bool 龙头::检查龙头方向(float a) const { return (a > -90 && a <= 90) || (a > 270 && a < 360) || (a > -360 && a < -270); }

void 龙头::向前移动() {
  路径* w = 下个目标路径.Get();
  const eng::Vec2 here = 位置(gameObject());
  // Snapping within one step of the waypoint prevents overshooting it. Otherwise the sample count
  // picks the place in the wave: 85 samples with 40 per wave give 5, and the sample recorded below
  // advances it.
  if (w && eng::Vec2::Distance(here, 位置(w->gameObject())) <= 第一帧移动) {
    放置头(位置(w->gameObject()));
    下一个坐标();
  } else {
    const int k = 起伏分段 > 0 ? static_cast<int>(丧心病狂所有坐标.size() % static_cast<size_t>(起伏分段)) : 0;
    transform().Translate({第一帧移动, Common::Get峰谷值(k, 起伏分段, 下偏移, 上偏移)}, true);
  }
  记录坐标();
}

void 龙头::记录坐标() { 丧心病狂所有坐标.push_back({位置(gameObject())}); }
