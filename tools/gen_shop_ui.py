#!/usr/bin/env python3
"""Writes the shop's window templates:

    data/templates/Window/商店界面.json     the shop (tab 1): weapon, chest, daily and coin sections
    data/templates/Window/宝箱奖励说明.json  the chest table popup
    data/skeletons/商店/升级光效.json        the chest table's level-up effect ("animation")

Placeholder art: flat colours laid out for the 720 x 1280 reference canvas.
Every card button carries the name of the purchase entry it calls.

    tools/gen_shop_ui.py          write the templates
    tools/gen_shop_ui.py --check  exit 1 when they differ
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from gen_battle_ui import rect, image, text, label, node, button, reward_cell  # noqa: E402

OUT = ROOT / "data" / "templates" / "Window"

# Refresh periods (seconds), manual refreshes per day, sweep step.
WEAPON_PERIOD = 14400
DAILY_PERIOD = 14400
WEAPON_REFRESHES = 3
DAILY_REFRESHES = 3
SWEEP_STEP = 0.35

CONTENT_HEIGHT = 2230
# (section, top, height) inside the scroll content, in the order of 商场滚动区域.
SECTIONS = [("武器商店区", 0, 420), ("每日商店区", 1040, 780), ("宝箱商店区", 420, 620), ("金币商店区", 1820, 410)]


def top_rect(size, top):
    """A rect hung from the top edge of its parent, centred on its own middle."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 0.5],
                                               "sizeDelta": list(size),
                                               "anchoredPosition": [0, -(top + size[1] / 2)]}}


def caption(text_id, size=24, color="#FFFFFF"):
    return node("文字", rect(preset="StretchAll"), text("", size, color), label(text_id))


def badge(name, at, colour):
    return node(name, rect((64, 40), at), image(colour), children=[node("字", rect((64, 40)), text("", 22))],
                active=False)


def struck_price(at, width=120):
    """The undiscounted price, struck through."""
    return node("原价", rect((width, 28), at), text("", 20, "#B0B0B0"), children=[
        node("划线", rect((width * 0.6, 3)), image("#E04040"))], active=False)


def pay_buttons(at, width=170):
    """The currency pair (gold / jade) under one parent, the price drawn over them."""
    return node("支付", rect((width, 56), at), children=[
        button("货币按钮", (width, 56), None, "#C9962E", children=[
            node("金", rect((30, 30), (-width / 2 + 24, 0)), image("#FFD54A"))]),
        button("钻石按钮", (width, 56), None, "#3FA8A0", children=[
            node("玉", rect((30, 30), (-width / 2 + 24, 0)), image("#7FFFD4"))]),
        node("价格", rect((width - 50, 56), (16, 0)), text("", 26)),
    ])


def card_fields(extra=None):
    f = {"卡片背景图": "底", "图标": "图标", "大折扣": "大折扣", "小折扣": "小折扣", "原价信息": "原价",
         "商品名字": "名字", "价格": "支付/价格", "货币按钮": "支付/货币按钮", "钻石按钮": "支付/钻石按钮",
         "透明扫光": "底/透明扫光", "出现动效": 29}
    f.update(extra or {})
    return f


def sweep(height):
    """The light band that crosses its card at each flash of its material."""
    return node("透明扫光", rect((40, height), (0, 0)), image("#FFFFFF80"), {"type": "扫光动效", "fields": {}},
                active=False)


# The ad-change button's icons (placeholder sprites) and its day list: empty,
# so every use shows the ad icon, as every use plays an ad here.
AD_ICON, SHARE_ICON = "商店/广告", "商店/分享"


def ad_button(name, size, at, colour, children):
    """A video button that switches its icon between ad and share (广告改变Button)."""
    w = size[0]
    icon = node("图标", rect((26, 26), (-w / 2 + 18, 0)), image("#FFFFFF", sprite=AD_ICON))
    return node(name, rect(size, at), image(colour, ray=True), {"type": "广告改变Button", "fields": {
        "Image": "图标", "广告图标": AD_ICON, "分享图标": SHARE_ICON, "广告或分享": []}},
        children=[icon] + children)


