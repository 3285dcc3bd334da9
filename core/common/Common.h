#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/common/DateTime.h"
#include "core/common/DeepCopy.h"
#include "core/common/MyDate.h"
#include "core/event_bus/MyEvent.h"
#include "core/event_bus/事件键表.h"
#include "core/persisted_record/组合类.h"
#include "engine/async/Task.h"
#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/log/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "engine/util/Random.h"

namespace eng {
class Camera;
class Canvas;
class GraphicRaycaster;
class Image;
class RectTransform;
class SkeletonAnimation;
class SkeletonData;
class SkeletonGraphic;
class SkeletonHost;
class TrackEntry;
template <class T>
class AssetRef;
}  // namespace eng

// The game's static utilities, called from every layer. Everything runs on
// the main thread. The battle plane is the engine's 2D world: points that
// the game's design carries as 3D vectors are eng::Vec2 here (their z was
// always 0 on the plane).
class Common {
 public:
  Common() = delete;

  // ------------------------------------------------------------------
  // Waits, timed loops, cooldowns, time scale and the scene switch.
  // Scaled time stands still at time scale 0; unscaled time does not.

  // Completes after f seconds of game time; f <= 0 completes at once.
  static eng::Task<> 异步等待(float f);
  // The same in real time: it runs on through a pause.
  static eng::Task<> 异步等待UnTime(float f);
  // Reports elapsed / time once per frame from 0 (during the call), then 1
  // exactly once, then calls endCall.
  static eng::Task<> 异步动画by时间(float time, std::function<void(float)> dowhat,
                                    std::function<void()> endCall = nullptr);
  // Runs by itself: reports the point between begin and end once per frame
  // up to and including `time`, then the end point, then endCall.
  static void 异步动画(eng::Vec2 v3begin, eng::Vec2 v3end, float time, std::function<void(eng::Vec2)> dowhat,
                       std::function<void()> endCall = nullptr);
  // Called once per frame by the owner of the accumulator: adds the frame's
  // game time while below f; fires doIt once when it reaches f; with
  // 结束后直接冷却 the accumulator restarts from exactly 0 (the overshoot is
  // dropped), otherwise it stays and fires on every later call.
  static void 冷却触发事件(float f, float& cur冷却, const std::function<void()>& doIt, bool 结束后直接冷却);
  // Sets the time scale and raises "时间暂停" with whether play stands still.
  static void 控制时间倍数(float v);
  // The only way to change scene: "EventKey_切换场景前", the load, then
  // "EventKey_切换场景后" with the name, then the player record is saved.
  static eng::Task<> 切换场景(std::string sceneName);
  // Shows nothing: logs and reports success at once.
  static void 播放广告(const std::string& 广告目的, const std::function<void(bool)>& call = nullptr);

  // ------------------------------------------------------------------
  // Time and calendar. Untagged and local readings convert to Unix time at
  // the device's zone offset; UTC readings as they are.

  static int64_t To时间戳(const DateTime& dateTime);
  // The UTC clock reading of the instant, untagged (so To时间戳 of it moves
  // by the device's offset, as stored stamps have always compared).
  static DateTime From时间戳(int64_t lon);
  static DateTime 的今天(const DateTime& d);
  // Monday 00:00 of d's week; weeks run Monday to Sunday.
  static DateTime 这一周周一(const DateTime& d);
  // Today's midnight plus 0, s, 2s … for the floor(86400 / s) slots of the
  // day; empty for s > 86400 (and, logged, for s < 1).
  static std::vector<DateTime> 今天分区间(int s);
  // Fills mt with the slot of length s (seconds) that holds time, counted
  // from time's own midnight. s < 1 is refused (logged, mt unchanged).
  static void Get时间分区(const DateTime& time, int s, MyDate& mt);
  // A date text ("2026/3/5 10:00:00", "2026-03-05 10:00", "2026/3/5", an
  // ISO form with a trailing Z for UTC), else a positive whole number as
  // Unix seconds (the UTC reading), else none.
  static std::optional<DateTime> 转时间(const std::string& s);
  // The parsed date text, else the device's time now.
  static DateTime TO转时间(const std::string& s);
  // Time to the next local midnight as "hh:mm:ss".
  static std::string 今天倒计时();
  // key "00:00:00" prints the span's hours, minutes and seconds, "00:00"
  // minutes and seconds (components, not totals); a key without ":" gives
  // the span's default text.
  static std::string MToString(const TimeSpan& span, const std::string& key);
  // Chinese numerals: 10 → 十, 101 → 一百零一, 10010 → 一万零一十. Negative
  // numbers give "请输入正整数"; numbers of 17 digits or more give "" (logged).
  static std::string 转中文(int64_t num);

