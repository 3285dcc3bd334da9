#!/usr/bin/env python3
"""Writes the challenge-dungeon screen's and the settings window's templates:

    data/templates/Window/挑战界面.json   the fifth tab: the stack of dungeon cards
    data/templates/Window/设置界面.json   the settings popup

Placeholder art: flat colours laid out for the 720 x 1280 reference canvas,
between the top bar and the tab bar. Every button is named after the
operation it runs. Run it again after changing it.
"""

import pathlib
import sys


sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
# The template helpers are the battle screens' own.
from gen_battle_ui import node, rect, image, text, label, button, write_windows  # noqa: E402

DIFFICULTIES = ["普通", "困难", "噩梦"]
TINTS = ["#6FCF6F", "#F0A040", "#A060E0"]


def caption(name, text_id, size, at, font=26, color="#FFFFFF", align="MiddleCenter", active=True):
    return node(name, rect(size, at), text("", font, color, align), label(text_id), active=active)


def picker():
    # One button per difficulty: its normal look while not chosen, the
    # highlighted one while chosen.
    kids = []
    for i, d in enumerate(DIFFICULTIES):
        kids.append(node("难度" + str(i), rect((150, 64), (-170 + 170 * i, 0)), image("#00000000", ray=True),
                         {"type": "GameButton", "fields": {}}, children=[
            node("普通", rect((150, 64)), image("#3A3020"), children=[
                node("文字", rect(preset="StretchAll"), text("", 26, TINTS[i]), label(d))]),
            node("选中", rect((150, 64)), image(TINTS[i]), children=[
                node("文字", rect(preset="StretchAll"), text("", 26, "#201810"), label(d))]),
        ]))
    return node("难度选择", rect((540, 90), (0, 0)), image("#1A1410E8", ray=True), children=kids, active=False)


def card():
    # Two rows of four 160 x 160 cells.
    rewards = node("奖励节点", rect((640, 330), (0, 0)),
                   {"type": "GridLayoutGroup", "fields": {
                       "childAlignment": "UpperCenter", "cellSize": [160, 160], "spacing": [0, 8],
                       "constraint": "FixedColumnCount", "constraintCount": 4}})
    enter = node("镇压按钮", rect((300, 110), (0, 0)), children=[
        button("正常镇压", (300, 110), (0, 0), "#C0502A", caption_id="镇压", font=36),
        button("灰色镇压", (300, 110), (0, 0), "#707070", caption_id="镇压", font=36),
    ])
    sweep = node("扫荡功能", rect((190, 90), (235, 0)), children=[
        button("正常扫荡", (190, 90), (0, 0), "#3B8ACA", caption_id="扫荡", font=30, children=[
            node("广告", rect((30, 30), (-78, 28)), image("#F0D040"))]),
        button("灰色扫荡", (190, 90), (0, 0), "#707070", caption_id="扫荡", font=30),
        caption("剩余次数2", "扫荡剩余{0}次", (220, 30), (0, -62), 22, "#C8E0FF"),
    ])
    lock = node("解锁按钮", rect((300, 110), (0, 0)),
                {"type": "GameButtonUnLock", "fields": {"Condition": 0, "Param": 0, "未解锁Obj": "未解锁"}},
                children=[
        node("未解锁", rect((300, 110)), image("#505050", ray=True), {"type": "GameButton", "fields": {}}, children=[
            node("锁", rect((40, 48), (-110, 0)), image("#C8B060")),
            node("文字", rect((220, 100), (20, 0)), text("", 32), label("未解锁"))]),
    ])
    chains = [node("锁链" + str(i), rect((620, 16), (0, -130 - 10 * i)), image("#8A7A5A"), active=False)
              for i in range(3)]
    kids = [
        node("普通背景", rect(preset="StretchAll"), image("#4A3626", ray=True)),
        node("顶部背景", rect(preset="StretchAll"), image("#5A2E22", ray=True), children=[
            node("屋檐", rect((700, 120), (0, -60), preset="TopCenter"), image("#A03A2A")),
            node("牌匾", rect((360, 90), (0, -190), preset="TopCenter"), image("#E0B050"), children=[
                node("文字", rect(preset="StretchAll"), text("", 40, "#5A2010"), label("挑战"))]),
        ], active=False),
        node("内容", rect((680, 800), (0, 0), preset="BottomCenter"), children=[
            node("面板", rect((660, 780)), image("#2E2218")),
            *chains,
            node("标题栏", rect((640, 80), (0, 345)), image("#7A4A2A"), children=[
                caption("Title", "", (420, 70), (-90, 0), 40, "#FFE9A8"),
                node("倒计时图标", rect((28, 28), (165, 0)), image("#C8E0FF")),
                node("倒计时", rect((130, 40), (245, 0)), text("00:00:00", 24, "#C8E0FF")),
            ]),
            caption("说明", "", (620, 56), (0, 275), 24, "#E8D8B8"),
            caption("奖励标题", "挑战奖励", (300, 36), (0, 228), 26, "#F2D27A"),
            node("奖励区", rect((660, 340), (0, 45)), image("#1E1610"), children=[rewards]),
            button("难度按钮", (220, 64), (-150, -165), "#5A4A2A", children=[
                caption("当前难度", "普通", (160, 56), (-20, 0), 30, "#FFE28A"),
                node("箭头", rect((22, 22), (85, 0)), image("#FFE28A"))]),
            caption("剩余次数", "今日剩余{0}次", (300, 40), (150, -165), 26, "#FFFFFF"),
            node("按钮区", rect((680, 1), (0, -300)), children=[enter, lock, sweep]),
            caption("text第几关解锁", "", (400, 34), (0, -375), 24, "#FF8A7A", active=False),
            node("picker", rect((10, 10), (0, -240)), children=[picker()]),
        ]),
    ]
    c = lambda p: "内容/" + p  # noqa: E731
    fields = {
        "Title": c("标题栏/Title"), "说明": c("说明"), "倒计时": c("标题栏/倒计时"), "剩余次数": c("剩余次数"),
        "剩余次数2": c("按钮区/扫荡功能/剩余次数2"), "奖励节点": c("奖励区/奖励节点"),
        "普通背景": "普通背景", "顶部背景": "顶部背景",
        "锁链图片": [c("锁链" + str(i)) for i in range(3)],
        "List难度选择": [c("picker/难度选择/难度%d/普通" % i) for i in range(3)],
        "List难度选择灰色": [c("picker/难度选择/难度%d/选中" % i) for i in range(3)],
        "难度选择": c("picker/难度选择"), "扫荡功能": c("按钮区/扫荡功能"), "镇压按钮": c("按钮区/镇压按钮"),
        "解锁按钮": c("按钮区/解锁按钮"), "灰色扫荡": c("按钮区/扫荡功能/灰色扫荡"),
        "正常扫荡": c("按钮区/扫荡功能/正常扫荡"), "灰色镇压": c("按钮区/镇压按钮/灰色镇压"),
        "正常镇压": c("按钮区/镇压按钮/正常镇压"), "text第几关解锁": c("text第几关解锁"),
        "当前难度文字": c("难度按钮/当前难度"),
    }
    return node("Comp挑战", rect((680, 800)), {"type": "Comp挑战", "fields": fields}, children=kids)


