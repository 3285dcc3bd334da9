#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/weapon/Base武器.h"
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace eng {
class RectTransform;
}
class 法阵桩子弹;
class 法阵线子弹;

// The formation: each cooldown a volley of stakes thrown from the hero to
// points of the battlefield at least 保持距离 apart; a stake that lands is
// joined by laser lines to its nearest free neighbours, and a line hurts
// every carriage crossing it. A stake that goes takes its lines with it
// and its partners look for new links. The next cooldown counts from the
// end of the volley, and the stakes of one volley expire together.
class 法阵 : public Base武器 {
 public:
  using 桩表 = std::vector<std::pair<std::string, eng::Ref<法阵桩子弹>>>;

  bool 开始冷却 = false;
  float 连击线范围 = 20;
  int 最多连线 = 2;
  eng::Ref<M1::CompLayer> 子弹范围;
  int 随机20次 = 100;
  int cur随机 = 0;
  float 保持距离 = 1;
  eng::Ref<eng::RectTransform> Rect子弹范围;
  // Stakes in position by their id, in the order they landed.
  桩表 累计的法阵桩;
  float 呆多久 = 5;
  std::vector<eng::Ref<法阵线子弹>> 存在的线子弹;
  std::string 法阵线唯一值;
  bool 红色线 = false;
  bool 伤害递增 = false;
  int 伤害递增次数 = 0;
  float 伤害递增幅度 = 0;
  float 线连接速度 = 0;
  bool 地网缠绕 = false;
  float 地网缠绕时间 = 0;
  float 地网缠绕概率 = 0;
  float 地网存在时间 = 0;
  float 地网冷却 = 0;

  void 发射子弹() override;
  void Init(Player* 主人, int 武器ID) override;
  void 添加词条(const 武器词条Data& data) override;
  void 解除武器() override;

  eng::Task<> 开局2把剑(int count);
  std::optional<eng::Vec2> 找一次坐标(int& 尝试次数);
  void 法阵桩就位(法阵桩子弹* 桩);
  void 检查线连接(法阵桩子弹* 以他出发);
  法阵线子弹* 发射法阵线();
  void 法阵桩移除(法阵桩子弹* 桩);
  std::string Get反射子弹路径() const { return 红色线 ? "武器/法阵/法阵线红" : "武器/法阵/法阵线"; }
  法阵桩子弹* 发射一把剑();
  static std::string Get子弹路径() { return "武器/法阵/法阵桩"; }
  void 不可继承子子弹词条(子弹* b) const;

  // The stake in position under the id, or null.
  法阵桩子弹* 就位的桩(const std::string& id) const;
  // Whether a stake in position lies closer than 保持距离 to the point.
  bool 太近(eng::Vec2 p) const;

 private:
  static eng::Task<> 齐射(法阵* self, std::weak_ptr<char> alive, int count);
  std::shared_ptr<char> 活着_ = std::make_shared<char>(0);
  // Scratch lists kept between calls, so links and removals allocate
  // nothing once the battle has warmed up.
  struct 候选 {
    float 距离;
    法阵桩子弹* 桩;
  };
  std::vector<候选> 候选_;
  std::vector<eng::Ref<法阵线子弹>> 移除副本_;
  bool 移除中_ = false;
};
