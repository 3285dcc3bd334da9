#include "core/boot/Boot.h"

#include <algorithm>
#include <cmath>

#include "core/common/Common.h"
#include "core/log/BDebug.h"
#include "core/neighbours/devtools/作弊菜单接口.h"
#include "core/neighbours/net/错误报告接口.h"
#include "core/neighbours/player/玩家存档接口.h"
#include "core/neighbours/startup/构建配置接口.h"
#include "core/neighbours/startup/统计上报接口.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Seam.h"
#include "engine/log/Log.h"

namespace M0 {

ENG_REGISTER_COMPONENT(Boot)

namespace {
constexpr int kDefaultPeriods[4] = {300, 360, 420, 480};

玩家存档接口& 存档() { return eng::Seam<玩家存档接口>::Get(); }

bool 日期在后(const eng::LocalDateTime& a, const eng::LocalDateTime& b) {
  return (a.year * 100 + a.month) * 100 + a.day > (b.year * 100 + b.month) * 100 + b.day;
}
}  // namespace

std::string Boot::Get广告ID() const { return eng::Seam<构建配置接口>::Get().GetAdId(); }

void Boot::AwakeInit() {
  if (指定帧率) eng::Context::Current().time().set_targetFrameRate(帧率);
  eng::Seam<统计上报接口>::Get().初始化小游戏统计(eng::Seam<构建配置接口>::Get().UmengId());
  BaseSingleMono::AwakeInit();
  BDebug::监听开关日志(b打印日志);
  // The boot object lives for the whole run, like the managers under the
  // persistent root.
  eng::Context::Current().scenes().DontDestroyOnLoad(gameObject());
}

void Boot::Start() {
  User登入时间 = 存档().Get记录时间("登入", true);
  if (!User登入时间) User登入时间 = GetNow();
  if (启动游戏.HasListeners()) 启动游戏.Invoke();
  eng::Seam<统计上报接口>::Get().GameApp自定义上报事件("app_touch", eng::Json{{"is_first", 存档().Op2() <= 0}});
  存档().SetOp2(1);
  存档().及时保存数据(true);
}

void Boot::Update() {
  const double udt = eng::Context::Current().time().unscaledDeltaTime();

  每帧执行事件.Invoke();
  秒累计 += udt;
  if (秒累计 >= 1.0) {
    秒累计 = std::fmod(秒累计, 1.0);
    每秒执行事件.Invoke();
  }

  // The full date, not the day of the month: a return after exactly a
  // month is still another day.
  // Only a date past the last one seen changes the day: a clock set back
  // keeps the later date, so moving it back and forth clears a day's
  // limits once.
  eng::LocalDateTime now = GetNow();
  if (!User登入时间) {
    User登入时间 = now;
  } else if (日期在后(now, *User登入时间)) {
    存档().游戏Ing触发隔天();
    User登入时间 = now;
  }

  时钟步进(udt);
  绿葫芦计时();

  if (!一帧执行一次.empty()) {
    // Actions queued while these run wait for the next frame.
    auto batch = std::move(一帧执行一次);
    一帧执行一次.clear();
    for (auto& [key, action] : batch)
      if (action) action();
  }
}

int Boot::绿葫芦周期(int64_t n) const {
  const auto i = static_cast<size_t>(((n % 4) + 4) % 4);
  if (i < 绿葫芦倒计时.size()) return 绿葫芦倒计时[i];
  // A configured list shorter than four periods would be read past its end.
  eng::Log::Error("绿葫芦倒计时不足4项，使用默认周期");
  return kDefaultPeriods[i];
}

void Boot::保存绿葫芦时间() { 存档().记录精准时间("hl", std::to_string(static_cast<int64_t>(*记录))); }

void Boot::绿葫芦计时() {
  if (!葫芦开始倒计时 || !记录) return;
  const auto r = static_cast<int64_t>(*记录);
  if (next记录 < r) {
    // A stall of any length yields one gourd, at the next frame.
    next记录 = r;
  } else if (next记录 == r) {
    存档().获得绿葫芦(1, 绿葫芦上限);
    const int n = 存档().绿葫芦数量();
    记录 = static_cast<double>(Getlong精准时间());
    保存绿葫芦时间();
    next记录 = static_cast<int64_t>(*记录 + 绿葫芦周期(n));
    获得绿葫芦事件.Invoke();
  } else {
    *记录 += eng::Context::Current().time().unscaledDeltaTime();
  }
}

void Boot::结算获得葫芦() {
  玩家存档接口& u = 存档();
  const int64_t now = Getlong精准时间();
  const int n = u.绿葫芦数量();
  if (n < 0) {
    // The counts went negative (the clock was turned back): only the
    // green-gourd counters start again; other gourds and spirit are kept.
    u.重置绿葫芦计数();
    记录 = static_cast<double>(now);
    保存绿葫芦时间();
    next记录 = static_cast<int64_t>(*记录 + 绿葫芦周期(0));
    葫芦开始倒计时 = true;
    eng::Seam<错误报告接口>::Get().CallErrorVesion("调时间了，因为宝箱出现了负数", 4);
    return;
  }

  std::optional<int64_t> hl = u.Getlong记录时间("hl", true);
  int wait = 0;
  if (!hl) {
    记录 = static_cast<double>(now);
    保存绿葫芦时间();
    wait = 绿葫芦周期(n);
  } else {
    记录 = static_cast<double>(*hl);
    if (static_cast<double>(now) > *记录) {
      double f = static_cast<double>(now) - *记录;
      int i = 0;
      for (;;) {
        wait = 绿葫芦周期(n + i);
        if (f < wait) break;
        f -= wait;
        ++i;
        if (f <= 0) break;
      }
      if (i >= 1) {
        u.获得绿葫芦(i, 绿葫芦上限);
        记录 = static_cast<double>(now) - f;
        保存绿葫芦时间();
      }
      if (wait == 0) wait = 绿葫芦周期(n + i);
    } else {
      wait = 绿葫芦周期(n);
    }
  }
  next记录 = static_cast<int64_t>(*记录 + wait);
  葫芦开始倒计时 = true;
  记录 = static_cast<double>(now);
}

void Boot::SetTime0(const std::string& key, float b0) {
  if (b0 <= 0) {
    if (std::find(time0YuanYin.begin(), time0YuanYin.end(), key) == time0YuanYin.end()) time0YuanYin.push_back(key);
    Common::控制时间倍数(0);
    return;
  }
  std::erase(time0YuanYin, key);
  if (!time0YuanYin.empty()) {
    eng::Log::Warning("还有未暂停的时间");
    eng::Log::Warning(eng::DumpJson(eng::Json(time0YuanYin)));
    return;
  }
  Common::控制时间倍数(b0);
}

void Boot::ClearTime0(float t) {
  time0YuanYin.clear();
  Common::控制时间倍数(t);
}

void Boot::Add执行一次(const std::string& key, std::function<void()> dow) {
  for (auto& [k, action] : 一帧执行一次)
    if (k == key) {
      action = std::move(dow);
      return;
    }
  一帧执行一次.emplace_back(key, std::move(dow));
}

void Boot::Set挑战了哪关(int 关卡序号, std::function<void(int)> call) {
  if (关卡序号 == 连续挑战关卡) {
    ++连续挑战关卡次数;
    if (call && 连续挑战关卡次数 >= 3) {
      call(关卡序号);
      连续挑战关卡次数 = 0;
    }
  } else {
    连续挑战关卡 = 关卡序号;
    连续挑战关卡次数 = 1;
  }
}

void Boot::可以开启作弊(bool b) {
  可以作弊 = b;
  if (可以作弊Obj) 可以作弊Obj->SetActive(b);
  eng::Seam<作弊菜单接口>::Get().可以作弊变化(b);
}

void Boot::Set打印日志(bool b) {
  b打印日志 = b;
  BDebug::监听开关日志(b);
}

void Boot::主动分享(const std::string& 分类, std::function<void(bool)> call) {
  (void)分类;
  if (call) call(true);
}

}  // namespace M0
