// The battlefield's side of a dragon's growth: when a new carriage begins,
// which row it takes, whether a chest becomes a chaos or a gold chest, the
// segments and the tail.

#include <algorithm>

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/列车携带.h"
#include "battle/dragon/车厢.h"
#include "battle/neighbours/startup/AssetBundle隐藏动效慢慢加载.h"
#include "battle/dragon/龙头.h"
#include "battle/dragon/龙尾.h"
#include "battle/战场管理.h"
#include "battle/战场打点.h"
#include "battle/战斗日志.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/level_tables/关卡配置.h"
#include "config/misc_tables/推粪大作战配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/localization/本地化组件txt.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/util/Random.h"
#include "player/UserHelp.h"

namespace {

// The chance of upgrading a chest: 1/N when the chest progress g reaches
// the interval's lower end, rising linearly to 1 at its upper end.
float 升级门槛(float g, int lo, int hi, int N) {
  // A carriage total of 0 counts as 1, which keeps the division defined and makes the chance 1.
  const float n = static_cast<float>(std::max(N, 1));
  // hi must be greater than lo, or the span is not positive; both callers test this first. With lo
  // 40, hi 80, N 20 and g 0.6, t is 0.5 and the chance is 0.05 + 0.5 * 0.95 = 0.525.
  const float span = static_cast<float>(hi - lo) / 100.f;
  const float t = std::clamp((g - static_cast<float>(lo) / 100.f) / span, 0.f, 1.f);
  return 1.f / n + t * (1.f - 1.f / n);
}

// An affix text's parameters: its three numbers, as numbers (a text
// parameter would be looked up as a text id of its own).
std::vector<ZanvLocalization::参数值> 词条参数(const 武器词条Data& a) { return {a.参数1, a.参数2, a.参数3}; }

}  // namespace

