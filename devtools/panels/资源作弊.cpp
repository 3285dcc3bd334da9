#include "devtools/panels/资源作弊.h"

#include "config/config_enums.h"
#include "player/UserHelp.h"

std::vector<std::vector<作弊项>> 资源作弊::内容() {
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) names.push_back(cfg::EnumText(static_cast<货币枚举>(i)));
  std::vector<std::vector<作弊项>> rows;
  const int chosen = selectedEnum;
  列表.加入(rows, names[static_cast<size_t>(selectedEnum)], "V", names,
            [this](size_t i) { selectedEnum = static_cast<int>(i); },
            {作弊项{"+1000W", [chosen] { UserHelp::Instance().获得货币(static_cast<货币枚举>(chosen), 10000000); }}});
  return rows;
}
