#!/usr/bin/env python3
"""Writes the templates of the battle's chaos-affix screens:

    data/templates/Window/老虎机变化界面.json   the slot machine that re-rolls the dragons' element
    data/templates/Window/混沌词条选择界面.json  the chaos chest's choice of a chaos pair
    data/templates/Window/开局词条选择界面.json  the level's opening choice (the same window)
    data/templates/Window/永久云霄飞剑.json      the flying sword for the battle, by ad

Placeholder art as the HUD's (tools/gen_battle_ui.py, whose helpers it
uses), laid out for the 720 x 1280 reference canvas. Run it again after
changing it.
"""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from gen_battle_ui import ROOT, image, label, node, portrait, rect, text, write  # noqa: E402

# The five elements: (name, cell colour, text colour).
ELEMENTS = {
    "木": ("#3F9F48", "#FFFFFF"),
    "土": ("#B07A3A", "#FFFFFF"),
    "水": ("#3A7AD0", "#FFFFFF"),
    "火": ("#D0402A", "#FFFFFF"),
    "金": ("#E8C040", "#402000"),
}
ORDER = ["木", "土", "水", "火", "金"]  # element k + 1 of the game's numbering

CELL_W, CELL_H, SPACING = 150, 120, 10
# The strip, top to bottom: the cell m steps above the resting one shows
# element (m mod 5) + 1, for m = 6 down to -1, so that a neighbour shows on
# either side of every stop.
STRIP_STEPS = list(range(6, -2, -1))
REST_INDEX = STRIP_STEPS.index(0)


def element_cell(k, step):
    name = ORDER[step % 5]
    colour, ink = ELEMENTS[name]
    return node("格%d" % k, rect((CELL_W, CELL_H)), image(colour),
                {"type": "LayoutElement", "fields": {"preferredHeight": CELL_H, "preferredWidth": CELL_W}},
                children=[node("文字", rect(preset="StretchAll"), text("", 72, ink), label(name))])


