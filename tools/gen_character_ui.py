#!/usr/bin/env python3
"""Writes the character screen's template:

    data/templates/Window/装备界面.json   the hero, its pages and the talent page
    data/templates/Window/主角技能详情界面.json   one hero skill by rank

Placeholder art: flat colours laid out for the 720 x 1280 reference canvas
between the top strip and the tab bar. Run it again after changing it;
--check exits 1 when the file differs.
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from gen_battle_ui import rect, image, text, label, node, button  # noqa: E402

OUT = ROOT / "data" / "templates"
TRACKS = [("生命", "#E57373"), ("攻击", "#FFB74D"), ("暴击伤害", "#BA68C8")]


def rolling_number(name, size, at, colour):
    """A rolling total: digit strips of the pooled template "数字"."""
    w, h = size
    strip = node("数字", rect((24, h)), {"type": "RectMask2D", "fields": {}},
                 {"type": "NumberRun", "fields": {"PerMove": h, "moveTime": 0.05, "Rect": "条",
                                                  "ListZiText": ["条/前", "条/中", "条/后"]}},
                 children=[node("条", rect((24, h * 3)), children=[
                     node("前", rect((24, h), (0, h)), text("", 30, colour)),
                     node("中", rect((24, h), (0, 0)), text("0", 30, colour)),
                     node("后", rect((24, h), (0, -h)), text("", 30, colour))])], active=False)
    return node(name, rect(size, at),
                {"type": "HorizontalLayoutGroup", "fields": {
                    "childAlignment": "MiddleCenter", "spacing": 0, "childForceExpandWidth": False,
                    "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
                {"type": "CompNumberTextRun", "fields": {"baseNum": "模板/数字", "滚动延迟": 0.2}},
                children=[node("模板", rect((1, 1)), {"type": "LayoutElement", "fields": {"ignoreLayout": True}},
                               children=[strip], active=False)])


def marks5(name, at, size, step):
    """A row of five level marks (Comp品质勾玉)."""
    left = -step * 2
    imgs = [node("勾玉%d" % i, rect((size, size), (left + step * i, 0)), image("#303030")) for i in range(5)]
    return {"name": name, "components": [rect((step * 5, size + 4), at), {"type": "Comp品质勾玉", "fields": {
        "勾玉": ["勾玉%d" % i for i in range(5)]}}], "children": imgs}


def state_obj(key, path):
    return {"Type": 2, "Key": key, "TargetObj": path}


def track_card(i, name, colour):
    x = -225 + 225 * i
    return node("专项天赋%d" % i, rect((210, 300), (x, 110)),
                {"type": "Comp切换状态", "fields": {"All状态": [
                    {"t1": "货币状态", "t2": [state_obj("金币", "价格/金币"), state_obj("钻石", "价格/灵玉")]},
                    {"t1": "升级状态", "t2": [state_obj("升级", "专项天赋升级%d" % i), state_obj("满级", "满级")]}]}},
                children=[
                    node("底", rect(preset="StretchAll"), image("#2E2440")),
                    node("色", rect((190, 8), (0, 140)), image(colour)),
                    node("名字", rect((200, 40), (0, 110)), text("", 28, colour), label(name)),
                    node("等级", rect((200, 34), (0, 72)), text("", 24, "#FFFFFF"), label("等级{0}")),
                    node("加成", rect((200, 40), (0, 30)), text("", 30, "#8CFF8C")),
                    node("价格", rect((200, 40), (0, -20)), children=[
                        node("金币", rect((34, 34), (-60, 0)), image("#F2C94C"), active=False),
                        node("灵玉", rect((34, 34), (-60, 0)), image("#6FCF97"), active=False),
                        node("数", rect((110, 40), (10, 0)), text("0", 26, "#FFFFFF", "MiddleLeft"),
                             {"type": "Text货币", "fields": {"Text": "."}}),
                    ]),
                    button("专项天赋升级%d" % i, (170, 64), (0, -90), "#5DBB4A", caption_id="升级", children=[
                        node("数", rect((1, 1)), text("", 1), {"type": "Text货币", "fields": {"Text": "."}})]),
                    node("满级", rect((170, 64), (0, -90)), image("#5A5A6A"), children=[
                        node("文字", rect(preset="StretchAll"), text("", 26), label("满级"))], active=False),
                    node("可以升级", rect((26, 26), (90, 135)), image("#FF3030"), active=False),
                    node("升级特效", rect((210, 300)), image("#FFF5A060"), active=False),
                ])


def talent_rung(name, at, size=90):
    return node(name, rect((size, size), at),
                {"type": "Comp爬云", "fields": {"Icon": ["图标"], "最终激活灰色": "灰", "最终激活": "亮",
                                               "详情": "详情", "等级": "等级", "整体": "."}},
                children=[
                    node("灰", rect((size, size)), image("#5A5A6A")),
                    node("亮", rect((size, size)), image("#FFD34D"), active=False),
                    node("图标", rect((size - 16, size - 16)), image("#FFFFFF")),
                    node("详情", rect((220, 34), (0, -size / 2 - 20)), text("", 22, "#FFFFFF"), label("")),
                    node("等级", rect((120, 30), (0, size / 2 + 16)), text("", 20, "#FFE070"), label("")),
                    node("激活", rect((size, size)), children=[
                        node("Btn", rect(preset="StretchAll"), image("#00000001", ray=True),
                             {"type": "GameButton", "fields": {}})]),
                ])


def talent_page():
    cards = [track_card(i, n, c) for i, (n, c) in enumerate(TRACKS)]
    totals = node("总值", rect((660, 60), (0, 318)), children=[
        rolling_number("血量跑马灯", (200, 40), (-225, 0), "#E57373"),
        rolling_number("攻击跑马灯", (200, 40), (0, 0), "#FFB74D"),
        rolling_number("暴击跑马灯", (200, 40), (225, 0), "#BA68C8"),
    ])
    bar = node("进度", rect((620, 150), (0, -175)), children=[
        node("进度条", rect((560, 18), (0, 0)), image("#1A1226"), {"type": "F进度条", "fields": {
            "Type": 0, "进度条Img": "填充", "进度跟进": 1}}, children=[
            node("填充", rect((560, 18)), image("#FFD34D", type="Filled", fillMethod="Horizontal", fillAmount=0)),
            node("把手", rect((20, 30), (0, 0)), image("#FFFFFF"))]),
        talent_rung("之前", (-180, 0)),
        talent_rung("之后", (170, 0)),
        node("等级底", rect((120, 40), (-0, 40)), image("#3A3050"), children=[
            node("Textcur等级", rect((120, 40)), text("0", 26, "#FFE070"))]),
        node("天赋等级MaxObj", rect((160, 40), (0, -40)), image("#D84040"), children=[
            node("文字", rect(preset="StretchAll"), text("", 24), label("满级"))], active=False),
        node("之后说明", rect((280, 80), (170, 100)), image("#000000C0"), children=[
            node("文字", rect(preset="StretchAll"), text("", 22), label("升级天赋可以永久提升角色属性"))],
             active=False),
        node("之后提示", rect((40, 40), (230, 40)), image("#FFE070"), active=False),
    ])
    big = node("天赋大界面", rect((620, 330), (0, 110)), image("#3A2C55"), active=False, children=[
        node("标题", rect((500, 44), (0, 130)), text("", 30, "#FFE070"), label("突破")),
        talent_rung("大天赋", (0, 40), 120),
        node("价格", rect((200, 40), (-140, -110)), children=[
            node("金币", rect((34, 34), (-60, 0)), image("#F2C94C")),
            node("数", rect((110, 40), (10, 0)), text("0", 26, "#FFFFFF", "MiddleLeft"),
                 {"type": "Text货币", "fields": {"Text": "."}})]),
        # The buy and grey buttons; away while a breakthrough plays.
        node("一次升一级", rect((190, 64), (140, -110)), children=[
            button("天赋升级按钮", (190, 64), (0, 0), "#5DBB4A", caption_id="突破", children=[
                node("可以升级", rect((26, 26), (85, 28)), image("#FF3030"))]),
            button("天赋灰色按钮", (190, 64), (0, 0), "#6A6A7A", caption_id="突破")]),
        node("天赋升级光效", rect((620, 330)), image("#FFF5A080"), active=False),
    ])
    return node("天赋页", rect((700, 760), (-1290, 0)), children=[
        node("普通属性界面", rect((700, 760)), children=cards), totals, bar, big,
        button("进入天赋按钮", (200, 56), (-230, -305), "#6A5AA0", caption_id="天赋", font=24),
        button("装备详情按钮", (200, 56), (230, -305), "#6A5AA0", caption_id="属性详情", font=24),
    ])


def hero_card():
    return node("角色卡", rect((200, 280)), {"type": "Comp角色", "fields": {
        "名字": "名字", "使用中": "使用中", "锁": "锁", "勾玉": "勾玉", "slider": "碎片", "立绘": "立绘",
        "按钮": "."}}, image("#3A2C55", ray=True), {"type": "GameButton", "fields": {}}, children=[
        node("立绘", rect((160, 160), (0, 40)), image("#C9A27A")),
        node("名字", rect((190, 36), (0, -65)), text("", 26, "#FFFFFF"), label("")),
        marks5("勾玉", (0, -98), 22, 28),
        node("锁", rect((200, 280)), image("#00000090"), children=[
            node("图", rect((60, 60), (0, 40)), image("#9E9E9E"))], active=False),
        node("碎片", rect((190, 30), (0, -125)), text("", 22, "#FFE070"), active=False),
        node("使用中", rect((80, 30), (55, 120)), image("#5DBB4A"), children=[
            node("文字", rect(preset="StretchAll"), text("", 18), label("使用中"))], active=False),
    ])


def skin_page():
    row = {"type": "HorizontalLayoutGroup", "fields": {
        "childAlignment": "MiddleCenter", "spacing": 20, "childForceExpandWidth": False,
        "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}
    return node("皮肤页", rect((700, 760), (1290, 0)), children=[
        node("已解锁标题", rect((600, 40), (0, 340)), text("", 28, "#FFE070"), label("已解锁")),
        node("Tran已解锁", rect((680, 290), (0, 180)), row),
        node("未解锁标题", rect((600, 40), (0, 10)), text("", 28, "#B0A0D0"), label("未解锁")),
        node("Tran未解锁", rect((680, 290), (0, -150)), row),
        node("碎片", rect((200, 40), (-220, -330)), children=[
            node("图标", rect((36, 36), (-60, 0)), image("#FFB74D")),
            node("数", rect((140, 40), (20, 0)), text("", 26, "#FFFFFF", "MiddleLeft"))]),
        button("升星入口按钮", (220, 60), (200, -330), "#E07A2E", caption_id="升星", font=26),
        node("模板", rect((1, 1)), children=[hero_card()], active=False),
    ])


def skill_row():
    return node("技能行", rect((600, 90)), {"type": "Comp主角技能", "fields": {
        "勾玉": "勾玉", "技能名字": "名字", "技能描述": "描述", "锁": "锁", "解锁信息": "解锁"}},
        {"type": "LayoutElement", "fields": {"preferredHeight": 90}}, image("#2E2440"), children=[
        marks5("勾玉", (-230, 20), 18, 22),
        node("名字", rect((200, 34), (-60, 20)), text("", 24, "#FFE070", "MiddleLeft"), label("")),
        node("描述", rect((420, 50), (60, -18)), text("", 20, "#FFFFFF", "MiddleLeft"), label("")),
        node("锁", rect((600, 90)), image("#00000080"), active=False),
        node("解锁", rect((300, 30), (140, 20)), text("", 20, "#FF9E80", "MiddleRight"), label("")),
    ])


def star_window():
    body = node("主体", rect((660, 900)), image("#241C36", ray=True), children=[
        node("名字", rect((400, 50), (0, 410)), text("", 36, "#FFE070"), label("")),
        button("关闭按钮", (60, 60), (290, 410), "#A04040", caption="X", font=32),
        marks5("勾玉", (0, 360), 30, 38),
        node("列表", rect((620, 560), (0, 50)), {"type": "RectMask2D", "fields": {}}, image("#00000001", ray=True),
             {"type": "ScrollRect", "fields": {"content": "内容", "horizontal": False, "movementType": "Clamped"}},
             children=[node("内容", {"type": "RectTransform", "fields": {
                 "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [620, 560]}},
                 {"type": "VerticalLayoutGroup", "fields": {
                     "childAlignment": "UpperCenter", "spacing": 8, "childForceExpandWidth": False,
                     "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
                 {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})]),
        node("价格", rect((620, 50), (0, -290)), children=[
            node("金币图标", rect((36, 36), (-250, 0)), image("#F2C94C")),
            node("金币", rect((120, 40), (-170, 0)), text("", 26, "#FFFFFF", "MiddleLeft")),
            node("灵玉图标", rect((36, 36), (-50, 0)), image("#6FCF97")),
            node("灵玉", rect((120, 40), (30, 0)), text("", 26, "#FFFFFF", "MiddleLeft")),
            node("碎片图标", rect((36, 36), (150, 0)), image("#FFB74D")),
            node("碎片", rect((120, 40), (230, 0)), text("", 26, "#FFFFFF", "MiddleLeft"))]),
        button("升星按钮", (240, 76), (0, -370), "#5DBB4A", caption_id="升星"),
        button("灰色按钮", (240, 76), (0, -370), "#6A6A7A", caption_id="升星"),
        node("没有按钮", rect((240, 76), (0, -370)), image("#5A5A6A"), children=[
            node("文字", rect(preset="StretchAll"), text("", 28), label("满级"))], active=False),
        node("升级光效", rect((660, 900)), image("#FFF5A040"), active=False),
        node("模板", rect((1, 1)), children=[skill_row()], active=False),
    ])
    fields = {"Layer": 4, "is弹窗": True, "打开动效": 6, "通用掩码": "遮罩", "主体": "主体",
              "baseComp": "主体/模板/技能行", "tran技能节点": "主体/列表/内容", "价格": "主体/价格",
              "金币图标": "主体/价格/金币图标", "金币": "主体/价格/金币", "灵玉图标": "主体/价格/灵玉图标",
              "灵玉": "主体/价格/灵玉", "碎片图标": "主体/价格/碎片图标", "碎片": "主体/价格/碎片",
              "灰色按钮": "主体/灰色按钮", "升星按钮": "主体/升星按钮", "没有按钮": "主体/没有按钮",
              "当前等级勾玉": "主体/勾玉", "立绘Name": "主体/名字", "升级光效": "主体/升级光效",
              "关闭按钮": "主体/关闭按钮"}
    return node("主角技能界面", rect(preset="StretchAll"), {"type": "主角技能界面", "fields": fields}, children=[
        node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


def window():
    # The hero display spans the screen: its local x slides the portrait.
    hero = node("角色展示", rect((720, 1280)), children=[
        node("角色图像内容", rect((190, 190), (10, 340)), children=[
            node("立绘", rect((180, 180)), image("#C9A27A"))]),
        node("名字", rect((200, 40), (150, 390)), text("", 30, "#FFFFFF", "MiddleLeft"), label("")),
        marks5("勾玉", (120, 345), 26, 32),
        node("战斗力区", rect((230, 46), (165, 295)), image("#00000080"), children=[
            node("标题", rect((100, 46), (-75, 0)), text("", 24, "#FFE070"), label("战力")),
            node("值", rect((150, 46), (50, 0)), text("0", 28, "#FFFFFF", "MiddleLeft"),
                 {"type": "Text货币", "fields": {"Text": "."}})]),
    ])
    strip = node("下方内容", rect((700, 760), (1290, -160)), children=[
        talent_page(),
        node("装备页", rect((700, 760), (0, 0)), children=[
            node("说明", rect((600, 60)), text("", 30), label("敬请期待！"))]),
        skin_page(),
    ])
    tabs = node("页签", rect((660, 60), (0, 480)), children=[
        button("天赋切换解锁", (200, 56), (-225, 0), "#6A5AA0", caption_id="天赋", font=24, children=[
            node("红点", rect((22, 22), (92, 22)), image("#FF3030"), {"type": "Comp红点", "fields": {}})]),
        node("装备切换解锁", rect((200, 56), (0, 0)), image("#6A5AA0", ray=True),
             {"type": "GameButtonUnLock", "fields": {"Condition": 0, "Param": 120}}, children=[
                 node("文字", rect(preset="StretchAll"), text("", 24), label("装备"))]),
        button("皮肤切换按钮", (200, 56), (225, 0), "#6A5AA0", caption_id="角色", font=24),
    ])
    body = node("主体", rect(preset="StretchAll"), children=[
        node("背景", rect(preset="StretchAll"), image("#1B1530", ray=True)),
        tabs, hero,
        # Pivoted on their right edge: at x 360 they fill the right half.
        node("穿戴装备", {"type": "RectTransform", "fields": {"sizeDelta": [330, 230], "pivot": [1, 0.5],
                                                          "anchoredPosition": [1000, 335]}}, image("#2A2244")),
        node("皮肤信息", {"type": "RectTransform", "fields": {"sizeDelta": [300, 230], "pivot": [1, 0.5],
                                                          "anchoredPosition": [1000, 335]}}, image("#2A2244"),
             children=[node("标题", rect((280, 40), (0, 80)), text("", 26, "#FFE070"), label("战力")),
                       node("值", rect((280, 50), (0, 30)), text("0", 36, "#FFFFFF"),
                            {"type": "Text货币", "fields": {"Text": "."}})]),
        strip,
    ])
    p = "主体/下方内容/天赋页/"
    cards = ["主体/下方内容/天赋页/普通属性界面/专项天赋%d" % i for i in range(3)]
    fields = {
        "Layer": 1, "is弹窗": False, "打开动效": 0, "主体": "主体", "底部栏下标": 1,
        "角色展示": "主体/角色展示", "角色图像内容": "主体/角色展示/角色图像内容", "穿戴装备": "主体/穿戴装备",
        "皮肤信息": "主体/皮肤信息", "下方内容": "主体/下方内容", "战斗力": ["主体/角色展示/战斗力区/值", "主体/皮肤信息/值"],
        "天赋红点": "主体/页签/天赋切换解锁/红点", "天赋切换解锁": "主体/页签/天赋切换解锁",
        "装备切换解锁": "主体/页签/装备切换解锁", "皮肤切换按钮": "主体/页签/皮肤切换按钮",
        "进入天赋按钮": p + "进入天赋按钮", "装备详情按钮": p + "装备详情按钮",
        "立绘": "主体/角色展示/角色图像内容/立绘", "立绘Name": "主体/角色展示/名字", "换形勾玉": "主体/角色展示/勾玉",
        "base角色": "主体/下方内容/皮肤页/模板/角色卡", "Tran已解锁": "主体/下方内容/皮肤页/Tran已解锁",
        "Tran未解锁": "主体/下方内容/皮肤页/Tran未解锁", "主角碎片Count": "主体/下方内容/皮肤页/碎片/数",
        "升星入口按钮": "主体/下方内容/皮肤页/升星入口按钮",
        "普通属性界面": p + "普通属性界面", "专项天赋状态切换": cards,
        "专项天赋等级s": [c + "/等级" for c in cards], "专项天赋加成s": [c + "/加成" for c in cards],
        "专项天赋金币消耗": [x for c in cards for x in (c + "/价格/数", c + "/专项天赋升级%s/数" % c[-1])],
        "专项天赋可以升级": [c + "/可以升级" for c in cards],
        "专项天赋升级": [c + "/专项天赋升级%s" % c[-1] for c in cards],
        "血量跑马灯": p + "总值/血量跑马灯", "攻击跑马灯": p + "总值/攻击跑马灯", "暴击跑马灯": p + "总值/暴击跑马灯",
        "升级特效": [c + "/升级特效" for c in cards], "小天赋打开动效": 2, "小天赋间隔": 0.1,
        "之前": p + "进度/之前", "之后": p + "进度/之后", "之后说明": p + "进度/之后说明", "之后说明展示时间": 2,
        "之后提示": p + "进度/之后提示", "进度条": p + "进度/进度条", "进度条Handle": p + "进度/进度条/把手",
        "Textcur等级": p + "进度/等级底/Textcur等级", "天赋等级MaxObj": p + "进度/天赋等级MaxObj",
        "天赋Min": 0.335, "天赋Max": 0.8, "天赋大界面": p + "天赋大界面", "大天赋": p + "天赋大界面/大天赋",
        "攻击属性Img": cards[1] + "/底",
        "天赋消耗": p + "天赋大界面/价格/数", "天赋升级按钮": p + "天赋大界面/一次升一级/天赋升级按钮",
        "天赋灰色按钮": p + "天赋大界面/一次升一级/天赋灰色按钮",
        "天赋可以升级": p + "天赋大界面/一次升一级/天赋升级按钮/可以升级",
        "天赋升级光效": p + "天赋大界面/天赋升级光效", "一次升一级": p + "天赋大界面/一次升一级", "突破动画时间": 0.8,
        "货币枚举i": 0,
    }
    return node("装备界面", rect(preset="StretchAll"), {"type": "装备界面", "fields": fields}, children=[body],
                active=False)


SLOT_NAMES = ["法宝", "项链", "戒指", "头冠", "衣服", "靴子"]
FILTER_KEYS = ["全部"] + SLOT_NAMES
EQUIP_CARD = (100, 120)


def equip_marks(name, at, count=10, size=8, step=9):
    left = -step * (count - 1) / 2
    imgs = [node("勾玉%d" % i, rect((size, size), (left + step * i, 0)), image("#303030")) for i in range(count)]
    return {"name": name, "components": [rect((step * count, size + 2), at), {"type": "Comp品质勾玉", "fields": {
        "勾玉": ["勾玉%d" % i for i in range(count)]}}], "children": imgs}


# The set glow's skeleton (animations huang, lv, lan), from the art bundle
# "zhuangbei" the first time a worn set glows; built-in art stands in.
SET_GLOW = "套装光效"
EQUIP_BUNDLE = "zhuangbei"


def set_glow(w, h):
    """The glow behind a card: its skeleton shows round the card's edge."""
    return node("加载光效", rect((w, h)), {"type": "AssetBundle隐藏动效慢慢加载", "fields": {
        "bundlename": EQUIP_BUNDLE, "assetname": SET_GLOW, "动画2d": "骨骼"}}, children=[
        node("骨骼", rect((w, h)), {"type": "SkeletonGraphic", "fields": {"color": [1, 1, 1, 0.2]}})],
        active=False)


