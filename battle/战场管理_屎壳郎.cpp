// The dung-beetle mode: beetles that push one carriage along one of eight
// fixed paths, four lanes each used by one beetle at a time; destroying one
// teaches its affix and makes the next ones tougher.
#include <algorithm>
#include <string>

#include "battle/dragon/龙头.h"
#include "battle/dragon/龙路径集合.h"
#include "battle/战场管理.h"
#include "battle/战斗日志.h"
#include "config/dragon_tables/龙配置.h"
#include "config/misc_tables/推粪大作战配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"

namespace {

constexpr int k屎壳郎副本 = 40000;

推粪大作战配置Data* 配置行() {
  auto* t = 推粪大作战配置::Instance();
  return t ? t->根据Id获取数据(1) : nullptr;
}

}  // namespace

void 战场管理::屎壳郎每帧(float dt) {
  if (!副本关卡Data || 副本Id != k屎壳郎副本) return;
  初始刷新时间 -= dt;
  if (初始刷新时间 > 0) return;
  生成屎壳郎龙头();
  const 推粪大作战配置Data* row = 配置行();
  // Without the mode's row the timer would fire every frame; a second's
  // wait keeps a broken table from flooding the log.
  初始刷新时间 = row ? row->间隔刷新时间 : 1.f;
}

void 战场管理::生成屎壳郎龙头() {
  可随机位置.clear();
  for (int p : 位置列表) {
    const bool used = std::any_of(屎壳郎列表.begin(), 屎壳郎列表.end(),
                                  [p](const auto& e) { return e.t1 == 屎壳郎车道(p); });
    if (!used) 可随机位置.push_back(p);
  }
  if (可随机位置.empty()) return;
  const int k = eng::Context::Current().random().Range(0, static_cast<int>(可随机位置.size()));
  const int p = 可随机位置[static_cast<size_t>(k)];

  const 推粪大作战配置Data* tuning = 配置行();
  龙配置* dragons = 龙配置::Instance();
  const 龙Data* row = dragons ? dragons->GetOneData(龙配置::k屎壳郎) : nullptr;
  if (!tuning || !row) {
    eng::Log::Error("屎壳郎缺少配置: 推粪大作战配置 1 / 龙配置 " + std::to_string(龙配置::k屎壳郎));
    return;
  }
  const std::string key = 屎壳郎路径(p);
  ResourceHelp* pool = ResourceHelp::Instance();
  龙路径集合* path = pool->F创建或加载<龙路径集合>(key, key, 路径节点.Get(this), false);
  龙头* head = pool->F创建<龙头>("屎壳郎", base屎壳郎车头.Get(this), 屎壳郎节点.Get(this), true);
  if (!path || !head) {
    eng::Log::Error("屎壳郎生成失败: " + key);
    if (head) head->回收();
    return;
  }
  head->transform().set_position({20, 20});
  head->路径详情 = key;
  head->设定目的地(path);
  head->第一帧移动 = tuning->移速;
  head->出发();
  head->不是屎壳郎 = false;
  head->SetUp(*row, 0);
  head->龙Id = 龙配置::k屎壳郎;
  head->龙头方向 = p < 5 ? 1 : -1;
  head->设大小(static_cast<float>(head->龙头方向), 1);
  屎壳郎列表.push_back({屎壳郎车道(p), eng::Ref<龙头>(head)});
  cur车厢数据index[龙配置::k屎壳郎] = 0;
  if (auto* log = 战斗日志::当前())
    log->记录("spawn", {{"what", "beetle"},
                        {"position", p},
                        {"lane", 屎壳郎车道(p)},
                        {"path", key},
                        {"samples", static_cast<int>(head->丧心病狂所有坐标.size())},
                        {"destroyed", 屎壳郎打爆数量}});
}

std::shared_ptr<武器词条Data> 战场管理::随机屎壳郎词条() const {
  const 推粪大作战配置Data* row = 配置行();
  if (!row || row->Buff池.empty()) return nullptr;
  const int k = eng::Context::Current().random().Range(0, static_cast<int>(row->Buff池.size()));
  auto* affixes = 武器词条配置::Instance();
  return affixes ? affixes->Get词条行(row->Buff池[static_cast<size_t>(k)]) : nullptr;
}
