#include "player/玩家记录应答.h"

#include <algorithm>

#include "config/neighbours/玩家记录接口.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp应答.h"

void 玩家记录应答::安装() {
  玩家记录接口& s = 玩家记录接口::Current();
  s.Is完成第几关 = [](int 关卡序号) { return User::Instance().Is完成第几关(关卡序号); };
  s.Level进度1 = [] { return User::Instance().Level进度1; };
  s.Get广告总次数 = [] { return User::Instance().Get广告总次数(); };
  s.收集完成含有 = [](int 任务id) {
    const auto& done = Task数据::Instance().收集完成;
    return std::find(done.begin(), done.end(), 任务id) != done.end();
  };
  // The service's answers too, so the tables read the live player from the
  // moment the record is up, not only once the service is first used.
  UserHelp应答::安装();
}
