#pragma once

#include "core/neighbours/player/玩家存档接口.h"

// The player record's answers to the framework (玩家存档接口): each reaches
// the record current at the time of the call (loading it on first use), so
// a downloaded record that replaced the old one is read. Installed by
// player层::安装.
class 玩家记录应答 : public 玩家存档接口 {
 public:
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
  bool Is完成第几关(int 关卡序号) override;
  int 玩家等级() override;

  // Gives the design tables' seam (玩家记录接口) the record's answers.
  static void 安装表格应答();
};
