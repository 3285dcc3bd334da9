#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/growth_tables/天赋配置.h"
#include "core/base_window/BaseWindow.h"
#include "core/localization/本地化组件txt.h"
#include "core/object_pool/场景引用.h"
#include "core/widgets/F进度条.h"
#include "engine/json/FieldTable.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "core/persisted_record/组合类.h"
#include "progression/hero_skills/Comp角色.h"
#include "progression/hero_skills/Comp换形技能.h"
#include "progression/upgrades/Comp品质勾玉.h"
#include "config/equipment_tables/装备养成配置.h"
#include "config/equipment_tables/装备配置.h"
#include "ui/widgets/Comp切换状态.h"
#include "ui/widgets/Comp爬云.h"
#include "ui/widgets/Comp红点.h"
#include "ui/widgets/CompNumberTextRun.h"
#include "ui/widgets/Text货币.h"
#include "ui/widgets/光效资源.h"

namespace M0 {
class GameButtonUnLock;
}
class Comp装备;
class 一套装备;
class 单选按钮;

// The character screen of the second tab: the current hero's portrait
// floating above three sliding pages. The talent page raises the hero's
// three growth tracks and breaks through to the next talent when all
// three wait for it; the frame switches the pages, shows the combat power
// and the page badges, and opens the talent ladder and the summary.
class 装备界面 : public BaseWindow {
  ENG_COMPONENT(装备界面)

 public:
  装备界面() = default;
  装备界面(const 装备界面& o);

  // ---- The frame
  场景引用<eng::RectTransform> 角色展示;
  场景引用<eng::RectTransform> 角色图像内容;
  场景引用<eng::RectTransform> 穿戴装备;
  场景引用<eng::RectTransform> 皮肤信息;
  场景引用<eng::RectTransform> 下方内容;
  std::vector<场景引用<Text货币>> 战斗力;
  场景引用<Comp红点> 天赋红点;
  场景引用<Comp红点> 装备红点;
  场景引用<eng::GameObject> 天赋切换解锁;
  场景引用<M0::GameButtonUnLock> 装备切换解锁;
  场景引用<eng::GameObject> 皮肤切换按钮;
  场景引用<eng::GameObject> 进入天赋按钮;
  场景引用<eng::GameObject> 装备详情按钮;
  // The portrait (the hero's "li_hui" picture) and its name.
  场景引用<eng::Image> 立绘;
  场景引用<ZanvLocalization::本地化组件txt> 立绘Name;
  // The current hero's level marks.
  场景引用<Comp品质勾玉> 换形勾玉;
  std::string 单选Key = "Comp武器切换状态";

  // ---- The skin page: the hero cards by lock state and the star-up
  场景引用<Comp角色> base角色;
  场景引用<eng::GameObject> Tran已解锁;
  场景引用<eng::GameObject> Tran未解锁;
  场景引用<eng::Text> 主角碎片Count;
  场景引用<eng::GameObject> 升星入口按钮;
  // The current hero's skill cards by skill key; pressing one opens the
  // skill's detail. The fragment icon beside the count.
  std::vector<组合类<std::string, 场景引用<Comp换形技能>>> 环形技能s;
  场景引用<eng::Image> 主角碎片Icon;

  // ---- The equipment page: the slot anchors with the position each
  // stands for, the card and set-row templates, the owned pieces' parent,
  // the set overview, the filters (their keys: a position name, anything
  // else for the overview) and the slot badges in slot order.
  std::vector<场景引用<eng::GameObject>> 位置s;
  std::vector<装备位置> 位置s位置;
  场景引用<Comp装备> basecomp;
  场景引用<一套装备> base一套装备;
  场景引用<eng::GameObject> 拥有节点;
  场景引用<eng::GameObject> 全部装备节点;
  场景引用<eng::GameObject> 全部装备内容;
  std::vector<场景引用<单选按钮>> 装备分类;
  std::vector<std::string> 装备分类Key;
  场景引用<单选按钮> 全部按钮;
  std::vector<场景引用<Comp红点>> 已装备的红点;
  // The test hook's arguments.
  int 装备Id = 0;
  int 装备个数 = 0;