  // ------------------------------------------------------------------
  // Random picks and points, collection utilities. Draws use the world's
  // shared generator: integers over [a, b), floats over [a, b].

  // An item with probability weight / total; the default value when every
  // weight is 0 or the list is empty.
  template <class T>
  static T 权重随机(const std::vector<组合类<T, int>>& 权重);
  // A uniform element; the default value (logged "空List") when empty.
  template <class T>
  static T List随机(const std::vector<T>& list);
  template <class T>
  static T List随机(const std::vector<T>& list, int& index);
  // A new list ordered by a key drawn from [0, 100) per element (stable:
  // equal keys keep their order). Not a uniform shuffle.
  template <class T>
  static std::vector<T> Order随机排序(const std::vector<T>& res);
  template <class Dict, class K>
  static void 字典添加或叠加(Dict& 字典, const K& key, int v);
  template <class Dict, class K>
  static void 字典添加或叠加F(Dict& 字典, const K& key, float v);
  // Adds every entry of res2 into res; returns res.
  template <class Dict>
  static Dict& 集合相加(Dict& res, const Dict& res2);
  // i random digits, leading zeros kept.
  static std::string 随机几位数字(int i);
  // x objects spread over y slots as evenly as possible; throws
  // std::invalid_argument for y <= 0 or x < 0.
  static std::vector<int> DistributeObjects_PingJunFeiPei(int x, int y);
  // 坐标 plus a point drawn uniformly in the ball of that radius, seen on
  // the plane.
  static eng::Vec2 圆范围内的随机(float radius, eng::Vec2 坐标);
  // A random screen pixel turned into a world point by the camera (the
  // screen point itself without one, as for an overlay canvas).
  static eng::Vec2 GetRandomWorldPositionInScreen(const eng::Camera* uiCamera);
  // A point drawn in the rectangle's world bounds; null logs and gives 0.
  static eng::Vec2 获得范围内的随机坐标(const eng::RectTransform* rectangle);
  // A point in the bounding box of all the rectangles; an empty list logs
  // and gives 0.
  static eng::Vec2 获得范围内的随机坐标(const std::vector<eng::RectTransform*>& list);
  static eng::Vec2 获得范围内的随机坐标(const std::vector<eng::Ref<eng::RectTransform>>& list);
  // A point inside one rectangle picked uniformly; 0 for an empty list.
  static eng::Vec2 获得范围内的随机坐标精准(const std::vector<eng::RectTransform*>& list);
  static eng::Vec2 获得范围内的随机坐标精准(const std::vector<eng::Ref<eng::RectTransform>>& list);
  // The rectangle cut into x分割 × y分割 cells (row by row from the bottom);
  // the exclusions are removed from the last to the first, each a position
  // in what is left; a random cell of the rest is picked. Returns its
  // position among the remaining cells and a point in it (its centre with
  // 中心点).
  static std::pair<int, eng::Vec2> 获得范围内的随机坐标区块随机(const eng::RectTransform* rectangle, int x分割, int y分割,
                                                                 const std::vector<int>& 排除Indexs, bool 中心点);

  // ------------------------------------------------------------------
  // Element counter over the element numbers (普 0, 木 1, 土 2, 水 3, 火 4,
  // 金 5, 无 6, 五行 7, All 8): +1 when the first counters the second, −1 the
  // other way round, 0 otherwise. Any element enumeration converts.
  static int 属性克制(int 属性1, int 属性2);
  template <class E>
    requires std::is_enum_v<E>
  static int 属性克制(E 属性1, E 属性2) {
    return 属性克制(static_cast<int>(属性1), static_cast<int>(属性2));
  }

  // ------------------------------------------------------------------
  // Copies. Copy is deep: records through their field tables (ENG_FIELDS),
  // lists, arrays, dictionaries, optionals and shared rows are duplicated;
  // engine objects, sprites and other shared assets are not. Every step is
  // logged. CopyList is shallow: a new list of the same elements.