// Each call produces one piece of the dragon. It first opens a new carriage when one is due, or
// returns the tail when the carriage rows are used up; otherwise it makes one segment, gives it to
// the current carriage and adds a rider if the carriage is ready for one. Null means that there
// was no head or that the pool gave no object.
小怪列车* 战场管理::Get小怪列车(龙头* 头, int index, bool 有传送) {
  if (!头) return nullptr;
  // Pieces of a dragon whose path has a teleport get the digging material.
  const std::shared_ptr<eng::Material> material = 有传送 ? 挖洞材质球2 : nullptr;
  ResourceHelp* pool = ResourceHelp::Instance();
  const bool dragon = 头->不是屎壳郎;
  eng::GameObject* anchor = dragon ? 龙节点(index) : 屎壳郎节点.Get(this);

  // The first 龙头携带列车 segments belong to no carriage. With a value of 3, a head holding 2 segments
  // gets another plain one, and at 3 the first carriage opens. After that a new one opens when the
  // current one has no free place or was cleared by 车厢死亡之后.
  const bool due = static_cast<int>(头->all列车s.size()) >= 头->龙头携带列车 &&
                   (!头->cur车厢 || 头->cur车厢->剩余空位() < 1);
  if (due) {
    // A reference into the stored index, so ++e below moves the dragon on to its next row.
    int& e = cur车厢数据index[头->龙Id];
    if (e >= static_cast<int>(头->龙头配置.size())) {
      eng::GameObject* parent = 头->gameObject()->parent();
      龙尾* tail = dragon ? pool->F创建<龙尾>("龙尾", base车尾.Get(this), parent, false)
                          : pool->F创建<龙尾>("屎壳郎尾", base屎壳郎车尾.Get(this), parent, true);
      if (!tail) return nullptr;
      tail->gameObject()->SetAsFirstSibling();
      tail->Set材质球(material);
      // The head is told that everything is generated only once the tail exists; a failed tail
      // returns above and leaves the head's state as it was.
      头->Set全部生成();
      return tail;
    }
    车厢* car = dragon ? 创建车厢(头, index, "车厢", anchor) : 创建车厢(头, index, "屎壳郎车厢", 屎壳郎节点.Get(this));
    // Returning before ++e keeps the row unused, so a later call can try the same carriage again.
    if (!car) return nullptr;
    头->cur车厢 = car;
    car->车厢词条 = dragon ? nullptr : 随机屎壳郎词条();
    // The affix is also kept by head, because 龙死亡 looks it up there to grant it.
    if (!dragon) 屎壳郎携带词条[头] = car->车厢词条;
    std::shared_ptr<龙车厢Data> row = 头->龙头配置[static_cast<size_t>(e)];
    const bool chest = !row->宝箱ID.empty();
    if (!chest) {
      car->携带(row);
    } else {
      // Progress before this chest is counted: with 10 chests in all, the first sees 0 and the
      // fourth sees 0.3.
      const float g = all箱子总数 > 0 ? static_cast<float>(cur生成多少个箱子) / static_cast<float>(all箱子总数) : 0.f;
      const int N = all车厢总数;
      UserHelp& help = UserHelp::Instance();
      auto& rng = eng::Context::Current().random();
      std::shared_ptr<龙车厢Data> carried = row;
      // Both bounds are percentages. Without a level row they are 0 and 0, which fails the chi >
      // clo test and rules the upgrade out.
      const auto [clo, chi] = Cur关卡Data ? Cur关卡Data->出混沌的概率() : std::pair<int, int>{0, 0};
      bool upgraded = false;
      // The tests run from left to right, so N > 0 guards the division on the next line. That last
      // test caps the chests already generated: with N 50 and chi 80, (count - 1) / 50 / 0.8 stays
      // below 1 up to a count of 40.
      if (chi > clo && help.Get每局限次("生成混沌宝箱") < 1 && g >= static_cast<float>(clo) / 100.f && N > 0 &&
          (static_cast<float>(cur生成多少个箱子) - 1) / static_cast<float>(N) / (static_cast<float>(chi) / 100.f) < 1) {
        const float r = rng.Value();
        const float threshold = 升级门槛(g, clo, chi, N);
        if (r < threshold) {
          // The row is copied before its chest is changed, since the head's list shares the
          // original and would otherwise show the upgraded chest too.
          carried = std::make_shared<龙车厢Data>(*row);
          carried->宝箱ID = "混沌宝箱";
          help.每局保存限次("生成混沌宝箱");
          eng::Log::Info("生成金色宝箱" + std::to_string(threshold) + ">" + std::to_string(r) + "===>" +
                         std::to_string(g) + "/" + std::to_string(chi));
          upgraded = true;
        }
      }
      // Gold is tried only when this chest did not become a chaos chest, so one chest gets at most
      // one upgrade.
      if (!upgraded) {
        const auto [glo, ghi] = Cur关卡Data ? Cur关卡Data->出金色的概率() : std::pair<int, int>{0, 0};
        if (ghi > glo && help.Get每局限次("生成金色宝箱") < 1 && g >= static_cast<float>(glo) / 100.f) {
          const float r = rng.Value();
          const float threshold = 升级门槛(g, glo, ghi, N);
          if (r < threshold) {
            carried = std::make_shared<龙车厢Data>(*row);
            carried->宝箱ID = "金色宝箱";
            help.每局保存限次("生成金色宝箱");
            eng::Log::Info("生成金色宝箱" + std::to_string(threshold) + ">" + std::to_string(r) + "===>" +
                           std::to_string(g) + "/" + std::to_string(ghi));
          }
        }
      }
      car->携带(carried);
    }
    ++e;
    // Counted after both upgrade checks, and by the original row, so an upgraded chest counts once
    // like a plain one.
    if (chest) ++cur生成多少个箱子;
    const float g = all箱子总数 > 0 ? static_cast<float>(cur生成多少个箱子) / static_cast<float>(all箱子总数) : 0.f;
    eng::Log::Info("生成箱子进度====" + std::to_string(cur生成多少个箱子) + "/" + std::to_string(all车厢总数) + "=" +
                   std::to_string(g) + "++++" + std::to_string(e));
    if (auto* log = 战斗日志::当前())
      log->记录("spawn", {{"what", "carriage"},
                          {"dragon", 头->龙Id},
                          {"slot", 头->第n条龙},
                          {"index", car->Index},
                          {"hp", car->cur生命},
                          {"chest", car->curData ? car->curData->宝箱ID : std::string()}});
  }

  // Numbering continues from the last segment rather than from the list's size, so a removal
  // further forward cannot cause a repeated number.
  const int number = 头->all列车s.empty() ? 1 : 头->all列车s.back()->列车编号 + 1;
  小怪列车* seg;
  车厢* car = 头->cur车厢;
  if (car) {
    seg = dragon ? pool->F创建<小怪列车>("小怪列车", 列车模版.Get(this), car->gameObject(), false)
                 : pool->F创建<小怪列车>("屎壳郎列车", 屎壳郎列车模版.Get(this), car->gameObject(), false);
    if (!seg) return nullptr;
    // An active 范围 is what 可打 asks for, so carriage segments can be targeted, while the plain ones
    // below get theirs switched off.
    if (eng::GameObject* area = seg->范围.Get(seg)) area->SetActive(true);
    seg->SetUp(car);
    seg->Set材质球(material);
    if (eng::GameObject* area = seg->范围.Get(seg)) 缓存列车.emplace(area, seg);
    if (!dragon)
      if (eng::Image* look = seg->形象()) look->gameObject()->SetActive(false);
  } else {
    seg = dragon ? pool->F创建<小怪列车>("小怪列车", 列车模版.Get(this), anchor, false)
                 : pool->F创建<小怪列车>("屎壳郎列车", 屎壳郎列车模版.Get(this), anchor, false);
    if (!seg) return nullptr;
    if (eng::GameObject* area = seg->范围.Get(seg)) area->SetActive(false);
    const eng::Sprite* body = nullptr;
    // Plain segments borrow the body picture of the first carriage row; with no rows the sprite
    // stays null.
    if (!头->龙头配置.empty()) body = 头->龙头配置.front()->GetIcon(LoongState::普通).body;
    seg->SetUp(body);
    seg->Set材质球(material);
    if (!dragon) seg->gameObject()->SetActive(false);
  }
  seg->列车编号 = number;
  if (car) {
    // The segment is added before 可携带信息 is asked, so the answer takes the carriage with this
    // segment in it.
    car->Add小怪(seg);
    if (auto [due, who] = car->可携带信息(true); due && who) {
      if (列车携带* rider = Get列车携带(dragon ? anchor : 屎壳郎节点.Get(this), 头)) {
        if (有传送) rider->Set材质球(挖洞材质球2);
        AssetBundle隐藏动效慢慢加载* big = 大爆炸.Get(this);
        // 排队大爆炸 shows nothing without the explosion's skeleton, so a 同色宝箱 carriage has the
        // resource checked as its rider appears.
        if (car->curData && car->curData->宝箱ID == "同色宝箱" && big && !big->有资源) big->检查资源();
        who->列车携带 = rider;
        rider->SetUp(car, Cur关卡Data);
        if (dragon) {
          rider->重置显示(false);
        } else {
          int hp = 0;
          // Each beetle destroyed makes the next one tougher: a base of 100 and a step of 20 give
          // 160 after three. Without the table or its row the value stays 0.
          if (auto* t = 推粪大作战配置::Instance())
            if (auto* r = t->根据Id获取数据(1)) hp = r->初始刷新血量 + 屎壳郎打爆数量 * r->递增血量;
          // The carriage and the rider's health bar get the same number and must start equal.
          car->cur生命 = hp;
          rider->血量SetUp(hp);
          rider->重置显示(true);
          if (const auto& a = car->车厢词条) rider->设置词条显示内容(a->Get详情多语言().first, 词条参数(*a));
          rider->列车携带血条跟随(头->龙头方向);
        }
        car->gameObject()->SetAsFirstSibling();
        if (auto* log = 战斗日志::当前())
          log->记录("spawn", {{"what", "rider"},
                              {"dragon", 头->龙Id},
                              {"carriage", car->Index},
                              {"chest", car->curData ? car->curData->宝箱ID : std::string()},
                              {"kind", std::string(cfg::EnumName(rider->宝箱类型))},
                              {"hp", car->cur生命}});
      }
    }
  }
  seg->gameObject()->SetAsFirstSibling();
  return seg;
}

