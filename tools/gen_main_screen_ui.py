#!/usr/bin/env python3
"""Writes the lobby's window templates:

    data/templates/Window/主界面.json       the main screen
    data/templates/Window/Top栏.json        the top strip and the bottom tab bar
    data/templates/Window/体力弹窗.json     the stamina popup
    data/templates/Window/功能占位界面.json  the "coming soon" popup of a feature still to come
    data/templates/Window/功能占位全屏.json  the same as a full screen, for the tabs
    data/templates/Window/抖音推荐流直出订阅界面.json  the subscription popup

Placeholder art: flat colours and the engine's generated sprites, laid out
for the 720 × 1280 reference canvas. Run it again after changing it.
"""

import json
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
                                       "raycastTarget": False, "outline": True}}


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


def caption(text_id, size=26, color="#FFFFFF", name="文字", at=None, box=None):
    comps = [rect(box, at) if box else rect(preset="StretchAll"), text("", size, color)]
    comps.append(label(text_id))
    return node(name, *comps)


def button(name, size, at, color, caption_id=None, children=None, font=26, sprite=None, extra=None):
    kids = []
    if caption_id is not None:
        kids.append(caption(caption_id, font))
    kids += children or []
    comps = [rect(size, at), image(color, sprite=sprite, ray=True), {"type": "GameButton", "fields": {}}]
    comps += extra or []
    return node(name, *comps, children=kids)


def dot(name, at, size=22):
    return node(name, rect((size, size), at), image("#E03030"), active=False)


def window(name, type_name, layer, popup, fields, children, mask=None):
    f = {"Layer": layer, "is弹窗": popup, "主体": "主体"}
    if mask:
        f["通用掩码"] = "遮罩"
    f.update(fields)
    kids = []
    if mask:
        kids.append(node("遮罩", rect(preset="StretchAll"), image(mask, ray=True)))
    kids += children
    return node(name, rect(preset="StretchAll"), {"type": type_name, "fields": f}, children=kids)


# ---- the main screen -------------------------------------------------------

DIFFICULTY = [("普通", "#3E8E4E"), ("困难", "#B8742A"), ("噩梦", "#9A2E3A")]


def difficulty_card(i):
    name, colour = DIFFICULTY[i]
    return node(
        f"卡片{i}", rect((210, 150), (-225 + 225 * i, 0)), image(colour, ray=True),
        {"type": "CanvasGroup", "fields": {}},
        {"type": "单选按钮", "fields": {"Key": "主界面难度", "Index": i, "selectObj": "选中", "禁止初始化": True,
                                     "强烈点击": False}},
        {"type": "Comp关卡选择", "fields": {
            "简单程度": i, "单选按钮引用": ".", "有奖励红点": "红点", "CanvasGroup": ".",
            "第几关解锁": "锁定/条件", "Text完成度": "进行/完成度",
            "ListGameObj": ["进行", "完成", "锁定"]}},
        children=[
            node("选中", rect((222, 162)), image("#FFE28A80"), active=False),
            caption(name, 34, name="名字", at=(0, 42), box=(200, 46)),
            node("进行", rect((200, 80), (0, -28)), children=[
                caption("", 22, "#FFF4C0", name="完成度", box=(200, 40), at=(0, 0))]),
            node("完成", rect((200, 80), (0, -28)), children=[
                caption("已通关", 24, "#9CFF9C", name="文字", box=(200, 40))], active=False),
            node("锁定", rect((200, 80), (0, -28)), children=[
                node("锁", rect((30, 30), (-80, 0)), image("#202020")),
                caption("", 18, "#E0E0E0", name="条件", box=(150, 70), at=(16, 0))], active=False),
            node("红点", rect((24, 24), (94, 64)), image("#E03030"), {"type": "Comp红点", "fields": {}}, active=False),
        ])


CHESTS = ["宝箱/初级", "宝箱/高级", "宝箱/金色"]


