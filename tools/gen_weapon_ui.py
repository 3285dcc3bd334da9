#!/usr/bin/env python3
"""Writes the weapon screens' templates:

    data/templates/Window/武器升级.json      the weapon detail and upgrade window
    data/templates/Window/上阵武器界面.json  the weapon deployment screen with its card
    data/templates/Window/跳转界面.json      the where-to-get window
    data/skeletons/红色光效.json, 武器升级光效.json  the red glow and the upgrade
                                              effect, loaded from the bundle "wuqi"

Placeholder art: flat colours and labelled stand-ins for every icon, laid
out for the 720 x 1280 reference canvas. Objects carry the names the
window's code looks up. Run it again after changing it.
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from gen_battle_ui import rect, image, text, label, node, button, write  # noqa: E402

# Outline and frame colours by quality: green, blue, purple, gold, red, colourful.
QUALITY_COLOURS = ["#3FA34D", "#3F7FE0", "#9C4DCC", "#E8B33A", "#D84040", "#F06EB0"]


def sprite_box(name, size, at, sprite, caption, colour="#FFFFFF", active=True):
    """An icon stand-in: a flat colour with its caption, so it reads."""
    del sprite
    return node(name, rect(size, at), image(colour), children=[
        node("名", rect(size), text(caption, 16, "#202020"))], active=active)


ART_BUNDLE = "wuqi"


def bundle_skeleton(name, size, asset, tint, active=True):
    """A skeleton whose data comes from the art bundle when first needed;
    until then its child skeleton has no data and draws nothing."""
    return node(name, rect(size), {"type": "AssetBundle隐藏动效慢慢加载", "fields": {
        "bundlename": ART_BUNDLE, "assetname": asset, "动画2d": "骨骼"}}, children=[
        node("骨骼", rect(size), {"type": "SkeletonGraphic", "fields": {"color": tint}})],
        active=active)


def obj_state(key, path):
    return {"Type": 2, "Key": key, "TargetObj": path}  # 2: an object shown for its key


def bar_switcher(at, size=(30, 30)):
    """The fragment bar's look: an arrow when the fragments are there, a
    grey fragment mark when they are short."""
    return node("进度条状态切换", rect(size, at), {"type": "Comp切换状态", "fields": {"All状态": [
        {"t1": "升级图标", "t2": [obj_state("升级", "升级"), obj_state("无", "无")]}]}}, children=[
        node("升级", rect(size), image("#5DDB4A"), children=[node("名", rect(size), text("↑", 20, "#FFFFFF"))],
             active=False),
        node("无", rect(size), image("#707070"), children=[node("名", rect(size), text("片", 16, "#FFFFFF"))])])


def line_text(name, at, size=(300, 40), font=26, colour="#FFFFFF", text_id="", align="MiddleLeft", active=True):
    return node(name, rect(size, at), text("", font, colour, align), label(text_id), active=active)


def marks(name, at, count=6, size=30, step=36):
    left = -step * (count - 1) / 2
    imgs = [node("勾玉%d" % i, rect((size, size), (left + step * i, 0)), image("#303030")) for i in range(count)]
    return {"name": name, "components": [rect((step * count, size + 4), at), {"type": "Comp品质勾玉", "fields": {
        "勾玉": ["勾玉%d" % i for i in range(count)], "第六个": "勾玉%d" % (count - 1)}}], "children": imgs}


def perk_line(i, at):
    return {"name": "词条%d" % i, "components": [
        rect((600, 64), at), {"type": "CanvasGroup", "fields": {}},
        {"type": "Comp武器技能名称", "fields": {
            "技能名称": "技能名称", "技能描述": "技能描述", "icon": "icon", "背景": "背景", "隐藏": ".",
            "锁": "锁", "勾玉": "勾玉", "XLevelUnLock": "XLevelUnLock"}}], "children": [
        node("底", rect((600, 64)), image("#00000050")),
        node("背景", rect((56, 56), (-268, 0)), image("#FFFFFF", )),
        node("icon", rect((48, 48), (-268, 0)), image("#FFFFFF")),
        line_text("技能名称", (-110, 14), (240, 30), 22, "#FFE070"),
        line_text("技能描述", (-20, -14), (340, 30), 18, "#E0E0E0"),
        node("锁", rect((30, 30), (-240, -18)), image("#808080"), active=False),
        marks("勾玉", (220, 16), size=16, step=20),
        line_text("XLevelUnLock", (220, -14), (150, 28), 18, "#FF9090", "{0}级解锁", active=False),
    ]}


def upgrade_window():
    stats = [
        line_text("攻击标题", (-240, 215), (120, 36), 24, "#C0C0C0", "攻击"),
        line_text("攻击力", (-120, 215), (120, 36), 26),
        node("攻击力jj", rect((24, 24), (-40, 215)), text("▲", 22, "#5DDB4A"), active=False),
        line_text("攻击力Addvalue", (30, 215), (100, 36), 24, "#5DDB4A", active=False),
        line_text("冷却标题", (-240, 178), (120, 36), 24, "#C0C0C0", "冷却"),
        line_text("冷却", (-120, 178), (120, 36), 26),
        node("冷却jj", rect((24, 24), (-40, 178)), text("▼", 22, "#5DDB4A"), active=False),
        line_text("冷却AddValue", (30, 178), (100, 36), 24, "#5DDB4A", active=False),
        line_text("射程标题", (-240, 141), (120, 36), 24, "#C0C0C0", "射程"),
        line_text("射程", (-120, 141), (120, 36), 26),
    ]
    look = node("外观", rect((220, 220), (-170, 320)), children=[
        node("变色框", rect((220, 220)), children=[node("框", rect((220, 220)), image("#3FA34D"))]),
        node("背景", rect((200, 200)), image("#FFFFFF", )),
        bundle_skeleton("加载红色", (200, 200), "红色光效", [1, 0.35, 0.35, 0.6], active=False),
        node("icon", rect((150, 150)), image("#FFFFFF")),
        node("扫光", rect((200, 40), (0, 60)), image("#FFFFFF50"), children=[
            node("名", rect((200, 30)), text("扫光", 16, "#FFFFFF"))], active=False),
        node("五行", rect((56, 56), (80, 80)), children=[
            node("五行图片", rect((56, 56)), image("#FFFFFF"))], active=False),
        node("法宝加成", rect((50, 50), (-80, 80)), image("#6A4A2A"), children=[
            node("icon", rect((44, 44)), image("#FFFFFF")),
            node("名", rect((50, 18), (0, -18)), text("法宝", 14, "#FFFFFF"))], active=False),
    ])
    names = node("描边", rect((360, 200), (150, 390)), children=[
        node("装备武器名字", rect((340, 50), (0, 60)), text("", 36, "#FFFFFF", "MiddleLeft"), label("")),
        node("等级", rect((340, 36), (0, 15)), text("", 26, "#FFE070", "MiddleLeft"), label("")),
        node("类型", rect((340, 30), (0, -20)), text("", 22, "#C0C0C0", "MiddleLeft"), label("")),
    ])
    perks = node("listComp", rect((600, 330), (0, -68)), children=[perk_line(i, (0, 130 - 66 * i)) for i in range(5)])
    bonus = node("加成效果", rect((600, 90), (0, -265)), image("#00000040"), children=[
        line_text("加成标题", (0, 25), (580, 30), 22, "#FFE070", align="MiddleCenter"),
        node("加成效果说明", rect((580, 40), (0, -18)), children=[
            line_text("说明%d" % i, (-190 + 190 * i, 0), (180, 30), 20) for i in range(3)]),
    ], active=False)
    progress = node("碎片进度", rect((360, 30), (-40, -335)), image("#1A1226"),
                    {"type": "进度条", "fields": {"Type": 0, "进度条Img": "填充", "进度跟进": 1}}, children=[
        node("填充", rect((360, 30)), image("#7FE0FF", type="Filled", fillMethod="Horizontal", fillAmount=0)),
        node("碎片进度数值", rect((360, 30)), text("", 20)),
        bar_switcher((200, 0)),
    ])
    price = node("价格", rect((600, 50), (0, -380)), children=[
        sprite_box("需要金币", (40, 40), (-150, 0), "Icons/金币", "金币", "#E8B33A", active=False),
        sprite_box("需要钻石", (40, 40), (-150, 0), "Icons/灵玉", "灵玉", "#7FE0FF", active=False),
        node("需要多少钱", rect((140, 40), (-60, 0)), text("", 26, "#FFFFFF", "MiddleLeft"), active=False),
        sprite_box("需要碎片", (40, 40), (50, 0), "Icons/碎片", "碎片", "#C080FF", active=False),
        node("需要多少碎片", rect((140, 40), (140, 0)), text("", 26, "#FFFFFF", "MiddleLeft")),
    ])
    upgrade = node("升级总按钮", rect((260, 90), (0, -450)), children=[
        node("升级按钮z", rect((260, 90)), children=[
            button("升级按钮", (240, 80), (0, 0), "#5DBB4A", "升级", font=32),
            button("升级灰色", (240, 80), (0, 0), "#707070", "升级", font=32),
        ]),
        sprite_box("升级图标", (30, 30), (110, 30), "Icons/碎片", "↑", "#5DDB4A", active=False),
        sprite_box("未升级图标", (30, 30), (110, 30), "Icons/碎片", "-", "#707070", active=False),
    ], active=False)
    unlock = node("解锁情况", rect((600, 100), (0, -430)), children=[
        line_text("解锁情况Text", (0, 30), (580, 36), 24, "#FFB0B0", align="MiddleCenter"),
        button("前往解锁按钮", (200, 60), (0, -25), "#E07A2E", "前往", font=26),
    ], active=False)
    body = node("主体", rect((660, 1060)), image("#2B2440", ray=True), children=[
        look, names,
        line_text("武器介绍", (150, 300), (360, 30), 20, "#D0D0D0"),
        marks("勾玉", (0, 258)),
        node("属性", rect((600, 140), (0, 0)), children=stats),
        line_text("等级提升上限", (0, 104), (600, 30), 20, "#C0C0C0", align="MiddleCenter"),
        perks, bonus, progress, price, upgrade, unlock,
        button("使用按钮", (150, 64), (-230, -450), "#3F7FE0", "上阵", font=26),
        button("丢弃按钮", (150, 64), (230, -450), "#A04040", "卸下", font=26),
        node("升级光效区", rect((300, 300), (-170, 320)), children=[
            bundle_skeleton("升级光效", (300, 300), "武器升级光效", [1, 0.95, 0.6, 0.55], active=False)]),
        button("关闭", (70, 70), (300, 500), "#A04040", caption="X", font=36),
    ])
    return node("武器升级", rect(preset="StretchAll"), {"type": "武器升级", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 2, "关闭动效": 0, "主体": "主体", "通用掩码": "遮罩",
        "描边色": QUALITY_COLOURS, "变框色": QUALITY_COLOURS, "金钱足够": "#FFFFFF", "金钱不够": "#FF4040"}},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


CARD = (150, 200)


def weapon_card():
    """The weapon card's template (Comp武器), kept hidden under the screen."""
    w, h = CARD
    kids = [
        node("objBg", rect((w, h)), image("#FFFFFF", )),
        node("变色框", rect((w, h)), children=[node("框", rect((w, 6), (0, h / 2 - 3)), image("#3FA34D"))]),
        bundle_skeleton("加载红色", (w, h), "红色光效", [1, 0.35, 0.35, 0.5], active=False),
        node("图标", rect((80, 80), (0, 12)), image("#FFFFFF")),
        node("扫光", rect((w, 24), (0, 40)), image("#FFFFFF40"), children=[
            node("名", rect((w, 24)), text("扫光", 14, "#FFFFFF"))], active=False),
        node("描边", rect((w, 30), (0, -44)), children=[
            node("武器名字", rect((w, 30)), text("", 20, "#FFFFFF"), label(""))]),
        node("等级", rect((70, 26), (-36, 82)), text("", 18, "#FFE070", "MiddleLeft"), label("")),
        marks("勾玉", (0, 62), size=16, step=20),
        node("属性框", rect((34, 34), (55, 82)), children=[node("属性", rect((34, 34)), image("#FFFFFF"))],
             active=False),
        node("法宝图标", rect((34, 34), (55, 44)), image("#6A4A2A"), children=[
            node("icon", rect((30, 30)), image("#FFFFFF")),
            node("名", rect((34, 16), (0, -12)), text("法宝", 12, "#FFFFFF"))], active=False),
        node("碎片Obj", rect((w - 10, 22), (0, -72)), children=[
            node("碎片进度", rect((w - 10, 22)), image("#1A1226"),
                 {"type": "进度条", "fields": {"Type": 0, "进度条Img": "填充", "进度跟进": 1}}, children=[
                node("填充", rect((w - 10, 22)), image("#7FE0FF", type="Filled", fillMethod="Horizontal", fillAmount=0)),
                node("碎片进度数值", rect((w - 10, 22)), text("", 16))]),
            sprite_box("碎片图标", (22, 22), (-w / 2 + 8, 0), "Icons/碎片", "片", "#C080FF"),
            bar_switcher((w / 2 - 14, 0), (22, 22)),
        ]),
        node("升级提示", rect((30, 30), (w / 2 - 14, h / 2 - 14)), image("#5DDB4A"), children=[
            node("名", rect((30, 30)), text("↑", 22, "#FFFFFF"))], active=False),
        node("加成显示", rect((10, 10), (0, 0))),
        # The tap area: one radio button of the screen's group, and the
        # press and release that ask for a deployment.
        node("点击", rect((w, h)), image("#00000001", ray=True), {"type": "单选按钮", "fields": {
            "Key": "Comp武器切换状态", "selectObj": "选中", "禁止初始化": True}}, {"type": "Button", "fields": {}},
            children=[node("选中", rect((w + 8, h + 8)), image("#FFE07070"), active=False)]),
        button("信息", (28, 28), (-55, 44), "#3F7FE0", caption="i", font=18),
        # Over the tap area: a locked card opens the weapon's detail.
        node("未解锁Obj", rect((w, h)), image("#000000A0"), children=[
            node("锁", rect((40, 40), (0, 20)), image("#808080"), children=[
                node("名", rect((40, 20)), text("锁", 16, "#FFFFFF"))]),
            node("解锁条件", rect((w - 6, 40), (0, -30)), text("", 16, "#FFB0B0"), label("")),
            node("看详情", rect((w, h)), image("#00000001", ray=True), {"type": "GameButton", "fields": {"放大缩小": 1}})],
            active=False),
        button("obj装备按钮", (110, 40), (0, -h / 2 - 24), "#3F7FE0", "上阵", font=20),
        button("obj卸载按钮", (110, 40), (0, -h / 2 - 24), "#A04040", "卸下", font=20),
        button("替换武器的Btn", (w, h), (0, 0), "#E07A2E60", "替换", font=28),
    ]
    return {"name": "Comp模版", "components": [rect(CARD), {"type": "Comp武器", "fields": {
        "名称": "描边/武器名字", "卡片背景图": "objBg", "图标": "图标", "升级提示": "升级提示", "扫光": "扫光",
        "描边色": QUALITY_COLOURS, "变框色": QUALITY_COLOURS}}], "children": kids, "active": False}


