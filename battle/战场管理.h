#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <utility>
#include <vector>

#include "battle/战场类型.h"
#include "config/config_enums.h"
#include "config/neighbours/战场管理接口.h"
#include "core/object_pool/场景引用.h"
#include "core/persisted_record/组合类.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Seam.h"
#include "engine/core/Vec2.h"
#include "engine/json/FieldTable.h"
#include "engine/render/ColorUtil.h"

namespace eng {
class Camera;
class Canvas;
class GameObject;
class Image;
class Material;
class Animator;
class Transform;
}  // namespace eng

struct 关卡Data;
struct 武器词条Data;
struct 果实配置Data;
class 龙头;
class 龙路径集合;
class 小怪列车;
class 龙尾;
class 车厢;
class 列车携带;
class AssetBundle隐藏动效慢慢加载;
class 动态加载Window组件;
class Player;
class Base武器;
class 边界;

// The one manager of a battle scene: it owns the level being played, the
// live dragon heads and the battle-wide counters, starts a level
// (开始战场), spawns the dragons and prepares the hero once the HUD's intro
// has played (开始游戏), and is where heads, carriages, bullets, weapons
// and the HUD meet. Every battle object reaches it through GetInstance.
//
// Each frame it does its own work and then drives the battle's pieces in a
// fixed order: every head of all龙头 in turn (then the dung-beetle heads),
// so that the order of a frame never depends on when objects were made.
class 战场管理 : public eng::Component {
  ENG_COMPONENT(战场管理)

 public:
  战场管理() { 接口_.self = this; }
  战场管理(const 战场管理& o);

  // ---- scene values ----
  int 副本Id = -1;
  float 初始刷新时间 = 5;
  int 龙先手出发 = 0;
  int 龙每次移动 = 0;
  战场类型 Type = 战场类型::以下克上;
  场景引用<小怪列车> 列车模版;
  场景引用<龙尾> base车尾;
  场景引用<龙尾> base透明车尾;
  场景引用<龙头> base车头;
  场景引用<车厢> 车厢模版;
  场景引用<列车携带> 携带模版;
  std::vector<场景引用<eng::GameObject>> 大龙节点;
  场景引用<eng::GameObject> 屎壳郎节点;
  场景引用<小怪列车> 屎壳郎列车模版;
  场景引用<龙尾> base屎壳郎车尾;
  场景引用<龙尾> base屎壳郎透明车尾;
  场景引用<龙头> base屎壳郎车头;
  场景引用<车厢> 屎壳郎车厢模版;
  场景引用<列车携带> 屎壳郎携带模版;
  场景引用<eng::GameObject> 路径节点;
  场景引用<eng::Image> 背景Img;
  场景引用<eng::Image> 城墙;
  std::shared_ptr<eng::Material> 挖洞材质球2;
  // The big explosion of the same-colour chain (its skeleton the template).
  场景引用<AssetBundle隐藏动效慢慢加载> 大爆炸;
  // The companion figure shown beside the road of the levels that have one.
  场景引用<AssetBundle隐藏动效慢慢加载> 小师妹;
  // The freeze overlay and the loader of its art.
  场景引用<eng::Animator> 冰冻特效;
  场景引用<动态加载Window组件> 龙冰冻特效资源;
  std::vector<场景引用<eng::GameObject>> 特效节点;
  场景引用<eng::Camera> 摄像机;
  场景引用<Player> 主角;
  // Companion units on the field (Player copies sent by weapon families):
  // ticked after the hero while alive and active.
  std::vector<eng::Ref<Player>> 配角;
  // The arena's edges in scene order (top, bottom, left, right).
  std::vector<场景引用<边界>> All边界;
  bool 禁止获得词条 = false;
  bool 测试必定触发技能 = false;
  eng::Vec2 摄像机环形比例{5, 6};
  eng::Vec2 摄像机环形Height{2869, 1920};