def challenge_window():
    base = node("底座", rect((700, 160)), image("#6A5A4A"), children=[
        node("台阶", rect((720, 40), (0, -60)), image("#4A3E32"))])
    fields = {"Layer": 1, "is弹窗": False, "主体": "主体", "打开动效": 0, "关闭动效": 0,
              "scrollRect": "主体/列表", "挑战Content": "主体/列表/挑战Content", "base挑战": "主体/模板/Comp挑战",
              "底座": "主体/模板/底座", "建筑": "主体/建筑", "建筑初始位置": [0, 300], "建筑初始位置不变": [0, 0],
              "渐变": ["主体/背景"], "渐变时间": 5}
    body = node("主体", rect(preset="StretchAll"), children=[
        node("背景", rect(preset="StretchAll"), image("#20161A", ray=True)),
        node("建筑", rect((10, 10))),
        node("列表", rect((720, 1040), (0, 10)), image("#00000001", ray=True), {"type": "RectMask2D", "fields": {}},
             {"type": "ScrollRect", "fields": {"content": "挑战Content", "viewport": ".", "horizontal": False,
                                               "vertical": True, "movementType": "Clamped"}},
             children=[node("挑战Content", rect((720, 1040), preset="HorStretchTop", ),
                            {"type": "VerticalLayoutGroup", "fields": {
                                "childAlignment": "UpperCenter", "spacing": 0, "childForceExpandWidth": False,
                                "childForceExpandHeight": False, "childControlWidth": False,
                                "childControlHeight": False}},
                            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})]),
        node("模板", rect((1, 1), (-3000, 0)), children=[card(), base], active=False),
    ])
    return node("挑战界面", rect(preset="StretchAll"), {"type": "挑战界面", "fields": fields}, children=[body],
                active=False)


def slider(name, at):
    return node(name, rect((300, 28), at), image("#3A3A46", ray=True),
                {"type": "Slider", "fields": {"fillRect": "填充区/填充", "handleRect": "滑块区/滑块",
                                              "minValue": 0, "maxValue": 1, "value": 1}}, children=[
        node("填充区", rect((300, 28)), children=[node("填充", rect(preset="StretchAll"), image("#5AC85A"))]),
        node("滑块区", rect((276, 28)), children=[node("滑块", rect((28, 40)), image("#FFFFFF", ray=True))]),
    ])


def toggle(name, at, on_id="开", off_id="关"):
    return node(name, rect((150, 56), at), image("#00000000", ray=True),
                {"type": "切换按钮", "fields": {"selectObj": "开", "unSelectObj": "关"}}, children=[
        node("开", rect((150, 56)), image("#3BAA4A"), children=[
            node("文字", rect(preset="StretchAll"), text("", 26), label(on_id))]),
        node("关", rect((150, 56)), image("#6A6A6A"), children=[
            node("文字", rect(preset="StretchAll"), text("", 26), label(off_id))]),
    ])


