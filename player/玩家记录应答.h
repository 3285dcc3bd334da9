#pragma once

// Installs the player layer's answers into the design tables' seam
// (玩家记录接口): from then on the tables read the live player record and
// task record. Each answer reaches the current record at the time of the
// question, so a downloaded record that replaced the old one is read.
class 玩家记录应答 {
 public:
  static void 安装();
};
