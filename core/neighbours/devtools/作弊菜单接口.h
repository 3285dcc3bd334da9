#pragma once

// The developer menu's host, which the developer layer (devtools) makes for
// white-listed players only. Filled by devtools; while nothing is installed
// (or the executable is built without it) there is no menu: the flag
// changes nothing and the hidden buttons open nothing.
class 作弊菜单接口 {
 public:
  virtual ~作弊菜单接口() = default;
  // The white list's answer as the boot object stored it: true makes and
  // shows the host, false hides it (it then neither draws nor listens).
  virtual void 可以作弊变化(bool 可以) { (void)可以; }
  // The hidden buttons' open (作弊一代.静态开启); false when there is no host.
  virtual bool 静态开启() { return false; }
};
