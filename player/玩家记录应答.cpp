#include "player/玩家记录应答.h"

#include <algorithm>

#include "core/dialogs/通用提示.h"
#include "player/Task数据.h"
#include "player/User.h"
#include "player/UserHelp.h"

namespace {
User& 记录() { return User::Instance(); }
UserHelp& 服务() { return UserHelp::Instance(); }
}  // namespace

bool 玩家记录应答::Is完成第几关(int 关卡序号) { return 记录().Is完成第几关(关卡序号); }

// ---- 玩家存档接口 ---------------------------------------------------------

std::optional<eng::LocalDateTime> 玩家记录应答::Get记录时间(const std::string& key, bool 自动补充) {
  return 记录().Get记录时间(key, 自动补充);
}

std::optional<int64_t> 玩家记录应答::Getlong记录时间(const std::string& key, bool 自动补充) {
  return 记录().Getlong记录时间(key, 自动补充);
}

void 玩家记录应答::记录精准时间(const std::string& key, const std::string& text) { 记录().记录精准时间(key, text); }

int 玩家记录应答::Op2() { return 记录().Op2; }

void 玩家记录应答::SetOp2(int v) { 记录().Op2 = v; }

void 玩家记录应答::及时保存数据(bool 同时保存服务端) { 记录().及时保存数据(同时保存服务端); }

void 玩家记录应答::游戏Ing触发隔天() { 记录().游戏Ing触发隔天(); }

int 玩家记录应答::绿葫芦数量() { return 记录().Get获得绿宝箱数量(false, true, false, true); }

void 玩家记录应答::获得绿葫芦(int n, int 上限) { 记录().获得绿葫芦(n, true, 上限); }

void 玩家记录应答::重置绿葫芦计数() {
  for (auto& e : 记录().葫芦)
    if (e.t1 == 1 || e.t1 == 101 || e.t1 == 102) e.t2 = 0;
}

int 玩家记录应答::玩家等级() { return UserHelp::Getlevel(); }

// ---- 玩家记录接口 ---------------------------------------------------------

std::optional<int> 玩家记录应答::关卡进度(int 关卡序号) {
  for (const auto& e : 记录().Finish)
    if (e.t1 == 关卡序号) return e.t2;
  return std::nullopt;
}

int 玩家记录应答::Level进度1() { return 记录().Level进度1; }

bool 玩家记录应答::关卡宝箱已领取(int targetLevel) {
  for (const auto& e : Task数据::Instance().ListLevelSelectReward)
    if (e.taskType == 6 && e.targetLevel == targetLevel && e.alreadyReceived) return true;
  return false;
}

bool 玩家记录应答::收集完成含有(int 任务id) {
  const auto& done = Task数据::Instance().收集完成;
  return std::find(done.begin(), done.end(), 任务id) != done.end();
}

int 玩家记录应答::侧边栏() { return 记录().侧边栏; }

int 玩家记录应答::Get广告总次数() { return 记录().Get广告总次数(); }

int 玩家记录应答::allQ() { return 记录().allQ; }

int 玩家记录应答::Get当日限次(const std::string& key) { return 服务().Get当日限次(key); }

int 玩家记录应答::货币(货币枚举 c) { return 服务().Get货币(c); }

bool 玩家记录应答::消耗货币(货币枚举 c, int amount) { return 服务().消耗货币(c, amount); }

int 玩家记录应答::物品数量(int key) { return 记录().Get货币(key); }

bool 玩家记录应答::有货币条目(int key) {
  for (const auto& e : 记录().D)
    if (e.t1 == key) return true;
  return false;
}

void 玩家记录应答::追加货币条目(int key, int amount) { 记录().D.push_back({key, amount}); }

bool 玩家记录应答::拥有武器(int 武器ID) { return 服务().Get拥有武器(武器ID); }

std::optional<int> 玩家记录应答::武器等级(int 武器ID) {
  if (!服务().Get拥有武器(武器ID)) return std::nullopt;
  return 服务().Get武器等级(武器ID);
}

int 玩家记录应答::拥有碎片(int 武器ID) { return 服务().Get拥有碎片(武器ID); }

std::vector<std::pair<int, int>> 玩家记录应答::已装备() {
  std::vector<std::pair<int, int>> slots;
  for (const auto& e : 记录().equip1) slots.emplace_back(e.t1, e.t2);
  return slots;
}

int 玩家记录应答::Get拥有装备数量(int 装备Id, int level, bool 已装备) {
  return 服务().Get拥有装备数量(装备Id, level, 已装备);
}

int 玩家记录应答::Get主角等级(int 主角Id) { return 服务().Get主角等级(主角Id); }

int 玩家记录应答::经验() { return 记录().exp; }

int 玩家记录应答::天赋等级() { return 记录().Light; }

int 玩家记录应答::专项等级(int track) {
  const auto& tracks = 记录().Level进度2;
  return track >= 0 && track < static_cast<int>(tracks.size()) ? tracks[track] : 0;
}

void 玩家记录应答::设置专项等级(int track, int level) {
  if (track < 0) return;
  auto& tracks = 记录().Level进度2;
  if (static_cast<int>(tracks.size()) <= track) tracks.resize(track + 1, 0);
  tracks[track] = level;
}

int 玩家记录应答::exp2() { return 记录().exp2; }

void 玩家记录应答::消耗灵气获得宝箱(int 葫芦Id, int 获取条件值) { 记录().消耗灵气获得宝箱(葫芦Id, 获取条件值); }

void 玩家记录应答::保存() { 记录().及时保存数据(true); }

void 玩家记录应答::提示(const std::string& format, const std::string& arg, int iconKind) {
  通用提示::Play2(format, {ZanvLocalization::参数值(arg)}, static_cast<提示类型>(iconKind));
}