def grid(name, at, height):
    return node(name, rect((700, height), at), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [CARD[0], CARD[1] + 50], "spacing": [20, 10], "constraint": "FixedColumnCount",
        "constraintCount": 4, "childAlignment": "UpperCenter"}})


def deployment_screen():
    content = node("内容", rect((700, 3200), (0, 0)), children=[
        line_text("上阵标题", (-180, 1570), (300, 40), 28, "#FFE070", "上阵武器"),
        node("上阵数量", rect((120, 40), (220, 1570)), text("", 26, "#FFFFFF"), label("{0}/8")),
        node("上阵可升级", rect((140, 30), (60, 1570)), image("#5DDB4A"), children=[
            node("上阵可升级文本", rect((140, 30)), text("", 18), label("可升级{0}"))], active=False),
        grid("已装备武器节点", (0, 1290), 520),
        line_text("拥有标题", (-180, 1000), (300, 40), 28, "#FFE070", "已拥有"),
        node("拥有可升级", rect((140, 30), (60, 1000)), image("#5DDB4A"), children=[
            node("拥有可升级文本", rect((140, 30)), text("", 18), label("可升级{0}"))], active=False),
        grid("已解锁武器节点", (0, 470), 1020),
        line_text("未解锁标题", (-180, -60), (300, 40), 28, "#FFE070", "未解锁"),
        grid("未解锁武器节点", (0, -1100), 2000),
    ])
    content["components"][0]["fields"]["anchoredPosition"] = [0, -1600 + 470]
    scroll = node("滑动1", rect((720, 940), (0, 0)), image("#00000001", ray=True), {"type": "RectMask2D", "fields": {}},
                  {"type": "Button", "fields": {}},
                  {"type": "ScrollRect", "fields": {"content": "内容", "viewport": ".", "vertical": True,
                                                     "horizontal": False}}, children=[content])
    body = node("主体", rect(preset="StretchAll"), children=[
        node("背景", rect(preset="StretchAll"), image("#1E2A3A", ray=True), {"type": "Button", "fields": {}}),
        scroll, weapon_card()])
    return node("上阵武器界面", rect(preset="StretchAll"), {"type": "上阵武器界面", "fields": {
        "Layer": 1, "is弹窗": False, "打开动效": 0, "主体": "主体", "底部栏下标": 3, "卡牌出现间隔": 0.01}},
        children=[body], active=False)


