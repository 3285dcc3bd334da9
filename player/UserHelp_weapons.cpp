#include "player/Task数据.h"
#include "player/UserHelp.h"

bool UserHelp::Get拥有武器(int 单独Data武器id) const { return 找(记录().L2, 单独Data武器id) != nullptr; }

int UserHelp::Get武器等级(int 单独Data武器id) const {
  const auto* e = 找(记录().L2, 单独Data武器id);
  return e ? e->t2 : 0;
}

void UserHelp::获得武器(int id) {
  User& u = 记录();
  if (!找(u.L2, id)) {
    u.L2.push_back({id, 0});
    if (const 武器单独Data* row = 武器行查找(id)) {
      std::optional<武器品质枚举> q = row->Get品质();
      if (q == 武器品质枚举::金色) Task数据::Instance().添加每日任务进度("解锁{0}把金色武器", 1);
      else if (q == 武器品质枚举::紫色) Task数据::Instance().添加每日任务进度("解锁{0}把紫色武器", 1);
    }
  }
  u.及时保存数据(true);
}

bool UserHelp::武器升级(int 武器id) {
  auto* e = 找(记录().L2, 武器id);
  if (!e) return false;
  e->t2 += 1;
  return true;
}

std::vector<std::pair<UserHelp::武器行, int>> UserHelp::已获得武器() const {
  std::vector<std::pair<武器行, int>> out;
  const 武器单独配置* table = 武器单独配置::Instance();
  if (!table) return out;
  const auto rows = table->GetData();
  for (const auto& e : 记录().L2)
    for (const auto& r : rows)
      if (r->武器ID == e.t1) {
        out.emplace_back(r, e.t2);
        break;
      }
  return out;
}

std::vector<UserHelp::武器行> UserHelp::Get拥有某品质武器(武器品质枚举 品质) const {
  std::vector<武器行> out;
  for (const auto& [row, level] : 已获得武器())
    if (row->Get品质() == 品质) out.push_back(row);
  return out;
}
