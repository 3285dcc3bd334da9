/*
 * Applies a pair of affix rows to the running battle and declares how the table of pairs is read
 * and checked. A row stores its affixes as ids, so 处理词条 looks both up in the affix table on each
 * call, and either half may come back null. Each row found goes to the static 事后处理词条, which first
 * registers it with the battle and then runs the one-shot effect of its category, if it has one.
 */
#include "config/weapon_tables/混沌词条配置.h"

#include "config/neighbours/战场管理接口.h"
#include "config/neighbours/战斗界面接口.h"
#include "config/neighbours/车厢接口.h"
#include "config/neighbours/龙头接口.h"
#include "engine/core/Seam.h"

CFG_REGISTER_TABLE(混沌词条配置)

namespace {

// A single id of 0 passes, so a row may carry just one affix.
void CheckRow(const 混沌词条Data& r, cfg::RowContext& ctx) {
  if (r.词条1 == 0 && r.词条2 == 0) ctx.Error("词条1", "both affixes are 0: the pair does nothing");
  if (r.学习次数 < 1) ctx.Error("学习次数", "must be at least 1");
  if (r.参数备用 < 0) ctx.Error("参数备用", "a weight must not be below 0");
}

}  // namespace

std::pair<武器词条配置::行, 武器词条配置::行> 混沌词条Data::Get两词条() const {
  auto* affixes = 武器词条配置::Instance();
  if (!affixes) return {nullptr, nullptr};
  return {affixes->Get词条行(词条1), affixes->Get词条行(词条2)};
}

std::string 混沌词条Data::全描述() const {
  auto [first, second] = Get两词条();
  std::string out = first ? first->Get详情() : "";
  if (second) out += "," + second->Get详情();
  return out;
}

void 混沌词条Data::处理词条() const {
  auto [first, second] = Get两词条();
  事后处理词条(first);
  事后处理词条(second);
}

void 混沌词条Data::事后处理词条(const 武器词条配置::行& data) { 事后处理词条(data, 战场管理接口::临时Instance()); }

void 混沌词条Data::事后处理词条(const 武器词条配置::行& data, 战场管理接口* battle) {
  if (!data || !battle) return;
  battle->添加开局词条(data);
  // 立即杀车厢 uses k whole, as a carriage count. The cases that use fraction read it as a percentage:
  // 25 gives 0.25, which takes a carriage with 200 life down to 150.
  const int k = data->参数1;
  const float fraction = static_cast<float>(k) / 100;
  switch (data->Get词条类型()) {
    case 词条类别::降低龙初速:
      // Subtracted, not multiplied: with 参数1 at 20, a speed of 1.5 becomes about 1.3.
      for (龙头接口* head : battle->all龙头()) head->Set龙的初速度(head->龙的初速度() - fraction);
      break;
    case 词条类别::封印我武器:
      battle->随机封印武器(-1);
      break;
    case 词条类别::变化龙属性:
      eng::Seam<战斗界面接口>::Get().打开老虎机变化界面();
      break;
    case 词条类别::降低龙血量:
      for (龙头接口* head : battle->all龙头())
        for (车厢接口* carriage : head->龙龙车厢())
          carriage->修改cur生命值(static_cast<int>((1 - fraction) * static_cast<float>(carriage->cur生命())));
      break;
    case 词条类别::得武器宝箱:
      battle->Show词条面板(宝箱类型::高级宝箱);
      break;
    case 词条类别::立即杀车厢:
      for (龙头接口* head : battle->all龙头()) {
        // A copy: each carriage that dies leaves the head's own list.
        std::vector<车厢接口*> carriages = head->龙龙车厢();
        // The limit k counts per head, and a head with fewer carriages loses them all.
        for (size_t i = 0; i < carriages.size() && static_cast<int>(i) < k; ++i)
          carriages[i]->受伤(carriages[i]->cur生命(), false, false, true, 0);
      }
      break;
    case 词条类别::混沌冻结龙:
      battle->Set龙减速并还原(fraction);
      for (龙头接口* head : battle->all龙头()) head->紧固("混沌冻结龙", fraction);
      break;
    default:
      // The other battle-wide categories act through the learned-affix list.
      break;
  }
}

const cfg::TableSchema<混沌词条配置, 混沌词条Data>& 混沌词条配置::Schema() {
  static const auto schema = [] {
    auto s = cfg::BaseTableSchema<混沌词条配置, 混沌词条Data>();
    s.rows()
        .Add("Id", &混沌词条Data::Id).Key("混沌词条")
        .Add("词条1", &混沌词条Data::词条1).Ref("武器词条", true)
        .Add("词条2", &混沌词条Data::词条2).Ref("武器词条", true)
        .Add("iconPath", &混沌词条Data::iconPath)
        .Add("头像", &混沌词条Data::头像)
        .Add("品质", &混沌词条Data::品质)
        .Add("参数备用", &混沌词条Data::参数备用)
        .Add("学习次数", &混沌词条Data::学习次数)
        .Check(CheckRow);
    return s;
  }();
  return schema;
}
