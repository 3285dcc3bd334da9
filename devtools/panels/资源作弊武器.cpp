#include "devtools/panels/资源作弊武器.h"

#include "config/weapon_tables/武器配置.h"
#include "core/dialogs/通用提示.h"
#include "player/User.h"
#include "player/UserHelp.h"

std::vector<std::vector<作弊项>> 资源作弊武器::内容() {
  std::vector<std::string> names;
  std::vector<int> ids;
  if (const 武器单独配置* t = 武器单独配置::Instance())
    for (const auto& r : t->GetData())
      if (r && r->激活 != 激活类型::不激活) {
        names.push_back(r->显示名称);
        ids.push_back(r->武器ID);
      }
  std::vector<std::vector<作弊项>> rows;
  const int id = selectedEnum;
  列表.加入(rows, selectedName, " v", names,
            [this, names, ids](size_t i) {
              selectedEnum = ids[i];
              selectedName = names[i];
            },
            {作弊项{"+1000", [id] { User::Instance().获得碎片(id, 1000, 0); }},
             作弊项{"+等级",
                    [id] {
                      if (id < 1000) {
                        通用提示::Play("不是通用武器", 提示类型::感叹号);
                        return;
                      }
                      UserHelp& help = UserHelp::Instance();
                      if (!help.Get拥有武器(id)) help.获得武器(id);
                      help.武器升级(id);
                    }},
             作弊项{"等级清0", [id] {
                      User& u = User::Instance();
                      for (auto& e : u.L2)
                        if (e.t1 == id) {
                          e.t2 = 0;
                          return;
                        }
                      UserHelp::Instance().获得武器(id);
                    }}});
  return rows;
}
