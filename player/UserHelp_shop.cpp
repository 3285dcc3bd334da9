/*
 * Runs the shop's stored state: use counts, the weapon slot, the daily goods, refresh stamps,
 * gourds and the purchase dialog. The record's 商店 holds named lists of plain ints, so each list
 * has a fixed layout that its writer and readers must share. The weapon slot is good id, discount,
 * and a third value that is negative once bought; the daily list repeats good id, weapon id,
 * discount. Getters may call a refresh callback when a list is missing and then look it up again.
 */
#include <algorithm>
#include <string>

#include "config/economy_tables/商店配置.h"
#include "config/economy_tables/葫芦配置.h"
#include "config/level_tables/奖励配置.h"
#include "core/boot/Boot.h"
#include "core/dialogs/Base确认界面.h"
#include "core/dialogs/通用提示.h"
#include "core/persisted_record/存档合并.h"
#include "core/localization/文本格式.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/window_manager/Window管理器.h"
#include "engine/core/Context.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"
#include "engine/util/Random.h"
#include "player/UserHelp.h"

namespace {
const std::string 武器列表 = "武器";
const std::string 每日列表 = "每日";
const std::string 宝箱进度列表 = "宝箱进度奖励";
const std::string 宝箱次数列表 = "商店宝箱";
const std::string 每日随机列表 = "商店每日";
constexpr int 无折扣 = 10;
constexpr int64_t 一天秒数 = 24 * 3600;
constexpr int64_t 一小时秒数 = 3600;

const 商店配置* 商店表() { return 商店配置::Instance(); }

UserHelp::商店行 找商品(int id) {
  if (const 商店配置* t = 商店表())
    for (const auto& r : t->GetData())
      if (r->Id == id) return r;
  return nullptr;
}

int64_t 秒数(const eng::LocalDateTime& t) { return eng::UnixFromLocal(t); }

// Sets element i, appending when the list is shorter.
void 写入(std::vector<int>& list, size_t i, int v) {
  // An append lands on index i only if the list already has i elements, so callers write in
  // ascending order.
  if (list.size() > i) list[i] = v;
  else list.push_back(v);
}

bool 含碎片(const std::string& s) { return s.find("碎片") != std::string::npos; }
}  // namespace

// ---- Free and ad-paid uses --------------------------------------------------

std::tuple<bool, int, int> UserHelp::Get商店宝箱免费次数(int box, int id) const {
  // The purpose is found by its text, so box 2 looks for "商店宝箱2". Without such a purpose the
  // result is not used up, none left, one allowed.
  std::optional<广告目的> purpose = cfg::ParseEnum<广告目的>("商店宝箱" + std::to_string(box));
  if (!purpose) return {false, 0, 1};
  const int used = 播放广告次数(*purpose, 广告时效::每日);
  const int allowed = Get商店广告次数(id);
  // With 1 of 3 ads used this gives false, 2, 3; after the third it gives true, 0, 3.
  return {used >= allowed, allowed - used, allowed};
}

int UserHelp::Get商店广告次数(int box) const {
  商店行 r = 找商品(box);
  return r ? r->广告次数 : 0;
}

int UserHelp::Get商店配置次数(int box) const {
  const 商店配置* t = 商店表();
  if (!t) return 0;
  const auto rows = t->GetData();
  // A position outside the rows reads as no free use rather than past the list.
  if (box < 0 || box >= static_cast<int>(rows.size())) return 0;
  return rows[box]->免费次数;
}

std::pair<int, int> UserHelp::Get每日商店免费次数(const 商店Data& data) const {
  广告目的 purpose = 广告目的::无;
  // Both gem names lead to one purpose and so share one ad count, whereas the free uses below are
  // counted per good Id.
  if (data.奖励类型 == "灵玉" || data.奖励类型 == "钻石") purpose = 广告目的::每日商店钻石;
  else if (data.奖励类型 == "金币") purpose = 广告目的::每日商店金币;
  else if (data.奖励类型 == "广告券") purpose = 广告目的::每日商店广告券;
  return {Get当日限次("每日真免费次数" + std::to_string(data.Id)), 播放广告次数(purpose, 广告时效::每日)};
}