  // ---- The talent page
  场景引用<eng::GameObject> 普通属性界面;
  std::vector<场景引用<Comp切换状态>> 专项天赋状态切换;
  std::vector<场景引用<ZanvLocalization::本地化组件txt>> 专项天赋等级s;
  std::vector<场景引用<eng::Text>> 专项天赋加成s;
  std::vector<场景引用<Text货币>> 专项天赋金币消耗;
  std::vector<场景引用<eng::GameObject>> 专项天赋可以升级;
  // The track buttons, 0 to 2.
  std::vector<场景引用<eng::GameObject>> 专项天赋升级;
  场景引用<CompNumberTextRun> 血量跑马灯;
  场景引用<CompNumberTextRun> 攻击跑马灯;
  场景引用<CompNumberTextRun> 暴击跑马灯;
  std::vector<场景引用<eng::GameObject>> 升级特效;
  int 小天赋打开动效 = 2;
  float 小天赋间隔 = 0.1f;
  场景引用<Comp爬云> 之前;
  场景引用<Comp爬云> 之后;
  场景引用<eng::GameObject> 之后说明;
  float 之后说明展示时间 = 2;
  场景引用<eng::GameObject> 之后提示;
  场景引用<F进度条> 进度条;
  场景引用<eng::GameObject> 进度条Handle;
  场景引用<eng::Text> Textcur等级;
  场景引用<eng::GameObject> 天赋等级MaxObj;
  float 天赋Min = 0.335f;
  float 天赋Max = 0.8f;
  场景引用<eng::GameObject> 天赋大界面;
  场景引用<Comp爬云> 大天赋;
  场景引用<Text货币> 天赋消耗;
  场景引用<eng::GameObject> 天赋升级按钮;
  场景引用<eng::GameObject> 天赋灰色按钮;
  场景引用<eng::GameObject> 天赋可以升级;
  场景引用<eng::GameObject> 天赋升级光效;
  场景引用<eng::GameObject> 一次升一级;
  // The attack track's picture: where the settlement's upgrade jump
  // focuses the tutorial overlay.
  场景引用<eng::Image> 攻击属性Img;
  float 突破动画时间 = 0.8f;
  int 货币枚举i = 0;

  // Runtime.
  std::vector<Comp角色*> 角色Pool;
  int Cur角色Id = 0;
  int 角色页面打开次数 = 0;
  int 装备页面打开次数 = 0;
  bool 角色图像Y记录 = false;
  eng::Vec2 角色图像Y;
  eng::Vec2 下方内容位置;
  天赋配置::行 目标升级天赋;
  std::vector<int> 索引;
  std::vector<int> 阶段满级;
  std::vector<int> 最终可升级天赋索引号;
  bool 大天赋待状态 = false;
  bool 大天赋待突破 = false;
  float 展示时间 = 0;
  // A breakthrough's effect is playing.
  bool 突破中 = false;
  // The equipment page.
  std::string cur位置;
  std::vector<Comp装备*> 装备的Comp;
  std::vector<Comp装备*> 未装备的Comp;
  std::vector<一套装备*> 未装备的Comp一套;
  std::vector<std::pair<int, int>> 拥有;
  std::vector<int> 上次执行的装备列表;
  bool b武器详情 = false;
  // The set glows' skeleton, loaded once for all the cards.
  共享光效资源 光效资源;

  void OpenWindow() override;
  void CloseWindow() override;
  void 切换培养OnCLick(bool b);
  void 切换皮肤界面();
  void 点击空白部位();
  void 敬请期待点击();
  void 打开装备详情();
  void 进入天赋界面();
  void 更新最新角色面板();
  void 打开升星界面();
  // The detail of the current hero's skill under that key; a key the table
  // lacks opens nothing.
  void 打开技能详情界面(const std::string& 天赋名字);
  // The test hook: grants 装备个数 copies of 装备Id; only while cheats are on.
  void 获得装备();