  template <class T>
  static T Copy(const T& obj) {
    return common_detail::CopyValue(obj, true);
  }
  template <class T>
  static T CopyObject(const T& original) {
    return common_detail::CopyFields(original);
  }
  template <class T>
  static std::shared_ptr<T> CopyObject(const std::shared_ptr<T>& original) {
    if (!original) return nullptr;
    return std::make_shared<T>(common_detail::CopyFields(*original));
  }
  template <class T>
  static T CopyObject2(const T& original) {
    return common_detail::CopyRecord(original, true);
  }
  template <class T>
  static std::shared_ptr<T> CopyObject2(const std::shared_ptr<T>& original) {
    if (!original) return nullptr;
    return std::make_shared<T>(common_detail::CopyRecord(*original, true));
  }
  template <class T>
  static std::vector<T> CopyList(const std::vector<T>& res) {
    return res;
  }

  // ------------------------------------------------------------------
  // Steering and plane geometry. Headings are local rotations about z in
  // degrees, counterclockwise; heading 0 points the up axis to +y, −90 to
  // +x. Headings are read normalised to [0, 360).

  // Heading that points the up axis from own to target, in (−270, 90].
  static float 朝向目标的角度(eng::Vec2 target, eng::Vec2 own);
  // Angle of a direction measured from +x.
  static float A朝向B(eng::Vec2 B_A);
  // One turning step of at most 角速度 degrees: clockwise 1 always turns
  // toward smaller angles, 0 toward larger ones, any other value the short
  // way. Returns the new angle and whether it reached the target.
  static std::pair<float, bool> CalculateRotationAngle(float from, float to, int clockwise, float 角速度);
  static std::pair<float, bool> 计算转弯角度(float from, float to, int clockwise, float 角速度);
  // Covers the fraction 百分比 of the remaining turn; reached within 1°.
  static std::pair<float, bool> CalculateAngle百分比(float from, float to, int clockwise, float 百分比);
  // Turns 自己 toward the target by speed × game time; 相反反向 2 snaps.
  // The speed ramps from 转弯速度1 to 转弯速度2 over 满转弯时间 on the
  // caller's timer. Nothing moves while paused.
  static bool 旋转找目标(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1, float 转弯速度2, int 相反反向,
                         float 满转弯时间, float& cur转弯时间);
  // As above with the step in degrees per call and 2 meaning the short way;
  // returns (reached, the target lies to the left).
  static std::pair<bool, bool> 旋转找目标换方向(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1, float 转弯速度2,
                                                 int 相反反向, float 满转弯时间, float& cur转弯时间);
  // The target in the parent's space; the ramp counts real time.
  static std::pair<bool, bool> 旋转找目标换方向Local(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1,
                                                      float 转弯速度2, int 相反反向, float 满转弯时间,
                                                      float& cur转弯时间);
  // The speed is the fraction of the remaining turn per call.
  static std::pair<bool, bool> 旋转找目标换方向百分比(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1,
                                                       float 转弯速度2, int 相反反向, float 满转弯时间,
                                                       float& cur转弯时间);
  static std::pair<bool, bool> 简单旋转找目标换方向(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1, int 相反反向);
  static std::pair<bool, bool> 简单旋转找目标换方向百分比(eng::Vec2 target, eng::Transform& 自己, float 转弯速度1,
                                                          int 相反反向);
  // Whether target lies on the positive side of self's right axis.
  static bool 是否在右(const eng::Transform& self, const eng::Transform& target);
  // Puts the markers, in order, where the rays from pointP at the angles
  // (degrees from +x) cross y = lineB; horizontal rays use no marker.
  static void 计算交点(const std::vector<float>& angles, const std::vector<eng::Transform*>& 预警s,
                       const eng::Transform& pointP, float lineB);
  static void 计算交点(float angleDeg, eng::Transform& 预警s, const eng::Transform& pointP, float lineB);
  // Turns the node by a random angle in [−偏移, 偏移].
  static void 角度偏移(eng::Transform& tran, float 偏移);
  static std::vector<std::pair<float, float>> 角度分段(float 角度1, float 角度2, int segments);
  static void 围攻某人(eng::Transform& tran, float 偏移, float 偏移角度, int 个数, int 总个数, eng::Transform& 自己);
  // Advances time by game time × speed; a figure eight around 偏移.
  static eng::Vec2 内8运动坐标(float& time, eng::Vec2 偏移, float speed, float size, float x轴倍数, float y轴倍数);
  // Height of point index of an S-shaped profile: 0 → minHeight over the
  // first quarter, → maxHeight by three quarters, back to 0 at the end.
  static float Get峰谷值(int index, int pointCount, float minHeight, float maxHeight);
  static void 木棍链接两个节点(const eng::RectTransform& objectA, const eng::RectTransform& objectB, eng::Image& stick,
                               float stickDiameter, float& 最终长度);
  // Cancels the parent's turn so the node keeps its world heading.
  static void 抵消父节点角度(eng::Transform& ran);

