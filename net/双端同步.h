#pragma once

#include "net/ServerGetUser.h"

class User;
class Task数据;

// What a downloaded record does to the device's records: the sync decision
// (a downloaded record replaces the local one only when it is newer, or
// when the local one is still empty) and the handling of a record download.
class 双端同步 {
 public:
  // 1: take the downloaded player record; -1: keep the device's. First
  // stores the downloaded version in the game-server client (ServerOp2,
  // ServerOp), whatever it decides, so a later upload of an older record
  // is refused.
  static int 是否同步(const User& uu);
  // The same on the task records' I, op2 and op.
  static int 是否同步(const Task数据& tt);

  // A downloaded stored record: "U" read as the compact player form, else
  // as a whole record; "T" as the compact task form, else as a whole task
  // record. Each is installed only when the decision takes it (the task
  // record also when the player record was taken); when something was
  // installed the sync-wait window opens. True when something was installed.
  static bool 处理下载(const ServerGetUser& got);
};