def fitted_text(size, colour):
    """A text that shrinks to one line: the English set names run longer."""
    t = text("", size, colour)
    t["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": 8, "resizeTextMaxSize": size})
    return t


def equip_card(name, grey=False, active=True):
    """The equipment card (Comp装备): quality background, icon, level, marks, set, glow."""
    w, h = EQUIP_CARD
    kids = [
        node("套装提示", rect((w + 10, h + 10)), image("#FFD34DC0"), children=[
            set_glow(w + 10, h + 10),
            node("名", rect((w, 16), (0, h / 2 + 2)), text("套装", 12, "#FFFFFF"))], active=False),
        node("背景", rect((w, h)), image("#FFFFFF")),
        node("图标", rect((64, 64), (0, 10)), image("#E0D0B0")),
        node("扫光", rect((w, 16), (0, 34)), image("#FFFFFF50"), active=False),
        node("几级", rect((60, 22), (-16, h / 2 - 12)), text("", 16, "#FFE070", "MiddleLeft"), label("")),
        equip_marks("勾玉", (0, -30)),
        node("数量", rect((w, 22), (0, -h / 2 + 12)), fitted_text(16, "#FFFFFF"), label("")),
        node("升级提示", rect((22, 22), (w / 2 - 10, h / 2 - 10)), image("#5DDB4A"), children=[
            node("名", rect((22, 22)), text("↑", 16, "#FFFFFF"))], active=False),
        node("点击", rect((w, h)), image("#00000001", ray=True), {"type": "GameButton", "fields": {}}),
        node("obj按钮组", rect((w, 40), (0, -h / 2 - 22)), children=[
            button("obj装备", (90, 36), (0, 0), "#3F7FE0", caption_id="穿戴", font=18),
            button("obj移除", (90, 36), (0, 0), "#A04040", caption_id="卸下", font=18)], active=False),
    ]
    if grey:
        kids.insert(-2, node("灰", rect((w, h)), image("#00000090")))
    return {"name": name, "components": [rect(EQUIP_CARD), {"type": "Comp装备", "fields": {
        "卡片背景图": "背景", "图标": "图标", "扫光": "扫光", "升级提示": "升级提示", "几级": "几级", "数量": "数量",
        "勾玉": "勾玉", "obj按钮组": "obj按钮组", "obj装备": "obj按钮组/obj装备", "obj移除": "obj按钮组/obj移除",
        "套装提示": "套装提示", "加载光效": "套装提示/加载光效", "点击": "点击"}}], "children": kids, "active": active}