  // ------------------------------------------------------------------
  // Interface rectangles, anchors and the pointer. Screen points are
  // pixels from the bottom left; conversions without a camera are those of
  // an overlay canvas.

  enum class AnchorType {
    TopCenter = 0,
    TopLeft = 1,
    TopRight = 2,
    MidCenter = 3,
    MidLeft = 4,
    MidRight = 5,
    BottomCenter = 6,
    BottomLeft = 7,
    BottomRight = 8,
    FixFix = 9,
  };

  static eng::Vec2 ConvertImagePosToScreenPos(const eng::RectTransform& rect);
  // Whether Point's pivot lies in imageRect (minimum edges in, maximum out).
  static bool 是否在Image范围内(const eng::RectTransform& Point, const eng::RectTransform& imageRect);
  // Strict overlap of the world boxes: touching boxes do not overlap.
  static bool 判断图片有重叠(const eng::RectTransform& rect1, const eng::RectTransform& rect2);
  // Debug lines show only in an editor's scene view; the game draws none.
  static void RectDebug(const eng::Rect& myRect);
  // World corners: bottom-left, top-left, top-right, bottom-right.
  static std::vector<eng::Vec2> Get四角坐标(const eng::RectTransform& rect);
  // TopCenter, TopLeft, MidCenter and FixFix set both anchors; other
  // members leave them.
  static void SetAnchors(eng::RectTransform& rect, AnchorType type);
  static AnchorType 检查锚点(const eng::RectTransform& rect);
  // Pivot now, the anchors a frame later.
  static eng::Task<> 动态修改锚点(eng::RectTransform& rect, AnchorType type, eng::Vec2 pivot);
  // The point in the canvas's unscaled units.
  static eng::Vec2 世界坐标转屏幕坐标_overlay(eng::Vec2 point, const eng::Canvas& canvas);
  static eng::Vec2 鼠标点击屏幕世界坐标(const eng::Camera& c);
  // A depth means nothing on the plane: the same point.
  static eng::Vec2 鼠标点击屏幕世界坐标(const eng::Camera& c, float 指定z);
  // Whether more than 参考 graphics lie under the pointer, by the first
  // interface raycaster of the scene (false without one).
  static bool 点到Ui(int 参考);
  // Casts with each raycaster in turn into one shared list, taking the
  // list's size off 参考 after each cast; true once 参考 goes negative.
  static bool 点到Ui(int 参考, const std::vector<eng::GraphicRaycaster*>& checks);
  // Per frame: remembers the press position on the frame of the press and
  // reports the pointer's movement on each later frame while held (in the
  // canvas's units when a canvas is given).
  static void 根据鼠标移动事件(eng::Vec2& lastMousePosition, const std::function<void(eng::Vec2)>& 某个方向处理事件,
                               const eng::Canvas* c);

  // ------------------------------------------------------------------
  // Fly-to arcs: an object moves on a quadratic Bézier arc while it grows
  // in, holds and shrinks out.

  struct 抛物 {
    eng::Vec2 startPoint;
    eng::Vec2 中间;
    eng::Vec2 controlPoint;
    eng::Vec2 endPoint;
    eng::Vec2 起始点;
    eng::Vec2 目标点;
    void SetUp(eng::Vec2 起始点, eng::Vec2 目标点);
  };
  // The progress of one stepping fly-to, kept by its owner.
  struct 提前回收抛物线信息 {
    bool 完成 = false;
    bool 可以回收 = false;
    float 透明度 = 1.f;
    float Curtime = 0.f;
    void Reset();
  };
  static constexpr eng::Vec2 _min{0.1f, 0.1f};
  static constexpr eng::Vec2 _diff = eng::Vec2{1.f, 1.f} - _min;
  static constexpr float _s1 = 2.f;
  static constexpr float _s2 = 4.f;
  static constexpr float _t2 = 0.75f;
  static constexpr float _2x = 2.f;