def goods_card():
    """The pooled daily and coin card."""
    w, h = 210, 300
    kids = [
        node("底", rect((w, h)), image("#4A3A62"), children=[sweep(h)]),
        node("名字", rect((w, 34), (0, 126)), text("", 22), label("")),
        node("图标", rect((110, 110), (0, 40)), image("#FFD54A")),
        node("数量", rect((w, 30), (0, -30)), text("", 24, "#FFE070")),
        node("碎片标识", rect((34, 34), (74, 70)), image("#9C4DCC"), children=[
            node("片", rect((14, 22), (-4, 2)), image("#FFFFFF")),
            node("片2", rect((10, 14), (8, -6)), image("#E0C8F0"))], active=False),
        badge("大折扣", (-70, 92), "#E53935"),
        badge("小折扣", (-70, 92), "#F08A24"),
        node("免费红点", rect((24, 24), (94, 138)), image("#FF3030"), active=False),
        struck_price((0, -62)),
        pay_buttons((0, -110)),
        button("免费按钮", (170, 56), (0, -110), "#4CAF50", caption_id="免费", font=26),
        ad_button("视频按钮", (170, 56), (0, -110), "#E07A2E", [
            node("文字", rect((96, 56), (-6, 0)), text("", 22), label("看视频")),
            node("次数", rect((40, 30), (62, 0)), text("", 20)),
        ]),
        node("售完", rect((w, h)), image("#000000A0"), children=[
            node("文字", rect((w, 60)), text("", 32, "#FF8080"), label("已售完"))], active=False),
    ]
    fields = card_fields({"免费按钮": "免费按钮", "视频按钮": "视频按钮", "text免费次数": "视频按钮/次数",
                          "数量": "数量", "售完Obj": "售完", "碎片标识": "碎片标识", "免费红点": "免费红点",
                          "改变Button": "视频按钮"})
    return node("Comp宝箱", rect((w, h)), {"type": "Comp宝箱", "fields": fields}, children=kids)


def chest_card(name, at, colour, variant):
    w, h = 320, 360
    kids = [
        node("底", rect((w, h)), image("#3A2C4E"), children=[sweep(h)]),
        node("名字", rect((w, 40), (0, 150)), text("", 28, "#FFE070"), label("")),
        node("图标", rect((150, 130), (0, 50)), image(colour), children=[
            node("锁扣", rect((40, 30), (0, -10)), image("#FFD54A"))]),
        node("次数", rect((120, 30), (0, -40)), text("", 22)),
        ad_button("视频按钮", (140, 56), (-78, -120), "#E07A2E", [
            node("文字", rect((104, 56), (14, 0)), text("", 22), label("看视频"))]),
        node("支付", rect((140, 56), (78, -120)), children=[
            button("钻石按钮", (140, 56), None, "#3FA8A0", children=[
                node("玉", rect((28, 28), (-48, 0)), image("#7FFFD4"))]),
            node("价格", rect((90, 56), (16, 0)), text("", 26)),
        ]),
    ]
    fields = {"卡片背景图": "底", "图标": "图标", "商品名字": "名字", "价格": "支付/价格", "钻石按钮": "支付/钻石按钮",
              "视频按钮": "视频按钮", "text免费次数": "次数", "透明扫光": "底/透明扫光", "宝箱品质": variant,
              "出现动效": 29, "改变Button": "视频按钮"}
    return node(name, rect((w, h), at), {"type": "Comp宝箱", "fields": fields}, children=kids)


