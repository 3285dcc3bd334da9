#!/usr/bin/env python3
"""Writes the battle screens' templates and clips:

    data/templates/Window/战场Ui.json   the battle HUD with its intro overlay
    data/animators/妖兽来袭.json          the intro clips ("play", "play2")
    data/templates/组件/爆血.json         a floating damage number
    data/templates/Window/战斗力提示.json  the combat-power popup
    data/templates/Window/失败界面.json    the revive offer
    data/templates/Window/结算界面.json    the settlement (and its loss instance 结算界面失败.json)
    data/templates/Window/五行克制.json    the element window
    data/templates/Window/系统技能界面.json the guard-skill window
    data/templates/Window/收集武器界面.json the weapon-collection window

Placeholder art: flat colours and the engine's generated sprites, laid out
for the 720 × 1280 reference canvas. Run it again after changing it.
"""

import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parent.parent


def rect(size=None, at=None, preset=None):
    f = {}
    if preset:
        f["preset"] = preset
    if size:
        f["sizeDelta"] = list(size)
    if at:
        f["anchoredPosition"] = list(at)
    return {"type": "RectTransform", "fields": f}


def image(color=None, sprite=None, ray=False, **more):
    f = {"raycastTarget": ray}
    if color:
        f["color"] = color
    if sprite:
        f["sprite"] = sprite
    f.update(more)
    return {"type": "Image", "fields": f}


def text(t="", size=28, color="#FFFFFF", align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": align, "color": color,
                                       "raycastTarget": False}}


def label(text_id):
    # No id: code sets it.
    return {"type": "本地化组件txt", "fields": {"词条ID": text_id} if text_id else {}}


def node(name, *components, children=None, active=True):
    n = {"name": name, "components": list(components)}
    if not active:
        n["active"] = False
    if children:
        n["children"] = children
    return n


def button(name, size, at, color, caption_id=None, caption=None, children=None, font=26):
    kids = []
    if caption_id or caption:
        comps = [rect(preset="StretchAll"), text(caption or "", font)]
        if caption_id:
            comps.append(label(caption_id))
        kids.append(node("文字", *comps))
    kids += children or []
    return node(name, rect(size, at), image(color, ray=True), {"type": "GameButton", "fields": {}}, children=kids)


def weapon_row(name, sealed):
    return node(
        name, rect((128, 56)), image("#00000060" if not sealed else "#404040A0"),
        {"type": "Comp属性和结算", "fields": {
            "背景Img": "背景", "Icon": "图标", "Count": "词条数", "累计伤害": "伤害", "is封印": sealed,
            "冷却": "冷却", "上扬": "上扬", "下降": "下降"}},
        children=[
            node("背景", rect((52, 52), (-36, 0)), image()),
            node("图标", rect((44, 44), (-36, 0)), image(color="#909090" if sealed else None)),
            node("冷却", rect((120, 6), (0, -25)), image("#F2C230", type="Filled", fillMethod="Horizontal",
                                                       fillAmount=1)),
            node("词条数", rect((30, 24), (-10, 16)), text("0", 18, "#FFE28A")),
            node("伤害", rect((76, 26), (24, -6)), text("", 20, "#FFFFFF" if not sealed else "#A0A0A0"),
                 {"type": "Text货币", "fields": {"Text": "."}}),
            node("上扬", rect((16, 16), (56, 16)), image("#52D45A"), active=False),
            node("下降", rect((16, 16), (56, 16)), image("#E04848"), active=False),
        ], active=False)


def sector_at(k, sectors, r):
    # The middle of sector k: the pointer's up axis turned counterclockwise from +y.
    a = math.radians((k + 0.5) * 360 / sectors)
    return (round(-math.sin(a) * r), round(math.cos(a) * r))


def token(name, at, pooled):
    comps = [rect((96, 96), at), image("#00000040" if not pooled else "#00000001", ray=True),
             {"type": "合成子弹", "fields": {"Bg": "底", "子弹": "子弹", "Count": "等级", "可回收": pooled,
                                          "drag": "."}}]
    if pooled:
        comps.append({"type": "DragButton", "fields": {"偏移": [0, 30], "最小滑行距离": 60}})
    return node(name, *comps, children=[
        node("底", rect((90, 90)), image("#E0C060")),
        node("子弹", rect((14, 30), (0, 22)), image("#FFF4C0")),
        node("等级", rect((80, 34), (0, -28)), text("", 26, "#402000")),
    ], active=not pooled)


