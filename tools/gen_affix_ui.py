#!/usr/bin/env python3
"""Writes the affix choice window's templates:

    data/templates/Window/词条选择界面.json         the window
    data/templates/Window/词条卡片/<quality>.json   one affix card per quality

Placeholder art as the HUD's (tools/gen_battle_ui.py): flat colours on the
720 x 1280 reference canvas. A card reads by its frame colour (the quality),
the element mark in its top-right corner and the counter bar at its foot.
Run it again after changing it.
"""

import gen_battle_ui as ui
from gen_battle_ui import node, rect, image, text, label

# Quality member value, name, frame colour, glow.
QUALITIES = [
    (0, "绿色", "#4CAF50", False),
    (1, "蓝色", "#3D7EDB", False),
    (2, "紫色", "#9B4DDB", False),
    (3, "金色", "#E8B020", True),
    (4, "红色", "#D83A3A", True),
]
CARD = (170, 290)
LIGHT_BOUNCE_FAST = 29  # 打开方式.轻微弹跳快


def chip(name, size, at, color, text_id, font=18, active=False):
    return node(name, rect(size, at), image(color), children=[
        node("文字", rect(preset="StretchAll"), text("", font, "#FFFFFF"), label(text_id))], active=active)


def card_body(name, frame, glow, active=True):
    w, h = CARD
    fields = {
        "名称": "品质条/名称", "描述": "描述", "图标": "图标", "卡片背景图": "边框", "出现动效": LIGHT_BOUNCE_FAST,
        "发光": glow, "外发光": "外发光", "引导框": "引导选中框", "引导指": "学习词条引导手指", "角标": "角标",
        "五行属性": "角标/五行", "距离": "距离/文字", "克制加成栏": "克制加成栏", "五行克制": "克制加成栏/克制",
        "五行受制": "克制加成栏/受制", "法宝加成": "克制加成栏/法宝", "按钮": ".", "扫光Imag": "扫光",
    }
    return node(name, rect(CARD), image("#00000001", ray=True), {"type": "GameButton", "fields": {}},
                {"type": "Comp词条", "fields": fields}, children=[
        node("外发光", rect((w + 18, h + 18)), image(frame + "70"), active=False),
        node("边框", rect(CARD), image(frame)),
        node("内底", rect((w - 14, h - 14)), image("#1E1E2E")),
        node("品质条", rect((w - 14, 38), (0, h // 2 - 26)), image(frame + "C0"), children=[
            node("名称", rect((w - 30, 36)), text("", 22, "#FFFFFF"), label(""))]),
        node("图标", rect((92, 92), (0, 52)), image()),
        node("距离", rect((46, 24), (-52, 96 - 8)), image("#00000090"), children=[
            node("文字", rect(preset="StretchAll"), text("", 16, "#FFE28A"), label(""))]),
        node("描述", rect((w - 24, 78), (0, -36)), text("", 18, "#F0F0F0"), label("")),
        node("克制加成栏", rect((w - 14, 30), (0, -h // 2 + 26)), image("#00000000"), children=[
            chip("克制", (70, 26), (-40, 0), "#2E9E46", "克制"),
            chip("受制", (70, 26), (-40, 0), "#C23A3A", "受制"),
            chip("法宝", (70, 26), (42, 0), "#C89A20", "法宝"),
        ], active=False),
        node("角标", rect((44, 44), (w // 2 - 18, h // 2 - 18)), image("#FFFFFF", sprite="圆"), children=[
            node("五行", rect((34, 34)), image())], active=False),
        node("扫光", rect((40, h)), image("#FFFFFF30"), active=False),
        node("引导选中框", rect((w + 10, h + 10)), image("#FFF04060"), active=False),
        node("学习词条引导手指", rect((50, 60), (40, -110)), image("#FFFFFF"), active=False),
    ], active=active)


def button(name, size, at, color, text_id, ad=False, active=True, font=24):
    kids = [node("文字", rect(preset="StretchAll"), text("", font), label(text_id))]
    if ad:
        kids.append(node("广告", rect((40, 24), (size[0] // 2 - 16, size[1] // 2 - 8)), image("#E04848"), children=[
            node("文字", rect(preset="StretchAll"), text("AD", 16))]))
    return node(name, rect(size, at), image(color, ray=True), {"type": "GameButton", "fields": {}}, children=kids,
                active=active)


def window():
    legend = [chip(n, (104, 32), (-240 + 120 * i, 290), c, n, 18, True)
              for i, (n, c) in enumerate((("神话", "#D83A3A"), ("传说", "#E8B020"), ("史诗", "#9B4DDB"),
                                          ("稀有", "#3D7EDB"), ("普通", "#4CAF50")))]
    refresh = node("广告按钮组", rect((300, 190), (-180, -470)), children=[
        node("普通描述", rect((300, 30), (0, 80)), text("", 20, "#FFE28A"), label("不满意？刷新词条")),
        node("开局描述", rect((300, 30), (0, 80)), text("", 20, "#FFE28A"), label("不满意？刷新开局词条"),
             active=False),
        button("免费刷新", (220, 70), (0, 20), "#4CAF50", "免费刷新", active=False),
        button("广告刷新", (220, 70), (0, 20), "#3D7EDB", "刷新", ad=True, active=False),
        button("无法刷新", (220, 70), (0, 20), "#707070", "无法刷新", active=False),
        node("剩余次数", rect((220, 30), (0, -36)), text("", 20), label("")),
    ])
    take_all = [
        button("Btn全要", (220, 70), (180, -450), "#E07A20", "全都要", ad=True, active=False),
        node("Btn好处", rect((300, 30), (180, -390)), text("", 20, "#FFE28A"), label("看广告获得全部词条"),
             active=False),
        node("Btn好处2", rect((220, 28), (180, -500)), children=[
            node("次数", rect(preset="StretchAll"), text("", 20), label(""))], active=False),
    ]
    top = card_body("顶级词条", "#E8B020", True, active=False)
    top["components"][0] = rect(CARD, (0, -215))
    top["children"].append(node("顶级标", rect((130, 30), (0, -CARD[1] // 2 - 6)), image("#D83A3A"), children=[
        node("文字", rect((96, 30), (-14, 0)), text("", 18), label("顶级词条")),
        node("广告", rect((34, 22), (46, 0)), image("#FFFFFF"), children=[
            node("文字", rect(preset="StretchAll"), text("AD", 14, "#D83A3A"))])]))
    body = node("主体", rect((720, 1100)), children=[
        node("圈", rect((230, 230), (0, 430)), image("#F2C23040", sprite="圆")),
        node("点", rect((18, 18), (-250, 470)), image("#FFE28A", sprite="圆")),
        node("左右云", rect((660, 70), (0, 400)), image("#FFFFFF20")),
        node("虚云纹", rect((520, 14), (0, 348)), image("#F2C23060")),
        node("左虚云纹", rect((90, 14), (-310, 348)), image("#F2C23060")),
        node("右虚云纹", rect((90, 14), (310, 348)), image("#F2C23060")),
        node("标题", rect((420, 90), (0, 420)), image("#8A2A2A"), children=[
            node("技能", rect(preset="StretchAll"), text("", 40, "#FFE28A"), label("选择技能")),
            node("武器", rect(preset="StretchAll"), text("", 40, "#FFE28A"), label("选择武器"), active=False),
        ]),
        node("蝴蝶", rect((44, 30), (240, 470)), image("#E080E0")),
        *legend,
        node("词条节点", rect((720, CARD[1] + 10), (0, 100)),
             {"type": "HorizontalLayoutGroup", "fields": {
                 "childAlignment": "MiddleCenter", "spacing": 8, "childForceExpandWidth": False,
                 "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}),
        top,
        refresh,
        *take_all,
    ])
    # Layer 20: over the battle's effects (layer 10), where the bullets fly.
    return node("词条选择界面", rect(preset="StretchAll"), {"type": "词条选择界面", "fields": {
        "Layer": 20, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体", "打开动效": 0, "关闭动效": 0,
        "权重": [{"t1": 0, "t2": 50}, {"t1": 1, "t2": 30}, {"t1": 2, "t2": 15}, {"t1": 3, "t2": 5}],
        "保底权重": [{"t1": 1, "t2": 30}, {"t1": 2, "t2": 50}, {"t1": 3, "t2": 20}],
        "顶级推送次数概率": [{"t1": 0, "t2": 0.5}, {"t1": 2, "t2": 0.3}, {"t1": 5, "t2": 0.1}],
        "词条品质": [{"t1": v, "t2": "Window/词条卡片/" + n} for v, n, _, _ in QUALITIES],
        "词条节点": "主体/词条节点", "技能": "主体/标题/技能", "武器": "主体/标题/武器", "顶级词条": "主体/顶级词条",
        "广告按钮组": "主体/广告按钮组", "免费刷新": "主体/广告按钮组/免费刷新", "广告刷新": "主体/广告按钮组/广告刷新",
        "无法刷新": "主体/广告按钮组/无法刷新", "剩余次数": "主体/广告按钮组/剩余次数",
        "Btn全要": "主体/Btn全要", "Btn好处": "主体/Btn好处", "Btn好处2": "主体/Btn好处2",
        "全部全要": "主体/Btn好处2/次数",
        "开局刷新描述": ["主体/广告按钮组/开局描述"], "普通刷新描述": ["主体/广告按钮组/普通描述"],
        "圈": "主体/圈", "点": "主体/点", "左右云": "主体/左右云", "虚云纹": "主体/虚云纹", "左虚云纹": "主体/左虚云纹",
        "右虚云纹": "主体/右虚云纹", "标题": "主体/标题", "蝴蝶": "主体/蝴蝶", "神话": "主体/神话", "传说": "主体/传说",
        "史诗": "主体/史诗", "稀有": "主体/稀有", "普通": "主体/普通",
    }}, children=[node("遮罩", rect(preset="StretchAll"), image("#000000B8", ray=True)), body], active=False)


def main():
    out = ui.ROOT / "data" / "templates" / "Window"
    ui.write(out / "词条选择界面.json", window())
    (out / "词条卡片").mkdir(exist_ok=True)
    for _, n, frame, glow in QUALITIES:
        ui.write(out / "词条卡片" / (n + ".json"), card_body(n, frame, glow))


if __name__ == "__main__":
    main()
