#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/FieldTable.h"
#include "player/可空值.h"

class User;

// The compact form of the player record that the game server keeps: short
// keys, pair lists as two-element lists and one-member objects. The keys,
// their order and their spelling ("avater") are the server's.
class ServerUser2 {
 public:
  int S = 0;
  bool I = false;
  int exp = 0;
  int exp2 = 0;
  int light = 0;
  int collect = 0;
  int op = 0;
  int op2 = 0;
  int curUser = 0;
  int allQ = 0;
  int level1 = 0;
  std::optional<std::string> name;
  std::optional<std::string> openId;
  std::optional<std::string> avater;
  std::vector<int> level2;
  std::vector<int> L;
  std::vector<int> reward;
  // Pair lists as [t1, t2]. The first seven must be present to convert.
  std::optional<std::vector<std::vector<int>>> D;
  std::optional<std::vector<std::vector<int>>> D2;
  std::optional<std::vector<std::vector<int>>> Finish;
  std::optional<std::vector<std::vector<int>>> L2;
  std::optional<std::vector<std::vector<int>>> E1;
  std::optional<std::vector<std::vector<int>>> E2;
  std::optional<std::vector<std::vector<int>>> userLevel;
  std::optional<std::vector<std::vector<int>>> hls;
  // Pair lists as one-member objects {t1: t2}; the first member counts.
  std::optional<std::vector<eng::Json>> Ad1;
  std::optional<std::vector<eng::Json>> Ad2;
  std::optional<std::vector<eng::Json>> date;
  std::optional<std::vector<eng::Json>> shop;
  // Triple lists as {t1: [t2, t3]}.
  std::optional<std::vector<eng::Json>> xsm;
  std::optional<std::vector<eng::Json>> buff;

  static ServerUser2 GetServerUser(const User& u);
  // A new record filled from the form, not installed; none when a required
  // list is missing or an element is of the wrong kind.
  std::optional<User> ToUser() const;
  // The form read from JSON text; none when it does not parse.
  static std::optional<ServerUser2> Parse(const std::string& text);

 protected:
  void 填入(const User& u);
};

ENG_FIELDS(ServerUser2, S, I, exp, exp2, light, collect, op, op2, curUser, allQ, level1, name, openId, avater, level2, L,
           reward, D, D2, Finish, L2, E1, E2, userLevel, hls, Ad1, Ad2, date, shop, xsm, buff)
