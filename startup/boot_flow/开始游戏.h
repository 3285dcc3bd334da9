#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

class User;
class Task数据;
class Asset保存信息;
struct 关卡Data;

namespace 启动 {

// Takes the game from the launch scene "主场景" to its first screen. It
// lives on "不删除/开始游戏" and is never destroyed. On its first frame it
// writes the new-player defaults, loads the records and reports the launch;
// the launch sequence (the boot object's start event, through 抖音流程)
// waits at most 3 s for the version file, lets the bundle-backed tables
// replace themselves, repairs the weapon levels and then starts the
// first-run battle or opens the main screen at the player's chapter, and
// closes the launch cover. A failure anywhere on that road is logged and
// the road goes on with the tables in use: the cover never stays up.
class 开始游戏 : public eng::Component {
  ENG_COMPONENT(开始游戏)

 public:
  static constexpr const char* k路径 = "不删除/开始游戏";
  static constexpr const char* k引导键 = "是否引导过";
  static constexpr const char* k侧边栏键 = "First侧边栏";
  // Seconds of unscaled time the launch waits for the version file.
  static constexpr float k等待版本 = 3.0f;
  // The weapon of the sidebar-launch reward.
  static constexpr int k侧边栏武器 = 34000;

  // The records, cached on the first frame.
  ::User* User = nullptr;
  ::Task数据* Task = nullptr;
  ::Asset保存信息* Asset = nullptr;
  // The stall watchdog took the launch over.
  bool 我不思考 = false;
  // The first screen has been chosen (once per component).
  bool 执行开始游戏了 = false;

  // The component on "不删除/开始游戏"; null when there is none.
  static 开始游戏* 当前();

  // Entry of the launch sequence, bound to the boot object's start event.
  void 抖音流程();
  // The launch sequence; returns at once.
  void 开始();
  // The data wait and the table update.
  eng::Task<> WaitDownLoadData();
  // The stall watchdog; returns at once.
  void 怎么还在思考();
  // 30 stamina for a record not yet initialised.
  void 默认配置();
  // Repairs owned weapon levels against the weapon table and raises the
  // talent level to its minimum; does not save.
  void ProtectWuqiLevel();
  // The record-sync decision of a downloaded record: 1 take it, -1 keep
  // the device's.
  static int 是否同步(const ::User& uu);
  static int 是否同步(const ::Task数据& tt);
  // The host's launch scene: 1104 and 1271 are sidebar launches.
  void 直接离火剑奖励(int obj);
  // Marks the sidebar reward claimable (saved) and refreshes its window.
  void 微信的侧边栏();
  // Grants the sidebar weapon through the reward popup.
  void 收藏奖励离火剑();
  // Abandons loading: back to the main screen at the latest chapter.
  void 返回主页();
  // Timing hook of the launch steps; does nothing.
  void stopwacth累计报时(const std::string& key) { (void)key; }
  // Developer diagnostics of the records' sizes and their compact forms.
  void Test大小();
  void Test解析();

  // The row the main screen opens at for a chapter: the chapter's "普通"
  // row, else the last "普通" chapter row (ids 1 to 9999: not the tutorial
  // level, not a dungeon); null without a level table.
  static const 关卡Data* 章节行(int 章节);

 protected:
  void Awake() override;
  void Start() override;

 private:
  eng::Task<> 开始过程();
  eng::Task<> 看门狗过程();
  eng::Task<> 更新表格();
  // Steps 9 and 10 of the sequence: the first screen, then the cover goes.
  eng::Task<> 进入第一个画面(int 引导, bool 看门狗);
  int 读引导() const;
  void 报进入游戏界面();
  static void 关闭转场();
};

}  // namespace 启动
