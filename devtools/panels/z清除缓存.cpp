#include "devtools/panels/z清除缓存.h"

#include "config/economy_tables/货币配置.h"
#include "core/common/Common.h"
#include "engine/core/Context.h"
#include "engine/storage/SettingsStore.h"
#include "player/User.h"

std::vector<std::vector<作弊项>> z清除缓存::内容() {
  return {{作弊项{"清除缓存", [] {
             if (eng::SettingsStore* s = eng::Context::Current().settings()) s->DeleteAll();
             User& u = User::Instance();
             u.I = false;
             const 货币配置* t = 货币配置::Instance();
             const int cap = t ? t->Get上限(货币枚举::体力) : 0;
             u.默认数据({2, cap});
             Common::切换场景("主界面").Forget();
           }}}};
}
