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
             {"type": "Text", "fields": {"fontSize": fs, "alignment": align, "color": color, "raycastTarget": False}},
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
    lines = [node("行" + str(j), [rt((0, -40 - 46 * j), (560, 44))],
                  [label("text", "", size=(560, 44), fs=28, color="#FFFFFF", outline="#000000")]) for j in range(3)]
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


TEMPLATES = {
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