def chest(i):
    return node(
        f"宝箱{i}", rect((120, 120), (-230 + 230 * i, 0)), image("#00000001", ray=True),
        {"type": "CanvasGroup", "fields": {}}, {"type": "GameButton", "fields": {}},
        {"type": "Comp阶段奖励", "fields": {
            "第几阶段": i, "红点": "红点", "CanvasGroup": ".", "进度": "未达成/进度",
            "ListGameObj": ["未达成", "可领取", "已领取"]}},
        children=[
            node("未达成", rect((120, 120)), children=[
                node("图", rect((84, 84), (0, 10)), image("#909090", sprite=CHESTS[i])),
                caption("", 24, "#FFFFFF", name="进度", box=(110, 30), at=(0, -48))]),
            node("可领取", rect((120, 120)), children=[
                node("光", rect((116, 116)), image("#FFE28A90")),
                node("图", rect((90, 90), (0, 10)), image(sprite=CHESTS[i])),
                caption("可领取", 22, "#FFF4C0", name="文字", box=(110, 30), at=(0, -48))], active=False),
            node("已领取", rect((120, 120)), children=[
                node("图", rect((84, 84), (0, 10)), image("#FFFFFF70", sprite=CHESTS[i])),
                caption("已领取", 22, "#A0FFA0", name="文字", box=(110, 30), at=(0, -48))], active=False),
            node("红点", rect((22, 22), (46, 46)), image("#E03030"), {"type": "Comp红点", "fields": {}}, active=False),
        ])


def dots(name, x0, x1, n=5):
    step = (x1 - x0) / (n + 1)
    return node(name, rect((1, 1)), children=[
        node(f"点{k}", rect((14, 14), (round(x0 + step * (k + 1)), 0)), image("#5A5A64")) for k in range(n)])