std::tuple<bool, int, int> UserHelp::Get商店宝箱免费次数User(int box) {
  const int allowed = Get商店配置次数(box);
  const eng::LocalDateTime login = Get记录或现在("登入");
  const eng::LocalDateTime now = M0::Boot::Instance()->GetNow();
  // The day number catches midnight, and the elapsed time catches the same day number in another
  // month. The stored counts are left as they are in this case.
  if (login.day != now.day || 秒数(now) - 秒数(login) >= 一天秒数) return {true, allowed, allowed};
  auto& shop = 记录().商店;
  auto* list = 找(shop, 宝箱次数列表);
  if (list && box >= 0 && box < static_cast<int>(list->t2.size())) return {false, list->t2[box], allowed};
  if (!list) list = &找或建(shop, 宝箱次数列表);
  // Fills all positions up to box with their configured counts, so that each index keeps matching
  // its shop row. With one element stored and box 2, positions 1 and 2 are appended.
  for (int k = static_cast<int>(list->t2.size()); k <= box; ++k) list->t2.push_back(Get商店配置次数(k));
  return {true, allowed, allowed};
}

// ---- Weapon shop ---------------------------------------------------------------

void UserHelp::Set武器商店商品(int i) {
  商店行 good = 找商品(i);
  auto& shop = 记录().商店;
  auto* list = 找(shop, 武器列表);
  if (good && !list) {
    // The third value starts as the positive good id, meaning not bought. An id without a good
    // removes the slot instead, so the next read asks for a refresh.
    shop.push_back({武器列表, {i, good->Get折扣().second, i}});
  } else if (!good && list) {
    std::erase_if(shop, [](const auto& e) { return e.t1 == 武器列表; });
  } else if (good && list) {
    写入(list->t2, 0, i);
    写入(list->t2, 1, good->Get折扣().second);
    写入(list->t2, 2, i);
  }
}

std::pair<UserHelp::商店行, bool> UserHelp::Get武器商店商品(const std::function<void()>& 刷新) {
  const auto* list = 找(记录().商店, 武器列表);
  if (!list) {
    if (刷新) 刷新();
    // Looked up again because the callback is what may have created the list; it can still be
    // missing.
    list = 找(记录().商店, 武器列表);
    if (!list) return {nullptr, false};
  }
  const auto& v = list->t2;
  if (!v.empty() && v[0] >= 1) return {找商品(v[0]), v.size() >= 3 && v[2] < 0};
  return {nullptr, false};
}

int UserHelp::Get武器商店折扣() {
  auto* list = 找(记录().商店, 武器列表);
  if (!list) return 无折扣;
  if (list->t2.size() >= 2) return list->t2[1];
  list->t2.push_back(无折扣);
  return 无折扣;
}

void UserHelp::Set武器商店已购买() {
  auto* list = 找(记录().商店, 武器列表);
  if (!list) return;
  // The good id in front stays, so a bought good can still be shown.
  if (list->t2.size() >= 3) list->t2[2] = -1;
  else list->t2.push_back(-1);
}

// ---- Daily shop and chest-progress reward --------------------------------------

