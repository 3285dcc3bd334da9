#include "devtools/panels/通关作弊.h"

#include <algorithm>

#include "battle/hero/Player.h"
#include "battle/战场管理.h"
#include "config/level_tables/关卡配置.h"
#include "config/weapon_tables/武器配置.h"
#include "core/boot/Boot.h"
#include "core/common/Common.h"
#include "core/dialogs/通用提示.h"
#include "devtools/menu/作弊一代.h"
#include "engine/core/Context.h"
#include "engine/json/FieldTable.h"
#include "engine/storage/SettingsStore.h"
#include "net/Server.h"
#include "player/ServerTask.h"
#include "player/ServerUser.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "startup/art_bundles/AssetBundle管理器.h"
#include "startup/boot_flow/开始游戏.h"

void 通关作弊::触发作弊() {}

eng::Task<> 通关作弊::重新启动() {
  eng::Task<> sw = Common::切换场景("主界面");
  co_await sw;
  if (启动::AssetBundle管理器* ab = 启动::AssetBundle管理器::Instance()) {
    ab->缓存.clear();
    ab->清理需要的Bundle();
  }
  // The launch runs again from its start, the device's check with the server first.
  if (M0::Boot* boot = M0::Boot::Instance()) boot->完成双端检查 = false;
  if (启动::开始游戏* start = 启动::开始游戏::当前()) {
    start->我不思考 = false;
    start->执行开始游戏了 = false;
    start->开始();
  }
}

void 通关作弊::清除缓存() {
  User fresh;
  fresh.I = false;
  // The replacement installs a new record: each is looked up after it.
  User::Instance().服务端数据覆盖(fresh);
  User& user = User::Instance();
  user.默认数据({2, 30});
  Task数据 freshTasks;
  freshTasks.I = false;
  Task数据::Instance().服务端数据覆盖(freshTasks);
  Task数据& tasks = Task数据::Instance();
  tasks.默认数据({});
  const std::string u = eng::ToJsonText(ServerUser::GetServerUser(user));
  const std::string t = eng::ToJsonText(ServerTask::GetServerTask(tasks));
  if (Server* s = Server::Instance()) {
    // The reset record must be taken over whatever the server held.
    s->Change = true;
    s->ServerOp2 = -1;
    s->ServerOp = -1;
    s->服务端保存Ing = false;
    s->服务端保存("", "", u, t);
  }
  if (eng::SettingsStore* store = eng::Context::Current().settings()) store->DeleteAll();
}

std::vector<std::vector<作弊项>> 通关作弊::内容() {
  std::vector<std::vector<作弊项>> rows;
  rows.push_back(
      {作弊项{"暂停游戏",
              [] {
                // Outside a battle there is no speed to go back to: nothing.
                战场管理* b = 战场管理::GetInstance();
                if (!b) return;
                Common::控制时间倍数(eng::Context::Current().time().timeScale() > 0 ? 0.f : b->游戏倍数);
              }},
       作弊项{"无限生命", [] {
                战场管理* b = 战场管理::GetInstance();
                if (Player* hero = b ? b->主角.Get(b) : nullptr) hero->cur生命 += 1000000000.f;
              }}});
  rows.push_back({作弊项{"全通关", [] {
                    User& u = User::Instance();
                    int top = 1;
                    if (const 关卡配置* t = 关卡配置::Instance())
                      for (const auto& r : t->GetData()) {
                        if (!r || r->Id > 9999) continue;
                        auto it = std::find_if(u.Finish.begin(), u.Finish.end(),
                                               [&](const auto& e) { return e.t1 == r->关卡序号; });
                        if (it == u.Finish.end())
                          u.Finish.push_back({r->关卡序号, 100});
                        else
                          it->t2 = 100;
                        top = std::max(top, r->章节);
                      }
                    u.Level进度1 = top;
                    u.及时保存数据(true);
                  }}});
  auto 结束 = [](bool win) {
    战场管理* b = 战场管理::GetInstance();
    if (!b) return;
    if (win)
      b->游戏胜利().Forget();
    else
      b->控制游戏失败();
    作弊一代::隐藏作弊();
  };
  rows.push_back({作弊项{"通关", [结束] { 结束(true); }}, 作弊项{"失败", [结束] { 结束(false); }}});
  std::vector<std::string> names;
  std::vector<int> ids;
  if (const 武器单独配置* t = 武器单独配置::Instance())
    for (const auto& r : t->GetData())
      if (r && r->激活 != 激活类型::不激活) {
        names.push_back(r->显示名称);
        ids.push_back(r->武器ID);
      }
  const int weapon = selectedEnum;
  列表.加入(rows, selectedName, " v", names,
            [this, names, ids](size_t i) {
              selectedEnum = ids[i];
              selectedName = names[i];
            },
            {作弊项{"^", [this] { 列表.scrollPosition -= 0.1f; }}, 作弊项{"v", [this] { 列表.scrollPosition += 0.1f; }},
             作弊项{"+全学词条", [weapon] {
                      战场管理* b = 战场管理::GetInstance();
                      if (!b) {
                        通用提示::Play("进战场", 提示类型::感叹号);
                        return;
                      }
                      b->测试词条 = weapon;
                      b->全学技能();
                    }}});
  rows.push_back({作弊项{"清除缓存请关机",
                         [] {
                           清除缓存();
                           通用提示::Play("关闭游戏!!!", 提示类型::刷新);
                         }},
                  作弊项{"清除缓存", [] {
                           清除缓存();
                           重新启动().Forget();
                         }}});
  return rows;
}
