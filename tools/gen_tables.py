#!/usr/bin/env python3
"""Generates the long, regular design tables into data/tables/.

The small tables (tutorial lines, minions, fruits, heroes, guard skills, ...)
are written by hand; this script writes the ones whose rows follow a curve or
a pattern: levels, level settlement rewards, rewards, tasks, dragons,
carriages, carriage bodies, the icon table, weapons and their levels and
affixes, experience, talents, chaos affixes, equipment with its upgrade lines
and sets, hero skills, shop goods and chests, gourds and currencies, and last
the placeholder art
(占位图片) for every picture any table names that has no art yet. The output is committed and
checked like hand-written data (`dragon --check-data`); run the script again
after changing it, never edit its output by hand.

    python3 tools/gen_tables.py            # writes data/tables/*.json
    python3 tools/gen_tables.py --out DIR  # somewhere else

Tuning notes: the starting pistol with the hero's first attack step deals
roughly 50 damage a second before affixes and several times that once the
first chests of a level are opened, so the chapter-1 dragon of about 2,300
hit points falls in about a minute when the hero follows the dragon and
not at all when it stands still and takes nothing. Up to chapter 6 each
chapter raises carriage hit points by 30 %; from there a chapter's hit
points, all its dragons together, grow by 6 % of chapter 6's a chapter, as
the gold of the stage rewards buys the hero's attack steps about linearly
(tools/balance.py plays the curve); the ring chapters' carriages have a
fifth less. Dragon attack rises 20 % a chapter to chapter 6, 3 % from there
and 2 % past chapter 16, when the growth tracks a player buys are full; the
ring chapters' dragons hit 15 % softer, and chapter 14's hit points and
attack are 15 % lower. Hard and nightmare multiply both by the level's
龙血倍率 (hard 150 %, past chapter 10 170 %; nightmare about 180 % to
chapter 10, then 12 % more a chapter to 300 %; see `dragon_blood`), as
their extra guaranteed chests, opening affix and gold-affix caps help them
more once the record is strong; the chapters the balance run found out of
line with their neighbours have their own values.
"""

import json
import os
import re
import sys

CHAPTERS = 20
DIFFS = ["普通", "困难", "噩梦"]
HERO_UNLOCK = {100: 0, 200: 3, 300: 8}  # must match 主角资源配置.json

# ----------------------------------------------------------------------------
# writing


def dump_table(path, head, rows, extra=None):
    """One row per line, so a change shows as a one-line diff."""
    lines = ["{"]
    fields = dict(head)
    if extra:
        fields.update(extra)
    for k, v in fields.items():
        lines.append("  %s: %s," % (json.dumps(k, ensure_ascii=False), json.dumps(v, ensure_ascii=False)))
    lines.append('  "Datas": [')
    for i, r in enumerate(rows):
        text = json.dumps(r, ensure_ascii=False, separators=(", ", ": "))
        lines.append("    " + text + ("," if i + 1 < len(rows) else ""))
    lines.append("  ]")
    lines.append("}")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def head(name, ab=False, ab_name="", version=1, order=0):
    return {
        "类型": name,
        "配置路径": "Assets/配置/%s.asset" % name,
        "分页": 0,
        "Ab": ab,
        "AbVesion": version if ab else 0,
        "AbName": ab_name,
        "Order": order,
    }


# ----------------------------------------------------------------------------
# dragons and carriages

KINDS = ["青龙", "赤龙", "白龙", "黑龙", "黄龙", ""]  # "" draws the head from 2D sprites
KIND_ELEMENT = {"青龙": "木", "赤龙": "火", "白龙": "金", "黑龙": "水", "黄龙": "土", "": "普"}
KIND_BUNDLE = {"青龙": "long_qinglong", "赤龙": "long_chilong", "白龙": "long_bailong",
               "黑龙": "long_heilong", "黄龙": "long_huanglong"}
TRAITS = ["易暴怒", "高伤害", "易反伤", "速度快", "血量高"]
COLOURS = ["红", "蓝", "绿"]


def dragons_of_chapter(c):
    n = 1 if c <= 3 else 2 if c <= 10 else 3
    return [c * 10 + s for s in range(1, n + 1)]


def skills_of(c, slot):
    pool = [100]
    if c >= 3:
        pool.append(110)
    if c >= 5:
        pool.append(120)
    if c >= 8:
        pool.append(130)
    if c >= 10:
        pool.append(140)
    if c >= 13:
        pool.append(150)
    if c >= 16:
        pool.append(160)
    if c == 1:
        return []
    # Later dragons of a level take every other skill, so a level mixes them.
    return pool if slot == 1 else pool[slot % 2::2]


def dragon_row(did, kind, attack, skills, speed, capacity, traits, path="path/路径1", ab2d=None):
    row = {
        "Id": did,
        "攻击力": attack,
        "路径详情": path,
        "龙头动作": kind,
        "龙头": "",
        "龙尾": "",
        "龙头Icon": "",
        "龙尾Icon": "",
        "龙间隔几帧": 20,
        "龙移速": speed,
        "小怪容量": capacity,
        "子弹攻击": attack // 2,
        "属性": KIND_ELEMENT.get(kind, "普"),
        "龙特点": ",".join(traits),
        "龙技能": skills,
        "AB2d": False,
        "assetbundle": KIND_BUNDLE.get(kind, ""),
        "assetName": (kind + "_SkeletonData") if kind in KIND_BUNDLE else "",
    }
    if kind == "":
        if ab2d:
            # Head and tail pictures come from the art bundle "long2d" + "2".
            row.update({"AB2d": True, "龙头": "小蛇头", "龙尾": "小蛇尾", "assetbundle": "long2d"})
        else:
            row.update({"龙头Icon": "龙/蛟头", "龙尾Icon": "龙/蛟尾"})
    return row


def carriage_hp(c):
    return int(round(chapter_carriage_hp(c) * (RING_HP if c % 5 == 0 else 1) * CHAPTER_TRIM.get(c, 1), -1))


def chapter_carriage_hp(c):
    if c <= CARRIAGE_HP_BEND:
        return int(round(CARRIAGE_HP_1 * CARRIAGE_HP_GROWTH ** (c - 1), -1))
    # Past the bend a chapter's hit points, all its dragons' carriages
    # together, grow by a fixed step: its dragons grow longer and more
    # numerous while the gold a player earns buys hero attack only linearly.
    bend = len(dragons_of_chapter(CARRIAGE_HP_BEND)) * (20 + CARRIAGE_HP_BEND) * chapter_carriage_hp(CARRIAGE_HP_BEND)
    total = bend * (1 + CARRIAGE_HP_LATE_STEP * (c - CARRIAGE_HP_BEND))
    return int(round(total / (len(dragons_of_chapter(c)) * (20 + c)), -1))


CARRIAGE_HP_1, CARRIAGE_HP_GROWTH = 100, 1.3
CARRIAGE_HP_BEND, CARRIAGE_HP_LATE_STEP = 6, 0.06
# The ring road's chapters are softer: the dragons circling the hero are
# harder to follow and to keep away from than on the ordinary roads.
RING_HP = 0.8
# Chapters whose roads the balance run found harder than their neighbours'
# (the hero cannot keep clear of them as well): their carriage hit points and
# dragon attack are this much lower.
CHAPTER_TRIM = {14: 0.85}


def dragon_attack(c):
    """A chapter dragon's attack: it keeps pace with the hero's growing life
    past the bend, where the hero's life grows only linearly too, and hardly
    grows once the growth tracks a player buys are full."""
    early = min(c, CARRIAGE_HP_BEND)
    late = max(0, min(c, DRAGON_ATTACK_FULL) - CARRIAGE_HP_BEND)
    full = max(0, c - DRAGON_ATTACK_FULL)
    attack = 100 * 1.2 ** (early - 1) * DRAGON_ATTACK_LATE_GROWTH ** late * DRAGON_ATTACK_FULL_GROWTH ** full
    return int(round(attack * (RING_ATTACK if c % 5 == 0 else 1) * CHAPTER_TRIM.get(c, 1)))


DRAGON_ATTACK_LATE_GROWTH = 1.03
DRAGON_ATTACK_FULL, DRAGON_ATTACK_FULL_GROWTH = 16, 1.02
# Dragons circling the hero on the ring road cannot be kept at a distance.
RING_ATTACK = 0.85