def portrait(name, size=64):
    return node(name, rect((size, size + 24)), {"type": "龙头像和属性", "fields": {
        "龙头图标": "头像", "龙当前属性": "属性"}},
        children=[
            node("底", rect((size, size), (0, 12)), image("#00000080")),
            node("头像", rect((size - 8, size - 8), (0, 12)), image()),
            node("属性", rect((size + 20, 24), (0, -size // 2 - 2)), text("", 20, "#FFE28A")),
        ], active=False)


def hud():
    difficulty = [node(n, rect((90, 34), (150, 0)), image(c), children=[
        node("文字", rect(preset="StretchAll"), text("", 22), label(n))], active=False)
        for n, c in (("普通", "#4A9A4A"), ("困难", "#C07A2A"), ("噩梦", "#A03030"))]
    title = node("标题与难度栏", rect((440, 64), (-40, 590)), image("#00000070"), children=[
        node("关卡名", rect((280, 56), (-60, 0)), text("", 30), label("")),
        *difficulty,
    ], active=False)
    dragons = node("龙头像面板", rect((560, 96), (-40, 500)),
                   {"type": "HorizontalLayoutGroup", "fields": {
                       "childAlignment": "MiddleCenter", "spacing": 10, "childForceExpandWidth": False,
                       "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}},
                   active=False)
    rows = node("武器节点", rect((140, 560), (-280, 120)), image("#00000030"), children=[
        node("武器结算节点", rect((132, 552)),
             {"type": "VerticalLayoutGroup", "fields": {
                 "childAlignment": "UpperCenter", "spacing": 4, "childForceExpandWidth": False,
                 "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}),
    ], active=False)
    templates = node("模板", rect((1, 1), (-2000, 0)), children=[
        weapon_row("属性和结算", False), weapon_row("属性和结算灰色", True), portrait("龙头像"),
        portrait("来袭龙头像", 80), token("合成子弹", (0, 0), True)], active=False)
    settings = button("设置按钮", (80, 80), (300, 590), "#3A6EA5", caption_id="设置", font=24, children=[
        node("卡顿提示", rect((22, 22), (30, 30)), image("#E03030"), active=False)])
    pause = button("暂停按钮", (80, 80), (210, 590), "#3A6EA5", caption_id="暂停", font=24)
    cheat = node("作弊按钮", rect((60, 60), (-330, 610)), image("#00000001", ray=True),
                 {"type": "GameButton", "fields": {}})
    speed = node("倍数节点", rect((110, 110), (300, 470)), children=[
        node("倍数2表现", rect((110, 110)), image("#F2C23080"), active=False),
        node("倍数按钮", rect((90, 90)), image("#E0A020", ray=True), {"type": "GameButton", "fields": {}},
             children=[node("文字", rect(preset="StretchAll"), text("x2", 34))]),
        node("次数", rect((160, 30), (0, -62)), text("", 20), label("")),
    ])
    elements = button("五行按钮", (80, 80), (300, 360), "#7A4AA5", caption_id="五行", font=24)
    buffs = button("buff按钮", (80, 80), (300, 260), "#4AA57A", caption_id="果实", font=24)
    buff_panel = node("buff界面", rect((300, 200), (120, 160)), image("#000000A0"), children=[
        node("效果" + str(i), rect((280, 40), (0, 70 - 46 * i)), text("", 20, "#FFFFFF", "MiddleLeft"),
             active=False) for i in range(4)], active=False)
    sword = node("轩辕飞剑", rect((96, 96), (300, 150)), image("#00000001", ray=True),
                 {"type": "GameButton", "fields": {}}, children=[
        node("光圈", rect((96, 96)), image("#F2C23060", sprite="圆")),
        node("已拥有", rect((70, 70)), image("#F2C230"), children=[
            node("文字", rect(preset="StretchAll"), text("", 22, "#402000"), label("飞剑"))], active=False),
        node("引导", rect((70, 70)), image("#FFFFFF"), children=[
            node("文字", rect(preset="StretchAll"), text("", 22, "#402000"), label("飞剑"))], active=False),
        node("可获得", rect((70, 70)), image("#808080"), children=[
            node("文字", rect(preset="StretchAll"), text("", 22), label("飞剑"))], active=False),
    ], active=False)
    slot_x = [-240, -120, 0, 120, 240]
    slots = [token("槽%d" % i, (x, 110), False) for i, x in enumerate(slot_x)]
    sectors = 5
    wheel = node("轮盘", rect((170, 170), (-250, -70)), image("#3A3A5A", sprite="圆"),
                 {"type": "wheel", "fields": {
                     "zhiZhen": "指针", "quanCount": 3, "initial_speed": 24,
                     "angles": [{"t1": k * 360 // sectors + 6, "t2": (k + 1) * 360 // sectors - 6}
                                for k in range(sectors)]}},
                 children=[node("指针", rect((16, 80), (0, 0)), image("#F2C230"))] + [
                     node("扇区%d" % k, rect((30, 30), sector_at(k, sectors, 66)), text(str(k + 1), 22, "#FFFFFF"))
                     for k in range(sectors)])
    skills = [node("技能%d" % i, rect((96, 96), (-300 + 110 * i, -250)), image("#2A4A6A", ray=True),
                   {"type": "GameButton", "fields": {}},
                   {"type": "主动技能", "fields": {
                       "Icon": ["图标"], "Name": "名字", "详情": "亮色/详情", "详情灰色": "灰色/详情", "掩码": "掩码",
                       "灰色": "灰色", "亮色": "亮色", "视频图标": "视频"}},
                   children=[
                       node("图标", rect((70, 70), (0, 8)), image()),
                       node("名字", rect((110, 26), (0, -40)), text("", 18), label("")),
                       node("亮色", rect((1, 1)), children=[node("详情", rect((1, 1)), text("", 1), label(""))]),
                       node("灰色", rect((96, 96), (0, 0)), image("#00000090"), children=[
                           node("详情", rect((1, 1)), text("", 1), label(""))], active=False),
                       node("视频", rect((30, 22), (32, 36)), image("#E04848"), children=[
                           node("文字", rect(preset="StretchAll"), text("AD", 14))], active=False),
                       node("掩码", rect((96, 96)), image("#00000060"), active=False),
                   ], active=False) for i in range(3)]
    shapeshift = node("换形按钮", rect((96, 96), (30, -250)), image("#6A3A8A", ray=True),
                      {"type": "GameButton", "fields": {}}, children=[
        node("文字", rect((96, 40), (0, 10)), text("", 22), label("换形")),
        node("冷却", rect((96, 96)), image("#00000080", type="Filled", fillMethod="Vertical", fillAmount=1)),
        node("倒计时", rect((96, 40), (0, -24)), text("", 24, "#FFE28A")),
    ], active=False)
    # The hero's active skill on the shapeshift button: its quality frame
    # and icon beneath the cooldown, its name below; the caption moves up.
    shapeshift["children"].insert(0, node(
        "技能", rect((96, 96)), {"type": "Comp换形技能", "fields": {
            "Icon": "框/图标", "技能名字": "名字", "Bg": "框", "锁Obj": "锁"}}, children=[
            node("框", rect((84, 84)), image("#FFFFFF"), children=[
                node("图标", rect((72, 72)), image("#FFFFFF"))]),
            node("名字", rect((130, 26), (0, -62)), text("", 18), label("")),
            node("锁", rect((96, 96)), image("#000000A0"), active=False),
        ]))
    for kid in shapeshift["children"]:
        if kid["name"] == "文字":
            kid["components"][0]["fields"]["anchoredPosition"] = [0, 62]
    dungeon = node("副本2", rect((720, 360), (0, -420)), image("#00000050"), children=[
        *slots,
        wheel,
        node("位置0", rect((96, 96), (-60, -40))),
        node("位置1", rect((96, 96), (60, -40))),
        node("位置2", rect((96, 96), (180, -40))),
        node("合成子弹层级", rect((720, 360))),
        button("开枪按钮", (110, 110), (295, -40), "#C03A2A", caption_id="开火", font=30),
        button("加子弹按钮", (200, 60), (60, -140), "#3A8A3A", caption_id="看广告换子弹", font=20),
    ], active=False)
    dungeon_mask = node("副本2掩码", rect(preset="StretchAll"), image("#00000001", ray=True), active=False)
    intro = node("妖兽来袭动画", rect(preset="StretchAll"), image("#00000070"),
                 {"type": "Animator", "fields": {"controller": "妖兽来袭", "updateMode": 2}},
                 {"type": "妖兽来袭动画", "fields": {
                     "baseComp": "../模板/来袭龙头像", "动画": ".", "龙属性节点": "龙属性节点",
                     "妖兽来袭": "妖兽来袭", "妖兽进化": "妖兽进化"}},
                 children=[
                     node("妖兽来袭", rect((720, 160), (0, 120)), image("#A02020D0"), children=[
                         node("文字", rect(preset="StretchAll"), text("", 64, "#FFE28A"), label("妖兽来袭"))]),
                     node("妖兽进化", rect((720, 160), (0, 120)), image("#6020A0D0"), children=[
                         node("文字", rect(preset="StretchAll"), text("", 64, "#FFE28A"), label("妖兽进化"))],
                          active=False),
                     node("龙属性节点", rect((600, 120), (0, -40)),
                          {"type": "HorizontalLayoutGroup", "fields": {
                              "childAlignment": "MiddleCenter", "spacing": 16, "childForceExpandWidth": False,
                              "childForceExpandHeight": False, "childControlWidth": False,
                              "childControlHeight": False}}),
                 ], active=False)
    root = node("战场Ui", rect(preset="StretchAll"), {"type": "战场Ui", "fields": {
        "Layer": 4, "is弹窗": True, "打开动效": 0, "关闭动效": 0,
        "关卡名": "标题与难度栏/关卡名",
        "难度表": ["标题与难度栏/普通", "标题与难度栏/困难", "标题与难度栏/噩梦"],
        "标题与难度栏": "标题与难度栏",
        "龙头像和属性预制体": "模板/龙头像", "龙头像和属性生成面板": "龙头像面板",
        "baseComp": "模板/属性和结算", "baseComp灰色": "模板/属性和结算灰色",
        "武器结算节点": "武器节点/武器结算节点", "武器节点": "武器节点",
        "buff界面": "buff界面", "buff显示列表": ["buff界面/效果%d" % i for i in range(4)],
        "提示卡顿Obj": "设置按钮/卡顿提示",
        "引导轩辕飞剑OBJ": "轩辕飞剑", "引导轩辕飞剑显示态无动画": "轩辕飞剑/已拥有",
        "引导轩辕飞剑显示态": "轩辕飞剑/引导", "引导轩辕飞剑锁定态": "轩辕飞剑/可获得", "轩辕飞剑光圈": "轩辕飞剑/光圈",
        "倍数2表现": "倍数节点/倍数2表现", "倍数节点": "倍数节点",
        "副本2Obj": "副本2", "副本2掩码": "副本2掩码", "轮盘": "副本2/轮盘", "轮空概率": 30, "高级子弹": [8, 16, 32],
        "all副本子弹": ["副本2/槽%d" % i for i in range(5)],
        "子弹位置s": ["副本2/位置%d" % i for i in range(3)], "合成子弹层级": "副本2/合成子弹层级",
        "倍数2次数": "倍数节点/次数", "倍数按钮": "倍数节点/倍数按钮",
        "List系统技能": ["技能0", "技能1", "技能2"], "换形按钮": "换形按钮", "换形天赋朴所": "换形按钮/冷却",
        "换形倒计时": "换形按钮/倒计时",
        "baseComp合成子弹": "模板/合成子弹", "开枪按钮": "副本2/开枪按钮", "加子弹按钮": "副本2/加子弹按钮", "妖兽来袭": "妖兽来袭动画",
        "设置按钮": "设置按钮", "暂停按钮Obj": "暂停按钮", "作弊按钮": "作弊按钮", "buff显示按钮": "buff按钮",
        "五行按钮": "五行按钮", "轩辕飞剑按钮": "轩辕飞剑",
    }}, children=[templates, title, dragons, rows, settings, pause, cheat, speed, elements, buffs, buff_panel,
                  sword, *skills, shapeshift, dungeon, dungeon_mask, intro])
    root["components"][1]["fields"]["换形天赋技能"] = "换形按钮/技能"
    return root


def damage_label():
    return node("爆血", rect((220, 56)), {"type": "Comp暴血", "fields": {
        "数字": "数字", "miss图": "Miss", "单位": "单位", "克制图标": "克制", "缩写": True, "槽数": 8}},
        children=[
            node("数字", rect((200, 50)), {"type": "Text", "fields": {
                "text": "", "fontSize": 34, "alignment": "MiddleCenter", "color": "#FFFFFF", "raycastTarget": False,
                "outline": True}}),
            node("单位", rect((40, 40), (112, 0)), text("", 28)),
            node("Miss", rect((120, 44)), text("", 30, "#B0B0B0"), label("未命中"), active=False),
            node("克制", rect((28, 28), (-118, 0)), image("#FF5A3C"), active=False),
        ])


def power_popup():
    return node("战斗力提示", rect(preset="StretchAll"), {"type": "战斗力提示", "fields": {
        "Layer": 5, "is弹窗": True, "主体": "主体", "上升": "主体/上升", "下降": "主体/下降", "值": "主体/值",
        "打开动效": 0, "关闭动效": 0}},
        children=[node("主体", rect((420, 100), (0, 300)), image("#000000B0"), children=[
            node("标题", rect((150, 60), (-120, 0)), text("", 30, "#F2C230"), label("战斗力")),
            node("上升", rect((36, 48), (170, 0)), image("#52D45A")),
            node("下降", rect((36, 48), (170, 0)), image("#E04848")),
            node("值", rect((200, 60), (40, 0)), {"type": "图片数值", "fields": {"数字": "数字", "槽数": 10}},
                 children=[node("数字", rect((200, 56)), text("", 40, "#FFFFFF"))]),
        ])], active=False)


def speed_popup():
    return node("倍数加速提示", rect(preset="StretchAll"), {"type": "倍数加速提示", "fields": {
        "Layer": 5, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体", "obj免费加速": "主体/免费",
        "obj视频加速": "主体/视频", "视频1次": "主体/视频/第一次", "视频2次": "主体/视频/第二次", "进度条": "主体/进度",
        "广告按钮": "主体/视频/看广告", "关闭按钮": "主体/关闭"}},
        children=[
            node("遮罩", rect(preset="StretchAll"), image("#00000090", ray=True)),
            node("主体", rect((560, 420)), image("#F4EBD9"), children=[
                node("标题", rect((500, 60), (0, 160)), text("", 36, "#5A3A1A"), label("2倍速度")),
                node("免费", rect((500, 80), (0, 60)), text("", 28, "#5A3A1A"), label("免费加速"), active=False),
                node("视频", rect((500, 200), (0, 0)), children=[
                    node("第一次", rect((500, 50), (0, 60)), text("", 24, "#5A3A1A"), label("看广告,今日多3次免费加速")),
                    node("第二次", rect((500, 50), (0, 60)), text("", 24, "#5A3A1A"), label("看广告,今日全部免费加速"),
                         active=False),
                    button("看广告", (240, 80), (0, -40), "#5DBB4A", caption_id="看广告加速", font=26),
                ], active=False),
                node("进度", rect((400, 20), (0, -120)), image("#00000040"),
                     {"type": "Slider", "fields": {"fillRect": "填充", "interactable": False}}, children=[
                         node("填充", rect(preset="StretchAll"), image("#F2C230"))]),
                button("关闭", (200, 70), (0, -175), "#A05A3A", caption_id="不加速", font=26),
            ]),
        ], active=False)


def progress_bar(name, size, at, color, percent_path=None):
    """A 进度条 over a dark track; the fill is a horizontally filled image."""
    fields = {"Type": 0, "进度条Img": "填充", "百分数": True, "进度跟进": 0.15}
    if percent_path:
        fields["text"] = percent_path
    kids = [node("填充", rect(preset="StretchAll"), image(color, type="Filled", fillMethod="Horizontal", fillAmount=0))]
    if percent_path:
        kids.append(node(percent_path.split("/")[-1], rect(preset="StretchAll"), text("", 24, "#FFFFFF")))
    return node(name, rect(size, at), image("#00000080"), {"type": "进度条", "fields": fields}, children=kids)


def defeat():
    ad = node("AD", rect((44, 28), (118, 30)), image("#E04848"), children=[
        node("文字", rect(preset="StretchAll"), text("AD", 18))])
    return node("失败界面", rect(preset="StretchAll"), {"type": "失败界面", "fields": {
        "Layer": 5, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体", "打开动效": 0, "关闭动效": 0,
        "剩余次数": "主体/次数/值", "复活按钮": "主体/复活按钮", "GameProcess": "主体/进度",
        "放弃按钮": "主体/放弃按钮", "主页按钮": "主体/主页按钮"}},
        children=[
            node("遮罩", rect(preset="StretchAll"), image("#000000B0", ray=True)),
            node("主体", rect((600, 720)), image("#3A2A4A"), children=[
                node("标题栏", rect((600, 110), (0, 305)), image("#A03030"), children=[
                    node("文字", rect(preset="StretchAll"), text("", 48, "#FFE28A"), label("挑战失败"))]),
                node("图", rect((200, 200), (0, 130)), image("#E04848")),
                node("次数", rect((500, 60), (0, -10)), children=[
                    node("标签", rect((300, 60), (-60, 0)), text("", 30, "#FFFFFF", "MiddleRight"), label("剩余复活次数")),
                    node("值", rect((120, 60), (150, 0)), text("", 40, "#FFE28A"), label("{0}/3")),
                ]),
                node("进度标签", rect((500, 40), (0, -70)), text("", 26, "#C0C0C0"), label("关卡进度")),
                progress_bar("进度", (460, 36), (0, -115), "#F2C230", "百分比"),
                button("复活按钮", (300, 100), (0, -205), "#3AA050", caption_id="看广告复活", font=32, children=[ad]),
                button("放弃按钮", (240, 80), (-140, -310), "#707070", caption_id="放弃复活", font=28),
                button("主页按钮", (240, 80), (140, -310), "#3A6EA5", caption_id="返回主页", font=28),
            ]),
        ], active=False)


# (feature, its 功能解锁 value, the chapter whose win reveals it)
FEATURES = [("武器解锁", 0, 1), ("角色功能", 1, 2), ("角色装备", 2, 3), ("副本1", 3, 4), ("困难模式", 6, 5),
            ("副本2", 4, 6), ("噩梦模式", 7, 8), ("副本3", 5, 10)]
BIG_FEATURES = [("角色功能", 1), ("困难模式", 6)]


def feature_card(name, caption_id, big=False, go=True):
    size = 360 if big else 180
    parts = {"圆底": "圆底", "放射线": "放射线", "图标": "图标", "影子": "影子", "文本底栏": "文本底栏", "文本主体": "文本主体",
             "描述文本": "文本主体/文字", "出现方式": 6, "地栏出现方式": 29, "文本后出现": big}
    kids = [
        node("放射线", rect((size * 1.4, size * 1.4)), image("#F2C23050"), active=False),
        node("圆底", rect((size, size)), image("#5A3A8A"), active=False),
        node("影子", rect((size * 0.6, size * 0.6), (4, -4)), image("#00000080")),
        node("图标", rect((size * 0.6, size * 0.6)), image("#F2C230")),
        node("文本底栏", rect((size * 1.3, 44), (0, -size * 0.62)), image("#000000B0"), active=False),
        node("文本主体", rect((size * 1.3, 44), (0, -size * 0.62)), active=False, children=[
            node("文字", rect(preset="StretchAll"), text("", 24, "#FFE28A"), label(caption_id))]),
    ]
    # "去看看" leads to the feature (the settlement wires it by the feature).
    if not big and go:
        parts["按钮"] = "button"
        kids.append(node("button", rect((120, 44), (0, -size * 0.62 - 50)), image("#3AA050", ray=True),
                         {"type": "GameButton", "fields": {}}, active=False, children=[
            node("文字", rect(preset="StretchAll"), text("", 22), label("去看看"))]))
    return node(name, rect((size, size), (0, 0)), {"type": "Comp功能解锁", "fields": parts}, children=kids,
                active=False)


def reward_cell(name, at):
    """A reward cell laid out as the pooled "奖励框" (the recommended weapon)."""
    return node(name, rect((120, 120), at), {"type": "Comp奖励Icon", "fields": {
        "背景": "背景", "Icon": "图标", "卡片背景图": "背景", "图标": "图标", "数量": "数量", "出现动效": 29}},
        children=[
            node("背景", rect(preset="StretchAll"), image()),
            node("图标", rect((100, 100)), image()),
            node("数量", rect((112, 34), (0, -42)), text("", 28)),
        ])


def settlement(name):
    ad = node("AD", rect((44, 28), (100, 30)), image("#E04848"), children=[
        node("文字", rect(preset="StretchAll"), text("AD", 18))])
    # The equipment has no screen of its own to go to.
    small = [feature_card("解锁" + f, f, go=f != "角色装备") for f, _, _ in FEATURES]
    big = [feature_card("大解锁" + f, f, True) for f, _ in BIG_FEATURES]
    return node(name, rect(preset="StretchAll"), {"type": "结算界面", "fields": {
        "Layer": 5, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体", "打开动效": 0, "关闭动效": 0,
        "关闭提示文本": "主体/提示",
        "不可点击": "不可点击", "失败界面": "主体/失败", "成功界面": "主体/胜利", "下一关Obj": "主体/下一关",
        "失败进度": "主体/进度", "奖励节点": "主体/奖励", "失败百分比": "主体/进度/失败百分比",
        "胜利百分比": "主体/进度/胜利百分比", "失败下移Obj": "主体/失败下方", "胜利下移Obj": "主体/胜利下方",
        "角色界面功能解锁": "主体/胜利下方/解锁入口", "关闭信息Objs": ["主体/提示"],
        "分享Obj": "主体/分享", "双倍Obj": "主体/双倍", "双倍上限": 3,
        "List第一关不显示": ["主体/主页按钮"], "List第一关显示": ["主体/引导提示"],
        "解锁相关": ["主体/解锁区"],
        "各个功能解锁": [{"t1": v, "t2": "主体/解锁区/解锁" + f, "t3": c} for f, v, c in FEATURES],
        "各个功能大解锁": [{"t1": v, "t2": "大解锁区/大解锁" + f} for f, v in BIG_FEATURES],
        "提升节点": "主体/失败下方/提升", "推荐节点": "主体/失败下方/提升/推荐",
        "推荐武器Comp": "主体/失败下方/提升/推荐/武器", "武器详情按钮": "主体/失败下方/提升/推荐/详情",
        "升级按钮": "主体/失败下方/提升/升级",
        "重新开始按钮": "主体/失败下方/重新开始", "主页按钮": "主体/主页按钮",
        "强化武器按钮": "主体/失败下方/提升/强化武器", "预览解锁按钮": "主体/胜利下方/解锁入口", "level模拟": 5,
    }}, children=[
        node("遮罩", rect(preset="StretchAll"), image("#000000B0", ray=True)),
        node("主体", rect((640, 1000)), image("#2E3A4A"), children=[
            node("胜利", rect((640, 130), (0, 435)), image("#D0A030"), children=[
                node("文字", rect(preset="StretchAll"), text("", 60, "#FFFFFF"), label("挑战成功"))], active=False),
            node("失败", rect((640, 130), (0, 435)), image("#A03030"), children=[
                node("文字", rect(preset="StretchAll"), text("", 60, "#FFFFFF"), label("挑战失败"))], active=False),
            node("进度标签", rect((500, 40), (0, 330)), text("", 26, "#C0C0C0"), label("关卡进度")),
            node("进度", rect((480, 40), (0, 285)), image("#00000080"), {"type": "进度条", "fields": {
                "Type": 0, "进度条Img": "填充", "百分数": True, "进度跟进": 0.15}}, children=[
                node("填充", rect(preset="StretchAll"), image("#52D45A", type="Filled", fillMethod="Horizontal",
                                                         fillAmount=0)),
                node("胜利百分比", rect(preset="StretchAll"), text("", 26, "#FFFFFF"), active=False),
                node("失败百分比", rect(preset="StretchAll"), text("", 26, "#FFE28A"), active=False),
            ]),
            node("奖励标签", rect((500, 40), (0, 220)), text("", 28, "#FFE28A"), label("获得奖励")),
            node("奖励", rect((600, 140), (0, 130)), image("#00000040"),
                 {"type": "HorizontalLayoutGroup", "fields": {
                     "childAlignment": "MiddleCenter", "spacing": 12, "childForceExpandWidth": False,
                     "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}),
            node("解锁区", rect((600, 260), (0, -60)), children=small, active=False),
            node("胜利下方", rect((640, 200), (0, -250)), active=False, children=[
                # Plays the reveal of the chapter 5 feature (hard mode) as a preview.
                button("解锁入口", (150, 50), (230, 60), "#7A4AA5", caption_id="功能预告", font=22),
            ]),
            node("失败下方", rect((640, 330), (0, -200)), active=False, children=[
                node("提升", rect((600, 200), (0, 40)), image("#00000040"), active=False, children=[
                    node("文字", rect((560, 40), (0, 75)), text("", 26, "#FFFFFF"), label("提升实力再来挑战")),
                    button("升级", (200, 60), (-170, 10), "#7A4AA5", caption_id="去升级", font=26),
                    button("强化武器", (200, 60), (-170, -60), "#A05A3A", caption_id="去强化武器", font=24),
                    node("推荐", rect((300, 160), (120, -20)), active=False, children=[
                        reward_cell("武器", (-70, 0)),
                        button("详情", (140, 60), (80, 0), "#3A6EA5", caption_id="推荐武器", font=22),
                    ]),
                ]),
                button("重新开始", (260, 90), (0, -110), "#3AA050", caption_id="重新开始", font=32),
            ]),
            button("下一关", (260, 90), (0, -360), "#3AA050", caption_id="下一关", font=32),
            button("双倍", (260, 90), (-150, -460), "#E0A020", caption_id="双倍领取", font=30, children=[ad]),
            button("分享", (260, 90), (-150, -460), "#4A90D0", caption_id="分享", font=30),
            button("主页按钮", (260, 90), (150, -460), "#3A6EA5", caption_id="返回主页", font=30),
            node("引导提示", rect((600, 40), (0, -410)), text("", 24, "#FFE28A"), label("即将进入下一关"),
                 active=False),
            node("提示", rect((600, 36), (0, -530)), text("", 22, "#A0A0A0"), label("点击按钮继续")),
        ]),
        node("大解锁区", rect((600, 600), (0, 0)), children=big),
        node("不可点击", rect(preset="StretchAll"), image("#00000001", ray=True), active=False),
    ], active=False)


INTRO_CLIPS = {
    "defaultState": "idle",
    "states": {
        "idle": {"duration": 1.0, "loop": True},
        # The battle stands still while the banner shows, then the level starts.
        "play": {"duration": 1.6, "events": [
            {"time": 0.05, "method": "时间暂停"}, {"time": 1.3, "method": "时间继续"},
            {"time": 1.5, "method": "动画回调"}]},
        "play2": {"duration": 2.2, "events": [
            {"time": 0.05, "method": "时间暂停"}, {"time": 1.9, "method": "时间继续"},
            {"time": 2.1, "method": "动画回调"}]},
    },
}


def element_reward_cell(name, at):
    # The interface kit's reward cell with the element badge the window fills.
    cell = json.loads((ROOT / "data" / "templates" / "奖励框.json").read_text(encoding="utf-8"))
    cell["name"] = name
    cell["components"][0]["fields"]["anchoredPosition"] = list(at)
    cell["children"].append(node("属性", rect((40, 40), (44, 44)), image(), active=False))
    return cell


def element_window():
    cells = [element_reward_cell("武器%d" % i, (-210 + 140 * (i % 4), 50 - 150 * (i // 4))) for i in range(8)]
    return node("五行克制", rect(preset="StretchAll"), {"type": "五行克制", "fields": {
        "Layer": 5, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体",
        "把8武器": ["主体/格子/武器%d" % i for i in range(8)], "关闭按钮": "主体/关闭"}},
        children=[
            node("遮罩", rect(preset="StretchAll"), image("#00000090", ray=True)),
            node("主体", rect((620, 480)), image("#F4EBD9"), children=[
                node("标题", rect((560, 60), (0, 190)), text("", 36, "#5A3A1A"), label("五行克制")),
                node("说明", rect((560, 40), (0, 145)), text("", 22, "#7A5A3A"), label("武器属性克制龙的属性时伤害更高")),
                node("格子", rect((600, 320), (0, -10)), children=cells),
                button("关闭", (200, 70), (0, -195), "#A05A3A", caption_id="关闭", font=26),
            ]),
        ], active=False)


def skill_card(name, at):
    return node(name, rect((560, 120), at), image("#2A4A6A", ray=True), {"type": "GameButton", "fields": {}},
                {"type": "主动技能", "fields": {
                    "Icon": ["图标"], "Name": "名字", "详情": "亮色/详情", "详情灰色": "灰色/详情", "掩码": "掩码",
                    "灰色": "灰色", "亮色": "亮色", "视频图标": "视频"}},
                children=[
                    node("图标", rect((96, 96), (-220, 0)), image()),
                    node("名字", rect((380, 40), (40, 30)), text("", 28, "#FFE28A", "MiddleLeft"), label("")),
                    node("亮色", rect((380, 50), (40, -20)), children=[
                        node("详情", rect((380, 50)), text("", 22, "#FFFFFF", "MiddleLeft"), label(""))]),
                    node("灰色", rect((560, 120)), image("#00000090"), children=[
                        node("详情", rect((380, 50), (40, -20)), text("", 22, "#B0B0B0", "MiddleLeft"), label(""))],
                         active=False),
                    node("视频", rect((60, 36), (240, 34)), image("#E04848"), children=[
                        node("文字", rect(preset="StretchAll"), text("AD", 22))], active=False),
                    node("掩码", rect((560, 120)), image("#00000060"), active=False),
                ], active=False)


def skill_window():
    return node("系统技能界面", rect(preset="StretchAll"), {"type": "系统技能界面", "fields": {
        "Layer": 5, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体",
        "技能1": ["主体/技能%d" % i for i in range(3)], "关闭按钮": "主体/关闭", "解锁按钮": "主体/解锁"}},
        children=[
            node("遮罩", rect(preset="StretchAll"), image("#00000090", ray=True)),
            node("主体", rect((620, 620)), image("#F4EBD9"), children=[
                node("标题", rect((560, 60), (0, 265)), text("", 36, "#5A3A1A"), label("系统技能")),
                *[skill_card("技能%d" % i, (0, 160 - 135 * i)) for i in range(3)],
                button("解锁", (220, 70), (-130, -260), "#5DBB4A", caption_id="前往解锁", font=26),
                button("关闭", (220, 70), (130, -260), "#A05A3A", caption_id="关闭", font=26),
            ]),
        ], active=False)


def hud_extras(root):
    # Controls added to the HUD after its first layout: the guard-skill
    # window's button.
    root["components"][1]["fields"]["系统技能按钮"] = "系统技能按钮"
    kids = root["children"]
    at = next(i for i, k in enumerate(kids) if k["name"] == "副本2")
    kids.insert(at, button("系统技能按钮", (96, 96), (140, -250), "#2A6A8A", caption_id="技能", font=24))
    # The treasure and fruit panel of a level's start.
    root["components"][1]["fields"]["comp"] = "法宝介绍"
    lines = [node("加成%d" % i, rect((400, 40), (0, 60 - 44 * i)), children=[
        node("图", rect((36, 36), (-180, 0)), image()),
        node("文字", rect((300, 36), (20, 0)), text("", 22, "#FFE28A", "MiddleLeft"), label("")),
        node("额外", rect((80, 36), (170, 0)), text("", 20), active=False),
    ], active=False) for i in range(3)]
    fruits = [node("果实%d" % i, rect((400, 36), (0, -76 - 40 * i)), text("", 20, "#A8F0A0", "MiddleLeft"),
                   active=False) for i in range(2)]
    kids.insert(at, node("法宝介绍", rect((440, 260), (-40, 330)), image("#00000001", ray=True),
                         {"type": "GameButton", "fields": {}},
                         {"type": "Comp法宝介绍", "fields": {
                             "开局展示2f": 2, "内容": "内容",
                             "法宝介绍": [{"文本": "内容/加成%d/文字" % i, "额外": "内容/加成%d/额外" % i,
                                       "行": "内容/加成%d" % i, "图": "内容/加成%d/图" % i} for i in range(3)],
                             "buff显示列表": ["内容/果实%d" % i for i in range(2)]}},
                         children=[node("内容", rect((440, 260)), image("#000000A0"), children=[
                             node("标题", rect((400, 40), (0, 100)), text("", 26, "#F2C230"), label("法宝加成")),
                             *lines, *fruits], active=False)],
                         active=False))
    return root


def collection_row(name, owned):
    # A weapon row in its collection form: frame, icon and "Lv:{n}".
    return node(name, rect((150, 64)), image("#00000040" if owned else "#40404080"),
                {"type": "Comp属性和结算", "fields": {
                    "背景Img": "背景", "Icon": "图标", "Count": "等级", "is封印": not owned}},
                children=[
                    node("背景", rect((56, 56), (-42, 0)), image()),
                    node("图标", rect((48, 48), (-42, 0)), image(color=None if owned else "#808080")),
                    node("等级", rect((84, 40), (30, 0)), text("", 24, "#FFE28A" if owned else "#B0B0B0")),
                ], active=False)


def collection_card():
    return node("收集卡片", rect((660, 300)), image("#E8D9BC"),
                {"type": "LayoutElement", "fields": {"preferredHeight": 310}},
                {"type": "Comp收集武器", "fields": {
                    "Size": ".", "掩码": "掩码", "comp武器": "有", "comp武器灰色": "无", "节点": "节点",
                    "title": "标题", "奖励": "奖励", "进度": "进度", "完成按钮": "完成", "灰色按钮": "未达成",
                    "btn": "完成"}},
                children=[
                    node("标题", rect((420, 44), (-100, 120)), text("", 28, "#5A3A1A", "MiddleLeft"), label("")),
                    node("进度", rect((190, 44), (215, 120)), text("", 28, "#3A7A2A")),
                    node("奖励", rect((600, 36), (0, 78)), text("", 22, "#7A4A1A", "MiddleLeft"), label("")),
                    node("节点", rect((640, 140), (0, -10)), {"type": "GridLayoutGroup", "fields": {
                        "cellSize": [150, 64], "spacing": [8, 8], "constraint": "FixedColumnCount",
                        "constraintCount": 4, "childAlignment": "UpperCenter"}}),
                    button("完成", (200, 56), (0, -115), "#5DBB4A", caption_id="激活", font=24),
                    node("未达成", rect((200, 56), (0, -115)), image("#9A9A9A"), children=[
                        node("文字", rect(preset="StretchAll"), text("", 24), label("未达成"))], active=False),
                    node("掩码", rect(preset="StretchAll"), image("#00000070"), children=[
                        node("文字", rect((300, 60), (0, -115)), text("", 30, "#FFE28A"), label("已激活"))],
                         active=False),
                    collection_row("有", True), collection_row("无", False),
                ], active=False)


def collection_window():
    return node("收集武器界面", rect(preset="StretchAll"), {"type": "收集武器界面", "fields": {
        "Layer": 5, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体", "base收集": "模板/收集卡片",
        "动态滑动框": "主体/列表", "关闭按钮": "主体/关闭"}},
        children=[
            node("遮罩", rect(preset="StretchAll"), image("#00000090", ray=True)),
            node("主体", rect((700, 1060)), image("#F4EBD9"), children=[
                node("标题", rect((600, 70), (0, 485)), text("", 40, "#5A3A1A"), label("收集武器")),
                node("列表", rect((680, 860), (0, 20)), image("#00000018", ray=True), {"type": "RectMask2D", "fields": {}},
                     {"type": "ScrollRect", "fields": {"content": "内容", "viewport": ".", "vertical": True,
                                                       "horizontal": False}},
                     {"type": "RecyclingListView", "fields": {"spacing": 12}},
                     children=[node("内容", rect((680, 860)))]),
                button("关闭", (220, 70), (0, -470), "#A05A3A", caption_id="关闭", font=26),
            ]),
            node("模板", rect((1, 1), (-3000, 0)), children=[collection_card()], active=False),
        ], active=False)


def write(path, data):
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def write_windows(templates, tool, check):
    """Writes each window template of `templates` (name -> maker) to
    data/templates/Window/<name>.json; with `check`, only compares and names
    each file that differs. Returns the exit status."""
    bad = False
    for name, make in templates.items():
        data = json.dumps(make(), ensure_ascii=False, indent=1) + "\n"
        f = ROOT / "data" / "templates" / "Window" / (name + ".json")
        if check:
            if not f.exists() or f.read_text(encoding="utf-8") != data:
                print(f"{f} differs; run tools/{tool}")
                bad = True
        else:
            f.write_text(data, encoding="utf-8")
    return 1 if bad else 0


def main():
    write(ROOT / "data" / "templates" / "Window" / "战场Ui.json", hud_extras(hud()))
    write(ROOT / "data" / "animators" / "妖兽来袭.json", INTRO_CLIPS)
    write(ROOT / "data" / "templates" / "Window" / "战斗力提示.json", power_popup())
    write(ROOT / "data" / "templates" / "Window" / "倍数加速提示.json", speed_popup())
    write(ROOT / "data" / "templates" / "Window" / "失败界面.json", defeat())
    write(ROOT / "data" / "templates" / "Window" / "结算界面.json", settlement("结算界面"))
    write(ROOT / "data" / "templates" / "Window" / "结算界面失败.json", settlement("结算界面失败"))
    write(ROOT / "data" / "templates" / "Window" / "五行克制.json", element_window())
    write(ROOT / "data" / "templates" / "Window" / "系统技能界面.json", skill_window())
    write(ROOT / "data" / "templates" / "Window" / "收集武器界面.json", collection_window())
    (ROOT / "data" / "templates" / "组件").mkdir(exist_ok=True)
    write(ROOT / "data" / "templates" / "组件" / "爆血.json", damage_label())


if __name__ == "__main__":
    main()