# Where each missing item is found, and each source's text and order.
SOURCES = {"金币": ["关卡进度", "关卡", "商店"], "灵玉": ["关卡进度", "商店", "关卡"],
           "武器碎片": ["关卡", "副本", "商店"], "装备碎片": ["关卡", "商店", "副本"]}
JUMP_KINDS = {"关卡进度": 0, "商店": 1, "关卡": 2, "副本": 3}
SOURCE_ROWS = [("关卡进度", "领取关卡阶段奖励", 0), ("关卡", "通关关卡获得", 1), ("副本", "挑战副本获得", 2),
               ("商店", "在商店购买", 3)]


def where_to_get():
    source_row = node("Base跳转", rect((520, 80)), image("#3D2D55"), children=[
        node("content", rect((340, 60), (-80, 0)), text("", 26, "#FFFFFF", "MiddleLeft"), label("")),
        button("button", (140, 60), (180, 0), "#5DBB4A", "前往", font=26),
    ], active=False)
    cell = {"name": "目标", "components": [rect((120, 120), (0, 150)), {"type": "Comp奖励Icon", "fields": {
        "背景": "背景", "Icon": "图标", "卡片背景图": "背景", "图标": "图标", "数量": "数量"}}], "children": [
        node("背景", rect(preset="StretchAll"), image("#E8B33A")),
        node("图标", rect((100, 100)), image()),
        node("数量", rect((112, 34), (0, -42)), text("", 24))]}
    body = node("主体", rect((600, 720)), image("#F4EBD9", ray=True), children=[
        node("TextTitle", rect((560, 60), (0, 310)), text("", 38, "#5A3A1A"), label("")),
        cell,
        node("Text名字", rect((560, 40), (0, 60)), text("", 28, "#5A3A1A"), label("")),
        node("Text目的", rect((560, 36), (0, 20)), text("", 24, "#806040"), label("")),
        node("获取途径", rect((560, 36), (0, -25)), text("", 24, "#5A3A1A"), label("获取途径")),
        node("跳转Tran", rect((540, 280), (0, -190)), {"type": "VerticalLayoutGroup", "fields": {
            "spacing": 10, "childAlignment": "UpperCenter"}}),
        source_row,
        button("关闭", (64, 64), (270, 330), "#A04040", caption="X", font=32),
    ])
    return node("跳转界面", rect(preset="StretchAll"), {"type": "跳转界面", "fields": {
        "Layer": 6, "is弹窗": True, "打开动效": 2, "关闭动效": 0, "主体": "主体", "通用掩码": "遮罩",
        "目标": "主体/目标", "Text名字": "主体/Text名字", "Text目的": "主体/Text目的", "TextTitle": "主体/TextTitle",
        "跳转Tran": "主体/跳转Tran", "Base跳转": "主体/Base跳转",
        "跳转配置s": [{"Type": JUMP_KINDS[t], "Content": c, "Order": o} for t, c, o in SOURCE_ROWS],
        "来源配置": [{"名字": k, "来源": [JUMP_KINDS[t] for t in v]} for k, v in SOURCES.items()]}},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


SKELETONS = {
    "红色光效": {"animations": {"idle": {"duration": 1.2}}, "skins": ["default"], "size": [150, 200]},
    "武器升级光效": {"animations": {"animation": {"duration": 0.8}}, "skins": ["default"], "size": [300, 300]},
}


def main():
    for name, data in SKELETONS.items():
        (ROOT / "data" / "skeletons" / (name + ".json")).write_text(
            json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    write(ROOT / "data" / "templates" / "Window" / "跳转界面.json", where_to_get())
    write(ROOT / "data" / "templates" / "Window" / "武器升级.json", upgrade_window())
    write(ROOT / "data" / "templates" / "Window" / "上阵武器界面.json", deployment_screen())


if __name__ == "__main__":
    main()
