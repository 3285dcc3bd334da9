#pragma once

#include <string>

#include "engine/json/FieldTable.h"

// The login result handed to the login's caller; the login fills openid.
struct openId解析 {
  std::string session_key;
  std::string openid;
  int root = 0;
  std::string errcode;
  std::string errmsg;
  bool Result = false;
};

ENG_FIELDS(openId解析, session_key, openid, root, errcode, errmsg, Result)
