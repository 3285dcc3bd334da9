#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "core/object_pool/场景引用.h"
#include "engine/core/Color.h"
#include "engine/render/ColorUtil.h"
#include "engine/core/Component.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// A large health pool as a stack of equal bars, each with its own colour,
// and a count "x{0}" of the bars left. Three sliders are three layers: the
// topmost shown one holds the bar in play, the ones beneath show the next
// bars full. The bar in play drains (or fills) at a set speed on game time;
// when it empties the next one slides up into its place with a 0.5 s size
// animation, during which the drain waits.
class Boss血条 : public eng::Component {
  ENG_COMPONENT(Boss血条)

 public:
  // One split of a health into bars. Bars are numbered from 0 at the
  // bottom; the bar in play is number 血管详情.size().
  struct 多血管 {
    int 多少管 = 0;
    int64_t 一管多少血 = 0;
    // The bottom bar takes the remainder of the division.
    int64_t 最后一管多少血 = 0;
    // The full bars below the bar in play, bottom bar first.
    std::vector<int64_t> 血管详情;
    float 当前一管血 = 0.f;

    int 下面几管() const { return static_cast<int>(血管详情.size()); }
    int64_t 当前一管满血多少血() const { return 血管详情.empty() ? 最后一管多少血 : 一管多少血; }
    bool 当前一管满血() const { return 当前一管血 >= static_cast<float>(当前一管满血多少血()); }
  };

  Boss血条() = default;
  Boss血条(const Boss血条& o);

  // The rest sizes of layers 1, 2 and 3.
  场景引用<eng::RectTransform> rect1, rect2, rect3;
  // Layer 1 (top), 2 and 3 (bottom).
  场景引用<eng::Slider> 进度条Slider1, 进度条Slider2, 进度条Slider3;
  int 血条数 = 1;
  int64_t 一管多少血 = 0;
  int64_t 最后一管多少血 = 0;
  int64_t 总血量 = 0;
  // The colour of bar k at index k.
  std::vector<eng::Color> 各条血条颜色;
  多血管 curValue;
  多血管 targetValue;
  // Told, when the bar in play reaches exactly 0, how many full bars are
  // below it.
  std::function<void(int)> 完成一次扣血回调;
  场景引用<eng::Text> text还剩多少管血;
  // Percent of a full bar per second.
  float 每秒更进速度 = 100.f;
  bool 动画中 = false;

  // Sets the pool (the bar count is cut to the number of colours) and shows
  // the health at once.
  void Set进度(int64_t current, int64_t total, int 条数);
  // The shown bars follow toward the health (a negative one is 0).
  void 动态更新进度(int64_t current);
  // Splits a health into a bar set of the pool ("血管未初始化" and no
  // change before the pool is set).
  void 分析血管(int64_t health, 多血管& set) const;
  // Shows the layers the set needs: 3 always, 2 with a full bar below the
  // one in play, 1 with two.
  std::tuple<bool, bool, bool> 三管血状态(const 多血管& set);
  // The colours of layers 1, 2 and 3.
  std::array<eng::Color, 3> 三管血颜色(const 多血管& set) const;
  void 更新血管进度(const 多血管& set);
  // Restyles the three layers (always the animated form).
  void 更新血管颜色(const 多血管& set, bool 动画);
  void 初始化血管颜色(const 多血管& set);
  void 描述第三管血(bool 显示, eng::Color 颜色, int 剩余, bool 动画);
  void 描述第二管血(bool 显示, eng::Color 颜色, bool 动画);
  void 描述第一管血(bool 显示, eng::Color 颜色, bool 动画);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void 播放动画下一管血();
  void 播放动画加一管血();
  // Moves the bar in play toward the goal by this frame's share; true once there.
  bool 走向(float goal);
  eng::Slider* 层(int n) const;
  eng::RectTransform* 层矩形(int n) const;
  eng::Vec2 静止尺寸(int n) const;
  void 上色(int n, eng::Color c);
  void 写剩余(int 剩余);
  // Layer n from the rest size of layer `从` to that of `到` over 0.5 s;
  // with 结束换管 its end also ends the bar change.
  eng::Tween 变大小(int n, int 从, int 到, bool 结束换管);

  // Keeps a running tween so that it ends with the bar.
  void 保留(eng::Tween t);

  bool 已设置 = false;
  std::vector<eng::Tween> 动画;
};

ENG_FIELDS(Boss血条, rect1, rect2, rect3, 进度条Slider1, 进度条Slider2, 进度条Slider3, 血条数, 各条血条颜色,
           text还剩多少管血, 每秒更进速度)
