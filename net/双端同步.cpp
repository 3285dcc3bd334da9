/*
 * Decides whether a downloaded player or task record replaces the device's, and carries out the
 * replacement. 处理下载 reads the player text first, compares versions, overwrites the local singleton
 * when told to, then treats the task text the same way, with the player's outcome as an extra
 * reason to take it. The comparison also leaves the downloaded player version in Server, so it has
 * an effect even when nothing is installed.
 */
#include "net/双端同步.h"

#include <optional>
#include <string>

#include "core/log/BDebug.h"
#include "core/window_manager/Window管理器.h"
#include "engine/host/Redact.h"
#include "engine/json/FieldTable.h"
#include "engine/log/Log.h"
#include "net/Server.h"
#include "net/同步双端数据界面.h"
#include "player/ServerTask.h"
#include "player/ServerUser.h"
#include "player/Task数据.h"
#include "player/User.h"

using M0::BDebug;

namespace {

std::string 版本(int op2, int op) { return std::to_string(op2) + "+" + std::to_string(op); }

// Newer: a larger Op2, or the same Op2 and a larger Op.
bool 更新(int op2, int op, int localOp2, int localOp) { return op2 > localOp2 || (op2 == localOp2 && op > localOp); }

}  // namespace

int 双端同步::是否同步(const User& uu) {
  const User& local = User::Instance();
  BDebug::Log("检查同步中=========");
  BDebug::Log(版本(local.Op2, local.Op));
  Server* s = Server::Instance();
  s->ServerOp2 = uu.Op2;
  s->ServerOp = uu.Op;
  if (!uu.I) {
    BDebug::Log("！uu.I ，服务端的数据不对，所以不同步");
    return -1;
  }
  // An empty device takes a record as soon as either downloaded number is above 0: local 0+0
  // against -1+5 returns 1 here, though the version comparison below would refuse it. Two empty
  // records fall through to -1.
  if (local.Op2 == 0 && local.Op == 0 && !(uu.Op2 <= 0 && uu.Op <= 0)) {
    BDebug::Log("本地数据为空所以更新");
    return 1;
  }
  // Op2 outranks Op: 3+1 beats a local 2+9, while equal versions keep the device's record.
  if (更新(uu.Op2, uu.Op, local.Op2, local.Op)) {
    BDebug::Log("服务端数据更新所以更新 + " + 版本(uu.Op2, uu.Op) + " > " + 版本(local.Op2, local.Op));
    return 1;
  }
  BDebug::Log("本地更新 我不要更新");
  return -1;
}

int 双端同步::是否同步(const Task数据& tt) {
  const Task数据& local = Task数据::Instance();
  BDebug::Log("检查同步中=========");
  BDebug::Log(版本(local.op2, local.op));
  if (!tt.I) {
    BDebug::Log("！tt.I ，服务端的数据不对，所以不同步");
    return -1;
  }
  if (local.op2 == 0 && local.op == 0 && !(tt.op2 <= 0 && tt.op <= 0)) {
    BDebug::Log("本地数据为空所以更新");
    return 1;
  }
  if (更新(tt.op2, tt.op, local.op2, local.op)) {
    BDebug::Log("服务端数据更新所以更新 + " + 版本(tt.op2, tt.op) + " > " + 版本(local.op2, local.op));
    return 1;
  }
  BDebug::Log("本地更新 我不要更新");
  return -1;
}

bool 双端同步::处理下载(const ServerGetUser& got) {
  auto u = got.data.json_data.find("U");
  // Without a readable player text the task text is not looked at.
  if (u == got.data.json_data.end()) return false;
  std::optional<User> uu;
  if (auto compact = ServerUser::Parse(u->second)) uu = compact->ToUser();
  if (!uu) {
    BDebug::Log("安全第一，这个不是ServerUser");
    User whole;
    std::string why;
    if (eng::FromJsonText(u->second, whole, &why)) {
      uu = std::move(whole);
    } else {
      eng::Log::Error("解析错误==，\n" + eng::DescribeParseError(why));
      eng::Log::Error("解析错误==，\n" + 网络请求::日志文本(u->second));
      return false;
    }
  }
  bool 取用户 = 是否同步(*uu) == 1;
  if (取用户) User::Instance().服务端数据覆盖(*uu);

  bool 取任务 = false;
  if (auto t = got.data.json_data.find("T"); t != got.data.json_data.end()) {
    std::optional<Task数据> tt;
    if (auto compact = ServerTask::Parse(t->second)) tt = compact->ToTask();
    if (!tt) {
      BDebug::Log("安全第一，这个不是ServerTask");
      Task数据 whole;
      if (eng::FromJsonText(t->second, whole)) {
        tt = std::move(whole);
      } else {
        // An unreadable task text is only logged; a player record installed above stays and still
        // opens the window.
        eng::Log::Error("任务数据同步失败+" + 网络请求::日志文本(t->second));
      }
    }
    // An older task record never replaces a newer one, unless it came with
    // the player record it belongs to.
    if (tt && (取用户 || 是否同步(*tt) == 1)) {
      Task数据::Instance().服务端数据覆盖(*tt);
      取任务 = true;
    }
  }
  if (!取用户 && !取任务) return false;
  BDebug::Log("-----同步双端数据界面----------");
  M1::Window管理器::Instance()->OpenWindow<同步双端数据界面>();
  return true;
}