void UserHelp::Set每日商店商品(std::vector<商店行> goods) {
  // Shelf order is fixed before storing, since the readers follow the stored order. The goods must
  // not contain null pointers.
  std::stable_sort(goods.begin(), goods.end(),
                   [](const 商店行& a, const 商店行& b) { return a->货架位置 < b->货架位置; });
  auto& list = 找或建(记录().商店, 每日列表).t2;
  list.clear();
  for (const auto& g : goods) {
    int weapon = 0;
    if (含碎片(g->奖励类型)) {
      std::string quality = g->奖励类型;
      // Removing "碎片" leaves the quality name: "紫色碎片" becomes "紫色". Text that names no quality
      // keeps weapon id 0.
      for (size_t p; (p = quality.find("碎片")) != std::string::npos;) quality.erase(p, std::string("碎片").size());
      if (std::optional<武器品质枚举> q = cfg::ParseEnum<武器品质枚举>(quality)) {
        std::vector<武器行> candidates = Get拥有某品质武器(*q);
        // Weapons the player owns are preferred; only when none has this quality does the draw use
        // all rows that can be activated.
        if (candidates.empty())
          if (const 武器单独配置* t = 武器单独配置::Instance())
            for (const auto& r : t->GetData())
              if (r->激活 != 激活类型::不激活 && r->Get品质() == *q) candidates.push_back(r);
        if (!candidates.empty())
          weapon = candidates[eng::Context::Current().random().Range(0, static_cast<int>(candidates.size()))]->武器ID;
      }
    }
    const int d = g->Get折扣().second;
    list.push_back(g->Id);
    list.push_back(weapon);
    list.push_back(d < 无折扣 ? d : 无折扣);
  }
}

std::optional<std::vector<std::tuple<UserHelp::商店行, int, int>>> UserHelp::Get每日商店商品(
    const std::function<void()>& 刷新) {
  const auto* list = 找(记录().商店, 每日列表);
  if (!list) {
    if (刷新) 刷新();
    list = 找(记录().商店, 每日列表);
  }
  if (!list || list->t2.empty()) return std::nullopt;
  std::vector<std::tuple<商店行, int, int>> out;
  const auto& v = list->t2;
  const 商店配置* table = 商店表();
  // Steps by whole triples; an incomplete tail is ignored.
  for (size_t i = 0; i + 2 < v.size(); i += 3) {
    商店行 copy = table ? table->Copy商品(v[i]) : nullptr;
    // The weapon is written into a copy, because the table's row is shared and would carry it into
    // other reads. A good missing from the table still yields an entry, with a null pointer that
    // callers must check.
    if (copy) copy->指定武器 = v[i + 1];
    out.emplace_back(copy, v[i + 2], v[i + 1]);
  }
  return out;
}

std::vector<int> UserHelp::Get宝箱商店奖励的武器() const {
  const auto* list = 找(记录().商店, 宝箱进度列表);
  return list ? list->t2 : std::vector<int>{};
}

void UserHelp::Set宝箱商店奖励的武器(int id) { 找或建(记录().商店, 宝箱进度列表).t2.push_back(id); }

// ---- Stamps ----------------------------------------------------------------------

void UserHelp::记录商店时间(const eng::LocalDateTime& 区间, const std::string& key) {
  找或建(记录().登入DateS, key).t2 = User::时间文本(区间);
}

eng::LocalDateTime UserHelp::Get记录或现在(const std::string& key) {
  if (std::optional<eng::LocalDateTime> t = 记录().Get记录时间(key, true)) return *t;
  return M0::Boot::Instance()->GetNow();
}

std::vector<int> UserHelp::Get商店每日随机(std::chrono::seconds 刷新时间) {
  const eng::LocalDateTime stamp = Get记录或现在(每日随机列表);
  const eng::LocalDateTime now = M0::Boot::Instance()->GetNow();
  const auto* list = 找(记录().商店, 每日随机列表);
  // An empty result covers both an expired stamp and a list never stored.
  if (秒数(now) - 秒数(stamp) <= 刷新时间.count() && list) return list->t2;
  return {};
}

std::vector<int> UserHelp::Get商店每日随机每小时固定刷新() {
  const eng::LocalDateTime stamp = Get记录或现在(每日随机列表);
  const eng::LocalDateTime now = M0::Boot::Instance()->GetNow();
  const auto* list = 找(记录().商店, 每日随机列表);
  // Both tests are needed: 10:59 to 11:01 is a new hour after two minutes, while 10:30 to 10:30
  // the next day has the same hour number but is too old.
  if (stamp.hour == now.hour && 秒数(now) - 秒数(stamp) < 一小时秒数 && list) return list->t2;
  return {};
}

