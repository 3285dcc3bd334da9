/*
 * Turns a preset value into its name by using the number as an index into a fixed table, so the
 * order of each table must match the enum's values, counted from 0.
 */
#include "ui/effects/动效名称.h"

#include <array>

namespace {

// A size larger than the list would leave null pointers at the end, from which no std::string can
// be built.
constexpr std::array<const char*, 37> k打开 = {
    "无",         "播放动画",     "轻微弹跳",       "快速弹出收尾微弹动", "快速弹出收尾微下降", "硬弹动",
    "强烈弹动",   "扭动",         "从顶部落下并轻微弹跳", "点击处为轴心放大", "点击处旋转放大", "旋转放大",
    "上飞入",     "下飞入",       "左飞入",         "右飞入",           "上飞入渐显",       "下飞入渐显",
    "左飞入渐显", "右飞入渐显",   "上飞入短距",     "下飞入短距",       "左飞入短距",       "右飞入短距",
    "上飞入短距渐显", "下飞入短距渐显", "左飞入短距渐显", "右飞入短距渐显", "渐显",        "轻微弹跳快",
    "强烈弹动加旋转", "点击处放大", "从左侧横向放大", "从右侧横向放大",   "从顶部纵向放大",   "从底部纵向放大",
    "点击处放大慢",
};

constexpr std::array<const char*, 10> k关闭 = {
    "无", "播放动画", "渐隐", "中心缩小", "点击处缩小", "上移关闭", "下移关闭", "左移关闭", "右移关闭", "放大缩小",
};

}  // namespace

std::string 打开方式名(打开方式 v) {
  const int i = static_cast<int>(v);
  return i >= 0 && i < static_cast<int>(k打开.size()) ? k打开[static_cast<size_t>(i)] : "未知";
}

std::string 关闭方式名(关闭方式 v) {
  const int i = static_cast<int>(v);
  // The sign is tested before the cast, as a negative value would become a huge index. 2 gives
  // "渐隐", 10 gives "未知".
  return i >= 0 && i < static_cast<int>(k关闭.size()) ? k关闭[static_cast<size_t>(i)] : "未知";
}