def weapon_card():
    w, h = 660, 300
    kids = [
        node("底", rect((w, h)), image("#3A2C4E"), children=[sweep(h)]),
        node("图标", rect((200, 200), (-200, 10)), image("#B0B0B0", ray=True), {"type": "GameButton", "fields": {}}),
        node("名字", rect((360, 44), (110, 100)), text("", 32, "#FFE070"), label("")),
        node("远程", rect((360, 34), (110, 50)), text("", 22, "#E0D0F0", "MiddleLeft"), label("")),
        node("类型", rect((360, 34), (110, 14)), text("", 22, "#E0D0F0", "MiddleLeft"), label("")),
        badge("大折扣", (-290, 120), "#E53935"),
        badge("小折扣", (-290, 120), "#F08A24"),
        struck_price((20, -40)),
        node("购买", rect((240, 60), (160, -90)), children=[pay_buttons((0, 0), 220)]),
        node("已购买", rect((300, 60), (160, -90)), image("#00000060"), children=[
            node("字", rect((300, 30), (0, 12)), text("", 22, "#B0E0A0"), label("已购买")),
            node("倒计时", rect((300, 26), (0, -14)), text("", 20)),
        ], active=False),
    ]
    # The buy group is the card's "free" control: shown while the good is still to be bought.
    fields = card_fields({"武器名字": "名字", "远程描述": "远程", "类型描述": "类型", "免费按钮": "购买",
                          "免费倒计时": "已购买", "text免费倒计时": "已购买/倒计时", "价格": "购买/支付/价格",
                          "货币按钮": "购买/支付/货币按钮", "钻石按钮": "购买/支付/钻石按钮", "商品名字": ""})
    fields.pop("商品名字")
    return node("武器Comp宝箱", rect((w, h), (0, -40)), {"type": "Comp宝箱", "fields": fields}, children=kids)


def section_title(text_id, y):
    return node("标题", rect((300, 50), (-180, y)), text("", 34, "#FFE070", "MiddleLeft"), label(text_id))


def refresh_row(y, button_name):
    """The countdown and the ad refresh button of a rolled section."""
    return [
        node("倒计时", rect((160, 40), (100, y)), text("", 26, "#B0E0A0")),
        button(button_name, (150, 54), (250, y), "#E07A2E", children=[
            node("文字", rect(preset="StretchAll"), text("", 22), label(""))]),
    ]


def weapon_section():
    name, top, h = SECTIONS[0]
    return node(name, top_rect((700, h), top), image("#2E2240"), children=[
        section_title("武器商店", h / 2 - 40)] + refresh_row(h / 2 - 40, "手动刷新武器商店") + [weapon_card()])


def chest_section():
    name, top, h = SECTIONS[2]
    y0 = h / 2
    level = node("宝箱经验", rect((330, 36), (-40, y0 - 100)), image("#1A1226"),
                 {"type": "Slider", "fields": {"fillRect": "填充", "interactable": False}},
                 {"type": "经验值条", "fields": {"进度条Slider": ".", "textLevel": "等级", "text": "数值"}},
                 children=[node("填充", rect(preset="StretchAll"), image("#7FE0FF")),
                           node("数值", rect(preset="StretchAll"), text("", 20)),
                           node("等级", rect((90, 36), (-215, 0)), text("", 26, "#FFE070"))])
    reward = node("宝箱商店直接奖励Obj", rect((200, 170), (240, y0 - 110)), children=[
        node("呼吸", rect((130, 130), (0, 10)), image("#00000001", ray=True), {"type": "GameButton", "fields": {}},
             children=[reward_cell("奖励", None)]),
        node("进度", rect((150, 20), (0, -66)), image("#00000080"),
             {"type": "进度条", "fields": {"Type": 0, "进度条Img": "填充", "text": "数值", "进度跟进": 1}},
             children=[node("填充", rect(preset="StretchAll"),
                            image("#F2C230", type="Filled", fillMethod="Horizontal", fillAmount=0)),
                       node("数值", rect(preset="StretchAll"), text("", 16))]),
        node("可领取", rect((150, 30), (0, 58)), image("#E53935"), children=[
            node("字", rect((150, 30)), text("", 20), label("可领取"))], active=False),
    ])
    return node(name, top_rect((700, h), top), image("#2E2240"), children=[
        section_title("宝箱商店", y0 - 40),
        button("宝箱详情OnCLick", (54, 54), (0, y0 - 40), "#6A5A8A", caption="?", font=30),
        level, reward,
        chest_card("低级宝箱", (-170, -110), "#3F7FE0", 0),
        chest_card("高级宝箱", (170, -110), "#9C4DCC", 1),
    ])


