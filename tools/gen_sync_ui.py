#!/usr/bin/env python3
"""Writes the template of the window shown after a record downloaded from the
game server replaced the device's:

    data/templates/Window/同步双端数据界面.json

A modal popup over the lobby (layer 4, under the toasts): a title, what
happened, the confirm button and, once it is pressed, the waiting line
while a task-record download is still in flight. Placeholder art for the
720 x 1280 reference canvas. Run it again after changing it
(`--check` exits 1 when the file differs).
"""

import pathlib
import sys


sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
# The template helpers are the battle screens' own.
from gen_battle_ui import node, rect, image, text, label, button, write_windows  # noqa: E402


def sync_window():
    fields = {"Layer": 4, "is弹窗": True, "通用掩码": "遮罩", "主体": "主体", "任务数据5f": 5,
              "确认同步": "主体/确认同步", "确认按钮": "主体/确认同步/确定",
              "同步进度": "主体/同步进度", "同步进度Text": "主体/同步进度/文字"}
    body = node("主体", rect((600, 460)), image("#2A2436", ray=True), children=[
        node("标题", rect((400, 70), (0, 170)), text("", 40, "#F2D27A"), label("数据同步")),
        node("说明", rect((520, 120), (0, 50)), text("", 28, "#FFFFFF"), label("已同步云端存档")),
        node("确认同步", rect((600, 160), (0, -120)), children=[
            button("确定", (260, 86), (0, 0), "#3BAA4A", caption_id="确定", font=32)]),
        node("同步进度", rect((600, 160), (0, -120)), children=[
            node("文字", rect((400, 60)), text("", 30, "#C8E0FF", "MiddleLeft"))], active=False),
    ])
    return node("同步双端数据界面", rect(preset="StretchAll"), {"type": "同步双端数据界面", "fields": fields},
                children=[node("遮罩", rect(preset="StretchAll"), image("#000000B0", ray=True)), body], active=False)


TEMPLATES = {
    "同步双端数据界面": sync_window,
}


def main():
    return write_windows(TEMPLATES, "gen_sync_ui.py", "--check" in sys.argv[1:])


if __name__ == "__main__":
    sys.exit(main())