  // Runs by itself until the arc is done (then 回收Call with the object)
  // or the object is destroyed (then nothing is called).
  static void 抛物效果(const 抛物& 物品, eng::Transform& tran, std::function<void(eng::GameObject*)> 回收Call,
                       std::function<void(float)> 透明call, float 总时间);
  // The arc's top lies 最高点偏移 above the target; no opacity reports.
  static void 抛物效果2(const 抛物& 物品, eng::Transform& tran, std::function<void(eng::GameObject*)> 回收Call,
                        float 最高点偏移, float 总时间);
  // One step of a fly-to whose progress the owner keeps (cur = 信息.Curtime).
  static void 提前回收抛物效果(const 抛物& 物品, eng::Transform& tran, float cur, 提前回收抛物线信息& 信息,
                               float duration);
  // An arc of 点数量 points bulging by half the distance (0.3 when the ends
  // meet); 弹跳 adds a smaller bounce over the last 30 %.
  static std::vector<eng::Vec2> 画抛物线路径(eng::Vec2 起始点, eng::Vec2 目标点, bool 弹跳, int 点数量);
  static std::vector<eng::Vec2> 路径计算(eng::Vec2 起始点, eng::Vec2 目标点, float 最大高度, int 点数量);

  // ------------------------------------------------------------------
  // Skeleton animation, the pulsing tween and scene-tree searches.

  // A completion handler with an identity: registering the same handler
  // (or a copy of it) again keeps one registration.
  class TrackEntryDelegate {
   public:
    TrackEntryDelegate() = default;
    explicit TrackEntryDelegate(std::function<void(eng::TrackEntry*)> fn)
        : fn_(std::make_shared<std::function<void(eng::TrackEntry*)>>(std::move(fn))) {}
    void operator()(eng::TrackEntry* e) const {
      if (fn_ && *fn_) (*fn_)(e);
    }
    const void* key() const { return fn_.get(); }
    explicit operator bool() const { return fn_ && *fn_; }

   private:
    std::shared_ptr<std::function<void(eng::TrackEntry*)>> fn_;
  };

  // Plays the animation; with ac, a new handler (kept for the skeleton's
  // life) calls it whenever an animation of that name completes. An
  // interface skeleton without a state is left alone.
  static void 骨骼动画(eng::SkeletonGraphic& spin, const std::string& name, int index, bool loop,
                       std::function<void()> ac = nullptr);
  static void 骨骼动画(eng::SkeletonAnimation& spin, const std::string& name, int index, bool loop,
                       std::function<void()> ac = nullptr);
  // Registers del on the state's completion event, never twice.
  static void 骨骼动画完成回调(eng::SkeletonHost& spin, const TrackEntryDelegate& del);
  // Plays the animation and calls call when that entry completes; the watch
  // gives up after ten times the animation's length of game time. An
  // interface skeleton without a state calls back after 0.5 s instead.
  // Runs by itself; awaiting it waits for the watch to end.
  static eng::Task<> 骨骼动画完成回调2(eng::SkeletonGraphic& spin, int index, std::string name,
                                       std::function<void()> call, bool loop);
  static eng::Task<> 骨骼动画完成回调2(eng::SkeletonAnimation& spin, int index, std::string name,
                                       std::function<void()> call);
  // Gives the skeleton the data and builds it again; missing data is logged
  // and changes nothing.
  static void 动态加载骨骼(const eng::AssetRef<eng::SkeletonData>& data, eng::SkeletonHost& skeleton);
  // Scale from `from`, pulsing to `to` and back every `time` seconds until
  // the returned tween is stopped.
  static eng::Tween 补间放大缩小提示(eng::Transform& tran, float from, float to, float time);
  // The scene object of an object or component; null otherwise.
  static eng::GameObject* Get场景对象(eng::Object* o);
  // Does nothing (the callback is never called).
  template <class F>
    requires std::is_void_v<std::invoke_result_t<F&, eng::Transform&>>
  static void 递归执行Tranform(eng::Transform& tran, F&& 处理) {
    (void)tran;
    (void)处理;
  }
  // Pre-order walk, tran first, children in order; one result per node.
  template <class F>
    requires(!std::is_void_v<std::invoke_result_t<F&, eng::Transform&>>)
  static auto 递归执行Tranform(eng::Transform& tran, F&& 处理) {
    std::vector<std::decay_t<std::invoke_result_t<F&, eng::Transform&>>> out;
    Walk(tran, [&](eng::Transform& t) { out.push_back(处理(t)); });
    return out;
  }
  // The first T of every node below and at parent (active ones only
  // unless includeInactive), depth first.
  template <class T>
  static std::vector<T*> MyGetAllComponentsInChildren(eng::Transform& parent, bool includeInactive);
  // The nearest T at t or above it.
  template <class T>
  static T* 向上找父节点(eng::Transform& t);
  // The nearest of the first ten ray hits whose object carries a T.
  template <class T>
  static T* 射线检测(eng::Vec2 origin, eng::Vec2 direction);
  static constexpr int kHitResults = 10;