def chest_pattern(c, slot, count):
    """The chest text of each carriage position of a chapter dragon, and the colour keys."""
    chests = [""] * count
    colours = [""] * count
    chest_no = 0
    for i in range(2, count, 4):
        chest_no += 1
        chests[i] = "高级宝箱" if chest_no % 3 == 0 else "初级宝箱"
    if c >= 2:
        for i in range(5, count, 7):
            if chests[i] == "":
                chests[i] = "小怪1000" if (c + slot) % 2 else "小怪2000"
    if c >= 12:
        chests[count - 2] = "小怪3000"
    if c >= 2:
        chests[count // 2] = "金色宝箱"
    if c >= 4:
        chests[(3 * count) // 4] = "混沌宝箱"
    if c >= 6:
        chests[count - 3] = "保底宝箱"
    if c >= 3:
        # A run of one colour around a same-colour chest: killing it takes the run.
        start = 8
        colour = COLOURS[(c + slot) % 3]
        for i in range(start, start + 5):
            colours[i] = colour
        chests[start + 2] = "同色宝箱"
    return chests, colours


def build_dragons():
    dragons, carriages = [], []

    def add_carriages(did, count, hp, chests=None, colours=None):
        for i in range(count):
            armoured = i % 5 == 4
            carriages.append({
                "Id": len(carriages) + 1,
                "龙ID": did,
                "生命值": int(hp * 1.5) if armoured else hp,
                "宝箱ID": chests[i] if chests else "",
                "龙身1": colours[i] if colours else "",
                "龙身2": "",
                "龙身3": "",
            })

    # The tutorial dragon: short and soft, one chest near the head.
    dragons.append(dragon_row(1, "青龙", 60, [], 1.0, 1, ["速度快"], "path/新手"))
    add_carriages(1, 12, 150, ["", "", "初级宝箱", "", "", "", "初级宝箱", "", "", "", "", ""])

    for c in range(1, CHAPTERS + 1):
        for did in dragons_of_chapter(c):
            slot = did % 10
            kind = KINDS[(c + slot) % len(KINDS)]
            attack = dragon_attack(c)
            traits = [TRAITS[(c + slot) % 5]] + ([TRAITS[(c + slot + 2) % 5]] if c >= 6 else [])
            # One road per dragon slot of each chapter (tools/gen_paths.py writes them).
            path = "path/第%d章_%d" % (c, slot)
            dragons.append(dragon_row(did, kind, attack, skills_of(c, slot), round(1.0 + 0.02 * (c - 1), 2),
                                      2 + c // 5, traits, path, ab2d=(c % 2 == 0)))
            count = 20 + c
            chests, colours = chest_pattern(c, slot, count)
            add_carriages(did, count, carriage_hp(c), chests, colours)

    # Dungeon dragons. The first dungeon fires its helpful bullet (skill 200) on every chest.
    dragons.append(dragon_row(501, "白龙", 80, [200], 1.1, 2, ["速度快"], "path/副本1"))
    add_carriages(501, 30, 600, ["", "", "高级宝箱", "", "金色宝箱"] * 6)
    dragons.append(dragon_row(502, "黑龙", 150, [110, 150], 1.2, 2, ["高伤害"], "path/副本2"))
    add_carriages(502, 30, 900, ["", "初级宝箱", "", "", "混沌宝箱", ""] * 5)
    dragons.append(dragon_row(503, "赤龙", 200, [100, 120], 1.3, 3, ["易暴怒", "血量高"], "path/副本3"))
    add_carriages(503, 32, 1100, ["", "", "初级宝箱", "", "小怪1000", "", "", "保底宝箱"] * 4)
    dragons.append(dragon_row(504, "黄龙", 120, [130], 1.0, 2, ["血量高"], "path/副本4"))
    add_carriages(504, 28, 1000, ["", "", "初级宝箱", ""] * 7)
    # The dung beetle: one carriage carrying an affix of the beetle mode's pool.
    dragons.append(dragon_row(100, "屎壳郎", 0, [], 2.5, 1, ["速度快"], "path/Skl1"))
    dragons[-1]["assetbundle"] = "shikelang"
    dragons[-1]["assetName"] = "屎壳郎_SkeletonData"
    add_carriages(100, 1, 300, ["屎壳郎buff"])
    return dragons, carriages


def build_bodies():
    bodies, ab_bodies = [], []
    for kind in KINDS + ["屎壳郎"]:
        normal = [0] if kind == "屎壳郎" else [0, 1, 2, 3]
        angry = {"青龙": [10, 11], "赤龙": [10], "黑龙": [11]}.get(kind, [])
        for idx in normal + angry:
            stem = kind if kind else "蛟"
            row = {"name": kind, "Id": len(bodies) + 1, "key": "%s%d" % (stem, idx), "Index": idx,
                   "body": "龙身/%s%d" % (stem, idx), "bodywhite": "龙身/%s%d白" % (stem, idx), "AB": False}
            if kind == "黄龙":
                # This kind's bodies live in an art bundle, loaded once at launch.
                row.update({"body": "", "bodywhite": "", "AB": True})
                ab_bodies.append({"Id": len(ab_bodies) + 1, "name": kind, "Index": idx, "ABName": "longshen_huanglong",
                                  "AssetName": "黄龙%d" % idx, "AssetNameWhite": "黄龙%d白" % idx})
            bodies.append(row)
    return bodies, ab_bodies


# ----------------------------------------------------------------------------
# levels and their settlement rewards

CHAPTER_NAMES = ["东海龙宫", "青丘山", "赤水之滨", "雪域冰原", "昆仑环道", "南疆毒沼", "幽冥古道", "天河渡口",
                 "雪岭孤城", "九曲环城", "火焰山", "流沙河", "通天河", "冰封王座", "万妖环谷", "蓬莱仙岛",
                 "镇妖塔", "北冥深渊", "寒霜绝境", "天庭南门"]


def level_key(c, d):
    return c * 10 + d


def stage_reward_id(key, stage):
    return key * 10 + stage


def sweep_reward_id(key):
    return key * 10 + 9


def dragon_blood(c):
    """A chapter's 龙血倍率 at normal, hard and nightmare."""
    hard = HARD_BLOOD.get(c, 170 if c > 10 else 150)
    nightmare = NIGHTMARE_BLOOD.get(c, int(5 * round((180 + 12 * (c - 10)) / 5)))
    return [100, hard, nightmare]


# Hard takes 150 % to chapter 10 and 170 % from there. Where the balance run
# found a chapter's hard out of line with its neighbours' (won nearly as often
# as normal, or hardly ever), its own value.
HARD_BLOOD = {2: 135, 3: 170, 5: 115, 6: 165, 12: 120, 14: 135, 15: 160, 20: 160}
# Nightmare: about 180 % to chapter 10 and 12 % more a chapter from there, to
# 300 % at chapter 20, so that the earned record wins it now and then but less
# often than hard (its extra chests, opening affix and gold-affix cap help it);
# each chapter to 10 its own value from the balance run, the first out of a
# fresh record's reach, and past 10 the chapters out of line with the step
# (where the step left nightmare won about as often as hard, more: 11, 15, 20).
NIGHTMARE_BLOOD = {1: 225, 2: 175, 3: 210, 4: 170, 5: 155, 6: 180, 7: 170, 8: 190, 9: 225, 10: 185,
                   11: 255, 12: 175, 14: 190, 15: 270, 17: 280, 20: 320}


def level_row(c, d):
    key = level_key(c, d)
    snowy = c % 5 == 4
    late = c > 10
    row = {
        "Id": 1000 + key,
        "龙Ids": dragons_of_chapter(c),
        "场景名": "战斗环形" if c % 5 == 0 else "战斗",
        "章节": c,
        "关卡序号": key,
        "难度": DIFFS[d],
        "解锁": [0, 0, 10] if c == 1 else [0, 0, 0],
        "开局词条": [0, 1 if c >= 5 else 0, 1],
        "奖励阶段": [30, 60, 100],
        "龙血倍率": dragon_blood(c),
        "金词条宝箱数量": [1, 2, 3],
        "金色词条上限": [2, 3, 4] if late else [1, 2, 3],
        "推荐武器": [1000, [3000, 5000, 2000, 6000][c % 4], [13000, 18000, 20000, 28000][c % 4]],
        "升级金色概率": [10, 15, 20][d],
        "奖励s": [stage_reward_id(key, i) for i in range(3)],
        "关卡名字": ("第%d章:%s" % (c, CHAPTER_NAMES[c - 1])) if c % 2 else CHAPTER_NAMES[c - 1],
        "扫荡奖励": [sweep_reward_id(level_key(c, x)) for x in range(3)],
        "通关奖励": 100 * c,
        "背景": "xuedi" if snowy else "bg_%d" % c,
        "栏杆": "xuedi1" if snowy else ("langan_%d" % c),
        "推送次数": 3,
        "全要次数": 1 if d == 0 else 2,
        "bgBundle": "xuedi" if snowy else "bg_chapter%d" % c,
        "langanBundle": "xuedi1" if snowy else ("bg_chapter%d" % c if c % 10 == 7 else ""),
        "出混沌区间": [] if c < 4 else [40, 90, 30, 80, 20, 70],
        "出金色宝箱区间": [50, 100, 40, 100, 30, 100],
        "混沌宝箱概率": 0 if c < 4 else 10 + c,
    }
    return row


def dungeon_row(did, scene, dragons, name):
    n = did // 10000
    return {
        "Id": did, "龙Ids": dragons, "场景名": scene, "章节": 0, "关卡序号": did, "难度": "普通",
        "解锁": [0, 0, 0], "开局词条": [1 if n == 3 else 0, 0, 0], "奖励阶段": [30, 60, 100],
        "龙血倍率": [100, 100, 100], "金词条宝箱数量": [0, 0, 0], "金色词条上限": [2, 2, 2],
        "推荐武器": [1000], "升级金色概率": 10,
        "奖励s": [90000 + n * 10 + i for i in range(3)], "关卡名字": name,
        "扫荡奖励": [90000 + n * 10 + 9] * 3, "通关奖励": 0,
        "背景": "bg_fuben%d" % n, "栏杆": "", "推送次数": 3, "全要次数": 1,
        "bgBundle": "bg_fuben", "langanBundle": "", "出混沌区间": [], "出金色宝箱区间": [], "混沌宝箱概率": 0,
    }


# The dungeons open one after the other after the challenge tab (chapter 3):
# the first with the tab, the others with chapters 5, 7 and 9 normal cleared.
DUNGEON_UNLOCK = {10000: 0, 20000: 50, 30000: 70, 40000: 90}


def dungeon_difficulty_rows(levels):
    """The harder difficulties of each dungeon: row Id and key = the
    dungeon's level + difficulty, the dragons tougher by difficulty."""
    out = []
    for row in levels:
        if row["Id"] not in DUNGEON_UNLOCK:
            continue
        row["解锁"] = [DUNGEON_UNLOCK[row["Id"]]] * 3
        for d in (1, 2):
            r = dict(row)
            r.update({"Id": row["Id"] + d, "关卡序号": row["Id"] + d, "难度": DIFFS[d],
                      "龙血倍率": [100, 150, 225], "开局词条": [row["开局词条"][0]] * 3,
                      "升级金色概率": row["升级金色概率"] + 5 * d})
            out.append(r)
    return out


def settlement_row(rid, label, coins=0, green=0, blue=0, purple=0, gold=0, red=0, chance=0, exp=0, equip=0,
                   stamina=0, diamonds=0, heroes=0):
    pairs = [1, 2, 1, 3, 2, 4][:2 * heroes]
    weights = [7, 3, 6, 4, 5, 5][:2 * heroes]
    return {"id": rid, "类型": label, "金币": coins, "绿碎片": green, "蓝碎片": blue, "紫碎片": purple,
            "金碎片": gold, "红碎片": red, "概率": chance, "角色经验": exp, "装备碎片": equip, "体力": stamina,
            "钻石": diamonds, "换形": pairs, "换形概率": weights}


def build_levels():
    levels, settle = [], []
    for c in range(1, CHAPTERS + 1):
        for d in range(3):
            levels.append(level_row(c, d))
    for c in range(1, CHAPTERS + 1):
        heroes = sum(1 for u in HERO_UNLOCK.values() if u <= c)
        for d in range(3):
            key = level_key(c, d)
            base = int(round(500 * c ** 1.1 * (1 + 0.5 * d)))
            for i in range(3):
                settle.append(settlement_row(
                    stage_reward_id(key, i), "阶段奖励", coins=base * (i + 1), green=3 + i, blue=2 if i >= 1 else 0,
                    purple=1 + d if i == 2 else 0, gold=1 if i == 2 and d >= 1 else 0,
                    red=1 if i == 2 and d == 2 and c >= 10 else 0, chance=30 if d == 1 else 60 if d == 2 else 0,
                    exp=20 * c * (i + 1), equip=2 + d if i == 2 else 0, stamina=5 if i == 1 else 0,
                    diamonds=10 * (1 + d) if i == 2 else 0, heroes=heroes if i == 2 and c >= 3 else 0))
            settle.append(settlement_row(sweep_reward_id(key), "扫荡奖励", coins=int(60 * c * (1 + d)), green=2,
                                         exp=15 * c, equip=1))
    # Challenge dungeons (their clear rewards come from 挑战玩法数据; these are the stage rows).
    dungeons = [(10000, "战斗副本1", [501], "副本:金光洞"), (20000, "战斗副本2", [502], "副本:轮盘阵"),
                (30000, "战斗", [503, 503], "双龙试炼"), (40000, "战斗", [504], "推粪大作战")]
    for did, scene, ds, name in dungeons:
        levels.append(dungeon_row(did, scene, ds, name))
        n = did // 10000
        for i in range(3):
            settle.append(settlement_row(90000 + n * 10 + i, "副本阶段", coins=300 * (i + 1), blue=2 + i))
        settle.append(settlement_row(90000 + n * 10 + 9, "副本扫荡", coins=500, green=3))
    levels += dungeon_difficulty_rows(levels)
    # The first-run tutorial level: chapter 1 normal's key, after the real row so lookups find that first.
    tut = level_row(1, 0)
    tut.update({"Id": 0, "龙Ids": [1], "关卡名字": "新手引导", "解锁": [0, 0, 0], "开局词条": [0, 0, 0],
                "龙血倍率": [100, 100, 100], "金词条宝箱数量": [0, 0, 0], "推荐武器": [1000],
                "升级金色概率": 0, "奖励s": [1, 2, 3], "通关奖励": 0, "出混沌区间": [], "混沌宝箱概率": 0})
    levels.append(tut)
    for i in range(3):
        settle.append(settlement_row(1 + i, "引导奖励", coins=100 * (i + 1), green=2))
    return levels, settle


# ----------------------------------------------------------------------------
# rewards and tasks

TASK_TEXTS = {
    10001: "活跃值达到{0}", 10002: "看任意广告{0}次", 10003: "升级装备{0}次", 10004: "通过{0}次简单关卡",
    10005: "通过{0}次困难关卡", 10006: "通过{0}次地狱关卡", 10007: "开启{0}个普通宝箱", 10008: "开启{0}个高级宝箱",
    10009: "购买{0}次武器碎片", 10010: "购买{0}次金币", 10011: "购买{0}次钻石", 10012: "消耗{0}点体力",
    10013: "升级武器{0}次", 10014: "登录{0}天", 10015: "通过第{0}关", 10016: "角色战力达到{0}",
    10017: "完成{0}次扫荡", 10018: "挑战一次挑战关卡{0}", 10019: "解锁{0}把紫色武器", 10020: "解锁{0}把金色武器",
    10021: "passLevel",
}

# Reward kinds by name (奖励类型); items: 货币枚举 / quality / weapon id / hero id.
COIN, DIAMOND, STAMINA, TICKET = 0, 1, 2, 3


class Rewards:
    def __init__(self):
        self.rows = []

    def add(self, rid, *items):
        for kind, item, count, chance in items:
            self.rows.append({"Id": len(self.rows) + 1, "奖励ID": rid, "奖励类型": kind, "item": item,
                              "Count": count, "概率": chance})
        return rid


def cur(item, count, chance=0):
    return ("货币", item, count, chance)


def build_tasks():
    rw = Rewards()
    tasks = []

    def task(tid, typ, fn, des, ctype, num, reward, ad=0, unlock=0, acc=False, refresh=0):
        tasks.append({"id": tid, "type": typ, "function": fn, "refresh": refresh, "des": des, "conditionType": ctype,
                      "conditionNum": num, "unlock": unlock, "reward": reward, "adReward": ad, "累计": acc})

    # Seven-day sign-in: the reward, and a second one for watching an ad.
    sign = [
        [cur(COIN, 1000)], [cur(DIAMOND, 50)], [("随机武器碎片", 1, 10, 0)], [cur(STAMINA, 30)],
        [("装备碎片", 0, 10, 0)], [("选定武器碎片", 3000, 20, 0)],
        [("指定武器", 2000, 1, 120), ("主角碎片", 200, 10, 0)],
    ]
    for day in range(1, 8):
        r = rw.add(100 + day, *sign[day - 1])
        ad = rw.add(110 + day, cur(COIN, 500 * day), cur(TICKET, 1) if day == 7 else cur(DIAMOND, 10))
        task(day, 1, 0, "第{0}天", 10014, day, r, ad, refresh=1)

    # Weekly and daily activity tiers.
    # Kinds the tier slots can show (a random equipment draw, weapon fragments).
    # The heroes past the first unlock with fragments: the weekly tiers give them.
    weekly = [[cur(DIAMOND, 50)], [("装备碎片", 0, 5, 0)], [("随机武器碎片", 2, 5, 50), ("主角碎片", 200, 5, 0)],
              [("随机武器碎片", 1, 10, 0)], [cur(TICKET, 1), cur(DIAMOND, 100), ("主角碎片", 300, 5, 0)]]
    for i, num in enumerate([100, 200, 350, 500, 700]):
        task(11 + i, 2, 1, TASK_TEXTS[10001], 10001, num, rw.add(201 + i, *weekly[i]), refresh=7)
    daily = [[cur(COIN, 500)], [cur(STAMINA, 10)], [("经验", 0, 200, 0)],
             [("随机武器碎片", 0, 10, 0), ("随机武器碎片", 1, 3, 30)], [cur(DIAMOND, 20, 100)]]
    for i, num in enumerate([20, 40, 60, 80, 100]):
        task(21 + i, 2, 2, TASK_TEXTS[10001], 10001, num, rw.add(211 + i, *daily[i]), refresh=1)

    # Daily tasks, one per condition; the all-clear condition 10021 is a level-select task, not a daily one.
    targets = {10001: 60, 10002: 3, 10003: 2, 10004: 3, 10005: 2, 10006: 1, 10007: 2, 10008: 1, 10009: 1, 10010: 1,
               10011: 1, 10012: 30, 10013: 2, 10014: 1, 10015: 1, 10016: 5000, 10017: 2, 10018: 1, 10019: 1, 10020: 1}
    unlocks = {10005: 6, 10006: 11, 10017: 1, 10018: 9, 10019: 2, 10020: 4}
    for i, code in enumerate(sorted(targets)):
        # A daily task pays activity points only: its row shows them and its claim adds them.
        r = rw.add(301 + i, ("活跃值", 0, 20, 0))
        task(101 + i, 3, 3, TASK_TEXTS[code], code, targets[code], r, unlock=unlocks.get(code, 0), refresh=1)

    # Main line: consecutive ids, the next task is the one with id + 1.
    main = [(10015, 1), (10013, 3), (10015, 2), (10003, 2), (10016, 2000), (10015, 3), (10019, 1), (10002, 2),
            (10015, 4), (10007, 3), (10015, 5), (10016, 5000), (10015, 6), (10005, 1), (10015, 7), (10020, 1),
            (10015, 8), (10017, 3), (10015, 9), (10018, 1), (10015, 10), (10016, 10000), (10015, 12), (10006, 1),
            (10015, 15), (10016, 20000), (10015, 18), (10015, 20)]
    for i, (code, num) in enumerate(main):
        prize = [cur(DIAMOND, 30 + 10 * (i // 4))] if i % 3 else [cur(COIN, 800 + 200 * i), ("随机武器碎片", 1, 5, 0)]
        task(401 + i, 4, 4, TASK_TEXTS[code], code, num, rw.add(401 + i, *prize),
             acc=code in (10016, 10019, 10020, 10015))

    # Level select: the nightmare of a chapter, and the all-clear of whole chapters.
    for c in range(1, CHAPTERS + 1):
        r = rw.add(500 + c, cur(DIAMOND, 100), ("随机武器碎片", 3, 2, 50))
        task(500 + c, 3, 5, "通关第{0}章噩梦", 10006, c, r)
    for i, c in enumerate([5, 10, 20]):
        r = rw.add(601 + i, cur(DIAMOND, 300), ("指定武器", [18000, 28000, 33000][i], 1, 130))
        task(601 + i, 3, 6, TASK_TEXTS[10021], 10021, c, r)

    # Weapon collections: chain n (function 7 to 16) for condition 20000 + n - 7; each chain's tasks in order.
    sets = ["剑", "阵", "唤", "杵", "名器"]
    for n in range(10):
        code = 20000 + n
        chain = 7 + n
        nums = [1, 3, 5] if n < 5 else [5, 15, 30]
        text = ("收集{0}把%s类武器" if n < 5 else "%s类武器总等级达到{0}") % sets[n % 5]
        for k, num in enumerate(nums):
            r = rw.add(7000 + chain * 10 + k, cur(DIAMOND, 30 * (k + 1)))
            task(chain * 100 + k + 1, 5, chain, text, code, num, r)

    # What opening a gourd gives (the gourd table names these); the gourd's
    # spirit and gourd experience are added by the opening itself.
    for gid, (_name, _cost, _spirit, _cap, prize) in enumerate(GOURDS, 1):
        rw.add(GOURD_REWARD_BASE + gid, *prize)
    return tasks, rw.rows


ICON_ENUM_RE = re.compile(r"X\(([^,]+), (\d+)\)")


def build_icons(enum_header):
    """Every Icon枚举 member, read from the enum's own definition."""
    text = open(enum_header, encoding="utf-8").read()
    block = text.split("#define CFG_ICON_(X)")[1].split("CFG_DEFINE_ENUM")[0]
    members = ICON_ENUM_RE.findall(block)
    return [{"Id": int(v), "name": n, "path": "Icons/" + n, "Icon": "Icons/" + n} for n, v in members]


# ----------------------------------------------------------------------------
# placeholder art for every picture a table names

# Picture fields of each table (the schema's sprite fields).
SPRITE_FIELDS = {
    "Icon数据": ["Icon"], "小怪配置": ["Icon"], "挑战玩法数据": ["Icon"], "保安技能配置": ["Icon", "Icon灰色"],
    "主角资源配置": ["奖励Icon"], "LoongBodyModel": ["body", "bodywhite"], "龙配置": ["龙头Icon", "龙尾Icon"],
    "LevelBgModel": ["Bg", "LanG"], "武器单独配置": ["GetIcon"], "混沌词条配置": ["头像"], "角色主角技能": ["Icon"],
    "葫芦配置": ["Icon"], "货币配置": ["Icon"],
    # Equipment icons load from an art bundle by IconGui; until the bundle is
    # there the built-in art answers under the same name.
    "装备配置": ["IconGui"],
}
BUILT_IN = ["xuedi", "xuedi1"]  # the built-in background and railing the level rows name
QUALITY_COLOURS = [("绿色", "#5DBB4A"), ("蓝色", "#4A90E2"), ("紫色", "#9B59B6"), ("金色", "#E8B923"),
                   ("红色", "#D9443A"), ("彩色", "#E066C8"), ("黑色", "#3A3A3A")]


def placeholder(key):
    label = key.split("/")[-1]
    if key == "xuedi" or key.startswith("bg/"):
        return {"key": key, "color": "#DCE8F2" if key == "xuedi" else "#2E4A6B", "size": [720, 1280], "shape": "rect",
                "label": ""}
    if key == "xuedi1":
        return {"key": key, "color": "#B8C7D6", "size": [720, 120], "shape": "rect", "label": ""}
    if key.startswith("龙身/"):
        # Each kind its colour; the bodies of a kind in alternating shades,
        # the angry ones (index 10 and up) burning red.
        kinds = {"青龙": (95, 140, 90), "赤龙": (200, 70, 58), "白龙": (205, 205, 200), "黑龙": (70, 72, 90),
                 "黄龙": (220, 180, 60), "蛟": (122, 79, 160), "屎壳郎": (138, 90, 60)}
        white = label.endswith("白")
        stem = label[:-1] if white else label
        index = int("".join(ch for ch in stem if ch.isdigit()) or 0)
        kind = stem.rstrip("0123456789")
        r, g, b = kinds.get(kind, (95, 140, 90))
        if index >= 10:
            r, g, b = 225, 60, 40
        shade = 1.0 - 0.12 * (index % 2)
        colour = "#F2F2F2" if white else "#%02X%02X%02X" % (int(r * shade), int(g * shade), int(b * shade))
        return {"key": key, "color": colour, "size": [46, 46], "shape": "circle", "label": ""}
    if key.startswith("龙/"):
        return {"key": key, "color": "#7A4FA0", "size": [120, 120], "shape": "circle", "label": label}
    colour = "#D9A441"
    for name, c in QUALITY_COLOURS:
        if name in label:
            colour = c
            break
    if label.endswith("灰"):
        colour = "#8C8C8C"
    shape = "circle" if key.startswith(("小怪/", "Icons/技能/")) else "rounded"
    return {"key": key, "color": colour, "size": [96, 96], "shape": shape, "label": label[:4]}


def build_placeholders(tables_dir, sprites_dir):
    have = set()
    listed = os.path.join(sprites_dir, "placeholders.json")
    if os.path.exists(listed):
        have.update(json.load(open(listed, encoding="utf-8")).keys())
    keys = []
    for table, fields in SPRITE_FIELDS.items():
        rows = json.load(open(os.path.join(tables_dir, table + ".json"), encoding="utf-8"))["Datas"]
        for r in rows:
            for f in fields:
                if r[f]:
                    keys.append(r[f])
    keys += BUILT_IN
    out, seen = [], set()
    for k in keys:
        if k in seen or k in have or os.path.exists(os.path.join(sprites_dir, k + ".png")):
            continue
        seen.add(k)
        out.append(placeholder(k))
    return out


# ----------------------------------------------------------------------------


# ----------------------------------------------------------------------------
# weapons

# Player weapons: (id, name, family, element, how obtained, its parameter, range).
PLAYER_WEAPONS = [
    (1000, "手枪", "无", "普", "初始获得", 0, "远"),
    (1100, "篮球", "无", "普", "不激活", 0, "远"),
    (1200, "熊猫", "无", "普", "不激活", 0, "近"),
    (2000, "轩辕剑", "剑", "金", "初始获得", 0, "中"),
    (3000, "寒冰剑", "剑", "水", "关卡获得", 20, "中"),
    (4000, "阴阳剑", "剑", "土", "碎片获得", 30, "中"),
    (5000, "毒剑", "剑", "木", "关卡获得", 40, "中"),
    (6000, "火剑", "剑", "火", "碎片获得", 30, "中"),
    (7000, "无双重剑", "剑", "金", "商店获得", 0, "近"),
    (8000, "龙之力", "名器", "火", "关卡获得", 50, "远"),
    (9000, "弓箭手", "唤", "木", "碎片获得", 30, "远"),
    (10000, "追踪打击", "名器", "金", "关卡获得", 60, "远"),
    (11000, "蜘蛛花", "唤", "木", "碎片获得", 40, "近"),
    (12000, "贴身武器", "名器", "土", "关卡获得", 31, "近"),
    (13000, "灵蝶", "唤", "木", "碎片获得", 40, "中"),
    (14000, "护卫", "唤", "土", "关卡获得", 70, "近"),
    (15000, "神兽", "唤", "火", "挑战获得", 30, "中"),
    (16000, "神兽喷火", "唤", "火", "碎片获得", 50, "中"),
    (17000, "雷霆战斧", "杵", "金", "关卡获得", 80, "近"),
    (18000, "射日弓", "名器", "火", "商店获得", 0, "远"),
    (19000, "地雷陷阱", "阵", "土", "碎片获得", 40, "近"),
    (20000, "法阵", "阵", "水", "关卡获得", 90, "中"),
    (21000, "鬼切", "剑", "水", "挑战获得", 50, "近"),
    (22000, "龙卷风", "名器", "木", "碎片获得", 50, "中"),
    (23000, "脉冲", "名器", "金", "关卡获得", 100, "远"),
    (24000, "神兽2代", "唤", "火", "全通奖励", 5, "中"),
    (25000, "玄武杵", "杵", "水", "碎片获得", 60, "近"),
    (26000, "金箍棒", "杵", "金", "指定武器", 0, "近"),
    (27000, "火蛇阵", "阵", "火", "关卡获得", 110, "中"),
    (28000, "乾坤圈", "名器", "金", "收藏获得", 0, "中"),
    (29000, "灵光阵", "阵", "木", "碎片获得", 60, "中"),
    (30000, "火尖枪", "名器", "火", "挑战获得", 80, "近"),
    (31000, "安魂法阵", "阵", "水", "关卡获得", 120, "中"),
    (32000, "玄武护盾", "杵", "水", "碎片获得", 80, "近"),
    (33000, "坠星杵", "杵", "土", "全通奖励", 10, "中"),
    (34000, "来回伸缩剑", "剑", "金", "碎片获得", 80, "中"),
    (35000, "八卦阵", "阵", "土", "关卡获得", 130, "中"),
    (36000, "打神鞭", "杵", "金", "碎片获得", 100, "远"),
]
# Weapons the battle creates for others (minions, companions, dungeons, dragons): never obtainable.
OTHER_WEAPONS = [
    (10, "小怪跟踪"), (20, "小怪脉冲"), (30, "小怪直线"), (31, "蜘蛛花贴身武器"), (32, "小蜘蛛花贴身武器"),
    (33, "护卫武器"), (50, "副本子弹"), (51, "副本导弹"), (52, "副本轰炸"), (53, "副本激光"), (54, "副本手雷"),
    (55, "副本2子弹"), (56, "屎壳郎子弹"), (100, "龙跟踪"), (110, "龙直线"), (120, "龙狂暴加速"),
    (130, "龙流星群"), (140, "龙小角度跟踪"), (150, "龙散射"), (160, "龙跟踪多个"), (200, "副本好子弹"),
]
# The enemies' weapons: (cooldown in seconds, 参数1, 参数2, 参数3). The rage
# speed-up reads 参数1 / 100 as its speed-up and 参数2 / 100 as its seconds;
# the meteor shower drops 参数3 meteors.
ENEMY_WEAPON_ROWS = {
    10: (2.5, 0, 0, 0), 20: (3.0, 0, 0, 0), 30: (2.5, 0, 0, 0),
    100: (4.0, 0, 0, 0), 110: (3.0, 0, 0, 0), 120: (8.0, 60, 300, 0), 130: (8.0, 0, 0, 8),
    140: (4.0, 0, 0, 0), 150: (4.0, 0, 0, 0), 160: (8.0, 0, 0, 0),
}
WEAPON_TOP_LEVEL = 20  # upgrade levels after level 0
# The first weapon level whose upgrade costs jade instead of gold.
JADE_FROM_LEVEL = 16
STARTER_WEAPON = (20, 0.6)  # the pistol's level-0 attack and cooldown
RANGE_VALUE = {"近": 300, "中": 600, "远": 900}
# Weapons whose level rows carry a secondary (split or sword-qi) damage in 参数1.
SPLIT_DAMAGE_WEAPONS = {1000, 50, 55, 56, 7000, 18000, 3000, 5000}
# Weapons whose level rows carry a time in 参数2 (hundredths of a second):
# the ice sword's hold, the poison's tick.
HOLD_TIME_WEAPONS = {3000: 100, 5000: 50}


def weapon_single_row(wid, name, family, element, activation, condition, reach, player=True):
    icon = "Icons/武器/" + name if player else ""
    return {
        "武器ID": wid, "武器名": name, "显示名称": name, "Icon": icon, "GetIcon": icon, "属性": element,
        "激活": activation, "获得条件": condition, "界面角度": 0.0 if family != "剑" else 45.0,
        "界面大小": 1.0, "界面偏移": [0.0, 0.0], "商店界面角度": 0.0 if family != "剑" else 45.0,
        "商店界面大小": 0.8, "极短介绍": name + ("，" + family + "系" if family != "无" else ""),
        "商店界面偏移": [0.0, 10.0], "射程": reach, "套装": family,
    }


def weapon_level_row(rid, wid, level, element, reach, base_attack, cooldown, top):
    costs = level > 0
    attack = base_attack + level * max(1, base_attack // 10)
    return {
        "Id": rid, "等级": level, "显示等级": level + 1, "突破等级": "突%d" % min(6, level // 3),
        "武器ID": wid, "攻击": attack, "冷却": round(cooldown * (1 - level * 0.01), 3),
        "射程": RANGE_VALUE.get(reach, 600),
        "解锁词条": wid * 100 + next((n for n, lv in UNLOCK_LEVEL.items() if lv == level), -wid * 100) if top else 0,
        # One money per level: gold up to JADE_FROM_LEVEL, jade from there on.
        "所需碎片": (5 + level * 5) if costs else 0,
        "所需金钱": (200 * level * level) if costs and level < JADE_FROM_LEVEL else 0,
        "所需钻石": (10 * (level - 15)) if level >= JADE_FROM_LEVEL else 0, "基础速度": 8.0 + level * 0.1,
        # The pistols' split bullets deal 参数1: half a bullet's damage.
        "参数1": max(1, attack // 2) if wid in SPLIT_DAMAGE_WEAPONS else (level * 2 if top else 0),
        "参数2": HOLD_TIME_WEAPONS.get(wid, 0), "参数3": 0, "属性": element,
    } | family_level_values(wid, attack)


# Level-row values some families read (参数1..3 as the family's Part reads
# them, and 基础速度 where the family uses a bullet's speed as a duration in
# seconds): the mines rest 3 s and throw in 0.3 s, their thunder and split
# bullets deal half the attack and fly 12 a frame; the spear stays 0.4 s;
# the extending sword's blades grow in 0.15 s.
def family_level_values(wid, attack):
    if wid in (19000, 54):
        return {"参数1": max(1, attack // 2), "参数2": 300, "参数3": 1200, "基础速度": 0.3}
    if wid == 30000:
        return {"参数2": 40}
    if wid == 34000:
        return {"基础速度": 0.15}
    if wid == 31000:
        # The requiem field lies 4 s; its damage is read as the slow's
        # strength in percent, so it stays a fraction of the dragon's speed.
        return {"攻击": max(1, attack // 4), "参数2": 400}
    if wid == 20000:
        # Lines stretch in 0.3 s, stakes stay 5 s and fly 0.4 s; 参数3
        # packs the entangle affix's stay and cooldown in tenths of a
        # second (stay × 1000 + cooldown): 8.0 s and 6.0 s.
        return {"参数1": 30, "参数2": 500, "参数3": 80060, "基础速度": 0.4}
    if wid == 27000:
        # A fireball's flight takes 0.6 s.
        return {"基础速度": 0.6}
    if wid in (13000, 51):  # the butterflies' swords a cycle
        return {"参数3": 3}
    if wid == 26000:
        # The golden staff's thrown staffs deal 参数1; a spin lasts 3 s.
        return {"参数1": attack, "参数2": 300}
    if wid == 8000:
        # Dragon Lili's dragons fly 5 s.
        return {"参数1": 500}
    if wid in PROJECTILE_LEVEL_VALUES:
        return PROJECTILE_LEVEL_VALUES[wid](attack)
    unit_values = unit_family_level_values(wid)
    if unit_values:
        return unit_values
    return {}


# The unit and companion families: the archers shoot every 0.8 s and live
# 6 s; the spider-men live 6 s, throw a web every 1.5 s at half damage;
# the guards strike with the dragon's own attack and live 5 s; a beast
# lives 8 s and breathes fire for 1 s every 1.5 s (its companion's fire
# weapon reads the beast's row).
def unit_family_level_values(wid):
    return {
        9000: {"参数1": 80, "参数2": 600},
        11000: {"参数1": 50, "参数2": 600, "参数3": 150},
        14000: {"参数1": 100, "参数2": 500},
        15000: {"参数1": 150, "参数2": 800, "参数3": 100},
    }.get(wid, {})


# The projectile families' level values: the pulse beams stay 1.5 s; the
# flying sword's homing swords fly 3 s and its formation swords deal 60% of
# the attack; the thunder axe's lightning deals the attack.
PROJECTILE_LEVEL_VALUES = {
    23000: lambda attack: {"参数2": 150},
    53: lambda attack: {"参数2": 150},
    2000: lambda attack: {"参数1": 60, "参数2": 300},
    17000: lambda attack: {"参数1": attack},
}


# Affixes: every weapon's base row (Id weapon × 100, its 品质 is the weapon's
# quality), the generic categories every player weapon handles, and the
# battle-wide rows owned by no weapon.
WEAPON_QUALITY_CYCLE = ["蓝色", "紫色", "金色", "红色"]
GENERIC_AFFIXES = [  # (n, category, name, 参数1, description)
    (1, "飞行速度", "飞行加速", 20, "子弹飞行速度+{0}%"),
    (2, "伤害", "伤害提升", 10, "伤害+{0}"),
    (3, "数量", "数量增加", 1, "子弹数量+{0}"),
    (4, "分裂", "分裂", 2, "命中后分裂{0}个"),
    (5, "体积", "体积增大", 30, "体积+{0}%"),
    (6, "暴击率", "暴击", 10, "暴击率+{0}%"),
    (7, "暴击伤害", "暴伤", 50, "暴击伤害+{0}%"),
    (8, "穿透", "穿透", 1, "穿透+{0}"),
    (9, "冷却", "冷却缩减", 10, "冷却-{0}%"),
    (10, "主动技能", "主动技能", 1, "释放主动技能\\n持续{0}秒"),
]
COUNT_CATEGORIES = {"数量", "分裂", "穿透"}
UNLOCK_LEVEL = {10: 5}  # affix n -> the weapon level that unlocks it
BATTLE_WIDE = [  # (Id, category, name, 参数1, description)
    (101, "龙彻底禁魔", "禁魔", 1, "龙无法释放技能"),
    (102, "降低龙狂暴", "镇定", 20, "龙狂暴-{0}%"),
    (103, "降低龙攻率", "迟缓", 20, "龙攻击频率-{0}%"),
    (104, "降低龙初速", "减速", 20, "龙初始速度-{0}%"),
    (105, "降低龙血量", "削弱", 10, "龙血量-{0}%"),
    (106, "词条全要加", "全都要", 1, "本次词条全部获得"),
    (107, "开局减冷却", "先手", 30, "开局冷却-{0}%"),
    (108, "加攻击距离", "远射", 20, "攻击距离+{0}%"),
    (109, "全局伤害", "全局伤害", 10, "全部伤害+{0}%"),
    (110, "增加生命值", "强身", 1, "生命值+{0}"),
]


# Battle-wide affixes that only chaos pairs hand out (locked: never drawn on their own).
CHAOS_ONLY = [  # (Id, category, name, 参数1, description, quality)
    (121, "封印我武器", "封印", 1, "随机封印一把武器", "蓝色"),
    (122, "变化龙属性", "变色", 1, "龙的五行属性重新随机", "蓝色"),
    (123, "得武器宝箱", "宝箱", 1, "立即获得一次武器宝箱", "金色"),
    (124, "立即杀车厢", "斩节", 3, "每条龙立即失去{0}节车厢", "金色"),
    (125, "混沌冻结龙", "冰封", 300, "冻结所有龙3秒", "紫色"),
    (126, "保底保紫金", "保底", 1, "之后的宝箱至少紫色品质", "紫色"),
    (127, "再一次免费", "再来", 1, "下一次刷新免费", "紫色"),
    (128, "降低龙血量", "重创", 30, "所有龙当前血量-{0}%", "金色"),
]

# Equipment: five sets of six pieces, one per family. Item f*100 + slot; its
# upgrade line f*100 + 90 + slot; the line's affixes line*100 + k.
SLOTS = ["法宝", "项链", "戒指", "头冠", "衣服", "靴子"]
EQUIP_SETS = [  # (family value, family, set name, name prefix, element, quality of the pieces)
    (1, "剑", "青锋套", "青锋", "金", "紫色"),
    (2, "阵", "玄阵套", "玄阵", "水", "蓝色"),
    (3, "唤", "灵唤套", "灵唤", "木", "紫色"),
    (4, "杵", "金刚套", "金刚", "土", "金色"),
    (5, "名器", "神器套", "神器", "火", "金色"),
]
SLOT_SUFFIX = ["宝", "链", "戒", "冠", "衣", "靴"]
EQUIP_LEVELS = 10
# The one upgrade of every line paid in jade alone (with copies).
JADE_LEVEL = EQUIP_LEVELS - 2
# The family growth effect of each treasure line (category 类别专属), by family value:
# (参数1, 参数2, description).
FAMILY_SPECIAL = {
    1: (10, 20, "剑类命中血量低于{1}%的车厢时有{0}%概率斩杀"),
    2: (1, 0, "阵类武器发射数量+{0}"),
    3: (5, 10, "唤类召唤物达到{0}个时伤害+{1}%"),
    4: (15, 2, "杵类有{0}%概率额外发射{1}次"),
    5: (5, 10, "名器类数量达到{0}个时伤害+{1}%"),
}


def slot_affixes(family, slot, element_value):
    """(level that unlocks it, category, 参数1, 参数2, description) of one upgrade line."""
    f = family
    if slot == 0:
        p1, p2, desc = FAMILY_SPECIAL[f]
        return [(2, "类别攻击", 10, f, "同类武器伤害+{0}%"), (5, "类别专属", p1, p2, desc),
                (8, "类别cd", 10, f, "同类武器冷却-{0}%")]
    if slot == 1:
        return [(3, "类别暴击", 10, f, "同类武器暴击率+{0}%"), (7, "暴击率", 5, 0, "暴击率+{0}%")]
    if slot == 2:
        return [(3, "类别暴击伤害", 30, f, "同类武器暴击伤害+{0}%"), (6, "金币加成", 10, f, "关卡金币+{0}%")]
    if slot == 3:
        return [(3, "类别飞行速度", 20, f, "同类武器飞行速度+{0}%"), (6, "经验加成", 10, f, "关卡经验+{0}%")]
    if slot == 4:
        return [(3, "类别穿透", 1, f, "同类武器穿透+{0}"), (6, "属性抗性", 20, 7, "五行抗性+{0}")]
    return [(3, "类别数量", 1, f, "同类武器数量+{0}"), (6, "类别连发数量", 1, f, "同类武器连发+{0}"),
            (8, "类别体积", 20, f, "同类武器体积+{0}%"), (9, "类别分裂", 1, f, "同类武器分裂+{0}")]


ELEMENT_VALUE = {"普": 0, "木": 1, "土": 2, "水": 3, "火": 4, "金": 5}
SET_AFFIX_BASE = 61000  # set bonus affixes: 61000 + family * 10 + k


def set_bonuses(family, element):
    """(pieces, affix id, category, 参数1, 参数2, description) of one set."""
    base = SET_AFFIX_BASE + family * 10
    return [(2, base + 1, "生命值百分比", 5, 0, "生命值+{0}%"),
            (4, base + 2, "属性攻击", 20, ELEMENT_VALUE[element], element + "系攻击+{0}"),
            (6, base + 3, "类别攻击", 20, family, "同类武器伤害+{0}%")]


# Hero skills: every hero level has its row; the hero's weapon is hero id + 900,
# and its hero-skill affixes are weapon × 100 + 11 and up.
HEROES = [(100, "保安", "警棍横扫"), (200, "练习生", "篮球风暴"), (300, "熊猫", "熊猫翻滚")]
HERO_LEVELS = [  # (level, skill key, skill level, shown name or 无, affix offset, category, 参数1)
    (0, "天赋技能", 1, None, 10, None, 0),
    (1, "攻击强化", 1, "无", 11, "伤害", 5),
    (2, "体魄", 1, "无", 13, "生命值百分比", 10),
    (3, "攻击强化", 2, "无", 12, "伤害", 10),
    (4, "天赋技能", 2, None, 10, None, 0),
    (5, "连射", 1, "连射", 9, None, 0),
    (6, "体魄", 2, "无", 14, "生命值百分比", 20),
    (7, "攻击强化", 3, "无", 15, "伤害", 15),
    (8, "天赋技能", 3, None, 10, None, 0),
    (9, "连射", 2, "连射", 16, "冷却", 20),
]


def affix_row(aid, weapon, category, name, quality, p1=0, desc="", p2=0, fill=0, push=0, locked=0, p3=0):
    return {"Id": aid, "专属武器ID": weapon, "参数1": p1, "参数2": p2, "参数3": p3, "依赖": 0, "可学习次数": 1,
            "词条描述": desc, "品质": quality, "词条类型": category, "词条名字": name, "推送词条": push,
            "补充词条": fill, "解锁": locked}


# The pistol family's own affixes (the family reads them by id or by name):
# (Id, weapon, category, name, quality, 参数1, 参数2, 参数3, description, locked).
# They replace the generic row or hero-skill row of the same id.
PISTOL_AFFIXES = [
    (100005, 1000, "专属", "手枪连发", "蓝色", 1, 0, 0, "连发+{0}", 0),
    (100015, 1000, "专属", "保安无限连发", "金色", 300, 0, 20, "{2}%概率{0}秒内无限连发", 1),
    (100016, 1000, "专属", "保安寒冰之力", "金色", 50, 200, 30, "命中{2}%概率使龙减速", 1),
    (100017, 1000, "专属", "手枪强化", "金色", 20, 10, 50, "伤害+{0}%，暴击率+{1}%，暴击伤害+{2}%", 0),
    (100018, 1000, "主动技能", "主动技能", "紫色", 0, 0, 2, "变身：分裂+{2}", 1),
    (100019, 1000, "专属", "手枪天赋3", "金色", 300, 0, 20, "{2}%概率{0}秒内无限连发", 1),
    (5005, 50, "专属", "副本子弹伤害", "蓝色", 0, 20, 0, "伤害+{1}%", 0),
    (5007, 50, "专属", "副本子弹连发", "紫色", 1, 0, 0, "连发+{0}", 0),
    (5604, 56, "专属", "屎壳郎子弹连发", "紫色", 1, 0, 0, "连发+{0}", 0),
    (5607, 56, "专属", "屎壳郎子弹寒冰", "金色", 50, 200, 30, "命中{2}%概率使龙减速", 0),
]


# The first dungeon's good bullet keeps offering the dungeon pistol these
# fillers once its one-time affixes are learned: (Id, category, name,
# 参数1, description).
DUNGEON_FILLER_AFFIXES = [
    (5001, "飞行速度", "副本子弹加速", 20, "子弹飞行速度+{0}%"),
    (5002, "伤害", "副本子弹强化", 10, "伤害+{0}"),
    (5006, "暴击率", "副本子弹暴击", 10, "暴击率+{0}%"),
]


# The blade and strike families' own affixes, in the same form (the bagua
# formation, the mine trap, the divine whip, the extending sword, the
# back-and-forth fire sword and the fire-tipped spear).
BLADE_AFFIXES = [
    (3500005, 35000, "专属", "八卦阵急速", "蓝色", 20, 0, 0, "攻击频率+{0}%", 0),
    (3500006, 35000, "专属", "八卦阵持久", "蓝色", 100, 0, 0, "标记持续+{0}/100秒", 0),
    (3500007, 35000, "专属", "八卦阵噬血", "紫色", 2, 0, 0, "每击附加目标当前生命{0}%", 0),
    (3500008, 35000, "专属", "八卦阵叠伤", "紫色", 10, 0, 5, "每击增伤{0}%，最多{2}层", 0),
    (3500009, 35000, "专属", "八卦阵噬血强化", "金色", 3, 0, 0, "每击附加目标当前生命{0}%", 0),
    (3500010, 35000, "专属", "八卦阵巨大伤害", "金色", 150, 0, 0, "八卦大阵击打全部车厢，伤害{0}%", 0),
    (3500012, 35000, "专属", "八卦阵急速强化", "金色", 15, 0, 0, "攻击频率+{0}%", 0),
    (1900000, 19000, "专属", "地雷陷阱", "蓝色", 2, 0, 0, "获得地雷陷阱，每次布雷+{0}", 0),
    (1900002, 19000, "专属", "地雷陷阱持久", "蓝色", 0, 100, 0, "地雷停留+{1}/100秒", 0),
    (1900006, 19000, "专属", "地雷雷电", "紫色", 0, 0, 3, "引爆时降下{2}道雷霆", 0),
    (1900008, 19000, "专属", "地雷弹射", "紫色", 0, 0, 2, "分裂雷电弹射{2}次", 0),
    (1900009, 19000, "专属", "地雷大爆炸", "金色", 150, 0, 0, "地雷大爆炸，伤害{0}%", 0),
    (1900010, 19000, "专属", "地雷大量分裂", "金色", 0, 0, 0, "分裂雷电依次射出", 0),
    (3600008, 36000, "专属", "打神鞭一圈", "紫色", 0, 0, 0, "打神鞭横扫一圈", 0),
    (3600009, 36000, "专属", "打神鞭大量", "金色", 80, 500, 3, "每{1}/100秒落下{2}根大鞭，伤害{0}%", 0),
    (3400000, 34000, "专属", "来回伸缩剑", "蓝色", 0, 0, 1, "获得来回伸缩剑", 0),
    (3400004, 34000, "专属", "伸缩剑加长", "蓝色", 30, 0, 0, "剑长+{0}%", 0),
    (3400005, 34000, "专属", "伸缩剑火焰", "紫色", 20, 300, 50, "命中灼烧，每{2}/100秒{0}%伤害", 0),
    (3400006, 34000, "专属", "伸缩剑重伤", "紫色", 20, 300, 3, "命中易伤{0}%，最多{2}层", 0),
    (3400007, 34000, "专属", "伸缩剑数量", "紫色", 1, 0, 0, "剑数+{0}", 0),
    (3400008, 34000, "专属", "伸缩剑刀刀暴击", "金色", 0, 0, 0, "每剑必暴击", 0),
    (600003, 6000, "专属", "火剑连击", "蓝色", 0, 0, 1, "连击+{2}", 0),
    (600004, 6000, "专属", "火剑范围", "蓝色", 30, 0, 0, "飞出距离+{0}%", 0),
    (600005, 6000, "专属", "火剑火焰", "紫色", 20, 300, 50, "命中灼烧，每{2}/100秒{0}%伤害", 0),
    (600006, 6000, "专属", "火剑重伤", "紫色", 20, 300, 3, "命中易伤{0}%，最多{2}层", 0),
    (600007, 6000, "专属", "火剑连击强化", "紫色", 1, 0, 0, "连击+{0}", 0),
    (600008, 6000, "专属", "火剑刀刀暴击", "金色", 0, 0, 0, "每剑必暴击", 0),
    (3000006, 30000, "专属", "红色火尖枪", "紫色", 150, 0, 0, "红色火尖枪，伤害{0}%", 0),
    (3000007, 30000, "专属", "枪出如龙", "金色", 120, 0, 0, "枪出如龙，伤害{0}%", 0),
    (3000008, 30000, "专属", "火尖枪横扫", "紫色", 80, 0, 0, "横扫，伤害{0}%", 0),
]


# The flying-projectile families' own affixes, read by id or by name, in the
# same form; they replace the generic row of the same id.
FLYING_AFFIXES = [
    (700003, 7000, "专属", "无双重剑剑气增加", "蓝色", 1, 0, 0, "剑气+{0}", 0),
    (700004, 7000, "专属", "无双重剑挥剑次数", "紫色", 1, 0, 0, "挥剑次数+{0}", 0),
    (700006, 7000, "专属", "无双重剑剑气体积", "蓝色", 30, 0, 0, "剑气体积+{0}%", 0),
    (700007, 7000, "专属", "无双重剑剑气大增", "紫色", 2, 0, 0, "剑气+{0}", 0),
    (700008, 7000, "专属", "无双重剑赤红剑气", "金色", 0, 0, 0, "剑气变红，必定暴击", 0),
    (700009, 7000, "专属", "无双重剑剑气再增", "蓝色", 1, 0, 0, "剑气+{0}", 0),
    (700010, 7000, "专属", "无双重剑强化", "金色", 20, 50, 10, "剑气伤害+{0}%，暴击伤害+{1}%，冷却-{2}%", 0),
    (700011, 7000, "专属", "无双重剑剑气射程", "蓝色", 20, 0, 0, "剑气射程+{0}%", 0),
    (110009, 1100, "专属", "篮球旋风", "金色", 150, 0, 0, "旋风篮球，伤害{0}%", 0),
    (110017, 1100, "专属", "篮球天赋1", "金色", 0, 0, 1, "连发+{2}", 1),
    (110018, 1100, "专属", "篮球天赋2", "金色", 0, 0, 2, "弹射次数+{2}", 1),
    (110019, 1100, "专属", "篮球天赋3", "金色", 30, 300, 0, "篮球燃烧{1}秒", 1),
    (110020, 1100, "主动技能", "主动技能", "紫色", 0, 0, 8, "震荡波：剑气{2}道", 1),
    # The weapons' own rows (…00) keep the weapon's quality; learning the ring
    # (2800000) also lights its burn.
    (2800000, 28000, "专属", "乾坤圈", "紫色", 30, 300, 50, "获得乾坤圈", 0),
    (2800004, 28000, "专属", "乾坤圈范围", "紫色", 20, 20, 0, "飞行距离+{0}%，体积+{1}%", 0),
    (2800005, 28000, "专属", "乾坤圈暴击", "紫色", 10, 50, 0, "暴击率+{0}%，暴击伤害+{1}%", 0),
    (2800006, 28000, "专属", "乾坤圈烈焰", "紫色", 50, 100, 0, "灼烧伤害+{0}%，时长+{1}", 0),
    (2800007, 28000, "专属", "乾坤圈小圈", "紫色", 50, 0, 2, "额外{2}个小乾坤圈", 0),
    (2800008, 28000, "专属", "乾坤圈重击", "金色", 400, 10, 0, "{1}%概率造成5倍伤害", 0),
    (2800009, 28000, "专属", "乾坤圈大圈", "金色", 200, 0, 1, "额外{2}个大乾坤圈", 0),
    (2800010, 28000, "专属", "乾坤圈阵法", "金色", 0, 0, 0, "乾坤圈阵法", 0),
    (1800009, 18000, "专属", "射日弓疾风", "紫色", 20, 0, 1, "飞行速度+{0}%，反弹+{2}", 0),
    (1800010, 18000, "专属", "射日弓穿云", "紫色", 20, 0, 1, "伤害+{0}%，穿透+{2}", 0),
    (1800011, 18000, "专属", "射日弓爆炸", "金色", 80, 0, 0, "命中爆炸，伤害{0}%", 0),
    (300000, 3000, "专属", "寒冰剑", "蓝色", 10, 0, 0, "获得寒冰剑", 0),
    (300010, 3000, "专属", "寒冰剑寒意", "紫色", 50, 0, 0, "减速概率+{0}%", 0),
    (300011, 3000, "专属", "寒冰剑疾飞", "紫色", 20, 1, 0, "飞行速度+{0}%，穿透+{1}", 0),
    (300012, 3000, "专属", "寒冰剑锋利", "紫色", 20, 1, 0, "伤害+{0}%，穿透+{1}", 0),
    (300013, 3000, "专属", "寒冰剑冻结", "金色", 10, 10, 300, "{1}%概率冻结{2}", 0),
    (500000, 5000, "专属", "毒剑", "金色", 0, 300, 0, "获得毒剑", 0),
    (500003, 5000, "专属", "毒剑剧毒", "紫色", 20, 10, 0, "中毒伤害+{0}%，间隔-{1}%", 0),
    (500005, 5000, "专属", "毒剑麻痹", "紫色", 30, 200, 2, "中毒减速{0}%", 0),
    (500006, 5000, "专属", "毒剑叠毒", "紫色", 1, 0, 0, "中毒层数+{0}", 0),
    (500007, 5000, "专属", "毒剑附骨", "金色", 20, 0, 0, "中毒伤害+{0}%，永久中毒", 0),
    (500008, 5000, "专属", "毒剑毒池", "金色", 300, 30, 50, "{1}%概率留下毒池", 0),
    (500009, 5000, "专属", "毒剑连发", "金色", 20, 1, 0, "伤害+{0}%，数量+{1}", 0),
]


# The unit families' own affixes (archers, guards, spider flower), in the
# same form; the archers' thresholds are hit-point fractions in 参数2.
UNIT_AFFIXES = [
    (900006, 9000, "专属", "弓箭手持久", "蓝色", 50, 0, 0, "弓箭手存活+{0}%", 0),
    (900007, 9000, "专属", "弓箭手破甲", "紫色", 50, 70, 0, "车厢血量低于{1}%时伤害+{0}%", 0),
    (900008, 9000, "专属", "弓箭手分裂", "紫色", 50, 50, 2, "车厢血量低于{1}%时分裂{2}支，伤害{0}%", 0),
    (900009, 9000, "专属", "弓箭手致命", "紫色", 30, 0, 0, "车厢血量低于{0}%时必定暴击", 0),
    (900010, 9000, "专属", "弓箭手斩杀", "金色", 10, 0, 20, "车厢血量低于{0}%时{2}%概率斩杀", 0),
    (1400000, 14000, "专属", "护卫", "紫色", 50, 0, 0, "获得护卫，攻击间隔{0}/100秒", 0),
    (1400001, 14000, "专属", "护卫持久", "蓝色", 30, 0, 0, "护卫存活+{0}%", 0),
    (1400002, 14000, "专属", "护卫急攻", "蓝色", 20, 0, 0, "攻击间隔-{0}%", 0),
    (1400005, 14000, "专属", "护卫借力", "紫色", 30, 0, 0, "借龙之力+{0}%", 0),
    (1400006, 14000, "专属", "护卫反击", "金色", 50, 0, 0, "消失时反击，伤害累计{0}%", 0),
    (1400008, 14000, "专属", "护卫长存", "紫色", 50, 0, 0, "护卫存活+{0}%", 0),
    (1400010, 14000, "专属", "护卫巨力", "金色", 60, 0, 0, "借龙之力+{0}%", 0),
    (1100002, 11000, "专属", "蜘蛛花持久", "蓝色", 0, 200, 0, "蜘蛛人存活+{1}/100秒", 0),
    (1100005, 11000, "专属", "蜘蛛花变大", "紫色", 50, 0, 0, "蜘蛛人边走边变大{0}%", 0),
    (1100006, 11000, "专属", "蜘蛛花缠绕", "紫色", 30, 200, 0, "命中减速{0}%，持续{1}/100秒", 0),
    (1100007, 11000, "专属", "蜘蛛之灵", "金色", 60, 0, 0, "产生一只小蜘蛛", 0),
    (1100008, 11000, "专属", "蜘蛛花蛛网", "金色", 60, 300, 40, "投掷蛛网，减速{2}%", 0),
]


# The field and falling-star families' own affixes (the requiem formation,
# the falling-star pestle and its dungeon variant), in the same form.
FIELD_AFFIXES = [
    (3100000, 31000, "专属", "安魂法阵", "蓝色", 0, 200, 30, "{2}%概率减速，持续{1}/100秒", 0),
    (3100001, 31000, "专属", "安魂法阵重压", "蓝色", 10, 0, 0, "减速幅度+{0}%", 0),
    (3100002, 31000, "专属", "安魂法阵持久", "蓝色", 0, 100, 0, "法阵持续+{1}/100秒", 0),
    (3100004, 31000, "专属", "安魂法阵束缚", "紫色", 20, 0, 0, "减速概率+{0}%", 0),
    (3100006, 31000, "专属", "安魂法阵迟滞", "紫色", 50, 0, 0, "减速时间+{0}%", 0),
    (3100007, 31000, "专属", "安魂法阵束缚强化", "紫色", 30, 0, 0, "减速概率+{0}%", 0),
    (3100008, 31000, "专属", "安魂法阵镇定", "金色", 0, 0, 0, "阵内龙头无法狂暴", 0),
    (3100009, 31000, "专属", "安魂法阵削弱", "金色", 30, 300, 0, "阵内敌人攻击-{0}%，持续{1}/100秒", 0),
    (3100010, 31000, "专属", "安魂法阵禁锢", "金色", 0, 0, 0, "阵内敌人无法攻击", 0),
    (3300000, 33000, "专属", "坠星杵", "金色", 150, 0, 0, "获得坠星杵，蓝星伤害{0}%", 0),
    (3300003, 33000, "专属", "坠星杵暴击", "蓝色", 10, 50, 0, "暴击率+{0}%，暴击伤害+{1}%", 0),
    (3300004, 33000, "专属", "坠星杵蓝星", "紫色", 30, 300, 30, "蓝星：{2}%概率冷却-{0}%，持续{1}/100秒", 0),
    (3300005, 33000, "专属", "坠星杵紫星", "紫色", 200, 0, 0, "紫星必定暴击，伤害{0}%", 0),
    (3300006, 33000, "专属", "坠星杵黑星", "紫色", 120, 30, 50, "黑星灼烧，每{2}/100秒{1}%伤害", 0),
    (3300007, 33000, "专属", "坠星杵火柱", "金色", 50, 200, 0, "落地留下火柱{1}/100秒，伤害{0}%", 0),
    (3300008, 33000, "专属", "坠星杵火球", "金色", 60, 300, 0, "落地留下火球{1}/100秒，伤害{0}%", 0),
    (5205, 52, "专属", "副本轰炸灼烧", "紫色", 0, 30, 50, "轰炸灼烧，每{2}/100秒{1}%伤害", 0),
]


# The formation stakes' and the fire-snake formation's own affixes, in the
# same form (the entangle affix's 参数1 is a chance in ten-thousandths).
FORMATION_AFFIXES = [
    (2000003, 20000, "专属", "法阵持久", "蓝色", 0, 100, 0, "法阵桩停留+{1}/100秒", 0),
    (2000006, 20000, "专属", "法阵红线", "金色", 50, 0, 3, "激光变红，每次命中伤害+{0}%，最多{2}层", 0),
    (2000007, 20000, "专属", "法阵久驻", "紫色", 0, 150, 0, "法阵桩停留+{1}/100秒", 0),
    (2000009, 20000, "专属", "法阵长存", "紫色", 0, 200, 0, "法阵桩停留+{1}/100秒", 0),
    (2000010, 20000, "专属", "法阵地网", "金色", 3000, 150, 2, "激光{0}/100%概率缠住龙，法阵桩+{2}", 0),
    (2700000, 27000, "专属", "火蛇阵", "金色", 0, 500, 0, "获得火蛇阵", 0),
    (2700001, 27000, "专属", "火蛇阵持久", "蓝色", 0, 200, 0, "火蛇阵停留+{1}/100秒", 0),
    (2700005, 27000, "专属", "火蛇阵扩张", "紫色", 30, 0, 0, "火蛇阵范围+{0}%", 0),
    (2700006, 27000, "专属", "火蛇火焰", "紫色", 20, 300, 50, "火球灼烧，每跳伤害{0}%", 0),
    (2700007, 27000, "专属", "火蛇重伤", "紫色", 20, 300, 0, "命中后受到伤害+{0}%", 0),
    (2700008, 27000, "专属", "火蛇烈焰", "金色", 10, 0, 5, "灼烧伤害递增{0}%，最多{2}层", 0),
    (2700009, 27000, "专属", "火蛇焚天", "金色", 0, 0, 0, "灼烧时间翻倍", 0),
]


# The spirit families' own affixes, in the same form: the spirit-light
# formation (its stun, beams, split balls and combined stun) and the spirit
# butterflies (knockback, heal, invincibility, stun).
SPIRIT_AFFIXES = [
    (2900000, 29000, "专属", "灵光阵", "紫色", 20, 100, 1, "获得灵光阵，{0}%概率眩晕{1}/100秒", 0),
    (2900002, 29000, "专属", "灵光阵眩晕", "蓝色", 10, 0, 0, "眩晕概率+{0}%", 0),
    (2900005, 29000, "专属", "灵光阵眩晕持久", "蓝色", 50, 0, 0, "眩晕时间+{0}/100秒", 0),
    (2900006, 29000, "专属", "灵光阵多光线", "紫色", 0, 0, 1, "每个光球光线+{2}", 0),
    (2900007, 29000, "专属", "灵光阵眩晕强化", "紫色", 15, 0, 0, "眩晕概率+{0}%", 0),
    (2900008, 29000, "专属", "灵光阵分裂", "金色", 50, 0, 2, "命中分裂{2}个光球，伤害{0}%", 0),
    (2900009, 29000, "专属", "合击灵光眩晕", "金色", 3, 100, 200, "{0}层标记合击眩晕，时间+{1}/100秒", 0),
    (1300000, 13000, "专属", "灵蝶", "紫色", 10, 50, 0, "获得灵蝶，回血{0}%，击退{1}/100秒", 0),
    (1300007, 13000, "专属", "灵蝶击退强化", "蓝色", 50, 0, 0, "击退时间+{0}%", 0),
    (1300008, 13000, "专属", "灵蝶回血强化", "紫色", 50, 0, 0, "回血+{0}%", 0),
    (1300009, 13000, "专属", "灵蝶无敌", "金色", 0, 150, 0, "回血后无敌{1}/100秒", 0),
    (1300010, 13000, "专属", "灵蝶眩晕", "金色", 100, 0, 0, "击退后眩晕{0}/100秒", 0),
]


# The area and effect families' own affixes, in the same form: the ghost
# cutter, the golden staff (2600007's 参数2 packs the burn's seconds × 1000
# and its tick in hundredths: 3 s, every 0.5 s), Dragon Lili, and the panda
# (120010 makes the last crater critical; its talents, burst and flight
# speed are read by name; 120011 stays the panda hero's first skill row,
# and grows the craters too).
AREA_AFFIXES = [
    (2100000, 21000, "专属", "鬼切", "蓝色", 2, 2, 3, "获得鬼切，每把风镰{2}刀，每刀{0}段伤害", 0),
    (2100003, 21000, "专属", "鬼切数量", "蓝色", 0, 0, 1, "风镰+{2}", 0),
    (2100005, 21000, "专属", "鬼切流血", "紫色", 30, 50, 4, "命中流血{2}次，每次{0}%伤害", 0),
    (2100006, 21000, "专属", "鬼切递增", "金色", 10, 0, 5, "每段伤害递增{0}%，最多{2}层", 0),
    (2600001, 26000, "专属", "金箍棒持久", "蓝色", 0, 100, 0, "旋转时间+{1}/100秒", 0),
    (2600002, 26000, "专属", "金箍棒变大", "蓝色", 30, 0, 0, "金箍棒变大{0}%", 0),
    (2600006, 26000, "专属", "金箍棒飞棒", "紫色", 3, 50, 0, "旋转时掷出{0}根金箍棒", 0),
    (2600007, 26000, "专属", "金箍棒火焰", "紫色", 30, 300050, 20, "命中灼烧，每跳{0}%伤害，体积+{2}%", 0),
    (2600008, 26000, "专属", "金箍棒重击", "金色", 200, 0, 0, "旋转结束重击，伤害{0}%", 0),
    (2600009, 26000, "专属", "定海神针", "金色", 80, 100, 0, "每{1}/100秒落下定海神针，伤害{0}%", 0),
    (2600010, 26000, "专属", "金箍棒强化", "金色", 20, 10, 50, "伤害+{0}%，暴击率+{1}%，暴击伤害+{2}%", 0),
    (800007, 8000, "专属", "黑龙", "紫色", 20, 300, 50, "黑龙灼烧{1}/100秒，每跳{2}%伤害", 0),
    (800009, 8000, "专属", "龙之丽丽强化", "金色", 30, 20, 0, "体积+{0}%，伤害+{1}%", 0),
    (120010, 1200, "专属", "熊猫暴击坑", "金色", 0, 0, 0, "最后一个坑必定暴击", 0),
    (120017, 1200, "专属", "熊猫天赋1", "金色", 0, 0, 0, "熊猫必定弹跳三次", 1),
    (120018, 1200, "专属", "熊猫天赋2", "金色", 30, 100, 0, "{0}%概率眩晕{1}/100秒", 1),
    (120019, 1200, "专属", "熊猫天赋3", "金色", 20, 0, 0, "生命值+{0}%", 1),
    (120020, 1200, "主动技能", "主动技能", "紫色", 150, 0, 5, "炸弹熊猫{2}只，伤害{0}%", 1),
    (120021, 1200, "专属", "连发", "蓝色", 1, 0, 0, "连发+{0}", 0),
    (120022, 1200, "专属", "飞行速度", "蓝色", 20, 0, 0, "飞行时间-{0}%", 0),
]


# The projectile families' own affixes (stampede, pulse wave, flying sword,
# black-tortoise shield and pestle, tornado, yin-yang swords, thunder axe),
# in the same form; they replace the generic row of the same id.
PROJECTILE_AFFIXES = [
    (2400000, 24000, "专属", "神兽万马奔腾", "金色", 0, 30, 5, "获得万马奔腾，每群{2}匹", 0),
    (2400006, 24000, "专属", "万马回头", "紫色", 0, 0, 0, "马儿到达边缘后掉头", 0),
    (2400007, 24000, "专属", "万马恐惧", "紫色", 100, 150, 0, "命中使龙恐惧{1}/100秒", 0),
    (2400008, 24000, "专属", "万马叠伤", "金色", 20, 0, 0, "每撞一节车厢伤害+{0}%", 0),
    (2300003, 23000, "专属", "脉冲展开", "蓝色", 30, 0, 0, "展开时间-{0}%", 0),
    (2300005, 23000, "专属", "脉冲持久", "蓝色", 0, 100, 0, "光束停留+{1}/100秒", 0),
    (2300006, 23000, "专属", "脉冲急速", "紫色", 30, 0, 0, "攻击间隔-{0}%", 0),
    (2300009, 23000, "专属", "大脉冲", "金色", 0, 0, 0, "大脉冲", 0),
    (5306, 53, "专属", "副本大脉冲", "紫色", 0, 0, 0, "大脉冲", 0),
    (200005, 2000, "专属", "轩辕剑锋利", "红色", 0, 20, 0, "伤害+{1}%", 0),
    (200009, 2000, "专属", "轩辕剑阵", "红色", 1200, 600, 8, "轩辕剑阵：每{1}/100秒{2}把飞剑", 0),
    (3200000, 32000, "专属", "玄武护盾", "紫色", 0, 0, 60, "护盾反震，击退{2}", 0),
    (3200001, 32000, "专属", "玄武护盾加厚", "蓝色", 30, 0, 0, "护盾值+{0}%", 0),
    (3200003, 32000, "专属", "玄武护盾震退", "蓝色", 50, 0, 0, "击退距离+{0}%", 0),
    (3200004, 32000, "专属", "玄武护盾坚固", "紫色", 30, 0, 0, "护盾值+{0}%", 0),
    (3200005, 32000, "专属", "玄武护盾反伤", "紫色", 50, 0, 0, "反伤{0}%", 0),
    (3200006, 32000, "专属", "玄武护盾地震", "金色", 30, 100, 0, "每损失{0}%护盾，全屏伤害{1}%", 0),
    (3200007, 32000, "专属", "玄武护盾破碎", "金色", 0, 200, 0, "护盾破碎，全屏伤害{1}%", 0),
    (3200008, 32000, "专属", "玄武护盾震荡", "金色", 0, 0, 80, "护盾破碎，击退所有龙{2}", 0),
    (2500005, 25000, "专属", "玄武杵弹射", "蓝色", 0, 0, 0, "弹射+1", 0),
    (2500008, 25000, "专属", "玄武杵渐强", "金色", 100, 50, 80000, "飞行中伤害最多+{0}%，体积最多+{1}%", 0),
    (2200007, 22000, "专属", "小旋风强化", "蓝色", 80, 0, 0, "小旋风伤害{0}%", 0),
    (2200008, 22000, "专属", "龙卷风强化", "紫色", 30, 20, 0, "体积+{0}%，伤害+{1}%", 0),
    (2200009, 22000, "专属", "龙卷风急速", "紫色", 20, 0, 0, "伤害间隔-{0}%", 0),
    (2200010, 22000, "专属", "黑色龙卷风", "金色", 150, 100, 200, "黑色龙卷风，伤害{0}%，落雷{2}%", 0),
    (400000, 4000, "专属", "阴阳剑", "紫色", 30, 300, 0, "阴阳交击易伤{0}%，持续{1}/100秒", 0),
    (400006, 4000, "专属", "阴阳汇合", "蓝色", 50, 0, 0, "汇合角度+{0}%", 0),
    (400007, 4000, "专属", "阴阳汇合增伤", "紫色", 50, 0, 0, "交汇后伤害+{0}%", 0),
    (400008, 4000, "专属", "阴阳单剑易伤", "紫色", 15, 0, 0, "单剑易伤{0}%", 0),
    (400009, 4000, "专属", "阴阳异极增伤", "金色", 0, 300, 0, "异极双倍伤害，持续{1}/100秒", 0),
    (400010, 4000, "专属", "阴阳叠伤", "金色", 0, 0, 0, "易伤可叠3层，时间翻倍", 0),
    (1700006, 17000, "专属", "落雷强化", "蓝色", 50, 0, 0, "落雷伤害+{0}%", 0),
    (1700007, 17000, "专属", "战斧停留", "紫色", 0, 50, 0, "命中停留{1}/100秒", 0),
    (1700008, 17000, "专属", "落雷增加", "紫色", 0, 0, 2, "落雷+{2}", 0),
    (1700009, 17000, "专属", "雷霆巨力", "金色", 60, 500, 0, "释放雷球，伤害{0}%", 0),
]


def weapon_quality(index, wid):
    return "绿色" if wid == 1000 else WEAPON_QUALITY_CYCLE[index % len(WEAPON_QUALITY_CYCLE)]


def build_affixes():
    rows = []
    for aid, category, name, p1, desc in BATTLE_WIDE:
        rows.append(affix_row(aid, 1, category, name, "紫色", p1, desc, fill=1))
    for i, (wid, name, *_rest) in enumerate(PLAYER_WEAPONS):
        quality = weapon_quality(i, wid)
        rows.append(affix_row(wid * 100, wid, "专属", name, quality, desc="获得" + name))
        for n, category, aname, p1, desc in GENERIC_AFFIXES:
            # Counts (shots, splits, pierce) are read from 参数3 by the weapons.
            rows.append(affix_row(wid * 100 + n, wid, category, name + aname, quality, p1, desc,
                                  fill=1 if category == "伤害" else 0, push=1 if n == 10 else 0,
                                  p3=p1 if category in COUNT_CATEGORIES else 0))
    for wid, name in OTHER_WEAPONS:
        rows.append(affix_row(wid * 100, wid, "专属", name, "绿色", locked=1))
    for aid, category, name, p1, desc, quality in CHAOS_ONLY:
        rows.append(affix_row(aid, 1, category, name, quality, p1, desc, locked=1))
    for aid, category, name, p1, desc in DUNGEON_FILLER_AFFIXES:
        rows.append(affix_row(aid, 50, category, name, "蓝色", p1, desc, fill=1))
    # Growth affixes of the equipment lines: granted by level, never drawn.
    for family, fname, _set, prefix, element, _q in EQUIP_SETS:
        for slot in range(len(SLOTS)):
            line = family * 100 + 90 + slot
            for k, (_lv, category, p1, p2, desc) in enumerate(slot_affixes(family, slot, ELEMENT_VALUE[element]), 1):
                rows.append(affix_row(line * 100 + k, line, category, prefix + SLOT_SUFFIX[slot] + category, "紫色", p1,
                                      desc, p2=p2, locked=1))
        for _pieces, aid, category, p1, p2, desc in set_bonuses(family, element):
            rows.append(affix_row(aid, 0, category, _set + category, "金色", p1, desc, p2=p2, locked=1))
    # Hero-skill affixes of the heroes' weapons.
    for hero, hname, _skill in HEROES:
        weapon = hero + 900
        for _lv, _key, _slv, _shown, offset, category, p1 in HERO_LEVELS:
            if offset > 10 and category:
                text = {"伤害": "伤害+{0}%", "生命值百分比": "生命值+{0}%", "冷却": "冷却-{0}%"}[category]
                rows.append(affix_row(weapon * 100 + offset, weapon, category, hname + category, "金色", p1, text,
                                      locked=1))
    own = {}
    for aid, weapon, category, name, quality, p1, p2, p3, desc, locked in PISTOL_AFFIXES + FLYING_AFFIXES:
        own[aid] = affix_row(aid, weapon, category, name, quality, p1, desc, p2=p2, locked=locked, p3=p3)
    for aid, weapon, category, name, quality, p1, p2, p3, desc, locked in BLADE_AFFIXES + FIELD_AFFIXES:
        own[aid] = affix_row(aid, weapon, category, name, quality, p1, desc, p2=p2, locked=locked, p3=p3)
    for aid, weapon, category, name, quality, p1, p2, p3, desc, locked in FORMATION_AFFIXES:
        own[aid] = affix_row(aid, weapon, category, name, quality, p1, desc, p2=p2, locked=locked, p3=p3)
    for aid, weapon, category, name, quality, p1, p2, p3, desc, locked in SPIRIT_AFFIXES:
        own[aid] = affix_row(aid, weapon, category, name, quality, p1, desc, p2=p2, locked=locked, p3=p3)
    for aid, weapon, category, name, quality, p1, p2, p3, desc, locked in AREA_AFFIXES:
        own[aid] = affix_row(aid, weapon, category, name, quality, p1, desc, p2=p2, locked=locked, p3=p3)
    for aid, weapon, category, name, quality, p1, p2, p3, desc, locked in UNIT_AFFIXES:
        own[aid] = affix_row(aid, weapon, category, name, quality, p1, desc, p2=p2, locked=locked, p3=p3)
    for aid, weapon, category, name, quality, p1, p2, p3, desc, locked in PROJECTILE_AFFIXES:
        own[aid] = affix_row(aid, weapon, category, name, quality, p1, desc, p2=p2, locked=locked, p3=p3)
    # A weapon's own row (Id weapon × 100) keeps the weapon's quality: the
    # shop and the panels read the weapon's colour from it.
    for r in rows:
        if r["Id"] in own and r["Id"] == r["专属武器ID"] * 100:
            own[r["Id"]]["品质"] = r["品质"]
    rows = [own.pop(r["Id"], r) for r in rows]
    rows.extend(own.values())
    return rows


def build_equipment():
    items, lines, sets = [], [], []
    bonus_of_slot = ["", "暴击率", "暴击伤害", "技能cd", "全属性抗性", ""]
    bonus_step = {"暴击率": 0.01, "暴击伤害": 0.05, "技能cd": 0.01, "全属性抗性": 5, "全属性攻击": 5, "基础攻击": 10,
                  "经验加成": 0.02}
    family_damage = ["剑类伤害", "阵类伤害", "唤类伤害", "杵类伤害", "名器类伤害"]
    rid = 1
    for family, fname, set_name, prefix, element, quality in EQUIP_SETS:
        for slot, slot_name in enumerate(SLOTS):
            iid = family * 100 + slot
            line = family * 100 + 90 + slot
            name = prefix + SLOT_SUFFIX[slot]
            items.append({"Id": iid, "位置": slot_name, "养成": line, "名字": name, "套装": set_name, "属性": element,
                          "品质": quality, "path": "Icons/装备/" + name, "IconGui": name[:3]})
            if slot == 0:
                kind = family_damage[family - 1]
            elif slot == 5:
                kind = ["基础攻击", "全属性攻击", "基础攻击", "全属性攻击", "经验加成"][family - 1]
            else:
                kind = bonus_of_slot[slot]
            unlock = {lv: line * 100 + k for k, (lv, *_r) in enumerate(slot_affixes(family, slot, 0), 1)}
            for lv in range(EQUIP_LEVELS):
                top = lv == EQUIP_LEVELS - 1
                step = bonus_step.get(kind, 0.05)
                lines.append({
                    "Id": rid, "装备": line, "level": lv, "等级": lv + 1, "星级": min(6, 1 + lv // 2),
                    "属性加成": 10 * (lv + 1), "所需金币": 0 if top or lv == JADE_LEVEL else 500 * (lv + 1),
                    "所需钻石": 0 if top or lv < 7 else 10 * (lv - 6), "所需碎片": 0 if top else lv + 1,
                    "解锁词条": unlock.get(lv, 0), "加成类型": kind, "加成数值": round(step * (lv + 1), 4)})
                rid += 1
        for pieces, aid, *_r in set_bonuses(family, element):
            sets.append({"Id": len(sets) + 1, "套装类型": fname, "装备套装": set_name, "套装数量": pieces,
                         "套装词条": aid})
    return items, lines, sets


# Fragments that unlock a hero other than the first (its level-0 row).
HERO_UNLOCK_FRAGMENTS = 30


def build_hero_skills():
    rows = []
    for hero, hname, active in HEROES:
        weapon = hero + 900
        for lv, key, slv, shown, offset, category, _p1 in HERO_LEVELS:
            shown_name = active if shown is None else shown
            rows.append({
                "Id": len(rows) + 1, "角色": hero, "Name": hname, "level": lv, "品质": lv // 3, "星级": lv % 3 + 1,
                "金币": 1000 * lv, "钻石": 20 * lv if lv >= 5 else 0, "材料1": hero,
                "材料1Count": 5 * lv if lv or hero == 100 else HERO_UNLOCK_FRAGMENTS,
                "词条Id": weapon * 100 + offset, "解锁技能名字": shown_name, "解锁标识": key,
                "技能描述": (shown_name if shown_name != "无" else key) + "等级" + str(slv), "技能等级": slv,
                "技能品质": min(5, slv + 1), "技能图标": "Icons/技能/" + key, "Icon": "Icons/技能/" + key})
    return rows


# Chaos pairs: (Id, first, second, quality, weight, learn limit). Rows below
# 2000 open a battle; from 2000 on they come from chaos chests. The opening
# offer always shows one pair of each first-affix group, and at the opening the
# hero holds its own weapon alone: a seal there would disarm it for the whole
# battle, so no opening pair seals (1002 takes the purple-or-better chests).
CHAOS_PAIRS = [
    (1001, 104, 107, "紫色", 10, 1), (1002, 126, 101, "金色", 5, 1), (1003, 109, 122, "紫色", 10, 1),
    (1004, 110, 103, "蓝色", 15, 2), (1005, 106, 127, "金色", 5, 1), (1006, 108, 102, "蓝色", 15, 2),
    (2001, 123, 121, "紫色", 10, 2), (2002, 124, 122, "金色", 8, 1), (2003, 125, 105, "紫色", 10, 2),
    (2004, 128, 121, "红色", 3, 1), (2005, 126, 127, "金色", 6, 1), (2006, 124, 125, "红色", 2, 1),
    (2007, 109, 0, "蓝色", 12, 3), (2008, 104, 104, "绿色", 0, 1),
    # Pairs a hero with a single weapon may take (no seal, no element change).
    (2009, 105, 103, "蓝色", 10, 2), (2010, 102, 108, "紫色", 8, 2),
]


def build_chaos():
    return [{"Id": cid, "词条1": a, "词条2": b, "iconPath": "Icons/混沌/%d" % cid, "头像": "Icons/混沌/%d" % cid,
             "品质": q, "参数备用": w, "学习次数": n} for cid, a, b, q, w, n in CHAOS_PAIRS]


# Shop goods. The two chest goods stand first: the chest screens address them by row position 0 and 1.
def shop_row(gid, kind, name, shelf, reward, count, price=0, currency="灵玉", free=0, ads=0, total=0, step=0,
             weight=10, discounts=None, weapon=0):
    return {"Id": gid, "商店类型": kind, "名字": name, "货架位置": shelf, "免费次数": free, "广告次数": ads,
            "购买总次数": total, "货币": currency, "price": price, "奖励类型": reward, "奖励数量": count,
            "奖励递增": step, "权重": weight, "折扣": discounts if discounts is not None else [10], "指定武器": weapon}


def build_shop():
    rows = [
        shop_row(1, "宝箱商店", "低级宝箱", 1, "低级宝箱", 1, 100, free=1, ads=2, total=10),
        shop_row(2, "宝箱商店", "高级宝箱", 2, "高级宝箱", 1, 300, ads=1, total=5),
    ]
    for i, (wid, price, weight) in enumerate([(7000, 600, 10), (18000, 800, 10), (6000, 400, 5), (9000, 400, 5)]):
        # Named as the weapon is: the purchase dialog shows the good's name.
        name = next(w[1] for w in PLAYER_WEAPONS if w[0] == wid)
        rows.append(shop_row(101 + i, "武器商店", name, 1, str(wid), 1, price, total=1, weight=weight,
                             discounts=[7, 8, 9, 10, 10]))
    daily = [  # (shelf, reward, count, price, currency, free, ads, step, weight, discounts)
        (1, "金币", 2000, 0, "金币", 1, 0, 0, 10, [10]),
        (2, "钻石", 20, 0, "灵玉", 0, 2, 0, 40, [10]),
        (2, "广告券", 1, 0, "灵玉", 0, 1, 0, 20, [10]),
        (2, "金币", 5000, 20, "灵玉", 0, 0, 1000, 40, [8, 10]),
        (3, "绿色碎片", 10, 1000, "金币", 0, 0, 5, 60, [8, 9, 10]),
        (3, "蓝色碎片", 5, 2000, "金币", 0, 0, 0, 40, [8, 10]),
        (4, "紫色碎片", 3, 60, "灵玉", 0, 0, 0, 30, [8, 9, 10]),
        (4, "蓝色碎片", 8, 3000, "金币", 0, 0, 0, 70, [10]),
        (5, "金色碎片", 1, 120, "灵玉", 0, 0, 0, 20, [7, 10]),
        (5, "紫色碎片", 2, 40, "灵玉", 0, 0, 0, 40, [9, 10]),
        (5, "灵玉", 50, 0, "灵玉", 0, 1, 0, 40, [10]),
        (6, "广告券", 1, 0, "灵玉", 0, 1, 0, 30, [10]),
        (6, "金色碎片", 2, 200, "灵玉", 0, 0, 0, 30, [8, 10]),
        (6, "钻石", 30, 0, "灵玉", 0, 1, 0, 40, [10]),
    ]
    for i, (shelf, reward, count, price, currency, free, ads, step, weight, discounts) in enumerate(daily):
        rows.append(shop_row(201 + i, "每日商店", reward, shelf, reward, count, price, currency, free, ads,
                             total=max(1, free + ads) if price == 0 else 3, step=step, weight=weight,
                             discounts=discounts))
    for shelf, (count, price) in enumerate([(10000, 50), (30000, 140), (100000, 450)], 1):
        rows.append(shop_row(300 + shelf, "金币商店", "金币", shelf, "金币", count, price, total=99,
                             ads=1 if shelf == 1 else 0))
    return rows


# Chest levels 1 to 15 of each chest; 升级经验 is cumulative.
CHEST_LEVELS = 15
CHEST_MILESTONES = {("低级宝箱", 5): 6000, ("低级宝箱", 10): 9000, ("低级宝箱", 15): 11000,
                    ("高级宝箱", 3): 13000, ("高级宝箱", 8): 16000, ("高级宝箱", 15): 36000}


def build_chests():
    rows = []
    for chest in ["低级宝箱", "高级宝箱"]:
        high = chest == "高级宝箱"
        for lv in range(1, CHEST_LEVELS + 1):
            rows.append({
                "Id": len(rows) + 1, "宝箱id": chest, "宝箱等级": lv,
                "升级经验": (100 if high else 50) * lv * (lv + 1),
                "绿碎片": 0 if high else 8 + 2 * lv, "蓝碎片": 10 + 2 * lv if high else 2 + lv // 2,
                "紫碎片": 3 + lv // 2 if high else lv // 4, "金碎片": 1 + lv // 5 if high else (1 if lv >= 10 else 0),
                "金碎片概率": (100 if lv == CHEST_LEVELS else 30 + 3 * lv) if high else 10 + lv,
                "购买获得经验": 30 if high else 10, "广告购买经验": 20 if high else 10,
                "直接获得武器": CHEST_MILESTONES.get((chest, lv), 0)})
    return rows


# Gourds: the cycle (positive cost) first; row 1 is the green gourd that the
# timer also grants, capped at 66. (name, cost, spirit, cap, reward rows)
GOURD_REWARD_BASE = 900
GOURDS = [
    ("绿葫芦", 100, 10, 66, [cur(COIN, 500)]),
    ("蓝葫芦", 200, 20, 99, [cur(COIN, 1000), ("随机武器碎片", 0, 5, 0)]),
    ("紫葫芦", 300, 30, 99, [cur(DIAMOND, 20), ("随机武器碎片", 1, 5, 0)]),
    ("金葫芦", 500, 50, 99, [cur(DIAMOND, 50), ("随机武器碎片", 2, 3, 0)]),
    ("红葫芦", 800, 80, 99, [cur(DIAMOND, 80), ("随机装备碎片", 0, 5, 0)]),
    ("彩葫芦", 1200, 120, 99, [cur(DIAMOND, 120), ("随机武器碎片", 3, 2, 50)]),
    ("宝葫芦", 0, 0, 99, [cur(COIN, 5000)]),
    ("福葫芦", 0, 0, 99, [cur(STAMINA, 10)]),
    ("寿葫芦", 0, 0, 99, [("经验", 0, 500, 0)]),
]


def build_gourds():
    return [{"Id": gid, "奖励": GOURD_REWARD_BASE + gid, "产出灵气": spirit, "获取条件值": cost, "数量上限": cap,
             "图片": "Icons/葫芦/" + name, "Icon": "Icons/葫芦/" + name, "名字": name, "骨骼": "葫芦/" + name,
             "描述": name + "：开启获得奖励"} for gid, (name, cost, spirit, cap, _r) in enumerate(GOURDS, 1)]


STAMINA_CAP = 30  # new players start with a full stamina bar


def build_currencies():
    rows = [(0, "金币", 999999999), (1, "灵玉", 99999999), (2, "体力", STAMINA_CAP), (3, "广告", 99)]
    return [{"Id": cid, "名字": "广告券" if name == "广告" else name, "path": "Icons/" + name, "Icon": "Icons/" + name,
             "上限": cap} for cid, name, cap in rows]


# Experience levels and growth tracks: row Id = track level + 1.
EXP_ROWS = 60


def build_exp():
    rows, need = [], 0
    for i in range(1, EXP_ROWS + 1):
        need += 100 + 50 * i
        rows.append({"Id": i, "血量": 100 + 20 * (i - 1), "攻击力加值": 10 + 6 * (i - 1),
                     "暴击率百分比": round(50 + 1.5 * (i - 1), 2), "升级经验": need,
                     "升级货币": "钻石" if i % 10 == 0 else "金币", "升级消耗": (20 if i % 10 == 0 else 100 * i),
                     "升级上限": (i - 1) // 10, "升级天赋": i // 5 if i % 5 == 0 else 0})
    return rows


# Talents in lighting order: (kind, amount, quality, title, major).
TALENTS = [
    ("攻击力", 10, 0, "攻击力", False), ("生命", 100, 0, "生命", False), ("关卡产出金币", 0.05, 0, "关卡产出金币", False),
    ("技能CD", 0.05, 0, "技能冷却", False), ("暴击伤害", 0.1, 0, "暴击伤害", True),
    ("关卡产出碎片", 0.1, 0, "关卡产出碎片", False), ("攻击力", 15, 0, "攻击力", False),
    ("词条刷新", 1, 0, "词条刷新次数", True), ("关卡产出金币", 0.1, 0, "关卡产出金币", False),
    ("关卡产出碎片", 0.1, 1, "关卡产出碎片", False), ("生命", 200, 0, "生命", False),
    ("关卡产出灵玉", 0.05, 0, "关卡产出灵玉", False), ("关卡产出装备碎片", 0.1, 0, "关卡产出装备碎片", False),
    ("复活词条", 1, 0, "复活一次", True), ("攻击力", 20, 0, "攻击力", False),
]


# How each talent is lit: (currency, price or required player level). The
# tracks wait for talent n at track row 5n (player level 15n - 3 when all
# three wait), so a level talent asks a little less and lights on the way;
# gold talents are what the breakthrough sells; the last ones follow the
# tracks' top (59 levels each, 177 in all).
TALENT_PRICES = {
    1: ("金币", 2000), 2: ("等级", 24), 3: ("金币", 6000), 4: ("金币", 8000), 5: ("等级", 66), 6: ("金币", 12000),
    7: ("金币", 14000), 8: ("等级", 110), 9: ("金币", 18000), 10: ("金币", 20000), 11: ("等级", 155),
    12: ("金币", 24000), 13: ("钻石", 100), 14: ("等级", 170), 15: ("钻石", 200),
}


def build_talents():
    return [{"Id": i, "Type": kind, "参数1": amount, "参数2": quality, "标题": title,
             "所需金币": TALENT_PRICES[i][1], "货币类型": TALENT_PRICES[i][0], "大加成": major}
            for i, (kind, amount, quality, title, major) in enumerate(TALENTS, 1)]


def build_weapons():
    singles, levels = [], []
    rid = 1
    for wid, name, family, element, activation, condition, reach in PLAYER_WEAPONS:
        singles.append(weapon_single_row(wid, name, family, element, activation, condition, reach))
        attack, cooldown = STARTER_WEAPON if wid == 1000 else (10 + (wid // 1000) * 2, 1.0)
        for lv in range(WEAPON_TOP_LEVEL + 1):
            levels.append(weapon_level_row(rid, wid, lv, element, reach, attack, cooldown, True))
            rid += 1
    for wid, name in OTHER_WEAPONS:
        singles.append(weapon_single_row(wid, name, "无", "普", "不激活", 0, "远", player=False))
        row = weapon_level_row(rid, wid, 0, "普", "远", 10, 1.5, False)
        if wid in ENEMY_WEAPON_ROWS:
            cooldown, p1, p2, p3 = ENEMY_WEAPON_ROWS[wid]
            row.update({"冷却": cooldown, "参数1": p1, "参数2": p2, "参数3": p3})
        levels.append(row)
        rid += 1
    return singles, levels


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "data", "tables")
    if len(argv) >= 2 and argv[0] == "--out":
        out = argv[1]
    os.makedirs(out, exist_ok=True)

    dragons, carriages = build_dragons()
    bodies, ab_bodies = build_bodies()
    levels, settle = build_levels()
    tasks, rewards = build_tasks()
    icons = build_icons(os.path.join(root, "config", "config_enums.h"))

    w = lambda name, *a, **k: dump_table(os.path.join(out, name + ".json"), *a, **k)
    w("关卡配置", head("关卡配置", True, "guankapeizhi"), levels)
    w("关卡结算奖励", head("关卡结算奖励"), settle, {"困难加成": 1.5, "噩梦加成": 2.5})
    w("奖励配置", head("奖励配置", True, "jianglipeizhi"), rewards)
    w("任务数据", head("任务数据", True, "taskdata"), tasks)
    w("龙配置", head("龙配置"), dragons)
    w("龙车厢配置", head("龙车厢配置", True, "longchexiangpeizhi"), carriages)
    w("LoongBodyModel", head("LoongBodyModel"), bodies)
    w("LoongBodyABModel", head("LoongBodyABModel"), ab_bodies)
    w("Icon数据", head("Icon数据"), icons)
    weapon_singles, weapon_levels = build_weapons()
    w("武器单独配置", head("武器单独配置"), weapon_singles)
    w("武器配置", head("武器配置", True, "wuqipeizhi"), weapon_levels)
    w("武器词条配置", head("武器词条配置", True, "wuqicitiaopeizhi"), build_affixes())
    w("Exp配置", head("Exp配置", True, "exppeizhi"), build_exp())
    w("天赋配置", head("天赋配置"), build_talents())
    w("混沌词条配置", head("混沌词条配置"), build_chaos())
    equip_items, equip_lines, equip_sets = build_equipment()
    w("装备配置", head("装备配置"), equip_items)
    w("装备养成配置", head("装备养成配置"), equip_lines)
    w("装备套装配置", head("装备套装配置", True, "zhuangbeitaozhuangpeizhi"), equip_sets)
    w("角色主角技能", head("角色主角技能"), build_hero_skills())
    w("商店配置", head("商店配置", True, "shangdianpeizhi"), build_shop())
    w("商店宝箱数据", head("商店宝箱数据"), build_chests())
    w("葫芦配置", head("葫芦配置"), build_gourds())
    w("货币配置", head("货币配置"), build_currencies())
    # Last: it reads the finished tables, hand-written ones included.
    placeholders = build_placeholders(out, os.path.join(root, "data", "sprites"))
    w("占位图片", head("占位图片"), placeholders)
    print("wrote %d levels, %d settlement rows, %d rewards, %d tasks, %d dragons, %d carriages, %d bodies, %d icons, "
          "%d placeholders" % (len(levels), len(settle), len(rewards), len(tasks), len(dragons), len(carriages),
                               len(bodies), len(icons), len(placeholders)))


if __name__ == "__main__":
    main(sys.argv[1:])
