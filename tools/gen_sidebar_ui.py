#!/usr/bin/env python3
"""Writes the sidebar-reward windows' templates (one layout, two hosts):

    data/templates/Window/微信侧边栏.json
    data/templates/Window/抖音侧边栏.json
    data/templates/Window/抖音推荐流直出订阅界面.json  the feed-subscription popup

Placeholder art: flat colours laid out for the 720 x 1280 reference canvas.
Run it again after changing it.
"""

import json
import pathlib

from gen_battle_ui import node, rect, image, text, label, button  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parent.parent


def caption(text_id, size, color, name, box, at):
    return node(name, rect(box, at), text("", size, color), label(text_id))


def sidebar(name="微信侧边栏"):
    body = node("主体", rect((540, 600), (0, 20)), image("#24324F", ray=True), children=[
        node("标题底", rect((540, 80), (0, 260)), image("#3A4E7A")),
        caption("侧边栏奖励", 38, "#FFE28A", "标题", (500, 70), (0, 260)),
        # Decorations of the two hosts' versions.
        node("抖音Obj", rect((60, 60), (-210, 170)), image("#FE2C55"), active=False),
        node("微信Obj", rect((60, 60), (210, 170)), image("#07C160"), active=False),
        node("领取奖励背景", rect((200, 200), (0, 60)), image("#F2C23040")),
        node("奖励位置", rect((120, 120), (0, 60))),
        caption("从侧边栏进入游戏即可领取", 26, "#FFFFFF", "提示", (480, 60), (0, -90)),
        button("前往按钮", (240, 90), (0, -200), "#3B7FCC", caption_id="前往", font=34),
        button("领取按钮", (240, 90), (0, -200), "#3BAA4A", caption_id="领取", font=34),
        node("已经领取", rect((240, 90), (0, -200)), image("#707070"), children=[
            node("文字", rect(preset="StretchAll"), text("", 32), label("已经领取"))]),
        button("关闭按钮", (64, 64), (236, 266), "#00000060", caption="X", font=34),
    ])
    fields = {"Layer": 4, "is弹窗": True, "主体": "主体", "通用掩码": "遮罩", "抖音Obj": "主体/抖音Obj",
              "微信Obj": "主体/微信Obj", "奖励位置": "主体/奖励位置", "前往按钮": "主体/前往按钮",
              "领取按钮": "主体/领取按钮", "已经领取": "主体/已经领取", "领取奖励背景": "主体/领取奖励背景",
              "关闭按钮": "主体/关闭按钮"}
    return node(name, rect(preset="StretchAll"), {"type": name, "fields": fields}, children=[
        node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body])


def feed_subscription():
    """The feed-subscription popup: what subscribing brings, and a way out."""
    name = "抖音推荐流直出订阅界面"
    body = node("主体", rect((540, 460), (0, 20)), image("#24324F", ray=True), children=[
        node("标题底", rect((540, 80), (0, 190)), image("#3A4E7A")),
        caption("推荐流订阅", 38, "#FFE28A", "标题", (500, 70), (0, 190)),
        # A bell: the host's subscription.
        node("铃铛", rect((110, 110), (0, 60)), image("#FE2C55"), children=[
            node("铃舌", rect((30, 30), (0, -55)), image("#FFD54A"))]),
        caption("订阅后，新内容和活动会第一时间通知你", 26, "#FFFFFF", "说明", (480, 80), (0, -70)),
        button("关闭按钮", (240, 90), (0, -170), "#3B7FCC", caption_id="关闭", font=34),
    ])
    fields = {"Layer": 4, "is弹窗": True, "主体": "主体", "通用掩码": "遮罩", "关闭按钮": "主体/关闭按钮"}
    return node(name, rect(preset="StretchAll"), {"type": name, "fields": fields}, children=[
        node("遮罩", rect(preset="StretchAll"), image("#000000A0", ray=True)), body])


def write(path, data):
    path.write_text(json.dumps(data, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    for name in ("微信侧边栏", "抖音侧边栏"):
        write(ROOT / "data" / "templates" / "Window" / (name + ".json"), sidebar(name))
    write(ROOT / "data" / "templates" / "Window" / "抖音推荐流直出订阅界面.json", feed_subscription())


if __name__ == "__main__":
    main()
