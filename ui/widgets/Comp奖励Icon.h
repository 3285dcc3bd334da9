#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/config_enums.h"
#include "config/equipment_tables/装备配置.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/async/Task.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/卡片.h"

// The cell that shows one reward wherever rewards are listed: a quality
// frame, the item's icon (and icon slots bound to reward kinds), the count,
// a fragment badge and, from purple up, a looping glow. Cells are pooled
// under "奖励框"; the reward service fills them and the screens hand them
// back. The cell can grant its reward once more (the settlement's doubling).
class Comp奖励Icon : public 卡片 {
  ENG_COMPONENT(Comp奖励Icon)

 public:
  static constexpr const char* kKey = "奖励框";

  Comp奖励Icon();
  // Copies the configuration; references into the cell's tree follow the copy.
  Comp奖励Icon(const Comp奖励Icon& o);

  using 图标槽 = 组合类<std::vector<::奖励类型>, 场景引用<eng::Image>>;

  场景引用<eng::Image> 背景;
  场景引用<eng::Image> Icon;
  std::vector<图标槽> allIcon;
  ::奖励类型 类型 = ::奖励类型::货币;
  int 奖励数量 = 0;
  int item = 0;
  场景引用<eng::Text> 数量;
  场景引用<eng::GameObject> 碎片图标;
  场景引用<eng::SkeletonGraphic> 奖励特效;
  eng::Vec2 动画大小{100, 100};
  场景引用<eng::Text> textComponent;
  int minSize = 10;
  int maxSize = 80;
  int maxLines = 1;
  bool 禁止特效 = false;
  std::optional<武器品质枚举> curQ;
  std::function<void()> playerAniContinue;
  eng::Tween 双倍动画;

  // Always "奖励框".
  const std::string& Key() const;

  // Sprite form (weapon, fragment and equipment kinds).
  void SetUp(const eng::Sprite* icon, int count, const eng::Sprite* 背景框, ::奖励类型 type);
  // Icon-table form (currencies, experience, activity points, gourd
  // experience): item is read as an icon key; the frame is the quality's,
  // or the coin frame without a quality.
  void SetUp(int count, int item, std::optional<武器品质枚举> 品质, ::奖励类型 type);
  // Starts the quality glow two frames later (none below purple).
  void Set奖励类型(::奖励类型 type, 武器品质枚举 品质);
  void Set禁止特效(bool b);
  // Puts the equipment's icon into the equipment slot once it is loaded.
  void 装备Icon慢慢加载(装备配置Data* data);
  void 自适应动效大小();
  void 动画准备();
  void 执行动画(std::function<void()> 继续执行);
  void AniEvent();
  // Grants the shown reward once more, shrinks the cell and then shows the
  // doubled count; the last one asks the settlement window 界面 to show the
  // cells again.
  void 再次奖励(bool 最后一个, const std::string& 界面);
  void 回收();
  武器品质枚举 getQ();
  // Fits the count label's font between minSize and maxSize to its rectangle.
  void 适配字号();

  // The item icon shown (none before a set-up).
  const eng::Sprite* 当前图标() const;
  const eng::Sprite* 当前背景() const;

 protected:
  void OnEnable() override;

 private:
  static eng::Task<> 特效过程(eng::Ref<Comp奖励Icon> self, 武器品质枚举 品质, int 代);
  static eng::Task<> 装备图标过程(eng::Ref<Comp奖励Icon> self, 装备配置Data* data);
  static eng::Task<> 字号过程(eng::Ref<Comp奖励Icon> self);
  void 设置槽(::奖励类型 type, const eng::Sprite* icon);
  int 特效代 = 0;
};

ENG_FIELDS_DERIVED(Comp奖励Icon, 卡片, 背景, Icon, allIcon, 数量, 碎片图标, 奖励特效, 动画大小, minSize, maxSize, maxLines)
