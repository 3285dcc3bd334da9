#!/usr/bin/env python3
"""Writes the weapon screens' templates:

    data/templates/Window/武器升级.json      the weapon detail and upgrade window

Placeholder art: flat colours and labelled stand-ins for every icon, laid
out for the 720 x 1280 reference canvas. Objects carry the names the
window's code looks up. Run it again after changing it.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from gen_battle_ui import rect, image, text, label, node, button, write  # noqa: E402

# Outline and frame colours by quality: green, blue, purple, gold, red, colourful.
QUALITY_COLOURS = ["#3FA34D", "#3F7FE0", "#9C4DCC", "#E8B33A", "#D84040", "#F06EB0"]


def sprite_box(name, size, at, sprite, caption, colour="#FFFFFF", active=True):
    """An icon with its placeholder caption, so a missing picture still reads."""
    return node(name, rect(size, at), image(colour, sprite=sprite), children=[
        node("名", rect(size), text(caption, 16, "#202020"))], active=active)


def line_text(name, at, size=(300, 40), font=26, colour="#FFFFFF", text_id="", align="MiddleLeft", active=True):
    return node(name, rect(size, at), text("", font, colour, align), label(text_id), active=active)


def marks(name, at, count=6):
    imgs = [node("勾玉%d" % i, rect((34, 34), (-100 + 40 * i, 0)), image("#303030", sprite="Icons/黑色勾玉"))
            for i in range(count)]
    return {"name": name, "components": [rect((260, 40), at), {"type": "Comp品质勾玉", "fields": {
        "勾玉": ["勾玉%d" % i for i in range(count)], "第六个": "勾玉%d" % (count - 1)}}], "children": imgs}


def perk_line(i, at):
    return {"name": "词条%d" % i, "components": [
        rect((600, 64), at), {"type": "CanvasGroup", "fields": {}},
        {"type": "Comp武器技能名称", "fields": {
            "技能名称": "技能名称", "技能描述": "技能描述", "icon": "icon", "背景": "背景", "隐藏": ".",
            "锁": "锁", "勾玉": "勾玉", "XLevelUnLock": "XLevelUnLock"}}], "children": [
        node("底", rect((600, 64)), image("#00000050")),
        node("背景", rect((56, 56), (-268, 0)), image("#FFFFFF", sprite="Icons/绿色背景")),
        node("icon", rect((48, 48), (-268, 0)), image("#FFFFFF")),
        line_text("技能名称", (-110, 14), (240, 30), 22, "#FFE070"),
        line_text("技能描述", (60, -14), (440, 30), 18, "#E0E0E0"),
        node("锁", rect((30, 30), (-240, -18)), image("#808080", sprite="Icons/锁"), active=False),
        marks("勾玉", (170, 14)),
        line_text("XLevelUnLock", (210, -14), (160, 30), 18, "#FF9090", "{0}级解锁", active=False),
    ]}


def upgrade_window():
    stats = [
        line_text("攻击标题", (-20, 280), (120, 36), 24, "#C0C0C0", "攻击"),
        line_text("攻击力", (80, 280), (120, 36), 26),
        node("攻击力jj", rect((24, 24), (150, 280)), text("▲", 22, "#5DDB4A"), active=False),
        line_text("攻击力Addvalue", (220, 280), (100, 36), 24, "#5DDB4A", active=False),
        line_text("冷却标题", (-20, 240), (120, 36), 24, "#C0C0C0", "冷却"),
        line_text("冷却", (80, 240), (120, 36), 26),
        node("冷却jj", rect((24, 24), (150, 240)), text("▼", 22, "#5DDB4A"), active=False),
        line_text("冷却AddValue", (220, 240), (100, 36), 24, "#5DDB4A", active=False),
        line_text("射程标题", (-20, 200), (120, 36), 24, "#C0C0C0", "射程"),
        line_text("射程", (80, 200), (120, 36), 26),
    ]
    look = node("外观", rect((220, 220), (-170, 320)), children=[
        node("变色框", rect((220, 220)), children=[node("框", rect((220, 220)), image("#3FA34D"))]),
        node("背景", rect((200, 200)), image("#FFFFFF", sprite="Icons/绿色背景")),
        node("加载红色", rect((200, 200)), image("#FF202060"), children=[
            node("名", rect((200, 30), (0, 80)), text("红色光效", 18, "#FFFFFF"))], active=False),
        node("icon", rect((150, 150)), image("#FFFFFF")),
        node("扫光", rect((200, 40), (0, 60)), image("#FFFFFF50"), children=[
            node("名", rect((200, 30)), text("扫光", 16, "#FFFFFF"))], active=False),
        node("五行", rect((56, 56), (80, 80)), children=[
            node("五行图片", rect((56, 56)), image("#FFFFFF"))], active=False),
        sprite_box("法宝加成", (50, 50), (-80, 80), "Icons/默认装备", "法宝", active=False),
    ])
    names = node("描边", rect((360, 200), (150, 390)), children=[
        node("装备武器名字", rect((340, 50), (0, 60)), text("", 36, "#FFFFFF", "MiddleLeft"), label("")),
        node("等级", rect((340, 36), (0, 15)), text("", 26, "#FFE070", "MiddleLeft"), label("")),
        node("类型", rect((340, 30), (0, -20)), text("", 22, "#C0C0C0", "MiddleLeft"), label("")),
    ])
    perks = node("listComp", rect((600, 400), (0, -30)), children=[perk_line(i, (0, 150 - 68 * i)) for i in range(5)])
    bonus = node("加成效果", rect((600, 120), (0, -250)), image("#00000040"), children=[
        line_text("加成标题", (0, 40), (580, 30), 22, "#FFE070", align="MiddleCenter"),
        node("加成效果说明", rect((580, 80), (0, -15)), children=[
            line_text("说明%d" % i, (-190 + 190 * i, 0), (180, 30), 20) for i in range(3)]),
    ], active=False)
    progress = node("碎片进度", rect((360, 30), (-40, -335)), image("#1A1226"),
                    {"type": "进度条", "fields": {"Type": 0, "进度条Img": "填充", "进度跟进": 1}}, children=[
        node("填充", rect((360, 30)), image("#7FE0FF", type="Filled", fillMethod="Horizontal", fillAmount=0)),
        node("碎片进度数值", rect((360, 30)), text("", 20)),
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
        line_text("武器介绍", (150, 290), (360, 30), 20, "#D0D0D0"),
        marks("勾玉", (150, 245)),
        node("属性", rect((600, 140), (0, -40)), children=stats),
        line_text("等级提升上限", (150, 160), (360, 30), 20, "#C0C0C0", align="MiddleCenter"),
        perks, bonus, progress, price, upgrade, unlock,
        button("使用按钮", (150, 64), (-230, -450), "#3F7FE0", "上阵", font=26),
        button("丢弃按钮", (150, 64), (230, -450), "#A04040", "卸下", font=26),
        node("升级光效", rect((300, 300), (-170, 320)), image("#FFF5A040"), children=[
            node("名", rect((300, 30)), text("animation", 20, "#FFFFFF"))], active=False),
        button("关闭", (70, 70), (300, 500), "#A04040", caption="X", font=36),
    ])
    return node("武器升级", rect(preset="StretchAll"), {"type": "武器升级", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 2, "关闭动效": 0, "主体": "主体", "通用掩码": "遮罩",
        "描边色": QUALITY_COLOURS, "变框色": QUALITY_COLOURS, "金钱足够": "#FFFFFF", "金钱不够": "#FF4040"}},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


def main():
    write(ROOT / "data" / "templates" / "Window" / "武器升级.json", upgrade_window())


if __name__ == "__main__":
    main()