def set_row():
    """A set of the overview (一套装备): its name, one-tap wear, owned and greyed cards."""
    cards = [equip_card("有%d" % i) for i in range(6)] + [equip_card("灰%d" % i, grey=True) for i in range(6)]
    return node("一套装备", rect((680, 180)), {"type": "一套装备", "fields": {
        "List装备": ["卡片/有%d" % i for i in range(6)], "List装备灰色": ["卡片/灰%d" % i for i in range(6)],
        "装备套装": "名字", "一键装备": "一键装备"}}, {"type": "LayoutElement", "fields": {"preferredHeight": 180}},
        image("#2E2440"), children=[
            node("名字", rect((300, 36), (-180, 68)), text("", 26, "#FFE070", "MiddleLeft"), label("")),
            button("一键装备", (160, 40), (240, 68), "#E07A2E", caption_id="一键装备", font=20),
            node("卡片", rect((672, 124), (0, -22)), {"type": "HorizontalLayoutGroup", "fields": {
                "childAlignment": "MiddleCenter", "spacing": 10, "childForceExpandWidth": False,
                "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
                 children=cards)], active=False)


def filter_button(i, key):
    x = -288 + 96 * i
    return node("分类%d" % i, rect((90, 50), (x, 0)), image("#4A3A70", ray=True),
                {"type": "单选按钮", "fields": {"Key": "装备分类", "Index": i, "selectObj": "选中"}}, children=[
                    node("选中", rect((90, 50)), image("#E07A2E"), active=False),
                    node("文字", rect(preset="StretchAll"), text("", 20), label(key))])


def equipment_page():
    filters = node("装备分类", rect((680, 50), (0, 322)), children=[filter_button(i, k) for i, k in enumerate(FILTER_KEYS)])
    owned = node("拥有节点", rect((660, 600), (0, -20)), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [EQUIP_CARD[0], EQUIP_CARD[1] + 10], "spacing": [10, 10], "constraint": "FixedColumnCount",
        "constraintCount": 6, "childAlignment": "UpperCenter"}}, active=False)
    overview = node("全部装备节点", rect((700, 640), (0, -40)), image("#00000001", ray=True),
                    {"type": "RectMask2D", "fields": {}},
                    {"type": "ScrollRect", "fields": {"content": "内容", "horizontal": False, "movementType": "Clamped"}},
                    children=[node("内容", {"type": "RectTransform", "fields": {
                        "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [680, 660]}},
                        {"type": "VerticalLayoutGroup", "fields": {
                            "childAlignment": "UpperCenter", "spacing": 10, "childForceExpandWidth": False,
                            "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
                        {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})])
    return node("装备页", rect((700, 760), (0, 0)), children=[
        filters, owned, overview,
        node("模板", rect((1, 1)), children=[equip_card("装备卡", active=False), set_row()], active=False)])


# Slot anchors of the worn-equipment panel, in slot order: two rows of three.
SLOT_AT = [(-110, 60), (0, 60), (110, 60), (-110, -60), (0, -60), (110, -60)]


def worn_panel():
    slots = []
    for i, name in enumerate(SLOT_NAMES):
        slots.append(node("位置%d" % i, rect(EQUIP_CARD, SLOT_AT[i]), image("#3A3050"), children=[
            node("名", rect((EQUIP_CARD[0], 24)), text("", 18, "#8A7AAA"), label(name)),
            node("红点", rect((20, 20), (44, 54)), image("#FF3030"), {"type": "Comp红点", "fields": {}})]))
    return node("穿戴装备", {"type": "RectTransform", "fields": {"sizeDelta": [340, 240], "pivot": [1, 0.5],
                                                             "anchoredPosition": [1000, 310]}}, image("#2A2244"),
                children=slots)


def window_with_equipment():
    w = window()
    body = w["children"][0]
    for i, c in enumerate(body["children"]):
        if c["name"] == "穿戴装备":
            body["children"][i] = worn_panel()
        if c["name"] == "下方内容":
            pages = c["children"]
            for k, page in enumerate(pages):
                if page["name"] == "装备页":
                    pages[k] = equipment_page()
        if c["name"] == "页签":
            for b in c["children"]:
                if b["name"] == "装备切换解锁":
                    b["children"].append(node("红点", rect((22, 22), (92, 22)), image("#FF3030"),
                                              {"type": "Comp红点", "fields": {}}))
    e = "主体/下方内容/装备页/"
    w["components"][1]["fields"].update({
        "位置s": ["主体/穿戴装备/位置%d" % i for i in range(6)], "位置s位置": list(range(len(SLOT_NAMES))),
        "已装备的红点": ["主体/穿戴装备/位置%d/红点" % i for i in range(6)],
        "装备红点": "主体/页签/装备切换解锁/红点",
        "basecomp": e + "模板/装备卡", "base一套装备": e + "模板/一套装备", "拥有节点": e + "拥有节点",
        "全部装备节点": e + "全部装备节点", "全部装备内容": e + "全部装备节点/内容",
        "装备分类": [e + "装备分类/分类%d" % i for i in range(len(FILTER_KEYS))], "装备分类Key": FILTER_KEYS,
        "全部按钮": e + "装备分类/分类0"})
    return w


TEMPLATES = {"Window/装备界面": window_with_equipment, "Window/主角技能界面": star_window}


# The hero panel's skill cards (one per skill key of the hero table) and the
# skill detail window.
SKILL_KEYS = ["天赋技能", "攻击强化", "体魄", "连射"]


def fitted(lo, hi, colour="#FFFFFF", align="MiddleCenter"):
    t = text("", hi, colour, align)
    t["fields"].update({"resizeTextForBestFit": True, "resizeTextMinSize": lo, "resizeTextMaxSize": hi})
    return t


def skill_card(name, at):
    """A small skill card of the hero panel: frame, icon, name and lock; a press opens its detail."""
    # The frame is untinted: its sprite is the quality's colour.
    return node(name, rect((144, 62), at), image("#3A2C55", ray=True), {"type": "GameButton", "fields": {}},
                {"type": "Comp换形技能", "fields": {"Icon": "框/图标", "技能名字": "名字", "Bg": "框", "锁Obj": "锁"}},
                children=[
        node("框", rect((54, 54), (-40, 0)), image("#FFFFFF"), children=[
            node("图标", rect((46, 46)), image("#FFFFFF"))]),
        node("名字", rect((80, 56), (29, 0)), fitted(12, 18), label("")),
        node("锁", rect((144, 62)), image("#000000A0"), children=[
            node("图", rect((22, 26), (-40, 0)), image("#9E9E9E"))], active=False),
    ])


def window_with_skills():
    w = window_with_equipment()
    body = w["children"][0]
    for c in body["children"]:
        if c["name"] == "皮肤信息":
            # The power in a line at the top, the skill cards in two rows below.
            for k in c["children"]:
                if k["name"] == "标题":
                    k["components"][0]["fields"]["anchoredPosition"] = [0, 94]
                    k["components"][0]["fields"]["sizeDelta"] = [280, 30]
                if k["name"] == "值":
                    k["components"][0]["fields"]["anchoredPosition"] = [0, 58]
                    k["components"][0]["fields"]["sizeDelta"] = [280, 42]
            c["children"] += [skill_card(key, (-74 + 148 * (i % 2), 2 - 68 * (i // 2)))
                              for i, key in enumerate(SKILL_KEYS)]
    w["components"][1]["fields"].update({
        "环形技能s": [{"t1": key, "t2": "主体/皮肤信息/" + key} for key in SKILL_KEYS],
        "主角碎片Icon": "主体/下方内容/皮肤页/碎片/图标"})
    return w


def skill_detail_window():
    # The window's title names the skill: the card shows its picture and
    # what the reached rank does.
    card = node("技能", rect((600, 150), (0, 175)), image("#2E2440"),
                {"type": "Comp换形技能", "fields": {"Icon": "框/图标", "技能描述": "描述", "Bg": "框", "锁Obj": "锁"}},
                children=[
        node("框", rect((120, 120), (-225, 0)), image("#FFFFFF"), children=[
            node("图标", rect((104, 104)), image("#FFFFFF"))]),
        node("描述", rect((420, 110), (70, 0)), text("", 26, "#FFFFFF", "MiddleLeft"), label("")),
        node("锁", rect((600, 150)), image("#000000A0"), children=[
            node("文字", rect((160, 36), (210, 50)), text("", 24, "#FF9E80"), label("未解锁"))], active=False),
    ])
    body = node("主体", rect((660, 680)), image("#241C36", ray=True), children=[
        node("名字", rect((440, 50), (0, 295)), text("", 36, "#FFE070"), label("")),
        button("关闭按钮", (60, 60), (290, 295), "#A04040", caption="X", font=32),
        card,
        node("等级标题", rect((600, 36), (0, 75)), text("", 24, "#B0A0D0", "MiddleLeft"), label("各级效果")),
        node("列表", rect((620, 310), (0, -110)), {"type": "RectMask2D", "fields": {}}, image("#00000001", ray=True),
             {"type": "ScrollRect", "fields": {"content": "内容", "horizontal": False, "movementType": "Clamped"}},
             children=[node("内容", {"type": "RectTransform", "fields": {
                 "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [620, 310]}},
                 {"type": "VerticalLayoutGroup", "fields": {
                     "childAlignment": "UpperCenter", "spacing": 8, "childForceExpandWidth": False,
                     "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
                 {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})]),
        node("模板", rect((1, 1)), children=[skill_row()], active=False),
    ])
    fields = {"Layer": 4, "is弹窗": True, "打开动效": 6, "通用掩码": "遮罩", "主体": "主体",
              "技能": "主体/技能", "baseComp": "主体/模板/技能行", "技能详情节点": "主体/列表/内容",
              "技能名字": "主体/名字", "关闭按钮": "主体/关闭按钮"}
    return node("主角技能详情界面", rect(preset="StretchAll"), {"type": "主角技能详情界面", "fields": fields},
                children=[node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


TEMPLATES.update({"Window/装备界面": window_with_skills, "Window/主角技能详情界面": skill_detail_window})


def main():
    check = "--check" in sys.argv[1:]
    bad = False
    for path, make in TEMPLATES.items():
        out = json.dumps(make(), ensure_ascii=False, indent=1) + "\n"
        f = OUT / (path + ".json")
        if check:
            if not f.exists() or f.read_text(encoding="utf-8") != out:
                print(f"{f} differs; run tools/gen_character_ui.py")
                bad = True
        else:
            f.parent.mkdir(parents=True, exist_ok=True)
            f.write_text(out, encoding="utf-8")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