def daily_section():
    name, top, h = SECTIONS[1]
    grid = node("每日商店Tran", rect((680, 620), (0, -50)), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [210, 300], "spacing": [14, 16], "constraint": "FixedColumnCount", "constraintCount": 3,
        "childAlignment": "UpperCenter"}})
    return node(name, top_rect((700, h), top), image("#2E2240"), children=[
        section_title("每日商店", h / 2 - 40)] + refresh_row(h / 2 - 40, "手动刷新每日商店") + [grid])


def coin_section():
    name, top, h = SECTIONS[3]
    row = node("金币商店Tran", rect((680, 300), (0, -30)), {"type": "HorizontalLayoutGroup", "fields": {
        "childAlignment": "MiddleCenter", "spacing": 14, "childForceExpandWidth": False,
        "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}})
    return node(name, top_rect((700, h), top), image("#2E2240"), children=[
        section_title("金币商店", h / 2 - 40), row])


def shop_window():
    content = node("内容", {"type": "RectTransform", "fields": {
        "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, CONTENT_HEIGHT],
        "anchoredPosition": [0, 0]}}, children=[weapon_section(), chest_section(), daily_section(), coin_section()])
    scroll = node("滚动", rect((720, 990), (0, -20)), image("#00000001", ray=True), {"type": "RectMask2D", "fields": {}},
                  {"type": "ScrollRect", "fields": {"content": "内容", "viewport": ".", "horizontal": False,
                                                    "vertical": True, "movementType": "Clamped"}},
                  children=[content])
    body = node("主体", rect(preset="StretchAll"), children=[
        node("背景", rect(preset="StretchAll"), image("#1E1630", ray=True)),
        scroll,
        node("模板", rect((10, 10)), children=[goods_card()], active=False),
    ])
    C = "主体/滚动/内容/"
    W, D, K, G = (C + s[0] + "/" for s in SECTIONS)
    fields = {
        "Layer": 1, "is弹窗": False, "打开动效": 0, "主体": "主体", "scrollRect": "主体/滚动",
        "间隔扫光": True, "间隔时间": SWEEP_STEP,
        "宝箱经验": K + "宝箱经验", "宝箱商店": [K + "低级宝箱", K + "高级宝箱"],
        "宝箱商店直接奖励Obj": K + "宝箱商店直接奖励Obj", "宝箱商店直接奖励呼吸提示": K + "宝箱商店直接奖励Obj/呼吸",
        "直接奖励": K + "宝箱商店直接奖励Obj/呼吸/奖励", "奖励提示文本": K + "宝箱商店直接奖励Obj/可领取",
        "奖励进度": K + "宝箱商店直接奖励Obj/进度",
        "每日商店Obj": D[:-1], "每日倒计时": DAILY_PERIOD, "每日刷新次数": DAILY_REFRESHES,
        "每日刷新倒计时": D + "倒计时", "每日剩余刷新次数": D + "手动刷新每日商店/文字", "每日商店Tran": D + "每日商店Tran",
        "武器商店": W[:-1], "武器Comp宝箱": W + "武器Comp宝箱", "刷新倒计时": WEAPON_PERIOD,
        "武器刷新次数": WEAPON_REFRESHES, "武器刷新倒计时": W + "倒计时", "武器剩余刷新次数": W + "手动刷新武器商店/文字",
        "金币商店Tran": G + "金币商店Tran", "baseComp宝箱": "主体/模板/Comp宝箱",
        "滚动区间目标": [W[:-1], D[:-1], K[:-1], G[:-1]],
        "宝箱详情按钮": K + "宝箱详情OnCLick", "宝箱直接奖励按钮": K + "宝箱商店直接奖励Obj/呼吸",
        "武器刷新按钮": W + "手动刷新武器商店", "每日刷新按钮": D + "手动刷新每日商店",
    }
    return node("商店界面", rect(preset="StretchAll"), {"type": "商店界面", "fields": fields}, children=[body],
                active=False)


def chest_line(side, quality, colour, y):
    key = side + quality
    return node(key, rect((260, 50), (0, y)), children=[
        node("块", rect((40, 40), (-100, 0)), image(colour)),
        node("名", rect((140, 40), (-10, 0)), text("", 22, "#5A3A1A", "MiddleLeft"), label(quality + "碎片")),
        node("数", rect((80, 40), (90, 0)), text("", 26, "#5A3A1A")),
    ])


QUALITIES = [("绿色", "#4CAF50"), ("蓝色", "#3F7FE0"), ("紫色", "#9C4DCC"), ("金色", "#E8B33A")]


def chest_table():
    def side(side, chest, x, colour):
        lines = [chest_line(side, q, c, 40 - 60 * i) for i, (q, c) in enumerate(QUALITIES)]
        return node(side, rect((280, 380), (x, -30)), image("#EADFC8"), children=[
            node("标题", rect((260, 44), (0, 160)), text("", 28, "#5A3A1A"), label(chest)),
            node("箱", rect((90, 70), (0, 100)), image(colour)),
        ] + lines)
    body = node("主体", rect((640, 620)), image("#F4EBD9"), children=[
        node("标题", rect((400, 56), (0, 270)), text("", 34, "#5A3A1A"), label("宝箱奖励")),
        node("等级", rect((200, 44), (0, 215)), text("", 30, "#A04040"), label("")),
        button("上一级", (70, 60), (-150, 215), "#6A5A8A", caption="<", font=34),
        button("下一级", (70, 60), (150, 215), "#6A5A8A", caption=">", font=34),
        side("蓝宝箱", "低级宝箱", -150, "#3F7FE0"),
        side("大宝箱", "高级宝箱", 150, "#9C4DCC"),
        node("升级光效", rect((500, 120), (0, 215)), {"type": "SkeletonGraphic", "fields": {
            "skeletonDataAsset": "商店/升级光效", "startingAnimation": "", "unscaledTime": True}}, active=False),
        button("关闭", (200, 64), (0, -270), "#A05A3A", caption_id="关闭", font=26),
    ])
    fields = {"Layer": 5, "is弹窗": True, "打开动效": 6, "通用掩码": "遮罩", "主体": "主体", "max等级": 15,
              "当前等级": "主体/等级", "升级光效": "主体/升级光效", "上一级按钮": "主体/上一级",
              "下一级按钮": "主体/下一级", "关闭按钮": "主体/关闭"}
    for s in ("蓝宝箱", "大宝箱"):
        for q, _c in QUALITIES:
            fields[s + q + "Obj"] = "主体/%s/%s%s" % (s, s, q)
            fields[s + q] = "主体/%s/%s%s/数" % (s, s, q)
    return node("宝箱奖励说明", rect(preset="StretchAll"), {"type": "宝箱奖励说明", "fields": fields}, children=[
        node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


TEMPLATES = {"商店界面": shop_window, "宝箱奖励说明": chest_table}
SKELETONS = {"升级光效": {"animations": {"animation": {"duration": 0.8}}, "skins": ["default"], "size": [500, 120]}}


def main():
    check = "--check" in sys.argv[1:]
    bad = False
    for name, make in TEMPLATES.items():
        out = json.dumps(make(), ensure_ascii=False, indent=1) + "\n"
        f = OUT / (name + ".json")
        bad = emit(f, out, check) or bad
    for name, data in SKELETONS.items():
        f = ROOT / "data" / "skeletons" / "商店" / (name + ".json")
        bad = emit(f, json.dumps(data, ensure_ascii=False, indent=1) + "\n", check) or bad
    sys.exit(1 if bad else 0)


def emit(f, out, check):
    if check:
        if not f.exists() or f.read_text(encoding="utf-8") != out:
            print(f"{f} differs; run tools/gen_shop_ui.py")
            return True
        return False
    f.parent.mkdir(parents=True, exist_ok=True)
    f.write_text(out, encoding="utf-8")
    return False


if __name__ == "__main__":
    main()
