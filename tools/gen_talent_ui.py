#!/usr/bin/env python3
"""Writes the talent windows' templates:

    data/templates/Window/天赋界面.json   the talent ladder with its detail panel
    data/templates/Window/通用点亮.json   the same track as a recycling list
    data/templates/Window/天赋说明.json   the bonus summary popup

Placeholder art: flat colours laid out for the 720 x 1280 reference canvas.
Run it again after changing it; --check exits 1 when a file differs.
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from gen_battle_ui import rect, image, text, label, node, button  # noqa: E402

OUT = ROOT / "data" / "templates"
RUNG_H = 120
BIG_H = 150


def anchored(size, at, anchor, pivot):
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                "pivot": list(pivot), "sizeDelta": list(size),
                                                "anchoredPosition": list(at)}}


def rung(name, big, side, cell=False):
    """A ladder rung: the zig-zag side k moves its disc left or right."""
    h = BIG_H if big else RUNG_H
    d = 110 if big else 84
    x = -90 if side == 0 else 90
    kids = [
        node("线", rect((10, h), (0, 0)), image("#6A5A8A")),
        node("灰", rect((d + 10, d + 10), (x, 0)), image("#5A5A6A")),
        node("亮", rect((d + 10, d + 10), (x, 0)), image("#FFD34D" if big else "#7FD0FF"), active=False),
        node("图标", rect((d - 16, d - 16), (x, 0)), image("#FFFFFF")),
        node("号", rect((60, 36), (x + (-1 if side == 0 else 1) * (d / 2 + 40), 0)), text("", 26, "#FFFFFF")),
        node("激活", rect((d + 10, d + 10), (x, 0)), children=[
            node("Btn", rect(preset="StretchAll"), image("#00000001", ray=True), {"type": "GameButton", "fields": {}})]),
    ]
    fields = {"Icon": ["图标"], "最终激活灰色": "灰", "最终激活": "亮", "text1": "号", "整体": "."}
    if cell:
        # The list rung fills its line as a slider.
        fields["cellIdentifier"] = "爬云"
        fields["主进度"] = "线"
        kids[0] = node("线", rect((10, h), (0, 0)), image("#3A3050"), {"type": "Slider", "fields": {
            "fillRect": "填充", "interactable": False, "direction": "BottomToTop"}}, children=[
            node("填充", rect(preset="StretchAll"), image("#FFD34D"))])
    kind = "Comp爬云2" if cell else "Comp爬云"
    return node(name, rect((520, h)), {"type": "LayoutElement", "fields": {"preferredHeight": h}},
                {"type": kind, "fields": fields}, children=kids)


def price_group():
    return [
        node("购买等级", rect((300, 50), (-100, -60)), children=[
            node("销毁金币", rect((44, 44), (-120, 0)), image("#F2C94C"), active=False),
            node("销毁钻石", rect((44, 44), (-120, 0)), image("#6FCF97"), active=False),
            node("消耗", rect((160, 44), (-0, 0)), text("0", 30, "#FFFFFF", "MiddleLeft"),
                 {"type": "Text货币", "fields": {"Text": "."}}),
        ]),
    ]


def detail_panel(with_level_group):
    kids = [
        node("底", rect(preset="StretchAll"), image("#2E2440", ray=True)),
        node("大天赋", rect((130, 130), (-250, 20)), image("#FFD34D"), active=False),
        node("大天赋灰色", rect((130, 130), (-250, 20)), image("#6A6A7A"), active=False),
        node("小天赋", rect((110, 110), (-250, 20)), image("#7FD0FF"), active=False),
        node("小天赋灰色", rect((110, 110), (-250, 20)), image("#6A6A7A"), active=False),
        node("图标", rect((86, 86), (-250, 20)), image("#FFFFFF")),
        node("标题", rect((420, 50), (40, 70)), text("", 34, "#FFE070", "MiddleLeft"), label("")),
        node("效果", rect((420, 50), (40, 15)), text("", 28, "#FFFFFF", "MiddleLeft"), label("")),
    ] + price_group()
    if with_level_group:
        kids.append(node("等级等级", rect((420, 50), (40, -60)), active=False, children=[
            node("等级解锁", rect((420, 50)), text("", 28, "#FF9E80", "MiddleLeft"), label("等级达到{0}级解锁"))]))
    kids.append(button("升级按钮", (200, 80), (200, -60), "#5DBB4A", caption_id="点亮"))
    return node("天赋详情", rect((680, 220), (0, -385)), children=kids)


def common_fields(prefix):
    p = prefix
    return {
        "text天赋标题": p + "天赋详情/标题", "text天赋效果": p + "天赋详情/效果",
        "text天赋消耗": p + "天赋详情/购买等级/消耗", "天赋Icon": [p + "天赋详情/图标"],
        "大天赋": p + "天赋详情/大天赋", "大天赋灰色": p + "天赋详情/大天赋灰色", "小天赋": p + "天赋详情/小天赋",
        "小天赋灰色": p + "天赋详情/小天赋灰色", "天赋详情": p + "天赋详情", "销毁金币": p + "天赋详情/购买等级/销毁金币",
        "销毁钻石": p + "天赋详情/购买等级/销毁钻石", "升级按钮": p + "天赋详情/升级按钮",
        "baseComp1": [p + "模板/小0", p + "模板/小1"], "baseComp2Big": [p + "模板/大0", p + "模板/大1"],
        "BgRect大小偏移": 40, "BgRect最小个数": 6, "显示点亮个数": 3, "Content位置位置偏移": 0,
        "说明按钮": p + "说明按钮", "关闭按钮": p + "关闭按钮",
    }


def header(title_id):
    return [
        node("背景", rect(preset="StretchAll"), image("#1B1530", ray=True)),
        node("标题", rect((300, 60), (0, 475)), text("", 40, "#FFE070"), label(title_id)),
        button("关闭按钮", (60, 60), (320, 475), "#A04040", caption="X", font=32),
        button("说明按钮", (170, 60), (-255, 475), "#6A5AA0", caption_id="天赋总览", font=22),
    ]


def templates():
    return node("模板", rect((10, 10)), children=[
        rung("小0", False, 0), rung("小1", False, 1), rung("大0", True, 0), rung("大1", True, 1)], active=False)


def talent_window():
    # The background column stands behind everything but the backdrop.
    body = node("主体", rect(preset="StretchAll"), children=header("天赋")[:1] + [
        node("BgRect显示", anchored((560, 600), (0, -265), (0.5, 0.5), (0.5, 0)), image("#2A2244")),
    ] + header("天赋")[1:] + [
        button("列表按钮", (150, 60), (155, 475), "#6A5AA0", caption_id="列表查看", font=22),
        node("视野", rect((640, 690), (0, 90)), {"type": "RectMask2D", "fields": {}}, children=[
            # Grows upward from the view's bottom: talent 1 stands lowest.
            node("爬云节点1", anchored((560, 690), (0, 0), (0.5, 0), (0.5, 0)),
                 {"type": "VerticalLayoutGroup", "fields": {
                     "childAlignment": "LowerCenter", "spacing": 0, "childForceExpandWidth": False,
                     "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
                 {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}},
                 children=[
                     node("BgRect", anchored((560, 600), (0, 0), (0.5, 0), (0.5, 0)),
                          {"type": "LayoutElement", "fields": {"ignoreLayout": True}}),
                     node("爬云节点2", rect((10, 0)), {"type": "LayoutElement", "fields": {"preferredHeight": 0}}),
                 ]),
        ]),
        detail_panel(True),
        templates(),
    ])
    fields = {"Layer": 1, "is弹窗": False, "打开动效": 0, "主体": "主体", "爬云节点1": "主体/视野/爬云节点1",
              "爬云节点2": "主体/视野/爬云节点1/爬云节点2", "text等级解锁": "主体/天赋详情/等级等级/等级解锁",
              "购买等级": "主体/天赋详情/购买等级", "等级等级": "主体/天赋详情/等级等级",
              "BgRect": "主体/视野/爬云节点1/BgRect", "BgRect显示": "主体/BgRect显示", "列表按钮": "主体/列表按钮"}
    fields.update(common_fields("主体/"))
    return node("天赋界面", rect(preset="StretchAll"), {"type": "天赋界面", "fields": fields}, children=[body],
                active=False)


def list_window():
    body = node("主体", rect(preset="StretchAll"), children=header("天赋")[:1] + [
        node("BgRect显示", anchored((560, 600), (0, -265), (0.5, 0.5), (0.5, 0)), image("#2A2244")),
    ] + header("天赋")[1:] + [
        node("列表", rect((640, 690), (0, 90)), {"type": "RectMask2D", "fields": {}}, image("#00000001", ray=True),
             {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": False, "movementType": "Clamped"}},
             {"type": "RecyclingListView", "fields": {"spacing": 0}},
             children=[node("Content", rect((640, 690), preset="HorStretchTop")),
                       node("BgRect", anchored((560, 600), (0, 0), (0.5, 0), (0.5, 0)))]),
        detail_panel(False),
        templates(),
        node("单元模板", rect((10, 10)), children=[rung("爬云", False, 0, cell=True)], active=False),
    ])
    fields = {"Layer": 4, "is弹窗": False, "打开动效": 0, "主体": "主体", "scroller": "主体/列表",
              "cell模板": "主体/单元模板/爬云", "爬云节点1": "主体/列表/Content", "爬云节点2": "主体/列表/Content",
              "BgRect": "主体/列表/BgRect", "BgRect显示": "主体/BgRect显示", "PreferH": RUNG_H}
    fields.update(common_fields("主体/"))
    return node("通用点亮", rect(preset="StretchAll"), {"type": "通用点亮", "fields": fields}, children=[body],
                active=False)


# (玩家常用属性 value, name, label, percentage, whole number).
STATS = [(1, "攻击", "攻击", False, True), (0, "生命", "生命", False, True), (12, "技能CD", "技能冷却", True, False),
         (13, "暴击伤害", "暴击伤害", True, False)]


def stat_line(i, _value, key, label_id, percent, whole):
    return node("属性" + key, rect((600, 56), (0, 300 - 66 * i)), {"type": "Comp属性", "fields": {
        "text生命": "值", "text属性": "名", "Icon": "图标", "使用百分号": percent, "使用Int": whole}}, children=[
        node("图标", rect((44, 44), (-270, 0)), image("#7FD0FF")),
        node("名", rect((260, 50), (-100, 0)), text("", 28, "#FFFFFF", "MiddleLeft"), label(label_id)),
        node("值", rect((200, 50), (180, 0)), text("0", 28, "#FFE070", "MiddleRight")),
    ])


def summary_popup():
    lines = [stat_line(i, *s) for i, s in enumerate(STATS)]
    body = node("主体", rect((660, 820)), image("#2E2440", ray=True), children=[
        node("标题", rect((400, 60), (0, 370)), text("", 38, "#FFE070"), label("天赋总览")),
        button("关闭按钮", (60, 60), (290, 370), "#A04040", caption="X", font=32),
    ] + lines + [
        node("特殊标题", rect((600, 44), (0, 10)), text("", 28, "#B0A0D0"), label("特殊天赋")),
        node("特殊天赋Tran", rect((600, 360), (0, -190)),
             {"type": "VerticalLayoutGroup", "fields": {
                 "childAlignment": "UpperCenter", "spacing": 6, "childForceExpandWidth": False,
                 "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}),
        node("obj特殊天赋", rect((600, 44)), active=False, children=[
            node("Content", rect((600, 44)), text("", 26, "#FFFFFF"), label(""))]),
    ])
    fields = {"Layer": 4, "is弹窗": True, "打开动效": 6, "通用掩码": "遮罩", "主体": "主体",
              "obj特殊天赋": "主体/obj特殊天赋", "特殊天赋Tran": "主体/特殊天赋Tran", "关闭按钮": "主体/关闭按钮",
              "属性详情": [{"t1": value, "t2": "主体/属性" + key} for value, key, *_r in STATS]}
    return node("天赋说明", rect(preset="StretchAll"), {"type": "天赋说明", "fields": fields}, children=[
        node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


TEMPLATES = {"Window/天赋界面": talent_window, "Window/通用点亮": list_window, "Window/天赋说明": summary_popup}


def main():
    check = "--check" in sys.argv[1:]
    bad = False
    for path, make in TEMPLATES.items():
        out = json.dumps(make(), ensure_ascii=False, indent=1) + "\n"
        f = OUT / (path + ".json")
        if check:
            if not f.exists() or f.read_text(encoding="utf-8") != out:
                print(f"{f} differs; run tools/gen_talent_ui.py")
                bad = True
        else:
            f.parent.mkdir(parents=True, exist_ok=True)
            f.write_text(out, encoding="utf-8")
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
