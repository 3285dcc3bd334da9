/*
 * Holds the login reply as two nested plain structs, each paired with a field table naming its
 * members for JSON; numbers start at 0 and texts empty.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/json/FieldTable.h"

// The game server's login reply.
struct openId解析FW {
  struct OpenData {
    std::string user_open_id;
    std::string access_token;
    std::string refresh_token;
    int64_t current_server_timestamp = 0;
    int64_t expires_in = 0;
  };

  int code = 0;
  std::string message;
  OpenData data;
};

ENG_FIELDS(openId解析FW::OpenData, user_open_id, access_token, refresh_token, current_server_timestamp, expires_in)
ENG_FIELDS(openId解析FW, code, message, data)
