#!/usr/bin/env python3
"""Writes the templates of the lobby's meta screens:

    data/templates/Window/离线弹窗.json      the idle reward and the sweeps
    data/templates/Window/七日签到界面.json   the seven-day sign-in
    data/templates/Window/任务界面.json      the daily tasks, the activity bars
                                           and the system-level page

Placeholder art: flat colours laid out for the 720 x 1280 reference canvas.
Each button carries the name of the operation it runs. Run it again after
changing it.
"""

import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / "tools"))
from gen_battle_ui import node, rect, image, text, label  # noqa: E402
from gen_tutorial_ui import caption, write  # noqa: E402

WINDOWS = ROOT / "data" / "templates" / "Window"


def button(name, size, at, colour, children=None, kind="GameButton", fields=None, active=True):
    return node(name, rect(size, at), image(colour, ray=True), {"type": kind, "fields": fields or {}},
                children=children or [], active=active)


def close_button(at):
    return button("关闭按钮", (70, 70), at, "#A04040", [node("X", rect((70, 70)), text("X", 36))])


def grid(name, size, at, columns, scale=1.0):
    n = node(name, rect(size, at), {"type": "GridLayoutGroup", "fields": {
        "cellSize": [150, 150], "spacing": [12, 12], "constraint": "FixedColumnCount", "constraintCount": columns,
        "childAlignment": "MiddleCenter"}})
    if scale != 1.0:
        n["scale"] = [scale, scale]
    return n


def popup(name, fields, body):
    """A popup over a dim mask that closes it."""
    return node(name, rect(preset="StretchAll"), {"type": name, "fields": dict({
        "Layer": 5, "is弹窗": True, "打开动效": 6, "通用掩码": "遮罩", "主体": "主体"}, **fields)},
        children=[node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body], active=False)


# ---- the idle reward ------------------------------------------------------------

def offline_popup():
    body = node("主体", rect((660, 1040)), image("#F4EBD9", ray=True), children=[
        node("标题底", rect((660, 90), (0, 475)), image("#C0703A")),
        node("标题", rect((500, 70), (0, 475)), text("", 40, "#FFFFFF"), label("离线奖励")),
        close_button((300, 475)),
        node("时间底", rect((420, 56), (0, 385)), image("#5A3A1A")),
        node("当前时间", rect((420, 56), (0, 385)), text("00:00:00", 34, "#FFE070"), label("")),
        node("说明", rect((600, 36), (0, 330)), text("", 22, "#7A4A1A"), label("最多累计8小时收益")),
        node("收益底", rect((620, 330), (0, 150)), image("#E6D6BA")),
        grid("收益", (600, 320), (0, 150), 3),
        button("离线奖励OnClick", (260, 84), (0, -50), "#5DBB4A", [caption("领取", 32)]),
        node("扫荡标题", rect((600, 44), (0, -125)), text("", 30, "#5A3A1A"), label("扫荡")),
        node("扫荡底", rect((620, 200), (0, -250)), image("#E6D6BA")),
        grid("扫荡奖励", (800, 250), (0, -250), 4, 0.75),
        node("扫荡次数", rect((300, 36), (-150, -375)), text("", 24, "#5A3A1A"), label("体力扫荡{0}")),
        node("视频观看次数", rect((300, 36), (150, -375)), text("", 24, "#5A3A1A"), label("剩余次数{0}")),
        button("体力扫荡", (300, 84), (0, -445), "#3F7FE0", [
            caption("体力扫荡", 30),
            node("消耗", rect((120, 30), (0, -56)), text("-1", 22, "#5A3A1A"), children=[
                node("体力", rect((26, 26), (-40, 0)), image("#5DBB4A"))])]),
        button("视频扫荡", (300, 84), (0, -445), "#E07A2E", [
            node("图标", rect((40, 40), (-110, 0)), image("#FFFFFF")),
            caption("视频扫荡", 30)], kind="广告改变Button", fields={"Image": "图标"}),
        button("NoTimesOnClick", (300, 84), (0, -445), "#9A9A9A", [caption("次数用尽", 30)]),
    ])
    return popup("离线弹窗", {
        "扫荡奖励组": "主体/扫荡奖励", "离线奖励组": "主体/收益", "收益节点": "主体/收益", "扫荡奖励节点": "主体/扫荡奖励",
        "视频限制": 2, "体力限制": 30, "一次体力消耗": 1, "当前时间": "主体/当前时间",
        "视频观看次数": "主体/视频观看次数", "扫荡次数": "主体/扫荡次数", "MaxH": 8, "更新秒数": 60, "每分钟更新": True,
        "体力扫荡Obj": "主体/体力扫荡", "视频扫荡Obj": "主体/视频扫荡", "NoTimeObj": "主体/NoTimesOnClick",
        "广告改变按钮": "主体/视频扫荡", "领取按钮": "主体/离线奖励OnClick", "关闭按钮": "主体/关闭按钮"}, body)


def main():
    write(WINDOWS / "离线弹窗.json", offline_popup())


if __name__ == "__main__":
    main()
