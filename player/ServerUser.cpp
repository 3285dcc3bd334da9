/*
 * Adds C to the compact player form on top of the ServerUser2 conversions, and sets it on the way
 * back only when the base conversion gave a record.
 */
#include "player/ServerUser.h"

#include "player/User.h"

ServerUser ServerUser::GetServerUser(const User& u) {
  ServerUser f;
  f.填入(u);
  f.C = u.C;
  return f;
}

std::optional<User> ServerUser::ToUser() const {
  std::optional<User> u = ServerUser2::ToUser();
  if (u) u->C = C;
  return u;
}

std::optional<ServerUser> ServerUser::Parse(const std::string& text) {
  ServerUser f;
  if (!eng::FromJsonText(text, f)) return std::nullopt;
  return f;
}
