#!/usr/bin/env python3
"""Writes the tutorial overlay's and the feature announcements' templates:

    data/templates/Window/引导界面.json       the tutorial overlay
    data/templates/Window/新功能解锁界面.json  the new-system announcement
    data/templates/Window/群二维码.json        the group picture popup
    data/animators/引导对话框.json             the system dialogue box's clips
    data/skeletons/睁眼.json, 一键升级.json    the eye and the upgrade animations

Placeholder art: flat colours laid out for the 720 x 1280 reference canvas.
Run it again after changing it.
"""

import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent


# The template helpers are the battle screens' own.
from gen_battle_ui import node, rect, image, text, label  # noqa: E402


def caption(text_id, size=26, color="#FFFFFF"):
    return node("文字", rect(preset="StretchAll"), text("", size, color), label(text_id))


def finger(name, at, active=False):
    # A yellow fingertip with a pale ring: where the player should tap.
    return node(name, rect((110, 110), at), children=[
        node("光圈", rect((110, 110)), image("#FFE07060", sprite="引导手指")),
        node("手指", rect((64, 64), (18, -18)), image("#FFD23C", sprite="引导手指")),
    ], active=active)


def dialogue_box(name, at, tint, portrait_x, portrait_color, text_x, with_animator):
    comps = [rect((660, 210), at), image(tint, ray=True), {"type": "Button", "fields": {}}]
    if with_animator:
        comps.append({"type": "Animator", "fields": {"controller": "引导对话框", "updateMode": 2}})
    return node(name, *comps, children=[
        node("边框", rect((660, 8), (0, 101)), image(portrait_color)),
        node("头像", rect((130, 130), (portrait_x, 10)), image(portrait_color, sprite="引导手指")),
        node("文本", rect((470, 150), (text_x, 10)), text("", 28, "#3A2A1A", "MiddleLeft"), label("")),
        node("跳过", rect((220, 34), (text_x + 120, -84)), text("", 20, "#8A6A4A", "MiddleRight"),
             label("点击继续")),
    ], active=False)


def hint_panel(name, at, text_id, color):
    return node(name, rect((420, 130), at), image(color), children=[
        node("文字", rect((400, 120)), text("", 26, "#FFFFFF"), label(text_id)),
        finger("手指", (170, -70), active=True),
    ], active=False)


def simple_finger(name, at, text_id, text_x=0, text_y=-96):
    # A finger with its hint below it (above it near the bottom edge); taps
    # pass through to the screen.
    return node(name, rect((110, 110), at), children=[
        node("光圈", rect((110, 110)), image("#FFE07060", sprite="引导手指")),
        node("手指", rect((64, 64), (18, -18)), image("#FFD23C", sprite="引导手指")),
        node("提示", rect((300, 56), (text_x, text_y)), image("#000000B0"), children=[
            node("文字", rect((290, 50)), text("", 24, "#FFE28A"), label(text_id))]),
    ], active=False)


