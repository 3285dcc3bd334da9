#pragma once

#include "config/neighbours/玩家记录接口.h"
#include "core/neighbours/player/玩家存档接口.h"

// The player layer's answers to the framework (玩家存档接口) and to the
// design tables (玩家记录接口), from the player record, the task record and
// the player-data service. Each answer reaches the record current at the
// time of the call (loading it on first use), so a downloaded record that
// replaced the old one is read. Installed by player层::安装.
class 玩家记录应答 : public 玩家存档接口, public 玩家记录接口 {
 public:
  // Asked by both.
  bool Is完成第几关(int 关卡序号) override;

  // ---- 玩家存档接口
  std::optional<eng::LocalDateTime> Get记录时间(const std::string& key, bool 自动补充) override;
  std::optional<int64_t> Getlong记录时间(const std::string& key, bool 自动补充) override;
  void 记录精准时间(const std::string& key, const std::string& text) override;
  int Op2() override;
  void SetOp2(int v) override;
  void 及时保存数据(bool 同时保存服务端) override;
  void 游戏Ing触发隔天() override;
  int 绿葫芦数量() override;
  void 获得绿葫芦(int n, int 上限) override;
  void 重置绿葫芦计数() override;
  int 玩家等级() override;

  // ---- 玩家记录接口
  std::optional<int> 关卡进度(int 关卡序号) override;
  int Level进度1() override;
  bool 关卡宝箱已领取(int targetLevel) override;
  bool 收集完成含有(int 任务id) override;
  int 侧边栏() override;
  int Get广告总次数() override;
  int allQ() override;
  int Get当日限次(const std::string& key) override;
  int 货币(货币枚举 c) override;
  bool 消耗货币(货币枚举 c, int amount) override;
  int 物品数量(int key) override;
  bool 有货币条目(int key) override;
  void 追加货币条目(int key, int amount) override;
  bool 拥有武器(int 武器ID) override;
  std::optional<int> 武器等级(int 武器ID) override;
  int 拥有碎片(int 武器ID) override;
  std::vector<std::pair<int, int>> 已装备() override;
  int Get拥有装备数量(int 装备Id, int level, bool 已装备) override;
  int Get主角等级(int 主角Id) override;
  int 经验() override;
  int 天赋等级() override;
  int 专项等级(int track) override;
  void 设置专项等级(int track, int level) override;
  int exp2() override;
  void 消耗灵气获得宝箱(int 葫芦Id, int 获取条件值) override;
  void 保存() override;
  void 提示(const std::string& format, const std::string& arg, int iconKind) override;
};
