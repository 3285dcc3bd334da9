#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "player/ServerUser2.h"

// The compact player form with the first server time ("C") at its end: the
// form uploaded to the game server.
class ServerUser : public ServerUser2 {
 public:
  int64_t C = 0;

  static ServerUser GetServerUser(const User& u);
  std::optional<User> ToUser() const;
  static std::optional<ServerUser> Parse(const std::string& text);
};

ENG_FIELDS_DERIVED(ServerUser, ServerUser2, C)