  // ------------------------------------------------------------------
  // Stored settings, event keys and small utilities.

  // The design's event-key constants of Common (typed; declared in 事件键表).
  static constexpr const M0::事件键<>& EventKey_切换场景前 = M0::EventKey_切换场景前;
  static constexpr const M0::事件键<std::string>& EventKey_切换场景后 = M0::EventKey_切换场景后;
  static constexpr const M0::事件键<>& EventKey_隔天触发 = M0::EventKey_隔天触发;
  static constexpr const M0::事件键<>& EventKey_商店宝箱升级事件 = M0::EventKey_商店宝箱升级事件;
  static constexpr const M0::事件键<>& EventKey_游戏结束 = M0::EventKey_游戏结束;
  static constexpr const M0::事件键<>& EventKey_游戏开始 = M0::EventKey_游戏开始;
  static constexpr const M0::事件键<>& EventKey_设游戏模式 = M0::EventKey_设游戏模式;
  static constexpr const M0::事件键<>& EventKey_鼠标点击事件 = M0::EventKey_鼠标点击事件;

  // The text stored under key; "" when none (or no store is open).
  static std::string GetS缓存(const std::string& key);
  // The whole number stored under key; 0 when none.
  static int GetN缓存(const std::string& key);
  // Stores the text (overwriting); logged as lost when no store is open.
  static void 保存缓存(const std::string& key, const std::string& serializeObject);
  // The JSON record stored under key; a new T (有数据 false) when there is
  // none or it does not read.
  template <class T>
  static T Get缓存(const std::string& key, bool& 有数据);
  static M0::MyEvent& Event() { return M0::MyEvent::Instance(); }
  // A random GUID: 36 characters, lower-case hex in groups 8-4-4-4-12.
  static std::string Get唯一ID();
  static bool NullOrEmpty(std::string_view s) { return s.empty(); }
  static bool NullOrEmpty(const char* s) { return s == nullptr || *s == '\0'; }
  // Split at every ","; no quoting, empty fields kept.
  static std::vector<std::string> 解析CSV行(const std::string& p0);
  // max characters: min(count, max) dots, then blanks.
  static std::string GetString_0_0_0(int count, int max);
  // Sprite tags of the glyph sheet, one per character; "0" with missanle
  // is sprite 10.
  static std::string TextProHelp(const std::string& s, bool missanle);
  // Logs the request when vibration is allowed; nothing vibrates.
  static void Set震动(bool b);

 private:
  template <class Fn>
  static void Walk(eng::Transform& t, Fn&& fn) {
    fn(t);
    eng::GameObject* g = t.gameObject();
    if (!g) return;
    for (int i = 0; i < g->childCount(); ++i) Walk(g->GetChild(i)->transform(), fn);
  }
  static eng::Random& Rng() { return eng::Context::Current().random(); }
  // Rectangles that still exist, in order.
  static std::vector<eng::RectTransform*> Live(const std::vector<eng::Ref<eng::RectTransform>>& list);
};

// ---------------------------------------------------------------------------
// Templates.