列车携带* 战场管理::Get列车携带(eng::GameObject* tran, 龙头* 头) {
  ResourceHelp* pool = ResourceHelp::Instance();
  // A missing head counts as a dragon and gets the dragon's template.
  const bool dragon = !头 || 头->不是屎壳郎;
  const std::string key = dragon ? "小怪携带" : "屎壳郎携带";
  列车携带* rider = pool->F创建<列车携带>(key, dragon ? 携带模版.Get(this) : 屎壳郎携带模版.Get(this), tran, false);
  // The key it was created under is kept on the object, because the pool is addressed by that same
  // key when an object goes back.
  if (rider) rider->池键 = key;
  return rider;
}

void 战场管理::车厢死亡之后(龙头* 谁的, 车厢* who) {
  if (!谁的 || !who) return;
  小怪列车* p = who->All小怪.empty() ? nullptr : who->All小怪.front();
  小怪列车* q = who->最后一辆车();
  // The dead carriage's segments are cut out of the chain while their links are still intact. In
  // A, [B, C], D, p is B and q is C, so D gets A as its 上辆车 and A gets D as its 下辆车.
  if (q && q->下辆车) q->下辆车->上辆车 = p ? p->上辆车 : nullptr;
  if (p && p->上辆车) p->上辆车->下辆车 = q ? q->下辆车 : nullptr;
  谁的->移除车厢(who);
  who->回收车厢();
  // Without this reset Get小怪列车 would go on adding segments to a recycled carriage.
  if (谁的->cur车厢 == who) 谁的->cur车厢 = nullptr;
  // Progress milestones of the early levels (reported to analytics).
  if (打点记录次数 <= 2 && Cur关卡Data && (Cur关卡Data->关卡序号 == 20 || Cur关卡Data->关卡序号 == 30)) {
    // 打点记录次数 is also the index of the next milestone, and the <= 2 test above keeps it inside the
    // three entries. With 50 carriages and one milestone already sent, the next one goes out at 25
    // kills. One call sends at most one.
    const float f = all车厢总数 > 0 ? static_cast<float>(车厢击杀数量) / static_cast<float>(all车厢总数) : 0.f;
    const float at[] = {0.3f, 0.5f, 0.8f};
    if (f >= at[打点记录次数]) {
      static const char* const ids[2][3] = {{"第2关进度30", "第2关进度50", "第2关进度80"},
                                            {"第3关进度30", "第3关进度50", "第3关进度80"}};
      战场打点::发送(ids[Cur关卡Data->关卡序号 == 20 ? 0 : 1][打点记录次数], 0);
      ++打点记录次数;
    }
  }
}