  // ---- battle state ----
  float 游戏倍数 = 1;
  int 失败限制次数 = 3;
  int 当前失败次数 = 0;
  int 免费词条刷新 = 1;
  int 免费词条刷新加成 = 0;
  float 护卫动画攻速 = 1.5f;
  float 裂空杵动画攻速 = 1;
  // Tutorial: the first head's speed burst lasts this long; step five comes
  // this long after the tutorial level's start.
  float 引导加速时间 = 3;
  float 引导加速时间延迟引导 = 3.5f;
  int 执行开启加速 = 0;
  std::vector<std::string> 注册特效;
  std::vector<std::shared_ptr<武器词条Data>> 学习的开局词条;
  std::map<int, int> 混沌词条学习次数;
  std::vector<std::shared_ptr<果实配置Data>> 学习的开局果实buff;
  std::vector<组合类<int, eng::Ref<龙头>>> 屎壳郎列表;
  std::vector<int> 位置列表{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> 可随机位置;
  int 屎壳郎打爆数量 = 0;
  // The affix each live beetle carries, kept until the beetle dies: its
  // carriage is gone by the time the beetle's death is known.
  std::map<const 龙头*, std::shared_ptr<武器词条Data>> 屎壳郎携带词条;
  // Destroyed beetles running off to the end of their path, still driven
  // each frame until they arrive.
  std::vector<eng::Ref<龙头>> 离场屎壳郎;
  关卡Data* Cur关卡Data = nullptr;
  std::vector<龙头*> all龙头;
  float 累计时长 = 0;
  std::map<std::string, int> 累计广告使用;
  int 累计广告差 = 0;
  std::pair<int, int> 这次的伤害范围{0, 0};
  int 车厢击杀数量 = 0;
  int 开词条数量 = 0;
  int all车厢总数 = 0;
  int all箱子总数 = 0;
  int cur生成多少个箱子 = 0;
  int 打点记录次数 = 0;
  std::map<int, int> cur车厢数据index;
  float 延迟结算 = 2;
  std::map<int, int> 学习词条次数;
  std::map<int, int> 不喜欢词条出现次数;
  int 学习金色次数 = 0;
  int 学习金色限制 = 0;
  int 学习金色概率 = 0;
  // Segment by its hit area: a hit finds its segment in constant time.
  std::unordered_map<const eng::GameObject*, 小怪列车*> 缓存列车;
  bool 龙减速 = false;
  std::map<int, std::vector<eng::Vec2>> 大爆炸排全队;
  std::map<int, bool> 正在大爆炸;
  float 大爆炸间隔 = 0.2f;
  int CurLevel = 0;
  关卡Data* 副本关卡Data = nullptr;  // 关卡Data: the row of the dungeon id 副本Id
  bool 引导第一关 = false;
  bool 这局加速 = false;
  bool 整局轩辕剑 = false;
  int 整局轩辕剑飞剑次数 = 0;
  bool 等待无敌结束 = false;
  int cur手动移动 = 0;
  std::map<Base武器*, float> 封印武器;
  // Developer single-weapon mode: the hero's preparation adds no starting weapon.
  bool 独武器模式 = false;
  // Set by the hero's preparation from its talents; a revive then opens an affix panel.
  bool 复活词条功能 = false;
  // CurUi: the HUD is open.
  bool CurUi = false;

  // ---- targeting and off-screen markers ----
  struct Point {
    double X = 0;
    double Y = 0;
    // "(X, Y)".
    std::string ToString() const;
  };
  struct Rectangle {
    double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
    Rectangle() = default;
    Rectangle(double xMin, double xMax, double yMin, double yMax) : XMin(xMin), XMax(xMax), YMin(yMin), YMax(yMax) {}
    // Edges included.
    bool Contains(Point p) const { return XMin <= p.X && p.X <= XMax && YMin <= p.Y && p.Y <= YMax; }
  };
  // The ring battlefield's marker of one dragon slot: where it points from
  // and the rectangle it keeps to, both taken once per slot and battle.
  struct 龙角标信息 {
    eng::Ref<eng::GameObject> 龙角标;
    eng::Ref<eng::GameObject> 子节点;  // "Icon", turned toward the dragon
    Rectangle 子弹层级四角坐标;
    Point 主角位置不变;
    eng::Vec2 角标坐标;
    float Angle = 0;
    void 处理好坐标(Point p, const eng::GameObject* 龙头形象);
    void Set形象(const void*) {}
  };
  // One marker per dragon slot (scene objects with an "Icon" child).
  std::vector<场景引用<eng::GameObject>> 龙角标;
  // Warning markers of enemy fire: the pool "预警" copies the first.
  std::vector<场景引用<eng::GameObject>> 预警;
  std::map<int, 龙角标信息> 龙角标详情;
  // The wave generator's input and output (a developer hook).
  int count = 5;
  float startX = 0;
  float spacingX = 2;
  float 分 = 2;
  std::vector<eng::Vec2> 结果;

  // ---- affixes and chests ----
  组合类<int, int> 喜欢的武器{0, 0};
  int 不希望绿色 = 2;

  // ---- win, loss and level change ----
  int 准备资源中 = 0;
  float 允许延迟 = 5;
  int 需要背景资源 = 0;
  int cur背景资源 = 0;

  // ---- developer hooks ----
  int 测试词条 = 0;
  武器枚举 测试武器枚举 = 武器枚举::无;

  // ---- access ----
  static 战场管理* GetInstance();
  // The battle as the tables see it.
  战场管理接口* 接口() { return &接口_; }
  void 添加开局词条(std::shared_ptr<武器词条Data> data);
  void 随机封印武器(float time);
  // The affix panel of a chest kind (the affix windows open it).
  void Show词条面板(宝箱类型 type);
  eng::Task<> Set龙减速并还原(float time);

  // ---- level flow ----
  // Starts level i; returns at once, the sequence runs on by itself.
  eng::Task<> 开始战场(int i);
  // The HUD's intro has played.
  void 动画播放完成();
  // Spawns the dragons and prepares the hero (the argument is not used).
  void 开始游戏(int 第几关 = 0);
  // The starting weapon of this battle.
  int 起始武器() const;

  // ---- weapons' damage range ----
  eng::Task<> 检查武器的伤害区间();
  static std::pair<int, int> 武器伤害区间(int id);

  // ---- effects, canvas, counters ----
  eng::GameObject* Get特效节点(const std::string& key);
  eng::Canvas* GetCanvas();
  int Get免费词条刷新() const { return 免费词条刷新 + 免费词条刷新加成; }
  void 累计广告加(const std::string& key);
  void 监听广告播放成功(const std::string& obj) { 累计广告加(obj); }
  std::vector<int> GameApp打点通关需要() const;
  void 更新武器数据(const std::vector<Base武器*>& 装备的武器);
  // (level row, percentage of carriages killed).
  std::pair<关卡Data*, int> get进度() const;
  bool is副本() const { return 是副本类型(Type); }

  // ---- heads ----
  void 龙头清除();
  // The companion figure at the first dragon's path set, skinned for the
  // level (hidden when the path set has no place for it).
  void 放置小师妹(龙路径集合* path);
  void 屎壳郎清除();
  // ---- the dung-beetle mode (battle/战场管理_屎壳郎.cpp) ----
  // A beetle on a free lane's path; nothing when every lane is taken.
  void 生成屎壳郎龙头();
  // A random affix of the mode's pool (null when the pool's id has no row).
  std::shared_ptr<武器词条Data> 随机屎壳郎词条() const;
  // The lane of a beetle position (1 and 5 share one, …, 4 and 8 lane 0).
  static int 屎壳郎车道(int 位置) { return 位置 % 4; }
  // The path set of a beetle position.
  static std::string 屎壳郎路径(int 位置) { return "path/Skl" + std::to_string(位置); }
  void 移动一次();
  void 副本2龙头攻击(std::function<void()> call);
  void 继续移动() {}
  // A head reached the end of its path.
  void 龙头到位(龙头* 龙);

  // ---- growing the trains ----
  // The next piece of the head's body: a segment, or the tail when the
  // head's carriage rows are used up.
  小怪列车* Get小怪列车(龙头* 头, int index, bool 有传送);
  车厢* 创建车厢(龙头* 头, int index, const std::string& 名称, eng::GameObject* 节点);
  龙尾* Get透明龙尾(龙头* 头);
  列车携带* Get列车携带(eng::GameObject* tran, 龙头* 头);
  // Takes a dead carriage out of its dragon's chain.
  void 车厢死亡之后(龙头* 谁的, 车厢* who);
  // A dragon lost its last carriage.
  void 龙死亡(龙头* 龙);
  // The level is won (the last dragon died).
  eng::Task<> 游戏胜利();
  // The hero's death callback: the defeat window while deaths are left,
  // else the failure settlement.
  void 主角死亡(Player* obj);

  // ---- battle-wide effects ----
  eng::Task<> Set龙减速(bool b);
  void 一头龙申请状态(int type, int 第几条);
  void 随机加速();
  void 修改龙头属性(属性 对应);
  eng::Task<> 排队大爆炸(eng::Vec2 携带pos, int key);
  void 车厢爆血(eng::Transform* 车, 车厢* 车厢, int 攻击力, bool 暴击, int 克制);
  void 主角爆血(eng::Transform* 车, int 攻击力, bool 暴击, int 克制);

  // The ring battlefield's camera size for a screen height in pixels.
  float 环形摄像机大小(float screenHeight) const;

  // The anchor of dragon slot k (the last one when the scene has fewer).
  eng::GameObject* 龙节点(int k) const;

  // ---- targeting (weapons, bullets and companions pick through these) ----
  // A hittable segment: not a tail, its hit area active.
  static bool 可打(const 小怪列车* s);
  龙头* 随机一个头();
  小怪列车* 找目标();
  小怪列车* 找目标(const std::function<bool(小怪列车*)>& func);
  小怪列车* 找最近的目标(const std::function<bool(小怪列车*)>& func, const eng::Transform* tran);
  // Over every head's carriage segments within the distance of target (the
  // hero when null).
  小怪列车* 找目标(float 距离内, const eng::Transform* target);
  小怪列车* 找目标本地坐标(float 距离内, const eng::Transform* 目标);
  bool 检测是否还在范围内本地坐标(eng::Vec2 target, eng::Vec2 自己, float 专属攻击范围);
  std::optional<eng::Vec2> 找随机目标的本地坐标();
  // The ring battlefield's off-screen marker of slot index.
  void 告诉我在哪里(Point 龙, 龙头* 龙Tran, int index, bool 域外);
  // Where the ray from a toward b first leaves rect; throws when it never
  // meets the edge at a positive distance.
  static Point FindMarker(Point a, Point b, Rectangle rect);
  static std::vector<eng::Vec2> GenerateSmoothSWave(int pointCount, float startX, float spacingX, float minHeight,
                                                    float maxHeight);
  static float SmoothStep(float t) { return t * t * (3 - 2 * t); }
  void 测试方法();
  // The battle canvas's scale (1 without a canvas).
  float 画布比例();

  // ---- affixes and chests ----
  void 学习词条(std::shared_ptr<武器词条Data> data, bool 顶级推送 = false);
  // The candidate test of one affix row for a chest kind.
  bool 可以出现(const 武器词条Data& w, 宝箱类型 type);
  void 混沌词条学习加1(int id) { ++混沌词条学习次数[id]; }
  void 这次随机3条(const std::vector<std::shared_ptr<武器词条Data>>& 加三条);
  void 刷新开局词条();
  void 学习轩辕剑(int n);
  void set整局飞剑(int i);

  // ---- tutorial hooks (battle/战场管理_引导.cpp) ----
  // The first run's tutorial battle, once the battle scene is loaded.
  void 执行首次引导();
  void 引导第三步();
  void 移除蒙版主角可以移动();
  void 引导步骤第五步();
  eng::Task<> 延迟播放引导();
  // Listens to the first head's state: its first speed-up gets a burst.
  void 暴怒后暂停游戏(int type, float 速度);
  // The first head has backed off: the tutorial is done.
  void 新手回退完成引导();
  // The hero's first hurt on the tutorial level: the flying-sword rescue.
  void 触发引导云霄飞剑();
  eng::Task<> 等待资源加载播放引导();

  // ---- win, loss, revive and level change ----
  void 控制游戏失败();
  void 复活(bool 并回血);
  void 无敌结束();
  void 重新开始(std::function<void(bool)> call);
  eng::Task<> 下一关(std::function<void(bool)> call);
  eng::Task<> 前往下个战场(关卡Data* data);
  eng::Task<bool> 准备资源(关卡Data* L);
  void 检查需要下载的资源();
  eng::Task<> 返回主页();
  eng::Task<> 网络延迟返回主界面();
  // To the main screen on the level's chapter (the newest one after a
  // dungeon or without a level).
  static eng::Task<> 切回主界面(关卡Data* row);
  // The next level of a level: the same difficulty in the next chapter (or
  // the highest chapter's when that has none); null when none.
  static 关卡Data* 下一关Of(const 关卡Data* L);
  static bool is副本(战场类型 type, int id) { return 是副本类型(type) || id > 9999; }

  // ---- developer hooks ----
  void 全学技能();
  void 测试武器第一个词条();
  void Test寒冰();
  void 取消现有武器();
  void Test打开词条();
  void 测试词条概率();
  void 测试词条概率2();
  void 测试词条金色词条();
  void 测试词条概率保底3();
  void 测试词条混沌宝箱();
  void 测试停止();
  void 测试频率();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void 每帧();
  // Ticks the live companions; drops the gone, dead or pooled ones.
  void 配角每帧();
  // The dung-beetle mode's spawn timer.
  void 屎壳郎每帧(float dt);
  // The bullets in the order they came into play, then the rectangle hit
  // test (battle/战场管理_子弹.cpp).
  void 子弹每帧(float dt);
  static eng::Task<> 开始战场过程(eng::Ref<战场管理> self, int i);
  static eng::Task<> 加载主角形象(eng::Ref<战场管理> self, int id);
  bool 已订阅 = false;
  eng::Ref<eng::Canvas> canvas_;

  struct 接口实现 : 战场管理接口 {
    战场管理* self = nullptr;
    bool 测试必定触发技能() const override { return self->测试必定触发技能; }
    std::vector<开局词条摘要> 学习的开局词条() const override;
    void 填入开局词条(std::vector<开局词条摘要>& out) const override;
    void 添加开局词条(std::shared_ptr<武器词条Data> data) override { self->添加开局词条(std::move(data)); }
    std::vector<龙头接口*> all龙头() const override;
    void 随机封印武器(float time) override { self->随机封印武器(time); }
    void Show词条面板(宝箱类型 type) override { self->Show词条面板(type); }
    void Set龙减速并还原(float time) override { self->Set龙减速并还原(time).Forget(); }
  };
  接口实现 接口_{};
  // Answers the tables' battle questions while this battlefield lives;
  // declared after what it installs, so it goes first.
  eng::Seam<战场管理接口>::Held 战场接口注册;
};

ENG_FIELDS(战场管理, 副本Id, 龙先手出发, 龙每次移动, Type, 列车模版, base车尾, base透明车尾, base车头, 车厢模版, 携带模版, 大龙节点,
           屎壳郎节点, 屎壳郎列车模版, base屎壳郎车尾, base屎壳郎透明车尾, base屎壳郎车头, 屎壳郎车厢模版, 屎壳郎携带模版,
           路径节点, 大爆炸, 冰冻特效, 龙冰冻特效资源,
           背景Img, 城墙, 特效节点, 摄像机, 主角, 禁止获得词条, 测试必定触发技能, 摄像机环形比例, 摄像机环形Height,
           游戏倍数, 失败限制次数, 免费词条刷新, 延迟结算, 大爆炸间隔, 引导加速时间, 引导加速时间延迟引导)
