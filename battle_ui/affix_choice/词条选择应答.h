#pragma once

#include "battle/neighbours/词条选择界面接口.h"

// The battlefield's affix-window calls answered by 词条选择界面 through the
// window manager: a chest's offer, its close, and the developer's empty
// window.
struct 词条选择应答 : 词条选择界面接口 {
  bool 打开词条选择(const 词条面板请求& 请求) override;
  bool 关闭词条选择界面() override;
  bool 打开空词条选择() override;
};
