#include "player/玩家记录应答.h"

#include <algorithm>

#include "config/neighbours/玩家记录接口.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"
#include "player/UserHelp应答.h"

std::optional<eng::LocalDateTime> 玩家记录应答::Get记录时间(const std::string& key, bool 自动补充) {
  return User::Instance().Get记录时间(key, 自动补充);
}

std::optional<int64_t> 玩家记录应答::Getlong记录时间(const std::string& key, bool 自动补充) {
  return User::Instance().Getlong记录时间(key, 自动补充);
}

void 玩家记录应答::记录精准时间(const std::string& key, const std::string& text) {
  User::Instance().记录精准时间(key, text);
}

int 玩家记录应答::Op2() { return User::Instance().Op2; }

void 玩家记录应答::SetOp2(int v) { User::Instance().Op2 = v; }

void 玩家记录应答::及时保存数据(bool 同时保存服务端) { User::Instance().及时保存数据(同时保存服务端); }

void 玩家记录应答::游戏Ing触发隔天() { User::Instance().游戏Ing触发隔天(); }

int 玩家记录应答::绿葫芦数量() { return User::Instance().Get获得绿宝箱数量(false, true, false, true); }

void 玩家记录应答::获得绿葫芦(int n, int 上限) { User::Instance().获得绿葫芦(n, true, 上限); }

void 玩家记录应答::重置绿葫芦计数() {
  for (auto& e : User::Instance().葫芦)
    if (e.t1 == 1 || e.t1 == 101 || e.t1 == 102) e.t2 = 0;
}

bool 玩家记录应答::Is完成第几关(int 关卡序号) { return User::Instance().Is完成第几关(关卡序号); }

int 玩家记录应答::玩家等级() { return UserHelp::Getlevel(); }

void 玩家记录应答::安装表格应答() {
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