  // ---- The equipment page
  void Setup(bool init, bool 出现效果);
  void 分类装备点击(const std::string& key);
  void 全装备分类();
  void 装备栏切换(int z);
  Comp装备* 创建Comp装备(int id, int level, eng::GameObject* tran, int index, int 数量 = 0);
  // The card that stands for the piece: on the overview the first owned
  // card with its id; else the worn card (装备) or the filtered card of
  // that level.
  Comp装备* GetComp(const 装备配置Data* curData, const 装备养成Data* 养成, bool 装备);
  // The set glows' skeleton, loaded once through the first card's loader.
  eng::Task<eng::SkeletonDataAsset> 统一加载光效资源(AssetBundle隐藏动效慢慢加载* 加载);
  // Brings in the worn cards not brought in before, top to bottom.
  void 带入新装备(bool 出现效果);
  // The badges: the equipment page's (once level 120 is cleared) and one
  // per worn slot.
  static bool 装备红点判断();
  static bool 槽位红点判断(int slot);

  // ---- The talent page
  void 天赋SetUp(bool Init);
  void 更新专项天赋界面(bool run);
  void 具体天赋升级(int index);
  void 天赋升级OnClick();
  void 提示天赋金币();
  void 查看之后说明();

  // The bar position toward the next talent: (value − min) / (max − min)
  // clamped to 0..1 over fmin..fmax; an empty span reads full.
  static float 进度位置(float min, float max, float value, float fmin, float fmax);
  // The badge of the talent page: some track can be raised now.
  static bool 天赋红点判断();
  // A track raise as the track button makes it: paid, raised, and the next
  // talent lit when it is of "等级" and now reached, all in one save.
  // 1 raised, 0 not allowed, -1 not paid.
  static int 整体专项升级(int index);
  // The level marks of a hero level: (count, quality); level 0 has none.
  static std::pair<int, int> 勾玉(int level);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void 放置(float x角色, float x穿戴, float x皮肤, float x下方, bool 角色归零);
  void 写战斗力();
  void 重置天赋大小();
  void 显示勾玉(int level);
  void 显示立绘();
  void 连接技能卡();
  void 处理天赋Comp爬云(bool 显示, bool 点亮, Comp爬云* comp, 天赋配置::行 data);
  void 处理进度条(float min, float max, float value, float fmin, float fmax, bool Init);
  void 小天赋依次出现();
  void 处理呼吸(int i);
  // The next talent lights by the player level when it is of "等级".
  static bool 等级天赋点亮();
  void 突破结束();
  void 一套装备依次出现();
  eng::Tween 之后说明动效;
  std::vector<eng::Tween> 呼吸;
};

ENG_FIELDS_DERIVED(装备界面, BaseWindow, 角色展示, 角色图像内容, 穿戴装备, 皮肤信息, 下方内容, 战斗力, 天赋红点, 装备红点,
                   天赋切换解锁, 装备切换解锁, 皮肤切换按钮, 位置s, 位置s位置, basecomp, base一套装备, 拥有节点,
                   全部装备节点, 全部装备内容, 装备分类, 装备分类Key, 全部按钮, 已装备的红点, 装备Id, 装备个数, 进入天赋按钮, 装备详情按钮, 立绘, 立绘Name, 换形勾玉, 单选Key,
                   base角色, Tran已解锁, Tran未解锁, 主角碎片Count, 升星入口按钮,
                   环形技能s, 主角碎片Icon,
                   攻击属性Img,
                   普通属性界面, 专项天赋状态切换, 专项天赋等级s, 专项天赋加成s, 专项天赋金币消耗, 专项天赋可以升级,
                   专项天赋升级, 血量跑马灯, 攻击跑马灯, 暴击跑马灯, 升级特效, 小天赋打开动效, 小天赋间隔, 之前, 之后, 之后说明,
                   之后说明展示时间, 之后提示, 进度条, 进度条Handle, Textcur等级, 天赋等级MaxObj, 天赋Min, 天赋Max, 天赋大界面,
                   大天赋, 天赋消耗, 天赋升级按钮, 天赋灰色按钮, 天赋可以升级, 天赋升级光效, 一次升一级, 突破动画时间, 货币枚举i)
