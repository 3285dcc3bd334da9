#!/usr/bin/env python3
"""Writes the lobby's window templates under data/templates/Window/ (the
difficulty window, the level-select window with its list cell, the cloud
layer) with placeholder art that reads clearly.

    tools/gen_lobby_ui.py          write the templates
    tools/gen_lobby_ui.py --check  exit 1 when a template differs
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
OUT = ROOT / "data" / "templates"


def rt(pos=(0, 0), size=(100, 100), preset=None, pivot=None):
    f = {"anchoredPosition": list(pos), "sizeDelta": list(size)}
    if preset:
        f["preset"] = preset
    if pivot:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def img(sprite=None, color=None, raycast=True):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if color:
        f["color"] = color
    if not raycast:
        f["raycastTarget"] = False
    return {"type": "Image", "fields": f}


def node(name, comps, children=(), active=True):
    n = {"name": name, "components": comps}
    if children:
        n["children"] = list(children)
    if not active:
        n["active"] = False
    return n


def label(name, text_id, pos=(0, 0), size=(300, 50), fs=28, color="#FFFFFF", align="MiddleCenter", outline=None):
    comps = [rt(pos, size),
             # Best fit: the English texts run longer than the Chinese.
             {"type": "Text", "fields": {"fontSize": fs, "alignment": align, "color": color, "raycastTarget": False,
                                         "resizeTextForBestFit": True, "resizeTextMinSize": 12,
                                         "resizeTextMaxSize": fs}},
             {"type": "本地化组件txt", "fields": {"词条ID": text_id}}]
    if outline:
        comps.append({"type": "Outline", "fields": {"effectColor": outline, "effectDistance": [2, -2]}})
    return node(name, comps)


def button(name, text_id, pos, size=(220, 80), sprite="按钮_绿", fs=30, active=True):
    return node(name, [rt(pos, size), img(sprite), {"type": "GameButton", "fields": {}}],
                [label("Text", text_id, size=size, fs=fs)], active)


DIFFICULTIES = ["普通", "困难", "噩梦"]
TINTS = ["#6FCF6F", "#F0A040", "#A060E0"]


def difficulty_window():
    stage = [(0, 40), (-210, 170), (210, 170)]
    spots = [node("位置" + str(i), [rt(p, (10, 10))]) for i, p in enumerate(stage)]
    chars = []
    for k, d in enumerate(DIFFICULTIES):
        # The press goes to a child: a button keeps its own object's scale,
        # and the stage scales the character.
        chars.append(node(d + "角色", [rt(stage[k], (220, 300))], [
            node("骨骼", [rt((0, 20), (200, 260)),
                          {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "难度角色_" + d,
                                                                 "startingAnimation": "idle", "loop": True,
                                                                 "color": TINTS[k], "raycastTarget": False}}]),
            node("名牌", [rt((0, -135), (160, 50)), img("大厅/深色面板", raycast=False)],
                 [label("名字", d, size=(160, 50), fs=30, color=TINTS[k])]),
            node("点击", [rt(preset="StretchAll", size=(0, 0)), img(color="#00000000"),
                          {"type": "GameButton", "fields": {}}]),
        ]))
    bubbles = []
    bubble_text = ["初出茅庐，正好练手", "妖兽更强，奖励更丰", "九死一生，强者方往"]
    for k, d in enumerate(DIFFICULTIES):
        bubbles.append(node(d + "气泡", [rt((0, 250), (360, 80)), img("大厅/气泡", raycast=False),
                                          {"type": "CanvasGroup", "fields": {"blocksRaycasts": False}}],
                            [label("text", bubble_text[k], size=(340, 70), fs=28, color="#3A2A1A")]))
    lines = [node("行" + str(j), [rt((0, -40 - 46 * j), (620, 44))],
                  [label("text", "", size=(620, 44), fs=28, color="#FFFFFF", outline="#000000")]) for j in range(3)]
    body = node("主体", [rt((0, 0), (680, 1000)), img("大厅/深色面板", raycast=True)], [
        label("标题", "选择难度", (0, 450), (400, 70), 40, "#F2D27A"),
        button("关闭按钮", "关闭", (285, 450), (100, 56), "大厅/按钮_灰", 26),
        node("舞台", [rt((0, 130), (640, 520))], [
            node("底座", [rt((0, -80), (640, 180)), img("大厅/舞台", raycast=False)]),
            *spots,
            node("后面节点", [rt((0, 0), (640, 520))]),
            node("前面节点", [rt((0, 0), (640, 520))], chars),
            *bubbles,
            button("左箭头", "上一个", (-270, -80), (110, 64), "大厅/按钮_黄", 24),
            button("右箭头", "下一个", (270, -80), (110, 64), "大厅/按钮_黄", 24),
        ]),
        node("说话", [rt((0, -60), (600, 160)), {"type": "CanvasGroup", "fields": {"blocksRaycasts": False}}], lines),
        label("解锁条件", "", (0, -280), (600, 60), 28, "#FF8A7A"),
        button("确定按钮", "确定", (0, -380), (260, 90)),
        button("不确定按钮", "未解锁", (0, -380), (260, 90), "大厅/按钮_灰"),
    ])
    fields = {
        "Layer": 4, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体",
        "位置1": ["主体/舞台/位置" + str(i) for i in range(3)],
        "普通节点": ["主体/舞台/前面节点/" + d + "角色" for d in DIFFICULTIES],
        "普通节点动画": ["主体/舞台/前面节点/" + d + "角色/骨骼" for d in DIFFICULTIES],
        "角色按钮": ["主体/舞台/前面节点/" + d + "角色/点击" for d in DIFFICULTIES],
        "前面节点": "主体/舞台/前面节点", "后面节点": "主体/舞台/后面节点",
        "普通说话者": ["主体/舞台/" + d + "气泡" for d in DIFFICULTIES],
        "一起说话一起隐藏": "主体/说话",
        "一起说话": ["主体/说话/行" + str(j) for j in range(3)],
        "旁边大小": 0.77, "归位时间": 0.5,
        "一起说话描边": ["#1E5A1E", "#7A4A10", "#4A1A70"],
        "难度描述": [
            {"t1": 0, "t2": ["龙群来势平缓", "通关即可推进章节"]},
            {"t1": 1, "t2": ["龙血更厚，攻势更猛", "阶段奖励更加丰厚"]},
            {"t1": 2, "t2": ["最凶的龙群在此等候", "奖励最为丰厚", "只为最强的降妖师准备"]},
        ],
        "确定按钮": "主体/确定按钮", "不确定按钮": "主体/不确定按钮", "解锁条件": "主体/解锁条件",
        "idle名s": ["idle", "idle", "idle"], "出现名s": ["出现", "出现", "出现"],
        "左箭头": "主体/舞台/左箭头", "右箭头": "主体/舞台/右箭头", "关闭按钮": "主体/关闭按钮",
    }
    return node("难度选择界面", [rt(preset="StretchAll", size=(0, 0)), {"type": "难度选择界面", "fields": fields}], [
        node("遮罩", [rt(preset="StretchAll", size=(0, 0)), img(color="#000000C0")]),
        body,
    ], active=False)


def cloud(name, pos, scale=1.0, alpha=0.6):
    w, h = int(260 * scale), int(110 * scale)
    a = format(int(alpha * 255), "02X")
    return node(name, [rt(pos, (w, h)), img("大厅/云", "#FFFFFF" + a, raycast=False)])


def cloud_window():
    drifting = [cloud("云" + str(i), p, s) for i, (p, s) in enumerate(
        [((-250, 420), 1.0), ((120, 300), 0.8), ((330, 520), 1.1), ((-60, 180), 0.7), ((420, 120), 0.9)])]
    left = [cloud("左云" + str(i), p, s, 0.7) for i, (p, s) in enumerate([((-300, -380), 1.2), ((-200, -520), 0.9)])]
    right = [cloud("右云" + str(i), p, s, 0.7) for i, (p, s) in enumerate([((300, -420), 1.1), ((220, -560), 0.8)])]
    fly = node("飞入云", [rt(preset="StretchAll", size=(0, 0)),
                          {"type": "Comp云", "fields": {
                              "左云": ["左云" + str(i) for i in range(len(left))],
                              "右云": ["右云" + str(i) for i in range(len(right))]}}], left + right)
    fields = {"Layer": 0, "is弹窗": True, "打开动效": 0, "关闭动效": 0,
              "云元素列表": ["云" + str(i) for i in range(len(drifting))],
              "基础移动速度": 100, "速度随机范围": 50, "上下偏移范围": 50, "快速移动时间": 0.5}
    return node("云移动", [rt(preset="StretchAll", size=(0, 0)), {"type": "云移动", "fields": fields}],
                drifting + [fly], active=False)


def reward_cell(name, pos):
    """A reward cell as the reward windows lay it out."""
    return node(name, [rt(pos, (100, 100)),
                       {"type": "Comp奖励Icon", "fields": {
                           "背景": "背景", "Icon": "图标", "卡片背景图": "背景", "图标": "图标", "数量": "数量",
                           "碎片图标": "碎片", "奖励特效": "特效", "动画大小": [100, 100], "minSize": 18,
                           "maxSize": 30, "出现动效": 29}}], [
        node("特效", [rt(size=(100, 100)), {"type": "SkeletonGraphic", "fields": {
            "skeletonDataAsset": "奖励框特效", "loop": True, "unscaledTime": True, "raycastTarget": False}}]),
        node("背景", [rt(preset="StretchAll", size=(0, 0)), img(raycast=False)]),
        node("图标", [rt(size=(84, 84)), img(raycast=False)]),
        node("碎片", [rt((-42, 42), (36, 36)), img("奖励框/碎片", raycast=False)]),
        node("数量", [rt((0, -42), (112, 34)),
                      {"type": "Text", "fields": {"fontSize": 28, "alignment": "MiddleCenter", "color": "#FFFFFF",
                                                  "raycastTarget": False}}]),
    ])


def chest(name, pos, stage):
    looks = [("未达成", "大厅/宝箱_未达成"), ("可领", "大厅/宝箱_可领"), ("已领", "大厅/宝箱_已领")]
    return node(name, [rt(pos, (64, 56)), img(color="#00000000"), {"type": "GameButton", "fields": {}},
                       {"type": "CanvasGroup", "fields": {}},
                       {"type": "Comp阶段奖励", "fields": {"第几阶段": stage, "CanvasGroup": ".",
                                                           "ListGameObj": [n for n, _ in looks]}}],
                [node(n, [rt(preset="StretchAll", size=(0, 0)), img(sp, raycast=False)], active=(i == 0))
                 for i, (n, sp) in enumerate(looks)])


def overview_row(k, d):
    y = 40 - 82 * k
    return node("难度" + str(k), [rt((70, y), (470, 74)), img("大厅/深色面板"),
                                  {"type": "CanvasGroup", "fields": {}},
                                  {"type": "GameButton", "fields": {"放大缩小": 0.97}},
                                  {"type": "Comp关卡总览选择", "fields": {
                                      "奖励s": ["宝箱" + str(i) for i in range(3)],
                                      "前往": "前往", "未解锁": "未解锁", "已通关": "已通关", "未解锁遮挡": "遮挡",
                                      "前往Obj": "箭头", "不透明": 0.5}}], [
        label("难度名", d, (-175, 0), (110, 50), 28, TINTS[k]),
        chest("宝箱0", (-70, 0), 0), chest("宝箱1", (0, 0), 1), chest("宝箱2", (70, 0), 2),
        label("前往", "前往", (160, 0), (120, 50), 28, "#8CE08C"),
        node("箭头", [rt((215, 0), (24, 24)), img("箭头", raycast=False)]),
        label("已通关", "已通关", (170, 0), (140, 50), 28, "#F2D27A"),
        label("未解锁", "未解锁", (170, 0), (140, 50), 28, "#B0B0B0"),
        node("遮挡", [rt(preset="StretchAll", size=(0, 0)), img(color="#00000050", raycast=False)]),
    ])


def overview_cell():
    fields = {"第几章节": "章节", "关卡名字": "名字", "list总览": ["难度" + str(k) for k in range(3)],
              "龙头": "旋转龙头/真龙头/骨骼", "真龙头": "旋转龙头/真龙头", "假龙头": "旋转龙头/假龙头",
              "旋转龙头": "旋转龙头", "旋转时间": 0.5, "obj全部已经通关": "全部通关",
              "全通奖励": "全通奖励/格子", "全通奖励父级": "全通奖励", "全通奖励可以领": "全通奖励/可以领",
              "全通奖励已领取": "全通奖励/已领取", "全通奖励按钮": "全通奖励"}
    return node("总览", [rt((0, 0), (680, 300)), img("大厅/面板"),
                         {"type": "LayoutElement", "fields": {"preferredHeight": 310}},
                         {"type": "Comp关卡总览", "fields": fields}], [
        label("章节", "", (-230, 112), (180, 50), 32, "#5A3A1A"),
        label("名字", "", (0, 112), (300, 50), 30, "#5A3A1A"),
        node("旋转龙头", [rt((-250, -40), (170, 170))], [
            node("假龙头", [rt(size=(150, 150)), img("龙头", "#9A9A9A", raycast=False)],
                 [label("问号", "未知龙头", size=(150, 40), fs=24, color="#FFFFFF")]),
            node("真龙头", [rt(size=(170, 170))], [
                node("骨骼", [rt(size=(300, 300)), {"type": "SkeletonGraphic", "fields": {
                    "startingAnimation": "idle", "loop": True, "raycastTarget": False}}])]),
        ]),
        *[overview_row(k, d) for k, d in enumerate(DIFFICULTIES)],
        node("全通奖励", [rt((255, 112), (120, 70)), img(color="#00000000"), {"type": "GameButton", "fields": {}}], [
            reward_cell("格子", (-20, 0)),
            label("可以领", "可领取", (30, -30), (90, 30), 22, "#FF5A3A"),
            label("已领取", "已领取", (30, -30), (90, 30), 22, "#808080"),
        ]),
        label("全部通关", "全部通关", (0, -150), (300, 40), 26, "#C08020"),
    ], active=False)


def tier_cell(name, bagua):
    return node(name, [rt((0, 0), (110 if bagua else 90, 110)), {"type": "GameButton", "fields": {}},
                       img(color="#00000000"),
                       {"type": "Comp状态", "fields": {"ListGameObj": ["未领取", "可领取", "已领取"]}}], [
        node("已领取", [rt((0, 10), (70, 60)), img("大厅/宝箱_已领", raycast=False)]),
        node("可领取", [rt((0, 10), (70, 60)), img("大厅/宝箱_可领", raycast=False)]),
        node("未领取", [rt((0, 10), (70, 60)), img("大厅/宝箱_未达成", raycast=False)]),
        node("名称栏", [rt((0, -40), (110, 30))], [label("name", "", size=(110, 30), fs=20, color="#FFFFFF")]),
    ] + ([label("八卦", "八卦", (0, 10), (60, 30), 20, "#FFFFFF")] if bagua else []), active=False)


def level_select_window():
    fields = {"Layer": 1, "is弹窗": False, "主体": "主体", "base总览": "主体/模板/总览",
              "动态滑动框": "主体/列表", "进度状态": "主体/模板/全通状态", "进度状态八卦阵": "主体/模板/全通八卦",
              "进度Transform": "主体/进度区/进度条节点/格子", "content": "主体/进度区/进度条节点/格子",
              "progressSlider": "主体/进度区/进度条节点/进度条", "进度条节点": "主体/进度区/进度条节点",
              "关闭按钮": "主体/关闭按钮",
              "箱子1": ["大厅/宝箱_已领"] * 8, "箱子2": ["大厅/宝箱_可领"] * 8,
              "箱子3": [],
              "奖励名字": ["第" + n + "重" for n in ["一", "二", "三", "四", "五", "六", "七", "八"]],
              "龙头大小": [], "打开动效": 0, "关闭动效": 0}
    body = node("主体", [rt(preset="StretchAll", size=(0, 0)), img("背景", raycast=True)], [
        label("标题", "关卡选择", (0, 590), (400, 70), 40, "#F2D27A"),
        button("关闭按钮", "关闭", (285, 590), (110, 60), "大厅/按钮_灰", 26),
        node("进度区", [rt((0, 440), (680, 190)), img("大厅/深色面板", raycast=False), {"type": "RectMask2D", "fields": {}}], [
            node("进度条节点", [rt((0, 0), (680, 190))], [
                node("进度条", [rt((0, 30), (640, 20)), img("大厅/进度条底", raycast=False),
                                {"type": "Slider", "fields": {"fillRect": "填充", "interactable": False}}],
                     [node("填充", [rt(preset="StretchAll", size=(0, 0)), img("大厅/进度条", raycast=False)])]),
                node("格子", [rt((0, -10), (640, 130)),
                              {"type": "HorizontalLayoutGroup", "fields": {
                                  "childAlignment": "MiddleLeft", "spacing": 48, "childForceExpandWidth": False,
                                  "childForceExpandHeight": False, "childControlWidth": False,
                                  "childControlHeight": False}},
                              {"type": "ContentSizeFitter", "fields": {}}]),
            ]),
        ]),
        node("列表", [rt((0, -150), (700, 960)), {"type": "RectMask2D", "fields": {}}, img(color="#00000001"),
                      {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": False,
                                                        "movementType": "Clamped"}},
                      {"type": "RecyclingListView", "fields": {"spacing": 10}}],
             [node("Content", [rt((0, 0), (700, 960), preset="HorStretchTop")])]),
        node("模板", [rt((0, 0), (10, 10))], [overview_cell(), tier_cell("全通状态", False), tier_cell("全通八卦", True)],
             active=False),
    ])
    return node("关卡选择界面", [rt(preset="StretchAll", size=(0, 0)), {"type": "关卡选择界面", "fields": fields}],
                [body], active=False)


TEMPLATES = {
    "Window/关卡选择界面": level_select_window,
    "Window/云移动": cloud_window,
    "Window/难度选择界面": difficulty_window,
}


def main():
    check = "--check" in sys.argv[1:]
    bad = False
    for path, make in TEMPLATES.items():
        text = json.dumps(make(), ensure_ascii=False, indent=1) + "\n"
        f = OUT / (path + ".json")
        if check:
            if not f.exists() or f.read_text(encoding="utf-8") != text:
                print(f"{f} differs; run tools/gen_lobby_ui.py")
                bad = True
        else:
            f.parent.mkdir(parents=True, exist_ok=True)
            f.write_text(text, encoding="utf-8")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