def overlay():
    mask = "#000000B4"
    masks = [
        node("蒙版上半部分", rect((720, 640), (0, 320)), image(mask, ray=True), active=False),
        node("蒙版下半部分", rect((720, 640), (0, -320)), image(mask, ray=True), active=False),
        node("蒙版按钮", rect(preset="StretchAll"), image("#00000001", ray=True), {"type": "Button", "fields": {}},
             active=False),
        node("蒙版3", rect(preset="StretchAll"), image("#00000060", ray=True), active=False),
    ]
    anchors = [
        node("默认系统对话框位置", rect((10, 10), (0, -380))),
        # Below the affix window's cards: the dialogue points at a card and
        # must not hide it.
        node("学习词条系统对话框位置", rect((10, 10), (0, -175))),
        node("升级等级对话框位置", rect((10, 10), (0, 300))),
        node("解锁新功能对话框位置", rect((10, 10), (0, -120))),
    ]
    boxes = [
        dialogue_box("系统对话框", (0, -380), "#F4EBD9", -250, "#4F8FE0", 60, True),
        dialogue_box("保安对话框", (0, -380), "#FFF3D6", 250, "#C07A2A", -60, False),
    ]
    swipe = node("左右滑动引导动画", rect((440, 120), (0, -140)), children=[
        node("轨道", rect((400, 10)), image("#FFFFFF90")),
        node("左", rect((44, 44), (-200, 0)), image("#FFFFFF", sprite="引导手指")),
        node("右", rect((44, 44), (200, 0)), image("#FFFFFF", sprite="引导手指")),
        finger("手指", (0, -30), active=True),
    ], active=False)
    sword = node("使用轩辕剑按钮", rect((300, 100), (0, -90)), image("#F2C230", ray=True),
                 {"type": "GameButton", "fields": {}}, children=[
                     caption("使用轩辕剑", 32, "#402000"), finger("手指", (130, -50), active=True)],
                 active=False)
    fingers = [
        finger("角色系统弱引导手指", (-144, -590)),
        finger("角色装备弱引导手指", (-200, 250)),
        finger("角色穿上装备弱引导手指", (-230, -460)),  # the upgrade window's wear button
        finger("角色升级天赋引导手指", (0, 120)),
        finger("武器升级引导手指", (150, -300)),
        finger("主线任务引导手指", (-240, -440)),
    ]
    hints = [
        hint_panel("战场五行克制弱引导", (100, 440), "点击查看五行克制", "#7A4AA5E0"),
        hint_panel("太难了困难弱引导", (0, 200), "这关太难了？\n去困难模式拿更好的奖励吧", "#C07A2AE0"),
        hint_panel("太难了升级弱引导", (0, 200), "这关太难了？\n先去升级武器再来挑战", "#3A8A3AE0"),
    ]
    # Simple fingers by step name, shown by 设置简单手指: after the
    # settlement's jumps, at the weapon cards of the deployment screen, at
    # the main screen's hard and nightmare difficulty cards and at the
    # weapon tab.
    simple_fingers = [
        simple_finger("Kavo武器升级1", (-150, 330), "点击武器卡片升级"),
        simple_finger("Kavo提示困难", (20, -20), "困难模式奖励更丰厚"),
        simple_finger("Kavo提示噩梦", (245, -20), "挑战噩梦模式吧", text_x=-90),
        # The character screen's guide to the weapon tab of the bottom bar.
        simple_finger("Kavo武器引导", (144, -560), "点击去升级武器", text_x=-40, text_y=100),
    ]
    simple = node("简单Bg", rect(preset="StretchAll"), children=simple_fingers)
    upgrade = node("一键升级父节点", rect((720, 300), (0, -150)), children=[
        node("一键升级按钮", rect((300, 100), (0, 0)), image("#5DBB4A", ray=True), {"type": "GameButton", "fields": {}},
             children=[caption("一键升级", 34), finger("手指", (130, -50), active=True)], active=False),
        node("回到战场按钮", rect((300, 100), (0, 0)), image("#C03A2A", ray=True), {"type": "GameButton", "fields": {}},
             children=[caption("回到战场", 34), finger("手指", (130, -50), active=True)], active=False),
    ], active=False)
    copy = node("拷贝操作", rect(preset="StretchAll"), active=False)
    focus = node("掩码聚焦", rect(preset="StretchAll"), children=[
        node("聚焦图", rect(preset="StretchAll"), image("#FFE070A0")),
    ], active=False)
    blocker = node("聚焦阻止点击", rect(preset="StretchAll"), image("#00000001", ray=False))
    spin = node("升级动画", rect((360, 360), (0, 120)),
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "一键升级", "color": "#FFE070"}},
                active=False)
    eye = node("睁眼", rect(preset="StretchAll"),
               {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "睁眼", "unscaledTime": True,
                                                      "color": "#181818"}}, active=False)
    fields = {
        "Layer": 20, "is弹窗": True, "打开动效": 0, "关闭动效": 0,
        "点击跳过按钮": ["系统对话框/跳过", "保安对话框/跳过"],
        "系统对话框": "系统对话框", "保安对话框": "保安对话框",
        "系统对话文本": "系统对话框/文本", "保安对话文本": "保安对话框/文本",
        "系统对话框按钮": "系统对话框", "保安对话框按钮": "保安对话框", "蒙版按钮": "蒙版按钮",
        "蒙版上半部分": "蒙版上半部分", "蒙版下半部分": "蒙版下半部分", "蒙版3": "蒙版3",
        "默认系统对话框位置": "默认系统对话框位置", "学习词条系统对话框位置": "学习词条系统对话框位置",
        "升级等级对话框位置": "升级等级对话框位置", "解锁新功能对话框位置": "解锁新功能对话框位置",
        "左右滑动引导动画": "左右滑动引导动画", "使用轩辕剑按钮": "使用轩辕剑按钮",
        "简单Bg": "简单Bg", "一键升级父节点": "一键升级父节点", "一键升级按钮": "一键升级父节点/一键升级按钮",
        "回到战场按钮": "一键升级父节点/回到战场按钮", "升级动画": "升级动画", "拷贝操作": "拷贝操作",
        "掩码聚焦": "掩码聚焦", "掩码聚焦Img": "掩码聚焦/聚焦图", "聚焦Img阻止点击": "聚焦阻止点击",
        "skeletonAnimation": "睁眼",
    }
    for f in fingers + hints:
        fields[f["name"]] = f["name"]
    return node("引导界面", rect(preset="StretchAll"), {"type": "引导界面", "fields": fields},
                children=masks + anchors + boxes + [swipe, sword] + fingers + hints +
                [simple, upgrade, copy, focus, blocker, spin, eye], active=False)