void 战场管理::龙死亡(龙头* 龙) {
  if (!龙) return;
  if (!龙->不是屎壳郎) {
    // The reward below belongs to a beetle still in this list, so a second death report of the
    // same beetle grants and counts nothing.
    auto it = std::find_if(屎壳郎列表.begin(), 屎壳郎列表.end(), [龙](const auto& e) { return e.t2 == 龙; });
    if (it != 屎壳郎列表.end()) {
      屎壳郎列表.erase(it);
      ++屎壳郎打爆数量;
      // It frees its lane at once but still runs off to the end of its path.
      离场屎壳郎.emplace_back(龙);
      auto carried = 屎壳郎携带词条.find(龙);
      // The affix is taken out before the entry is erased; the shared pointer keeps it alive for
      // the log, the learning and the notice.
      std::shared_ptr<武器词条Data> affix = carried == 屎壳郎携带词条.end() ? nullptr : carried->second;
      if (carried != 屎壳郎携带词条.end()) 屎壳郎携带词条.erase(carried);
      if (auto* log = 战斗日志::当前())
        log->记录("death", {{"what", "beetle"}, {"destroyed", 屎壳郎打爆数量}, {"affix", affix ? affix->Id : 0}});
      if (affix) {
        学习词条(affix, false);
        通用提示::Play(affix->Get详情多语言().first, 词条参数(*affix),
                       affix->Get详情().find(">-") != std::string::npos ? 提示类型::失败 : 提示类型::成功);
      }
    }
    eng::Ref<龙头> beetle(龙);
    // The beetle is not recycled here. Once blown it runs on at ten times its starting speed, and
    // 龙头到位 recycles it at the end of its path. The Ref covers a beetle that is gone before the
    // animation ends.
    auto blown = [beetle] {
      if (!beetle) return;
      beetle->屎爆炸了 = true;
      beetle->设大小(beetle->龙头方向 == 1 ? -1.f : 1.f, 1.f);
      beetle->龙的初速度 *= 10;
      beetle->Play动画("move", true);
    };
    eng::SkeletonGraphic* view = 龙->龙头动作2d.Get(龙);
    if (龙->有动画形象() && view) {
      Common::骨骼动画完成回调2(*view, 0, "zha_qiu", blown, false).Forget();
    } else {
      // With no animation to wait for, the same step runs at once, so the beetle still leaves.
      blown();
    }
    return;
  }
  auto it = std::find(all龙头.begin(), all龙头.end(), 龙);
  // A head that is not (or no longer) one of the level's dragons ends nothing.
  if (it == all龙头.end()) return;
  // The head leaves the list before its death animation, so target queries stop picking it while
  // it is still on screen. The win check below therefore does not wait for the animation.
  all龙头.erase(it);
  eng::Ref<龙头> dead(龙);
  龙->Play动画死亡([dead] {
    if (dead) dead->回收();
  });
  if (all龙头.empty()) 游戏胜利().Forget();
}

