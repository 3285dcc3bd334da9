#include "devtools/panels/资源作弊装备.h"

#include <algorithm>

#include "config/growth_tables/角色主角技能.h"
#include "config/weapon_tables/武器配置.h"
#include "player/User.h"
#include "player/UserHelp.h"

void 资源作弊装备::触发作弊() {
  all装备.clear();
  if (const 装备配置* t = 装备配置::Instance())
    for (const auto& r : t->GetData())
      if (r) all装备.push_back(r.get());
}

std::vector<std::vector<作弊项>> 资源作弊装备::内容() {
  std::vector<std::vector<作弊项>> rows;
  rows.push_back(
      {作弊项{"全装备",
              [] {
                User& u = User::Instance();
                if (const 装备配置* t = 装备配置::Instance())
                  for (const auto& r : t->GetData()) {
                    const bool owned = std::any_of(u.equip2.begin(), u.equip2.end(), [&](const auto& e) { return e.t1 == r->Id; });
                    if (!owned) u.equip2.push_back({r->Id, 0});
                  }
              }},
       作弊项{"全武器",
              [] {
                if (const 武器单独配置* t = 武器单独配置::Instance())
                  for (const auto& r : t->Get未解锁数据()) UserHelp::Instance().获得武器(*r);
              }},
       作弊项{"全角色", [] {
                if (const 角色主角技能* t = 角色主角技能::Instance())
                  for (const auto& [id, name] : t->GetAll角色()) UserHelp::Instance().Add主角等级(id, 0);
              }}});
  rows.push_back({作弊项{"角色碎片", [] {
                    if (const 角色主角技能* t = 角色主角技能::Instance())
                      for (const auto& [id, name] : t->GetAll角色()) UserHelp::Instance().Set主角碎片(id, 100000);
                  }}});
  std::vector<std::string> names;
  for (const auto* r : all装备) names.push_back(r->名字);
  const 装备配置Data* chosen =
      selectedEnum >= 0 && selectedEnum < static_cast<int>(all装备.size()) ? all装备[static_cast<size_t>(selectedEnum)] : nullptr;
  const int id = chosen ? chosen->Id : -1;
  列表.加入(rows, chosen ? chosen->名字 : "", "V", names, [this](size_t i) { selectedEnum = static_cast<int>(i); },
            {作弊项{"+1000",
                    [id] {
                      if (id >= 0) UserHelp::Instance().获得装备(id, 1000, 0);
                    }},
             作弊项{"+等级",
                    [id] {
                      if (id < 0) return;
                      User& u = User::Instance();
                      auto find = [&]() -> std::pair<const 组合类<int, int>*, bool> {
                        for (const auto& e : u.equip1)
                          if (e.t1 == id) return {&e, true};
                        for (const auto& e : u.equip2)
                          if (e.t1 == id) return {&e, false};
                        return {nullptr, false};
                      };
                      auto [e, worn] = find();
                      if (!e) {
                        UserHelp::Instance().获得装备(id, 1000, 0);
                        std::tie(e, worn) = find();
                      }
                      if (e) UserHelp::Instance().装备等级提升1(e->t1, e->t2, worn, 1);
                    }},
             作弊项{"等级清0", [id] {
                      User& u = User::Instance();
                      for (auto& e : u.equip1)
                        if (e.t1 == id) {
                          e.t2 = 0;
                          return;
                        }
                      for (auto& e : u.equip2)
                        if (e.t1 == id) e.t2 = 0;
                    }}});
  return rows;
}