def feature_unlock():
    rays = node("放射线", rect((520, 520), (0, 110)), image("#FFE07040", sprite="引导手指"))
    body = node("主体", rect((560, 640)), image("#F4EBD9"), children=[
        node("标题", rect((520, 70), (0, 260)), text("", 38, "#5A3A1A"), label("新功能")),
        rays,
        node("图标底", rect((220, 220), (0, 110)), image("#FFFFFF", sprite="引导手指")),
        node("图标", rect((170, 170), (0, 110)), image("#FFFFFF")),
        node("名称", rect((520, 56), (0, -60)), text("", 36, "#A0522D"), label("")),
        node("说明", rect((520, 50), (0, -130)), text("", 28, "#5A3A1A"), label("")),
        node("关闭", rect((220, 80), (0, -240)), image("#5DBB4A", ray=True), {"type": "GameButton", "fields": {}},
             children=[caption("确定", 30)]),
    ])
    return node("新功能解锁界面", rect(preset="StretchAll"), {"type": "新功能解锁界面", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 6, "通用掩码": "遮罩", "主体": "主体",
        "新功能说明文本": "主体/说明", "新功能文本": "主体/名称", "功能图标": "主体/图标",
        "图标列表": ["角色系统图标", "小师妹系统图标"], "关闭按钮": "主体/关闭"}},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


def group_picture():
    return node("群二维码", rect(preset="StretchAll"), {"type": "群二维码", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 6, "通用掩码": "遮罩", "主体": "主体", "关闭按钮": "遮罩"}},
        children=[
            node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True), {"type": "GameButton", "fields": {}}),
            node("主体", rect((460, 560)), image("#FFFFFF"), children=[
                node("图", rect((400, 400), (0, 40)), image("#202020")),
                node("提示", rect((420, 50), (0, -220)), text("", 24, "#5A3A1A"), label("点击任意位置关闭")),
            ]),
        ], active=False)


DIALOGUE_CLIPS = {
    "defaultState": "idle",
    "states": {
        "idle": {"duration": 1.0, "loop": True},
        "引导关闭": {"duration": 0.4},
    },
}

SKELETONS = {
    # 1.5 s, at the overlay's speed 2.5: the eyes open in 0.6 s.
    "睁眼": {"animations": {"animation": {"duration": 1.5}}, "skins": ["default"], "size": [720, 1280]},
    "一键升级": {"animations": {"animation": {"duration": 1.0}}, "skins": ["default"], "size": [360, 360]},
}


def write(path, data):
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    write(ROOT / "data" / "templates" / "Window" / "引导界面.json", overlay())
    write(ROOT / "data" / "templates" / "Window" / "新功能解锁界面.json", feature_unlock())
    write(ROOT / "data" / "templates" / "Window" / "群二维码.json", group_picture())
    write(ROOT / "data" / "animators" / "引导对话框.json", DIALOGUE_CLIPS)
    for name, data in SKELETONS.items():
        write(ROOT / "data" / "skeletons" / (name + ".json"), data)


if __name__ == "__main__":
    main()
