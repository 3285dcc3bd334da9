#include "devtools/panels/路径作弊.h"

#include "startup/art_bundles/AssetBundle管理器.h"

std::vector<std::vector<作弊项>> 路径作弊::内容() {
  // The art-bundle manager's local-test switch: bundles from the data folder.
  return {{作弊项{"开关AssetBundle", [] {
             if (auto* m = 启动::AssetBundle管理器::已有实例()) m->Stream测试 = !m->Stream测试;
           }}}};
}
