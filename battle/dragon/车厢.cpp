#include "battle/dragon/车厢.h"

#include "battle/dragon/小怪列车.h"
#include "battle/dragon/龙头.h"
#include "battle/战场管理.h"
#include "config/dragon_tables/龙车厢配置.h"
#include "config/dragon_tables/龙配置.h"
#include "config/weapon_tables/武器词条配置.h"
#include "core/common/Common.h"
#include "core/object_pool/ResourceHelp.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"

ENG_REGISTER_COMPONENT(车厢)

int 车厢::剩余空位() const { return 死亡() ? 0 : 容量 - static_cast<int>(All小怪.size()); }

属性 车厢::Get属性() const {
  return 龙头老大 && 龙头老大->龙配置 ? 龙头老大->龙配置->属性 : 属性::普;
}

龙身外观 车厢::车身Icon() const { return curData ? curData->GetIcon(LoongState) : 龙身外观{nullptr, nullptr, -1}; }

void 车厢::携带(std::shared_ptr<龙车厢Data> 车厢数据) {
  curData = std::move(车厢数据);
  战场管理* b = 战场管理::GetInstance();
  if (curData) 生命 = b && b->Cur关卡Data ? curData->Get血量(*b->Cur关卡Data) : curData->生命值;
  cur生命 = 生命;
  if (b)
    for (const auto& a : b->学习的开局词条列表)
      if (a && a->Get词条类型() == 词条类别::降低龙血量)
        cur生命 = static_cast<int>((1 - static_cast<float>(a->参数1) / 100.f) * static_cast<float>(cur生命));
  平均分配.clear();
  // A carriage of no places has no hit areas to spread.
  if (容量 <= 0) {
    eng::Log::Error("车厢容量必须大于0: " + std::to_string(容量));
    return;
  }
  平均分配 = Common::DistributeObjects_PingJunFeiPei(std::max(0, Max碰撞), 容量);
}

void 车厢::Add小怪(小怪列车* 怪) {
  if (!怪) return;
  const size_t index = All小怪.size();
  const bool on = index < 平均分配.size() && 平均分配[index] > 0;
  if (eng::GameObject* area = 怪->范围.Get(怪)) area->SetActive(on);
  All小怪.push_back(怪);
  if (eng::Image* image = 怪->形象()) 检测范围.push_back(image->rectTransform());
}

std::pair<bool, 小怪列车*> 车厢::可携带信息(bool 严查) const {
  const int free = 剩余空位();
  const int half = 容量 / 2;
  if (严查 ? free != half : free > half) return {false, nullptr};
  const int n = static_cast<int>(All小怪.size());
  if (容量 % 2 == 0) {
    if (half >= 1 && n >= half) return {true, All小怪[static_cast<size_t>(half - 1)]};
  } else if (n > half) {
    return {true, All小怪[static_cast<size_t>(half)]};
  }
  return {false, nullptr};
}

void 车厢::回收车厢() {
  for (小怪列车* s : All小怪) s->回收();
  All小怪.clear();
  检测范围.clear();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(池键, gameObject(), false);
  LoongState = ::LoongState::普通;
}

void 车厢::回收车厢龙头发起() {
  All小怪.clear();
  检测范围.clear();
  if (ResourceHelp* pool = ResourceHelp::Instance()) pool->F回收(池键, gameObject(), false);
}