// ---- Gourds ------------------------------------------------------------------------

int UserHelp::Get葫芦数量(int id) const { return 记录().Get葫芦(id); }

void UserHelp::添加指定葫芦(int id) { 找或建(记录().葫芦, id).t2 += 1; }

std::string UserHelp::打开葫芦(const 葫芦Data& data, int count, std::function<void(const 奖励格子&)> call) {
  auto* e = 找(记录().葫芦, data.Id);
  if (!e || e->t2 < count) return "葫芦数量不足!";
  // The gourds are taken before any reward is determined, and the shortage check above returns
  // with nothing spent.
  e->t2 -= count;
  std::vector<奖励配置::行> rows;
  if (const 奖励配置* t = 奖励配置::Instance()) rows = t->Get奖励数据(data.奖励);
  auto 灵气 = std::make_shared<奖励Data>();
  灵气->奖励类型 = 奖励类型::葫芦经验;
  灵气->Count = data.产出灵气;
  // The 灵气 reward is added even when the table supplies no rows, so the popup's list never starts
  // from an empty set.
  rows.push_back(灵气);
  auto& rewards = eng::Seam<奖励服务接口>::Get();
  奖励格子 cells = rewards.手动确定奖励(rows, true, true, true, static_cast<float>(count));
  // Both captures are copies, so the callback stays valid if the popup runs it after this method
  // has returned.
  rewards.打开奖励弹窗(cells, [cells, call] {
    if (call) call(cells);
  });
  return "";
}

// ---- Purchase confirmation ---------------------------------------------------------

void UserHelp::消耗货币并执行(货币枚举 金币, int c, const 商店Data& 商品, std::function<void()> call) {
  auto& rewards = eng::Seam<奖励服务接口>::Get();
  std::vector<eng::GameObject*> objects;
  for (Comp奖励Icon* cell : rewards.模拟获得Comp(商品.Get奖励内容(), 1.f))
    if (eng::GameObject* g = rewards.物体(cell)) objects.push_back(g);

  Base确认界面* dialog = M1::Window管理器::Instance()->OpenWindow<Base确认界面>();

  // Two pairs of amount and icon: slots 0 and 1 for 金币, 2 and 3 for 灵玉. Any other currency leaves
  // all four blank.
  std::vector<std::string> labels{"", "", "", ""};
  if (金币 == 货币枚举::金币) {
    labels[0] = std::to_string(c);
    labels[1] = "Icons/金币";
  } else if (金币 == 货币枚举::灵玉) {
    labels[2] = std::to_string(c);
    labels[3] = "Icons/灵玉";
  }

  std::string title = 商品.名字;
  std::string text;
  if (含碎片(商品.奖励类型)) {
    // A fragment good is shown under its weapon's name and short text; without a weapon both are
    // empty.
    const 武器单独Data* weapon = 商品.武器商店武器Id();
    title = weapon ? weapon->显示名称 : std::string();
    text = weapon ? weapon->极短介绍 : std::string();
  }

  if (dialog) {
    // Runs on any choice, since the index is ignored, and copies what it needs because the dialog
    // outlives this call. The balance is checked at that moment, not when the dialog opens.
    auto choose = [金币, c, call](int) {
      // The spend and what call grants for it are written together.
      M1::存档合并 whole;
      if (UserHelp::Instance().消耗货币(金币, c)) {
        if (call) call();
      } else {
        通用提示::Play2("{0}不足", {ZanvLocalization::参数值(cfg::EnumText(金币))}, 提示类型::金币);
      }
    };
    dialog->SetUp(title, text, choose, objects, labels);
  }
  eng::Log::Info(ZanvLocalization::格式化文本("金币s:{0},金币icon{1}，钻石s{2},钻石icon{3},C:{4}",
                                    {labels[0], labels[1], labels[2], labels[3], std::to_string(c)}));
}