template <class T>
T Common::权重随机(const std::vector<组合类<T, int>>& 权重) {
  // (running total, index) of each entry with a weight.
  std::vector<std::pair<int64_t, size_t>> marks;
  int64_t total = 0;
  for (size_t i = 0; i < 权重.size(); ++i) {
    if (权重[i].t2 == 0) continue;
    total += 权重[i].t2;
    marks.emplace_back(total, i);
  }
  if (marks.empty() || total <= 0) return T{};
  // The shared generator draws ints; totals beyond that range cannot occur
  // with the tables' weights.
  const int64_t r = Rng().Range(0, static_cast<int>(std::min<int64_t>(total, INT32_MAX)));
  for (const auto& [sum, i] : marks)
    if (sum > r) return 权重[i].t1;
  return T{};
}

template <class T>
T Common::List随机(const std::vector<T>& list) {
  int index = 0;
  return List随机(list, index);
}

template <class T>
T Common::List随机(const std::vector<T>& list, int& index) {
  if (list.empty()) {
    eng::Log::Error("空List");
    return T{};
  }
  index = Rng().Range(0, static_cast<int>(list.size()));
  return list[static_cast<size_t>(index)];
}

template <class T>
std::vector<T> Common::Order随机排序(const std::vector<T>& res) {
  std::vector<std::pair<int, size_t>> keyed;
  keyed.reserve(res.size());
  for (size_t i = 0; i < res.size(); ++i) keyed.emplace_back(Rng().Range(0, 100), i);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T> out;
  out.reserve(res.size());
  for (const auto& [key, i] : keyed) out.push_back(res[i]);
  return out;
}

template <class Dict, class K>
void Common::字典添加或叠加(Dict& 字典, const K& key, int v) {
  auto it = 字典.find(key);
  if (it != 字典.end()) {
    it->second += v;
  } else {
    字典.emplace(key, v);
  }
}

template <class Dict, class K>
void Common::字典添加或叠加F(Dict& 字典, const K& key, float v) {
  auto it = 字典.find(key);
  if (it != 字典.end()) {
    it->second += v;
  } else {
    字典.emplace(key, v);
  }
}

template <class Dict>
Dict& Common::集合相加(Dict& res, const Dict& res2) {
  if (&res == &res2) {
    // Adding a dictionary to itself doubles it; iterate a snapshot.
    Dict copy = res2;
    return 集合相加(res, copy);
  }
  for (const auto& [k, v] : res2) {
    auto it = res.find(k);
    if (it != res.end()) {
      it->second += v;
    } else {
      res.emplace(k, v);
    }
  }
  return res;
}

template <class T>
std::vector<T*> Common::MyGetAllComponentsInChildren(eng::Transform& parent, bool includeInactive) {
  std::vector<T*> out;
  eng::GameObject* g = parent.gameObject();
  if (!g) return out;
  if (includeInactive || g->activeInHierarchy())
    if (T* c = g->GetComponent<T>()) out.push_back(c);
  for (int i = 0; i < g->childCount(); ++i) {
    auto below = MyGetAllComponentsInChildren<T>(g->GetChild(i)->transform(), includeInactive);
    out.insert(out.end(), below.begin(), below.end());
  }
  return out;
}

template <class T>
T* Common::向上找父节点(eng::Transform& t) {
  for (eng::GameObject* g = t.gameObject(); g; g = g->parent())
    if (T* c = g->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* Common::射线检测(eng::Vec2 origin, eng::Vec2 direction) {
  std::vector<eng::RaycastHit2D> hits = eng::Physics2D::RaycastAll(origin, direction);
  // Only as many hits as the buffer holds are considered.
  if (hits.size() > static_cast<size_t>(kHitResults)) hits.resize(kHitResults);
  T* best = nullptr;
  float bestDistance = 3.4028235e38f;
  for (const eng::RaycastHit2D& h : hits) {
    if (!h.collider) continue;
    eng::GameObject* g = h.collider->gameObject();
    T* c = g ? g->GetComponent<T>() : nullptr;
    if (c && h.distance < bestDistance) {
      best = c;
      bestDistance = h.distance;
    }
  }
  return best;
}

template <class T>
T Common::Get缓存(const std::string& key, bool& 有数据) {
  const std::string s = GetS缓存(key);
  if (s.empty()) {
    有数据 = false;
    return T{};
  }
  T out{};
  // Stored text is outside input: the parse has a nesting limit and fails
  // as a whole.
  if (!eng::FromJsonText(s, out)) {
    有数据 = false;
    return T{};
  }
  有数据 = true;
  return out;
}
