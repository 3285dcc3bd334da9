/*
 * Reads and writes sound, vibration and performance settings in the settings record, and compares
 * the current language.
 */
#include "core/localization/文本格式.h"
#include "core/neighbours/ui/文本翻译接口.h"
#include "core/persisted_record/设置缓存.h"
#include "player/UserHelp.h"

float UserHelp::Get音乐() const {
  const auto* e = 找(设置缓存::Instance().ListF, "音乐");
  // A volume that was never stored reads as 0, which is silence.
  return e ? e->t2 : 0.f;
}

float UserHelp::Get音效() const {
  const auto* e = 找(设置缓存::Instance().ListF, "音效");
  return e ? e->t2 : 0.f;
}

bool UserHelp::Get震动() const {
  const auto* e = 找(设置缓存::Instance().ListB, "震动");
  return e && e->t2;
}

bool UserHelp::Get性能() {
  const auto* e = 找(设置缓存::Instance().ListB, "性能");
  频繁Get性能 = e && e->t2;
  return 频繁Get性能;
}

bool UserHelp::Get中文() const { return 文本翻译接口::当前语言() == "中文"; }

void UserHelp::Set音乐(float v) { 找或建(设置缓存::Instance().ListF, "音乐").t2 = v; }
void UserHelp::Set音效(float v) { 找或建(设置缓存::Instance().ListF, "音效").t2 = v; }
void UserHelp::Set震动(bool b) { 找或建(设置缓存::Instance().ListB, "震动").t2 = b; }

void UserHelp::Set性能(bool b) {
  找或建(设置缓存::Instance().ListB, "性能").t2 = b;
  // The cached flag changes along with the record, so per-hit readers see the new value without
  // calling Get性能 first.
  频繁Get性能 = b;
}