def head_slot(i):
    big = i == 1
    size = 180 if big else 110
    return node(f"槽{i}", rect((220, 240), (-220 + 220 * i, 0)), children=[
        node("头像", rect((size, size), (0, 20)), image(sprite="龙头")),
        node("锁", rect((40, 40), (0, 20)), image("#202020"), active=False),
        caption("", 30 if big else 22, name="名字", box=(200, 40), at=(0, -size // 2 - 16)),
    ])


def badge(name, at, size=18):
    return node(name, rect((size, size), at), image("#E03030"), {"type": "Comp红点", "fields": {}}, active=False)


EXTRAS = {
    "七日签到": [{"type": "Comp红点", "fields": {}}],
}

# Entries placed by hand below the right column, relative to it (the
# column itself holds five): the sidebar reward, the players' group and
# the subscription.
LOWER_RIGHT = {"侧边栏": (0, -836), "聊天群": (0, -916), "订阅": (-86, -916)}


def entry_children(n):
    if n == "离线":
        return [node("条底", rect((66, 8), (0, -20)), image("#00000090")),
                node("进度", rect((66, 8), (0, -20)), image("#7CE07C", type="Filled", fillMethod="Horizontal",
                                                           fillAmount=0)),
                node("时间", rect((76, 18), (0, -31)), text("", 11, "#FFF4C0"), label("")),
                # Sweeps left today; looks again whenever the offline popup closes.
                node("扫荡红点", rect((18, 18), (-30, 30)), image("#E03030"),
                     {"type": "Comp红点", "fields": {"判断时机s": [{"t1": 3, "t2": "离线弹窗"}]}},
                     active=False)]
    if n == "葫芦":
        return [node("倒计时", rect((76, 18), (0, -26)), text("", 11, "#FFF4C0"), label("")),
                node("数量底", rect((30, 24), (28, 30)), image("#7CE07C"), children=[
                    node("数量", rect(preset="StretchAll"), text("0", 16, "#102010"))], active=False)]
    return []


def side(name, x, entries):
    kids = []
    for k, (n, tid) in enumerate(entries):
        at = LOWER_RIGHT.get(n, (0, -84 * k))
        kids.append(button(n, (76, 76), at, "#2E3A5CE0", caption_id=tid, font=17,
                           children=[badge("红点", (30, 30))] + entry_children(n), extra=EXTRAS.get(n)))
    return node(name, rect((90, 380), (x, 480)), children=kids)


def task_card():
    """The main-line task card: description, progress bar, first reward; a
    tap claims a finished task or goes where it is advanced."""
    return node("顶部任务", rect((440, 84), (0, 486)),
                {"type": "Comp主任务", "fields": {
                    "主线任务Obj": "内容", "主线任务奖励UI": "内容/奖励", "奖励进度条": "内容/进度条",
                    "奖励进度文本": "内容/进度条/文字", "奖励标题": "内容/标题", "可领取特效": "内容/可领取",
                    "主线任务Bg": "内容", "主线任务引导手指": "内容/手指"}},
                children=[node("内容", rect((440, 84)), image("#1A2238E0", ray=True), {"type": "GameButton", "fields": {}},
                               children=[
                    node("可领取", rect((448, 92)), image("#FFE28A70"), children=[
                        caption("可领取", 18, "#FFF4C0", name="文字", box=(80, 24), at=(110, 26))], active=False),
                    caption("主线任务", 16, "#C0E0FF", name="类别", box=(90, 22), at=(-160, 28)),
                    node("标题", rect((300, 30), (-50, 4)), text("", 22, "#FFFFFF", align="MiddleLeft"), label("")),
                    node("进度条", rect((300, 18), (-50, -26)), image("#00000080"),
                         {"type": "Slider", "fields": {"fillRect": "填充", "interactable": False}}, children=[
                             node("填充", rect(preset="StretchAll"), image("#7CE07C")),
                             node("文字", rect(preset="StretchAll"), text("", 14, "#FFFFFF"))]),
                    reward_cell("奖励", (170, 0), 70),
                    node("手指", rect((40, 40), (170, -40)), image("#FFFFFF"), active=False),
                ])])


def reward_cell(name, at, size=80):
    return node(name, rect((size, size), at), image("#00000001", ray=True), {"type": "GameButton", "fields": {}},
                {"type": "Comp奖励Icon", "fields": {
                    "背景": "背景", "Icon": "图标", "卡片背景图": "背景", "图标": "图标", "数量": "数量", "碎片图标": "碎片",
                    "动画大小": [size, size], "minSize": 14, "maxSize": 22}},
                children=[
                    node("背景", rect(preset="StretchAll"), image()),
                    node("图标", rect((size - 14, size - 14)), image()),
                    node("碎片", rect((26, 26), (-size // 2 + 4, size // 2 - 4)), image(sprite="奖励框/碎片"),
                         active=False),
                    node("数量", rect((size + 10, 26), (0, -size // 2 + 2)), text("", 20)),
                ])


def main_screen():
    body = node("主体", rect(preset="StretchAll"), children=[
        node("背景", rect(preset="StretchAll"), image(sprite="bg_1", color="#FFFFFFB0")),
        caption("", 40, "#FFE28A", name="章节名", box=(560, 60), at=(0, 420)),
        node("龙头滚动", rect((660, 260), (0, 250)),
             {"type": "NumberRunTran", "fields": {"Rect": "条", "横向": True, "PerMove": 220, "moveTime": 0.08,
                                                 "最小值": 1}},
             children=[node("条", rect((660, 260)), children=[head_slot(i) for i in range(3)])]),
        button("上一关", (64, 60), (-236, 350), "#00000070", children=[
            node("箭头", rect((60, 60)), text("<", 48, "#FFFFFF")), dot("红点", (26, 36), 20)]),
        button("下一关", (64, 60), (236, 350), "#00000070", children=[
            node("箭头", rect((60, 60)), text(">", 48, "#FFFFFF")), dot("红点", (26, 36), 20)]),
        node("难度", rect((700, 160), (0, 22)), children=[difficulty_card(i) for i in range(3)]),
        node("阶段奖励", rect((700, 140), (0, -130)), image("#00000050"), children=[
            dots("点0", -230, 0), dots("点1", 0, 230), *[chest(i) for i in range(3)]]),
        node("特点J节点", rect((700, 110), (0, -262)), children=[
            node("特点节点", rect((200, 90), (-245, 0)), image("#00000060"), children=[
                node("特点属性", rect((56, 56), (-70, 0)), image()),
                caption("", 22, "#FFE28A", name="特点特点", box=(140, 40), at=(30, 0))], active=False),
            node("推荐节点", rect((200, 100), (245, 0)), image("#00000060"), children=[
                caption("推荐", 16, "#C0E0FF", name="标题", box=(40, 30), at=(-80, 0)),
                reward_cell("推荐武器1", (-15, 0), 76), reward_cell("推荐武器2", (64, 0), 76)], active=False),
        ]),
        node("战场类型", rect((240, 40), (0, -240)), children=[
            caption("经典战场", 24, "#C0E0FF", name="经典战场", box=(240, 40)),
            node("环形战场", rect((240, 40)), text("", 24, "#FFC0E0"), label("环形战场"), active=False)]),
        node("关卡开始按钮", rect((300, 150), (0, -350)), children=[
            button("开始按钮", (280, 110), (0, 0), "#3BAA4A", caption_id="开始游戏", font=40,
                   children=[node("体力", rect((140, 30), (0, -72)), text("", 22, "#FFF4C0"), label("体力-3"))]),
            button("解锁按钮", (280, 110), (0, 0), "#707070", caption_id="", font=22)]),
        node("主角形象", rect((120, 140), (-255, -370)),
             {"type": "SkeletonGraphic", "fields": {"raycastTarget": False, "color": [1, 1, 1, 0]}},
             children=[node("形象", rect((110, 110)), image(sprite="英雄"))], active=False),
        side("左侧", -316, [("七日签到", "七日签到"), ("任务", "任务"), ("收集", "收集"), ("小师妹", "小师妹"),
                           ("排行榜", "排行榜")]),
        side("右侧", 316, [("关卡选择", "关卡选择"), ("难度选择", "难度选择"), ("离线", "离线奖励"), ("葫芦", "葫芦"),
                          ("设置", "设置"), ("侧边栏", "侧边栏"), ("聊天群", "聊天群"), ("订阅", "订阅")]),
        task_card(),
    ])
    return window("主界面", "主界面", 1, False, {"打开动效": 0, "关闭动效": 0, "Max体力": 30, "MaxH": 1200,
                                                "允许未解锁": False}, [body])


# ---- the top bar ---------------------------------------------------------------

TABS = [("商店", "商店", "#8A5A2A"), ("角色", "角色", "#5A4A8A"), ("主页", "主页", "#3E8E4E"),
        ("武器", "武器", "#8A2A3A"), ("挑战", "挑战", "#2A6A8A")]


def currency(name, x, colour, cid, extra=None):
    kids = [node("图标", rect((34, 34), (-48, 0)), image(colour)),
            node("数量", rect((80, 40), (8, 0)), text("0", 24), {"type": "Text货币", "fields": {"Id": cid, "Text": "."}})]
    kids += extra or []
    return node(name, rect((140, 50), (x, 0)), image("#00000080"), children=kids)


# The tabs locked until a level is cleared, by its key.
LOCKED_TABS = {"角色": 20, "挑战": 30}


def top_bar():
    stamina_extra = [
        node("倒计时", rect((100, 24), (0, -36)), text("", 18, "#C0E0FF"), label("")),
        node("满", rect((100, 24), (0, -36)), text("", 18, "#9CFF9C"), label("已满"), active=False),
        button("加", (36, 36), (52, 0), "#3BAA4A", children=[node("加号", rect(preset="StretchAll"), text("+", 28))]),
    ]
    top = node("顶部栏", rect((720, 110), (0, 585)), image("#101828D0"), children=[
        node("头像", rect((70, 70), (-315, 0)), image(sprite="英雄")),
        node("名字", rect((170, 34), (-185, 16)), text("", 22, align="MiddleLeft")),
        node("等级", rect((170, 30), (-185, -18)), text("", 20, "#FFE28A", align="MiddleLeft"), label("")),
        currency("金币", -45, "#F2C230", 0),
        currency("灵玉", 105, "#52C8F0", 1),
        currency("体力", 255, "#7CE07C", 2, stamina_extra),
        node("第几关", rect((120, 24), (-185, -44)), text("", 16, "#C0C0C0", align="MiddleLeft"), label(""),
             active=False),
        button("作弊", (60, 40), (-315, -40), "#00000001"),
    ])
    tabs = []
    for i, (n, tid, colour) in enumerate(TABS):
        radio = {"Key": "底部栏", "Index": i, "selectObj": "选中", "禁止初始化": True, "强烈点击": False}
        kind = "单选按钮"
        if n in LOCKED_TABS:
            # Locked until that level is cleared; the lock shows meanwhile.
            kind = "GameButtonUnLock"
            radio.update({"Condition": 0, "Param": LOCKED_TABS[n], "未解锁Obj": "锁"})
        tabs.append(node(n, rect((136, 110), (-288 + 144 * i, 0)), image(colour, ray=True),
                         {"type": kind, "fields": radio},
                         children=[node("选中", rect((136, 110)), image("#FFFFFF30"), active=False),
                                   caption(tid, 28),
                                   node("锁", rect((28, 28), (-50, 36)), image("#202020"), active=False),
                                   node("红点", rect((22, 22), (52, 40)), image("#E03030"),
                                        {"type": "Comp红点", "fields": {}}, active=False),
                                   node("手指", rect((40, 40), (0, 70)), image("#FFFFFF"), active=False)]))
    bottom = node("底部栏", rect((720, 130), (0, -575)), image("#101828E0"), children=[
        node("选中块", rect((140, 8), (0, -58)), image("#FFE28A")),
        node("按钮底部", rect((720, 120)), children=tabs),
        node("返回底部", rect((720, 120)), children=[button("返回", (220, 90), (0, 0), "#3BAA4A", caption_id="返回")],
             active=False),
    ])
    return window("Top栏", "Top栏", 2, True, {"打开动效": 0, "关闭动效": 0}, [top, bottom])


# ---- the stamina popup -----------------------------------------------------------

def stamina_popup():
    body = node("主体", rect((560, 460), (0, 40)), image("#263050", ray=True), children=[
        caption("购买体力", 40, "#FFE28A", name="标题", box=(500, 60), at=(0, 180)),
        node("钻石", rect((220, 200), (-130, 30)), image("#1A2238"), children=[
            node("图标", rect((70, 70), (0, 40)), image("#52C8F0")),
            node("体力", rect((200, 36), (0, -30)), text("", 26), {"type": "本地化组件txt", "fields": {
                "词条ID": "体力+{0}", "配置参数": [{"t1": "15", "t2": False}]}})]),
        node("视频", rect((220, 200), (130, 30)), image("#1A2238"), children=[
            node("图标", rect((70, 70), (0, 40)), image("#F2C230")),
            node("体力", rect((200, 36), (0, -30)), text("", 26), {"type": "本地化组件txt", "fields": {
                "词条ID": "体力+{0}", "配置参数": [{"t1": "30", "t2": False}]}})]),
        button("钻石按钮", (200, 70), (-130, -110), "#2A7AB0", children=[
            node("钻", rect((30, 30), (-50, 0)), image("#52C8F0")),
            node("价格", rect((100, 40), (20, 0)), text("50", 28))]),
        button("视频按钮", (200, 70), (130, -110), "#B07A2A", caption_id="看广告", font=26),
        caption("", 20, "#C0C0C0", name="钻石剩余", box=(220, 30), at=(-130, -165)),
        caption("", 20, "#C0C0C0", name="视频剩余", box=(220, 30), at=(130, -165)),
        button("关闭", (50, 50), (250, 200), "#A03030", children=[node("叉", rect(preset="StretchAll"), text("X", 28))]),
    ])
    return window("体力弹窗", "体力弹窗", 4, True, {"打开动效": 2, "关闭动效": 0, "钻石价格": 50,
                                                  "每日钻石购买次数": 10, "每日视频购买次数": 10},
                  [body], mask="#000000A0")


# ---- the placeholders --------------------------------------------------------

def placeholder(name, popup):
    body = node("主体", rect((520, 340), (0, 60)), image("#263050", ray=True), children=[
        caption("", 44, "#FFE28A", name="功能", box=(480, 70), at=(0, 80)),
        caption("敬请期待！", 36, "#FFFFFF", name="说明", box=(480, 60), at=(0, 0)),
        button("关闭", (200, 70), (0, -110), "#3BAA4A", caption_id="确定", font=28),
    ])
    return window(name, "功能占位界面", 4 if popup else 1, popup, {"打开动效": 2 if popup else 0, "关闭动效": 0},
                  [body], mask="#000000A0" if popup else "#1A2238FF")


# ---- the subscription popup ---------------------------------------------------

def subscription_popup():
    body = node("主体", rect((540, 420), (0, 40)), image("#263050", ray=True), children=[
        caption("订阅", 40, "#FFE28A", name="标题", box=(480, 60), at=(0, 160)),
        node("图标", rect((90, 90), (0, 70)), image("#F2C230", sprite="宝箱/金色")),
        caption("订阅后第一时间收到新章节和活动提醒", 24, "#FFFFFF", name="说明", box=(480, 80), at=(0, -30)),
        button("关闭", (200, 70), (0, -140), "#3BAA4A", caption_id="确定", font=28),
    ])
    return window("抖音推荐流直出订阅界面", "抖音推荐流直出订阅界面", 4, True,
                  {"打开动效": 2, "关闭动效": 0, "关闭按钮": "主体/关闭"}, [body], mask="#000000A0")


def write(name, tree):
    out = ROOT / "data" / "templates" / "Window" / f"{name}.json"
    out.write_text(json.dumps(tree, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    write("主界面", main_screen())
    write("Top栏", top_bar())
    write("体力弹窗", stamina_popup())
    write("功能占位界面", placeholder("功能占位界面", True))
    write("功能占位全屏", placeholder("功能占位全屏", False))
    write("抖音推荐流直出订阅界面", subscription_popup())


if __name__ == "__main__":
    main()
