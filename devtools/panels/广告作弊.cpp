#include "devtools/panels/广告作弊.h"

#include "player/User.h"
#include "startup/ads/广告Help.h"

std::vector<std::vector<作弊项>> 广告作弊::内容() {
  return {
      {作弊项{"免广告", [] { startup::广告Help::Instance().免广告 = true; }},
       // Its twin clears the flag; a label of its own lets a script tell them apart.
       作弊项{"取消免广告", [] { startup::广告Help::Instance().免广告 = false; }},
       作弊项{"清空今日广告", [] { User::Instance().当日广告数量.clear(); }}},
      {作弊项{"清除数据居然在这里", [] {}}},
  };
}