def slot_machine():
    n = len(STRIP_STEPS)
    height = n * CELL_H + (n - 1) * SPACING
    # The pivot sits on the resting cell's centre, so position zero shows it.
    below = (n - 1 - REST_INDEX) * (CELL_H + SPACING) + CELL_H / 2
    cells = [element_cell(k, s) for k, s in enumerate(STRIP_STEPS)]
    strip = node("滚动", {"type": "RectTransform", "fields": {
        "sizeDelta": [CELL_W, height], "pivot": [0.5, round(below / height, 6)], "anchoredPosition": [0, 0]}},
        {"type": "VerticalLayoutGroup", "fields": {
            "childAlignment": "UpperCenter", "spacing": SPACING, "childForceExpandWidth": False,
            "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
        children=cells)
    view_h = 3 * (CELL_H + SPACING)
    window = node("窗口", rect((CELL_W + 30, view_h), (0, 60)), image("#1A1530"), {"type": "RectMask2D", "fields": {}},
                  children=[strip,
                            node("最近", rect((2, 2))),
                            node("最远", rect((2, 2), (0, view_h // 2)))])
    frame_w, frame_h, bar = CELL_W + 24, CELL_H + 16, 8
    glow = node("确认光效", rect((frame_w, frame_h), (0, 60)), children=[
        node("上", rect((frame_w, bar), (0, (frame_h - bar) // 2)), image("#FFE060")),
        node("下", rect((frame_w, bar), (0, -(frame_h - bar) // 2)), image("#FFE060")),
        node("左", rect((bar, frame_h), (-(frame_w - bar) // 2, 0)), image("#FFE060")),
        node("右", rect((bar, frame_h), ((frame_w - bar) // 2, 0)), image("#FFE060")),
    ], active=False)
    arrows = [node("指示" + side, rect((24, 48), (x, 60)), image("#F2C230"))
              for side, x in (("左", -(CELL_W // 2 + 40)), ("右", CELL_W // 2 + 40))]
    heads = node("龙头", rect((480, 110), (0, -250)),
                 {"type": "HorizontalLayoutGroup", "fields": {
                     "childAlignment": "MiddleCenter", "spacing": 20, "childForceExpandWidth": False,
                     "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
                 children=[dict(portrait("龙头%d" % i, 72)) for i in range(3)])
    body = node("主体", rect((560, 820), (0, 20)), image("#2A2440"), children=[
        node("标题", rect((520, 70), (0, 350)), text("", 40, "#FFE28A"), label("龙属性变化")),
        window, *arrows, glow, heads,
        node("描述字", rect((520, 50), (0, -360)), text("", 30, "#FFFFFF"), label("点击跳过动画")),
    ])
    tap = node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True), {"type": "Button", "fields": {}})
    return node("老虎机变化界面", rect(preset="StretchAll"), {"type": "老虎机变化界面", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 0, "关闭动效": 0, "通用掩码": "遮罩", "主体": "主体",
        "滚动": "主体/窗口/滚动", "最近": "主体/窗口/最近", "最远": "主体/窗口/最远", "最小big": 0.8,
        "allItem": ["主体/窗口/滚动/格%d" % k for k in range(n)],
        "all龙头": ["主体/龙头/龙头%d" % i for i in range(3)],
        "组件": "主体/窗口/滚动", "大小": "主体/窗口/滚动/格0", "速度": 0.2, "多几圈": 10,
        "描述字": "主体/描述字", "初始": "点击跳过动画", "阶段1": "点击关闭界面", "确认光效": "主体/确认光效",
        "点击区域": "遮罩", "方向": -1}},
        children=[tap, body], active=False)


# Card frames by quality: (quality, frame, inner panel, quality label colour).
QUALITIES = [
    ("绿色", "#4CAF50", "#1F3A22"),
    ("蓝色", "#3F7FE0", "#1A2A48"),
    ("紫色", "#9B4FD0", "#2E1A42"),
    ("金色", "#E8B030", "#45320F"),
    ("红色", "#E04040", "#451515"),
]
CARD_W, CARD_H = 620, 210


def chaos_card(quality, frame, inner):
    # A frame of the quality's colour around a dark panel: the pair's icon on
    # the left, the two affixes' texts on the right, the quality's name on
    # a tab in the corner.
    return node(quality, rect((CARD_W, CARD_H)), image(frame, ray=True), {"type": "GameButton", "fields": {}},
                children=[
                    node("底", rect((CARD_W - 16, CARD_H - 16)), image(inner)),
                    node("图标框", rect((156, 156), (-(CARD_W // 2) + 100, 0)), image(frame)),
                    node("图标", rect((140, 140), (-(CARD_W // 2) + 100, 0)), image()),
                    node("详情", rect((400, 170), (90, -6)), text("", 30, "#FFFFFF", "MiddleLeft")),
                    node("品质", rect((110, 36), (CARD_W // 2 - 70, CARD_H // 2 - 26)), image(frame), children=[
                        node("文字", rect(preset="StretchAll"), text("", 22, "#FFFFFF"), label(quality))]),
                ], active=False)


def chaos_window(name, heading):
    templates = node("模板", rect((1, 1), (-3000, 0)), children=[chaos_card(*q) for q in QUALITIES], active=False)
    cards = node("词条节点", rect((CARD_W, 3 * CARD_H + 2 * 30), (0, -20)),
                 {"type": "VerticalLayoutGroup", "fields": {
                     "childAlignment": "MiddleCenter", "spacing": 30, "childForceExpandWidth": False,
                     "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}})
    body = node("主体", rect((680, 980), (0, 0)), image("#241C38"), children=[
        node("标题栏", rect((680, 110), (0, 435)), image("#5A2A8A"), children=[
            node("文字", rect(preset="StretchAll"), text("", 46, "#FFE28A"), label(heading))]),
        node("提示", rect((640, 50), (0, 350)), text("", 28, "#D8C8F0"), label("选择一个混沌词条")),
        cards,
    ])
    return node(name, rect(preset="StretchAll"), {"type": "混沌词条选择界面", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 2, "关闭动效": 0, "通用掩码": "遮罩", "主体": "主体",
        "词条品质": ["模板/" + q[0] for q in QUALITIES], "词条节点": "主体/词条节点"}},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000B0", ray=True)), templates, body],
        active=False)


def obj_state(key, path):
    return {"Type": 2, "Key": key, "TargetObj": path}  # 2: an object shown for its key


def top_affix_popup():
    # The card: the sword's icon in a gold frame, its name, range and text,
    # the element corner (the sword's element; a green or red mark when the
    # dragons on the field are weak or strong against it), the treasure mark
    # and the ad badge of the offer.
    card = node("顶级词条", rect((540, 400), (0, 20)), image("#E8B030", ray=True), {"type": "GameButton", "fields": {}},
                {"type": "Comp切换状态", "fields": {"All状态": [
                    {"t1": "法宝", "t2": [obj_state("有法宝", "法宝")]},
                    {"t1": "五行", "t2": [obj_state("克制", "五行/克制"), obj_state("受制", "五行/受制")]},
                ]}},
                children=[
                    node("底", rect((524, 384)), image("#45320F")),
                    node("Image", rect((170, 170), (-160, 80)), image("#E8B030"), children=[
                        node("Icon", rect((150, 150)), image())]),
                    node("name", rect((300, 60), (90, 150)), text("", 40, "#FFE28A", "MiddleLeft"), label("")),
                    node("img", rect((300, 40), (90, 100)), children=[
                        node("标签", rect((120, 40), (-90, 0)), text("", 26, "#D8C8A0", "MiddleLeft"), label("射程")),
                        node("距离", rect((160, 40), (40, 0)), text("", 26, "#FFFFFF", "MiddleLeft"))]),
                    node("详情", rect((480, 80), (0, -60)), text("", 28, "#FFFFFF"), label("")),
                    node("属性bg", rect((56, 56), (236, 166)), image("#000000A0"), children=[
                        node("属性", rect((48, 48)), image())], active=False),
                    node("五行", rect((120, 34), (-160, -20)), children=[
                        node("克制", rect((120, 34)), image("#3FA048"), children=[
                            node("文字", rect(preset="StretchAll"), text("", 22), label("克制"))], active=False),
                        node("受制", rect((120, 34)), image("#C03A2A"), children=[
                            node("文字", rect(preset="StretchAll"), text("", 22), label("受制"))], active=False)]),
                    node("法宝", rect((90, 34), (200, 40)), image("#9B4FD0"), children=[
                        node("文字", rect(preset="StretchAll"), text("", 22), label("法宝"))], active=False),
                    node("广告", rect((260, 64), (0, -145)), image("#5DBB4A"), children=[
                        node("标", rect((44, 30), (-96, 0)), image("#E04848"), children=[
                            node("文字", rect(preset="StretchAll"), text("AD", 18))]),
                        node("文字", rect((200, 60), (20, 0)), text("", 28), label("看广告获得"))]),
                    node("学习词条引导手指", rect((60, 60), (200, -140)), image("#FFFFFF"), active=False),
                    node("引导选中框", rect((548, 408)), image("#FFFFFF40"), active=False),
                ])
    body = node("主体", rect((620, 680), (0, 0)), image("#2A2038"), children=[
        node("标题", rect((600, 80), (0, 280)), text("", 40, "#FFE28A"), label("本局永久获得")),
        card,
        node("关闭", rect((200, 64), (0, -280)), image("#7A5A4A", ray=True), {"type": "GameButton", "fields": {}},
             children=[node("文字", rect(preset="StretchAll"), text("", 26), label("放弃"))]),
    ])
    return node("永久云霄飞剑", rect(preset="StretchAll"), {"type": "永久云霄飞剑", "fields": {
        "Layer": 5, "is弹窗": True, "打开动效": 2, "关闭动效": 0, "通用掩码": "遮罩", "主体": "主体",
        "顶级词条": "主体/顶级词条", "关闭按钮": "主体/关闭"}},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000B0", ray=True)), body], active=False)


def main():
    write(ROOT / "data" / "templates" / "Window" / "老虎机变化界面.json", slot_machine())
    write(ROOT / "data" / "templates" / "Window" / "混沌词条选择界面.json", chaos_window("混沌词条选择界面", "混沌词条"))
    write(ROOT / "data" / "templates" / "Window" / "开局词条选择界面.json", chaos_window("开局词条选择界面", "开局词条"))
    write(ROOT / "data" / "templates" / "Window" / "永久云霄飞剑.json", top_affix_popup())


if __name__ == "__main__":
    main()