// The unnamed int is ignored; the carriage's number comes from the head's own list.
车厢* 战场管理::创建车厢(龙头* 头, int, const std::string& 名称, eng::GameObject* 节点) {
  ResourceHelp* pool = ResourceHelp::Instance();
  const 车厢* 模版 = 头->不是屎壳郎 ? 车厢模版.Get(this) : 屎壳郎车厢模版.Get(this);
  车厢* car = pool->F创建<车厢>(名称, 模版, 节点, false);
  if (!car) return nullptr;
  car->池键 = 名称;
  // Taken from the last carriage, not the count: with carriages 1, 3, 4 and 5 left, the next is 6.
  // It must be read before push_back adds the new one.
  car->Index = 头->龙龙车厢.empty() ? 1 : 头->龙龙车厢.back()->Index + 1;
  car->gameObject()->set_name(头->不是屎壳郎 ? std::to_string(car->Index) : 名称);
  // 车厢爆血 passes this id as the key of the carriage's damage numbers.
  car->唯一ID = Common::Get唯一ID();
  car->龙头老大 = 头;
  头->龙龙车厢.push_back(car);
  car->gameObject()->SetAsFirstSibling();
  car->容量 = 头->Get容量();
  return car;
}

龙尾* 战场管理::Get透明龙尾(龙头* 头) {
  if (!头) return nullptr;
  ResourceHelp* pool = ResourceHelp::Instance();
  eng::GameObject* parent = 头->gameObject()->parent();
  // Unlike the tail made in Get小怪列车, this one does not mark the head as fully generated.
  return 头->不是屎壳郎 ? pool->F创建<龙尾>("透明龙尾", base透明车尾.Get(this), parent, false)
                        : pool->F创建<龙尾>("屎壳郎透明尾", base屎壳郎透明车尾.Get(this), parent, false);
}