def settings_window():
    rows = []
    y = 300
    for key in ["音乐", "音效"]:
        rows += [caption(key + "标签", key, (140, 50), (-210, y), 30, "#F2D27A", "MiddleLeft"),
                 slider(key, (20, y)),
                 node("text" + key, rect((80, 50), (235, y)), text("100", 28, "#FFFFFF"))]
        y -= 80
    rows += [caption("震动标签", "震动", (160, 50), (-200, y), 30, "#F2D27A", "MiddleLeft"), toggle("单选震动", (140, y))]
    y -= 80
    rows += [caption("语言标签", "语言", (160, 50), (-200, y), 30, "#F2D27A", "MiddleLeft"),
             node("单选多语言", rect((220, 56), (120, y)), image("#3B6ACA", ray=True),
                  {"type": "切换按钮", "fields": {}}, children=[
                      node("语言名", rect(preset="StretchAll"), text("", 26), label("中文"))])]
    y -= 80
    rows += [caption("性能标签", "性能模式", (200, 50), (-190, y), 30, "#F2D27A", "MiddleLeft"),
             toggle("单选性能", (140, y)),
             caption("提示卡顿Obj", "卡顿时可开启性能模式", (400, 36), (0, y - 46), 22, "#FF9A6A", active=False)]
    fields = {"Layer": 4, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体", "请求冷却": 120, "显示版本": False,
              "音乐": "主体/音乐", "音效": "主体/音效", "text音乐": "主体/text音乐", "text音效": "主体/text音效",
              "单选震动": "主体/单选震动", "单选多语言": "主体/单选多语言", "单选性能": "主体/单选性能",
              "语言名": "主体/单选多语言/语言名", "按钮组": "主体/按钮组", "提示卡顿Obj": "主体/提示卡顿Obj",
              "GameProcess": "主体/GameProcess", "OpenId": "主体/信息/OpenId", "当前数据": "主体/信息/当前数据",
              "进度": "主体/进度", "时长": "主体/时长", "数据加载中": "主体/网络请求中掩码/数据加载中",
              "数据加载中2": "主体/网络请求中掩码/数据加载中2", "网络请求中掩码": "主体/网络请求中掩码"}
    body = node("主体", rect((640, 1000)), image("#2A2436", ray=True), children=[
        caption("标题", "设置", (300, 70), (0, 440), 40, "#F2D27A"),
        button("关闭", (90, 60), (255, 440), "#7A3A3A", caption_id="关闭", font=24),
        *rows,
        node("GameProcess", rect((520, 30), (0, -90)), image("#1A1A22"),
             {"type": "进度条", "fields": {"进度条Slider": ".", "text": "百分比", "百分数": True}},
             {"type": "Slider", "fields": {"fillRect": "填充", "interactable": False}}, children=[
                 node("填充", rect(preset="StretchAll"), image("#E0A040")),
                 node("百分比", rect(preset="StretchAll"), text("", 22))], active=False),
        node("信息", rect((560, 90), (0, -160)), image("#1E1A28"), children=[
            caption("ID标签", "ID", (60, 40), (-240, 20), 24, "#B0B0C0", "MiddleLeft"),
            node("OpenId", rect((360, 40), (-20, 20)), text("", 22, "#FFFFFF", "MiddleLeft")),
            button("BtnCopyId", (100, 40), (215, 20), "#4A4A5A", caption_id="复制", font=22),
            caption("当前数据", "进度:第{0}章", (520, 40), (0, -22), 24, "#FFE28A", "MiddleLeft"),
        ]),
        button("OnClick请求网络", (250, 76), (-135, -260), "#3B8ACA", caption_id="拉取数据", font=28),
        button("CheckWhith", (250, 76), (135, -260), "#6A4ACA", caption_id="开发者验证", font=24),
        node("按钮组", rect((560, 90), (0, -370)), children=[
            button("返回主界面", (250, 80), (-135, 0), "#C0502A", caption_id="返回主页", font=28),
            button("重新开始", (250, 80), (135, 0), "#3BAA4A", caption_id="重新开始", font=28),
        ], active=False),
        node("进度", rect((300, 30), (-150, -450)), text("", 20, "#9CFF9C"), active=False),
        node("时长", rect((300, 30), (150, -450)), text("", 20, "#9CFF9C"), active=False),
        node("网络请求中掩码", rect(preset="StretchAll"), image("#000000C8", ray=True), children=[
            node("数据加载中", rect((400, 60), (0, 30)), text("", 32, "#FFFFFF")),
            node("数据加载中2", rect((200, 50), (0, -40)), text("", 28, "#C8E0FF")),
        ], active=False),
    ])
    return node("设置界面", rect(preset="StretchAll"), {"type": "设置界面", "fields": fields}, children=[
        node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


TEMPLATES = {
    "挑战界面": challenge_window,
    "设置界面": settings_window,
}


def main():
    return write_windows(TEMPLATES, "gen_challenge_ui.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
