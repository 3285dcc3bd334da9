#!/usr/bin/env python3
"""Writes the equipment upgrade window's template:

    data/templates/Window/装备升级.json   one piece: bonus, perks, marks, set perks, price
    data/skeletons/装备升级光效.json, 套装光效.json  the upgrade burst and the set
                                          glows, loaded from the bundle "zhuangbei"

Placeholder art: flat colours and labelled stand-ins, laid out for the
720 x 1280 reference canvas. Objects carry the names the window's code looks
up. Run it again after changing it.
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from gen_battle_ui import rect, image, text, node, button, write  # noqa: E402
from gen_weapon_ui import sprite_box, line_text, marks, perk_line  # noqa: E402
from gen_character_ui import EQUIP_BUNDLE, SET_GLOW  # noqa: E402

SET_LINES = 3


def set_line(i):
    y = 40 - 34 * i
    return node("套装%d" % i, rect((600, 32), (0, y)), children=[
        node("激活", rect((600, 32)), children=[
            line_text("文字", (0, 0), (580, 30), 20, "#8CFF8C")], active=False),
        node("未激活", rect((600, 32)), children=[
            line_text("文字", (0, 0), (580, 30), 20, "#8A8A9A")], active=False)])


def upgrade_burst(size, at):
    """The upgrade burst: a skeleton from the art bundle, played once."""
    return node("升级光效", rect(size, at), {"type": "AssetBundle隐藏动效慢慢加载", "fields": {
        "bundlename": EQUIP_BUNDLE, "assetname": "装备升级光效", "动画2d": "骨骼"}}, children=[
        node("骨骼", rect(size), {"type": "SkeletonGraphic", "fields": {"color": [1, 0.95, 0.6, 0.55]}})],
        active=False)


SKELETONS = {
    "装备升级光效": {"animations": {"animation": {"duration": 0.8}}, "skins": ["default"], "size": [300, 300]},
    SET_GLOW: {"animations": {"huang": {"duration": 1.2}, "lv": {"duration": 1.2}, "lan": {"duration": 1.2}},
               "skins": ["default"], "size": [110, 130]},
}


def upgrade_window():
    look = node("外观", rect((200, 200), (-190, 380)), children=[
        node("背景", rect((200, 200)), image("#FFFFFF")),
        node("icon", rect((140, 140)), image("#E0D0B0")),
    ])
    names = node("名字区", rect((360, 200), (130, 400)), children=[
        line_text("装备武器名字", (0, 60), (340, 50), 36),
        line_text("等级", (0, 15), (340, 36), 26, "#FFE070"),
        node("五行", rect((340, 30), (0, -22)), children=[
            line_text("属性标题", (-120, 0), (100, 30), 22, "#C0C0C0", "五行"),
            line_text("属性", (-20, 0), (100, 30), 22)]),
        line_text("类型", (0, -56), (340, 30), 22, "#C0C0C0"),
    ])
    bonus = node("加成", rect((600, 60), (0, 205)), image("#00000040"), children=[
        node("装备加成图标", rect((40, 40), (-270, 0)), image("#FFB74D")),
        line_text("装备加成类型", (-130, 0), (200, 40), 26, "#C0C0C0"),
        line_text("攻击力", (40, 0), (140, 40), 28),
        node("攻击力jj", rect((24, 24), (120, 0)), text("▲", 22, "#5DDB4A"), active=False),
        node("总jj", rect((200, 40), (220, 0)), children=[
            line_text("攻击力Addvalue", (0, 0), (180, 40), 26, "#5DDB4A")], active=False),
    ])
    perks = node("listComp", rect((600, 330), (0, -12)), children=[perk_line(i, (0, 130 - 66 * i)) for i in range(5)])
    sets = node("套装效果", rect((600, 170), (0, -235)), image("#00000040"), children=[
        line_text("套装标题", (0, 68), (580, 30), 22, "#FFE070", "套装效果", align="MiddleCenter")] +
        [set_line(i) for i in range(SET_LINES)])
    progress = node("进度", rect((360, 30), (-40, -345)), children=[
        node("碎片进度", rect((360, 30)), image("#1A1226"),
             {"type": "进度条", "fields": {"Type": 0, "进度条Img": "填充", "进度跟进": 1}}, children=[
            node("填充", rect((360, 30)), image("#7FE0FF", type="Filled", fillMethod="Horizontal", fillAmount=0)),
            node("碎片进度数值", rect((360, 30)), text("", 20))]),
        node("进度条状态切换", rect((30, 30), (200, 0)), {"type": "Comp切换状态", "fields": {"All状态": [
            {"t1": "升级图标", "t2": [{"Type": 2, "Key": "升级", "TargetObj": "升"},
                                      {"Type": 2, "Key": "无", "TargetObj": "无"}]}]}}, children=[
            sprite_box("升", (30, 30), (0, 0), "", "↑", "#5DDB4A", active=False),
            sprite_box("无", (30, 30), (0, 0), "", "-", "#707070", active=False)]),
    ])
    price = node("购买按钮Obj", rect((600, 50), (0, -390)), children=[
        sprite_box("需要金币", (40, 40), (-150, 0), "", "金币", "#E8B33A", active=False),
        sprite_box("需要钻石", (40, 40), (-150, 0), "", "灵玉", "#7FE0FF", active=False),
        node("需要多少钱", rect((140, 40), (-60, 0)), text("", 26, "#FFFFFF", "MiddleLeft"), active=False),
        sprite_box("需要碎片", (40, 40), (50, 0), "", "碎片", "#C080FF", active=False),
        node("需要多少碎片", rect((140, 40), (140, 0)), text("", 26, "#FFFFFF", "MiddleLeft"), active=False),
    ], active=False)
    upgrade = node("升级区", rect((260, 90), (0, -460)), children=[
        button("升级按钮", (240, 80), (0, 0), "#5DBB4A", "升级", font=32),
        button("升级灰色", (240, 80), (0, 0), "#707070", "升级", font=32),
        sprite_box("升级图标", (30, 30), (110, 30), "", "↑", "#5DDB4A", active=False),
        sprite_box("不升图标", (30, 30), (110, 30), "", "-", "#707070", active=False),
    ])
    body = node("主体", rect((660, 1060)), image("#2B2440", ray=True), children=[
        look, names,
        marks("勾玉", (0, 285), count=10, size=22, step=28),
        line_text("等级提升上限", (0, 254), (600, 30), 20, "#C0C0C0", align="MiddleCenter"),
        bonus, perks, sets, progress, price, upgrade,
        button("使用按钮", (150, 64), (-230, -460), "#3F7FE0", "穿戴", font=26),
        button("丢弃按钮", (150, 64), (230, -460), "#A04040", "卸下", font=26),
        upgrade_burst((300, 300), (-190, 380)),
        button("关闭", (70, 70), (300, 500), "#A04040", caption="X", font=36),
    ])
    lines = "主体/套装效果/套装%d/%s/文字"
    return node("装备升级", rect(preset="StretchAll"), {"type": "装备升级", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 2, "关闭动效": 0, "主体": "主体", "通用掩码": "遮罩",
        "金钱足够": "#FFFFFF", "金钱不够": "#FF4040",
        "激活的套装效果": [lines % (i, "激活") for i in range(SET_LINES)],
        "未激活的套装效果": [lines % (i, "未激活") for i in range(SET_LINES)]}},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


def main():
    for name, data in SKELETONS.items():
        (ROOT / "data" / "skeletons" / (name + ".json")).write_text(
            json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
    write(ROOT / "data" / "templates" / "Window" / "装备升级.json", upgrade_window())


if __name__ == "__main__":
    main()
