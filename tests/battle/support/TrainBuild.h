#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/车厢.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/neighbours/爆血管理器接口.h"
#include "battle/neighbours/结算界面接口.h"
#include "battle/战场管理.h"
#include "engine/core/Seam.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/Transform.h"

namespace test {

// A carriage row of dragon 11.
inline std::shared_ptr<龙车厢Data> CarRow(int hp, std::string chest = "", std::string colour = "") {
  auto r = std::make_shared<龙车厢Data>();
  r->龙ID = 11;
  r->生命值 = hp;
  r->宝箱ID = std::move(chest);
  r->龙身1 = std::move(colour);
  return r;
}

// A head of dragon 11 from the scene's template under slot 0's anchor, with
// these rows, its whole train laid out at once on a straight road of 3000
// samples: leading segments, one carriage per row (capacity segments each),
// then the tail; the head well inside the road.
inline 龙头* LaidOutHead(战场管理* b, std::vector<std::shared_ptr<龙车厢Data>> rows, int capacity, int leading = 2,
                         龙路径集合* road = nullptr) {
  ResourceHelp* pool = ResourceHelp::Instance();
  龙头* h = pool->F创建<龙头>("龙头", b->base车头.Get(b), b->龙节点(0), false);
  if (road) {
    h->设定目的地(road);
    h->第一帧移动 = 1;
    h->出发();
  }
  h->龙配置 = 龙配置::Instance()->GetOneData(11)->手动Copy();
  h->龙配置->小怪容量 = capacity;
  h->龙配置->属性 = 属性::土;
  h->龙头配置 = std::move(rows);
  h->龙Id = 11;
  h->龙头携带列车 = leading;
  h->列车隔几帧 = 10;
  h->总血量 = h->Cur血量 = 0;
  for (const auto& r : h->龙头配置) h->总血量 += r->生命值;
  h->Cur血量 = h->总血量;
  b->cur车厢数据index[11] = 0;
  b->all龙头.push_back(h);
  while (!h->全部生成) {
    小怪列车* s = b->Get小怪列车(h, 0, false);
    if (!s) break;
    if (auto* tail = dynamic_cast<龙尾*>(s)) {
      h->跟着龙尾 = tail;
      s = b->Get透明龙尾(h);
    }
    if (!h->all列车s.empty()) {
      h->all列车s.back()->下辆车 = s;
      s->上辆车 = h->all列车s.back();
    }
    h->all列车s.push_back(s);
  }
  if (!h->丧心病狂所有坐标.empty()) {
    h->龙头Index = static_cast<float>(h->all列车s.size() * 10 + 100);
    h->立即同步();
  }
  return h;
}

// The damage numbers asked for.
struct NumbersStandIn : 爆血管理器接口 {
  struct Shown {
    int value;
    std::string plate;
    bool crit;
    int counter;
  };
  std::vector<Shown> shown;
  void GetOne爆血(eng::Transform*, int 血量, const std::string& 车牌, bool 暴击, int 克制, bool, int) override {
    shown.push_back({血量, 车牌, 暴击, 克制});
  }
};

// The settlement windows asked for.
struct SettlementStandIn : 结算界面接口 {
  std::vector<bool> normal;
  bool Set结算(bool 胜利) override {
    normal.push_back(胜利);
    return true;
  }
};

}  // namespace test
