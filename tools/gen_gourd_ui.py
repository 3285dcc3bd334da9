#!/usr/bin/env python3
"""Writes the gourd window's template and the gourds' placeholder skeletons:

    data/templates/Window/葫芦界面.json   the gourd window
    data/skeletons/葫芦/<name>.json       each gourd's "_open" and "_idle"
    data/templates/Window/小师妹界面.json   the companions' seats
    data/templates/Window/小师妹爱心弹窗.json the fruit claim popup

Placeholder art: flat colours laid out for the 720 x 1280 reference canvas.
Run it again after changing it.
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from gen_tutorial_ui import rect, image, text, label, node, caption, write  # noqa: E402
from gen_tables import GOURDS  # noqa: E402

# A gourd's placeholder colour, by name.
COLOURS = {"绿葫芦": "#4CAF50", "蓝葫芦": "#3F7FE0", "紫葫芦": "#9C4DCC", "金葫芦": "#E8B33A", "红葫芦": "#D84040",
           "彩葫芦": "#F06EB0", "宝葫芦": "#C08A3E", "福葫芦": "#E0603A", "寿葫芦": "#7CC4B8"}


def button(name, size, at, colour, children, ray=True, active=True):
    return node(name, rect(size, at), image(colour, ray=ray), {"type": "GameButton", "fields": {}},
                children=children, active=active)


def cell(name, size, at, colour, with_skeleton=False, active=True, clickable=True):
    """A gourd cell (Comp宝葫芦): picture, grey picture, count, name, held and
    not-held marks, selection frame; the big view adds a skeleton."""
    w, h = size
    kids = [
        node("选中", rect((w + 12, h + 12)), image("#FFE070"), active=False),
        node("底", rect((w, h)), image("#3A2C4E")),
        node("图", rect((w * 0.7, h * 0.6), (0, h * 0.08)), image(colour)),
        node("灰", rect((w * 0.7, h * 0.6), (0, h * 0.08)), image("#5A5A5A"), active=False),
        node("名字", rect((w, 30), (0, -h / 2 + 18)), text("", 20 if w < 200 else 30), label("")),
        node("有", rect((44, 30), (w / 2 - 24, h / 2 - 18)), image("#D84040"), children=[
            node("数量", rect((44, 30)), text("0", 20)),
        ]),
        node("没", rect((w * 0.7, 24), (0, 0)), image("#00000080"), active=False),
    ]
    fields = {"Icon": "图", "Icon灰色": "灰", "数量": "有/数量", "NameText": "名字", "没葫芦": "没", "有葫芦": "有",
              "选中": ["选中"]}
    if with_skeleton:
        kids.insert(3, node("动画", rect((w * 0.7, h * 0.6), (0, h * 0.08)),
                            {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "葫芦/绿葫芦",
                                                                   "startingAnimation": "", "unscaledTime": True}}))
        fields["葫芦动画"] = "动画"
    comps = [rect(size, at), {"type": "Comp宝葫芦", "fields": fields}]
    if clickable:
        comps += [image("#00000000", ray=True), {"type": "GameButton", "fields": {}}]
    return {"name": name, "components": comps, "children": kids, **({} if active else {"active": False})}


def gourd_window():
    cells = []
    for i, (gname, *_r) in enumerate(GOURDS):
        row, col = divmod(i, 5)
        x = -260 + 130 * col + (65 if row == 1 else 0)
        cells.append(cell("葫芦%d" % (i + 1), (116, 130), (x, -150 - 150 * row), COLOURS.get(gname, "#808080")))
    spirits = [node("灵气%d" % i, rect((46, 46)), image("#7FE0FF"), children=[
        node("数量", rect((80, 30), (0, -30)), text("", 20, "#FFFFFF"))], active=False) for i in range(5)]
    body = node("主体", rect(preset="StretchAll"), children=[
        node("背景", rect(preset="StretchAll"), image("#2B1E3A", ray=True)),
        node("标题", rect((400, 70), (0, 580)), text("", 44, "#FFE070"), label("宝葫芦")),
        button("关闭按钮", (70, 70), (310, 580), "#A04040", [node("X", rect((70, 70)), text("X", 36))]),
        node("倒计时", rect((420, 40), (0, 520)), text("", 26, "#B0E0A0"), label("")),
        node("广告组", rect((220, 120), (-240, 10)), children=[
            button("视频开绿葫芦", (200, 70), (0, 15), "#E07A2E", [caption("看视频得葫芦", 24)]),
            node("剩余次数", rect((200, 34), (0, -40)), text("", 22, "#FFFFFF"), label("")),
        ]),
        node("大葫芦区", rect((640, 360), (0, 300)), image("#3D2D55")),
        cell("巨大展示", (300, 300), (0, 300), "#4CAF50", with_skeleton=True, clickable=False),
        button("del展示Index", (70, 110), (-270, 300), "#6A5A8A", [node("<", rect((70, 110)), text("<", 44))]),
        button("add展示Index", (70, 110), (270, 300), "#6A5A8A", [node(">", rect((70, 110)), text(">", 44))]),
        node("概率描述", rect((600, 40), (0, 95)), text("", 24, "#E0D0F0"), label("")),
        button("开启葫芦", (240, 80), (60, 20), "#5DBB4A", [
            node("文字", rect(preset="StretchAll"), text("", 30), label(""))]),
    ] + cells + [
        node("灵气区", rect((680, 190), (0, -520)), image("#3D2D55")),
        node("下个葫芦标题", rect((200, 34), (-200, -450)), text("", 24, "#FFE070", "MiddleRight"), label("下一个葫芦")),
        cell("下一个葫芦", (110, 120), (-260, -530), "#3F7FE0", clickable=False),
        node("获得下个葫芦", rect((240, 34), (30, -450)), text("", 24, "#FFFFFF", "MiddleLeft"), label("")),
        node("进度底", rect((300, 32), (-20, -510)), image("#1A1226"), {"type": "进度条", "fields": {
            "Type": 0, "进度条Img": "进度", "text": "数值", "进度跟进": 1}}, children=[
            node("进度", rect((300, 32)), image("#7FE0FF", type="Filled", fillMethod="Horizontal", fillAmount=0)),
            node("数值", rect((300, 32)), text("", 22)),
        ]),
        node("还差多少灵气", rect((300, 34), (-20, -560)), text("", 22, "#E0D0F0"), label("")),
        button("点击葫芦领取奖励", (170, 80), (230, -530), "#5DBB4A", [
            node("文字", rect(preset="StretchAll"), text("", 22), label("")),
            node("红点", rect((26, 26), (75, 32)), image("#FF3030"), active=False),
        ]),
        node("灵气节点", rect((10, 10), (-20, -510))),
    ] + spirits + [
        cell("视频葫芦", (116, 130), (-240, 10), "#3F7FE0", active=False, clickable=False),
        node("葫芦掩码", rect(preset="StretchAll"), image("#00000001", ray=True), active=False),
    ])
    return node("葫芦界面", rect(preset="StretchAll"), {"type": "葫芦界面", "fields": {
        "Layer": 4, "is弹窗": False, "打开动效": 0, "主体": "主体", "每天广告次数": 20,
        "下一个葫芦": "主体/下一个葫芦", "巨大展示": "主体/巨大展示", "下个葫芦进度": "主体/进度底",
        "可领取葫芦Text": "主体/点击葫芦领取奖励/文字", "倒计时": "主体/倒计时", "剩余次数": "主体/广告组/剩余次数",
        "还差多少灵气": "主体/还差多少灵气", "获得下个葫芦": "主体/获得下个葫芦",
        "一口气开几个葫芦": "主体/开启葫芦/文字", "概率描述": "主体/概率描述", "视频葫芦": "主体/视频葫芦",
        "灵气Icon": ["主体/灵气%d" % i for i in range(5)], "灵气节点": "主体/灵气节点", "葫芦掩码": "主体/葫芦掩码",
        "开葫芦延迟": 0.5, "canReceiveObj": "主体/点击葫芦领取奖励/红点",
        "All葫芦": ["主体/葫芦%d" % (i + 1) for i in range(len(GOURDS))],
        "开启按钮": "主体/开启葫芦", "领取按钮": "主体/点击葫芦领取奖励", "视频按钮": "主体/广告组/视频开绿葫芦",
        "下一个按钮": "主体/add展示Index", "上一个按钮": "主体/del展示Index", "关闭按钮": "主体/关闭按钮"}},
        children=[body], active=False)


SEAT_COLOURS = ["#F48FB1", "#90CAF9", "#FFCC80"]


def seat(i):
    n = i + 1
    pic = "小师妹%d" % n
    return {"name": "座位%d" % n, "components": [
        rect((200, 420), (-220 + 220 * i, 60)), image("#00000000", ray=True), {"type": "GameButton", "fields": {}},
        {"type": "小师妹座位", "fields": {
            "小师妹亮": "亮", "小师妹暗": "暗", "小师妹图片列表": ["", "小师妹1", "小师妹2", "小师妹3"],
            "特效": "特效", "爱心": "爱心", "爱心特效": "爱心/光", "品质1粉色": "粉框", "品质2红色": "红框",
            "倒计时": "倒计时", "天赋说明": "说明", "红点": "红点", "天赋图标": "图标"}}], "children": [
        node("特效", rect((200, 300), (0, 60)), image("#FFF5A040"), active=False),
        node("亮", rect((170, 260), (0, 60)), image(SEAT_COLOURS[i], sprite=pic), active=False),
        node("暗", rect((170, 260), (0, 60)), image("#606060", sprite=pic)),
        node("名", rect((170, 40), (0, 60)), text("%d" % n, 60, "#FFFFFF")),
        node("粉框", rect((90, 90), (0, -120)), image("#F48FB1"), active=False),
        node("红框", rect((90, 90), (0, -120)), image("#E53935"), active=False),
        node("图标", rect((70, 70), (0, -120)), image("#FFFFFF"), active=False),
        node("爱心", rect((60, 60), (60, 170)), image("#FF4D6D"), children=[
            node("光", rect((80, 80)), image("#FF4D6D60"), active=False)]),
        node("红点", rect((26, 26), (85, 200)), image("#FF3030"), active=False),
        node("说明", rect((200, 70), (0, -200)), text("", 22, "#FFFFFF"), label("")),
        node("倒计时", rect((200, 30), (0, -250)), text("", 22, "#FFE070"), label(""), active=False),
    ]}


def companion_window():
    body = node("主体", rect(preset="StretchAll"), children=[
        node("背景", rect(preset="StretchAll"), image("#1E2A3A", ray=True)),
        node("标题", rect((400, 70), (0, 520)), text("", 44, "#FFE070"), label("小师妹")),
        button("关闭按钮", (70, 70), (310, 580), "#A04040", [node("X", rect((70, 70)), text("X", 36))]),
    ] + [seat(i) for i in range(3)])
    return node("小师妹界面", rect(preset="StretchAll"), {"type": "小师妹界面", "fields": {
        "Layer": 4, "is弹窗": False, "打开动效": 0, "主体": "主体",
        "小师妹座位列表": ["主体/座位%d" % (i + 1) for i in range(3)], "关闭按钮": "主体/关闭按钮"}},
        children=[body], active=False)


def fruit_popup():
    body = node("主体", rect((520, 520)), image("#F4EBD9"), children=[
        node("标题", rect((480, 60), (0, 210)), text("", 36, "#5A3A1A"), label("小师妹送你一个果实")),
        node("粉框", rect((140, 140), (0, 90)), image("#F48FB1"), active=False),
        node("红框", rect((140, 140), (0, 90)), image("#E53935"), active=False),
        node("buff", rect((480, 200), (0, 30)), {"type": "Buff显示", "fields": {"天赋说明文字": "文字", "天赋图标": "图标"}},
             children=[node("图标", rect((100, 100), (0, 60)), image("#FFFFFF")),
                       node("文字", rect((480, 56), (0, -60)), text("", 28, "#5A3A1A"), label(""))]),
        button("领取buff", (200, 80), (-120, -170), "#5DBB4A", [caption("领取", 30)]),
        button("看广告领取奖励", (200, 80), (120, -170), "#E07A2E", [caption("看广告领取", 26)]),
        node("播放广告失败提示", rect((480, 40), (0, -230)), text("", 22, "#A04040"), label("无网络"), active=False),
    ])
    return node("小师妹爱心弹窗", rect(preset="StretchAll"), {"type": "小师妹爱心弹窗", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 6, "通用掩码": "遮罩", "主体": "主体",
        "领取buff按钮": "主体/领取buff", "广告按钮": "主体/看广告领取奖励", "关闭按钮": "遮罩",
        "品质1粉色": "主体/粉框", "品质2红色": "主体/红框", "buff显示列表": "主体/buff",
        "播放广告失败提示": "主体/播放广告失败提示"}},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True), {"type": "GameButton", "fields": {}}),
                  body], active=False)


def skeleton(name):
    base = "葫芦/" + name
    return {"animations": {base + "_open": {"duration": 0.6}, base + "_idle": {"duration": 1.2}},
            "skins": ["default"], "size": [200, 200]}


def main():
    write(ROOT / "data" / "templates" / "Window" / "葫芦界面.json", gourd_window())
    write(ROOT / "data" / "templates" / "Window" / "小师妹界面.json", companion_window())
    write(ROOT / "data" / "templates" / "Window" / "小师妹爱心弹窗.json", fruit_popup())
    out = ROOT / "data" / "skeletons" / "葫芦"
    out.mkdir(parents=True, exist_ok=True)
    for name, *_r in GOURDS:
        write(out / (name + ".json"), skeleton(name))


if __name__ == "__main__":
    main()
