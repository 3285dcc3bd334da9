#pragma once

// Installs the player layer's answers in the seams of the layers below, for
// the current world: the framework's questions about the record
// and the design tables' (玩家记录应答 → 玩家存档接口, 玩家记录接口).
// Called when the game starts and again by the records and the player-data
// service when they are created, so a world with a record always answers
// from it; a second call in the same world does nothing.
class player层 {
 public:
  static void 安装();
};
