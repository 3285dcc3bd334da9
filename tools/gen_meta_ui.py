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


# ---- the seven-day sign-in ------------------------------------------------------

ROW_H, ROW_GAP, ROWS_TOP = 112, 6, 290


def sign_in_row():
    """One day row (七日签到奖励一栏): the normal half with its cells and button,
    the ad half with its cells and button, claimed marks, covers, red dots."""
    def half(side, x, colour, button_name, button_colour, caption_id):
        return [
            node(side + "背景", rect((290, ROW_H), (x, 0)), image("#FFFFFF", sprite="签到/武器左" if side == "左" else "签到/武器右")),
            dict(node(side + "奖励", rect((380, 240), (x - 45, 0)), {"type": "GridLayoutGroup", "fields": {
                "cellSize": [120, 120], "spacing": [4, 4], "constraint": "FixedColumnCount", "constraintCount": 3,
                "childAlignment": "MiddleCenter"}}), scale=[0.45, 0.45]),
            button(button_name, (90, 56), (x + 95, 0), button_colour, [caption(caption_id, 22)]),
            node(side + "已领取", rect((290, ROW_H), (x, 0)), image("#00000080"), children=[
                node("文字", rect((200, 40), (0, 0)), text("", 28, "#FFE070"), label("已领取"))], active=False),
            node(side + "不能领", rect((290, ROW_H), (x, 0)), image("#303030B0", ray=True), children=[
                node("文字", rect((200, 40), (0, 0)), text("", 26, "#DDDDDD"), label("未解锁"))], active=False),
        ]
    kids = half("左", -150, "#F6E2B8", "普通奖励按钮", "#5DBB4A", "领取") + \
        half("右", 150, "#F3C98B", "广告奖励按钮", "#E07A2E", "看广告领取") + [
            node("左红点", rect((22, 22), (-20, 40)), image("#FF3030"), active=False),
            node("右红点", rect((22, 22), (280, 40)), image("#FF3030"), active=False),
        ]
    return {"name": "七日签到栏", "components": [rect((600, ROW_H)), {"type": "七日签到奖励一栏", "fields": {
        "左侧奖励Transform": "左奖励", "广告奖励Transform": "右奖励", "左侧奖励领取OBJ": "左已领取",
        "广告奖励领取OBJ": "右已领取", "左边不能领": "左不能领", "右边不能领": "右不能领", "可领取图标": "右红点",
        "左红点图标": "左红点", "签到天数背景可领取": "签到/天数可领取", "签到天数背景不可领取": "签到/天数不可领取",
        "签到天数文本颜色可领取": "#FFFFFF", "签到天数文本颜色不可领取": "#9A9A9A",
        "普通奖励按钮": "普通奖励按钮", "广告奖励按钮": "广告奖励按钮", "左侧背景": "左背景", "右侧背景": "右背景",
        "指定武器左侧背景": "签到/指定武器左", "指定武器右侧背景": "签到/指定武器右",
        "武器左侧背景": "签到/武器左", "武器右侧背景": "签到/武器右"}}], "children": kids, "active": False}


def row_y(i):
    return ROWS_TOP - ROW_H / 2 - i * (ROW_H + ROW_GAP)


def sign_in_window():
    markers = [node("天数%d" % (i + 1), rect((76, 76), (-300, row_y(i))), {"type": "七日签到天数", "fields": {
        "Bg": "底", "文本": "文字"}}, children=[
        node("底", rect((76, 76)), image("#FFFFFF", sprite="签到/天数可领取")),
        node("文字", rect((76, 40)), text("", 20), {"type": "本地化组件txt", "fields": {
            "词条ID": "第{0}天", "配置参数": [{"t1": str(i + 1), "t2": False}]}}),
    ]) for i in range(7)]
    links = [node("连线%d" % (i + 1), rect((10, ROW_GAP + ROW_H - 76), (-300, (row_y(i) + row_y(i + 1)) / 2)),
                  image("#5A3A1A"), {"type": "Slider", "fields": {"fillRect": "填充", "interactable": False,
                                                                  "direction": "TopToBottom"}},
                  children=[node("填充", rect(preset="StretchAll"), image("#FFD040"))]) for i in range(6)]
    body = node("主体", rect((700, 1220)), image("#F4EBD9", ray=True), children=[
        node("火焰背景", rect((700, 230), (0, 495)), image("#D8572A")),
        node("莲花瓣", rect((360, 120), (0, 440)), image("#F48FB1")),
        node("武器1", rect((90, 180), (-250, 470)), image("#E04A2A")),
        node("武器2", rect((90, 180), (250, 470)), image("#E8B33A")),
        node("武器名称", rect((560, 40), (0, 395)), text("", 24, "#FFF3C0"), label("火尖枪与金箍棒")),
        node("云", rect((680, 40), (0, 360)), image("#FFFFFF80")),
        node("七日签到标题", rect((400, 70), (0, 545)), text("", 44, "#FFFFFF"), label("七日签到")),
        node("说明Tips", rect((620, 34), (0, 330)), text("", 22, "#5A3A1A"), label("每天登录领取奖励")),
        close_button((310, 570)),
        node("七日签到奖励栏", rect((600, 7 * ROW_H + 6 * ROW_GAP), (40, ROWS_TOP - (7 * ROW_H + 6 * ROW_GAP) / 2)), {"type": "VerticalLayoutGroup", "fields": {
            "childAlignment": "UpperCenter", "spacing": ROW_GAP, "childForceExpandWidth": False,
            "childForceExpandHeight": False, "childControlWidth": False, "childControlHeight": False}}),
    ] + links + markers + [
        node("模板", rect((600, ROW_H)), children=[sign_in_row()]),
        node("播放广告失败提示", rect((600, 44), (0, -580)), image("#000000A0"), children=[
            node("文字", rect((600, 44)), text("", 24, "#FFB0B0"), label("广告播放失败"))], active=False),
        button("清除七日签到数据", (10, 10), (-345, -605), "#00000000"),
    ])
    return popup("七日签到界面", {
        "火焰背景": "主体/火焰背景", "莲花瓣": "主体/莲花瓣", "武器1": "主体/武器1", "武器2": "主体/武器2",
        "武器名称": "主体/武器名称", "云": "主体/云", "说明Tips": "主体/说明Tips", "七日签到标题": "主体/七日签到标题",
        "关闭按钮": "主体/关闭按钮", "七日签到天数s": ["主体/天数%d" % (i + 1) for i in range(7)],
        "七日签到进度条": ["主体/连线%d" % (i + 1) for i in range(6)], "七日签到栏": "主体/模板/七日签到栏",
        "七日签到奖励栏": "主体/七日签到奖励栏", "播放广告失败提示": "主体/播放广告失败提示",
        "清除按钮": "主体/清除七日签到数据"}, body)


# ---- the task screen and the system-level page -----------------------------------

def activity_bar(name, at, category, title_id, tiers):
    """An activity bar (活跃): the points, five tier slots over five slider segments."""
    slots, sliders = [], []
    for i in range(tiers):
        x = -175 + 108 * i
        sliders.append(node("段%d" % (i + 1), rect((106, 14), (x, -10)), image("#3A2A1A"),
                            {"type": "Slider", "fields": {"fillRect": "填充", "interactable": False}},
                            children=[node("填充", rect(preset="StretchAll"), image("#F2C230"))]))
        slots.append(node("档%d" % (i + 1), rect((90, 90), (x, 50)), image("#00000001", ray=True),
                          {"type": "GameButton", "fields": {}},
                          {"type": "活跃度奖励", "fields": {"奖励UI配置": "格子", "当前外框": "外框", "已领取": "已领取",
                                                         "活跃度": "数值"}}, children=[
            node("外框", rect((96, 96)), image("#FFE070"), active=False),
            dict(node("格子", rect((150, 150))), scale=[0.55, 0.55]),
            node("已领取", rect((90, 90)), image("#000000A0"), children=[
                node("勾", rect((90, 40)), text("", 22, "#FFE070"), label("已领取"))], active=False),
            node("数值", rect((90, 26), (0, -60)), text("", 20, "#5A3A1A")),
        ]))
    return node(name, rect((660, 170), at), image("#E6D6BA"), {"type": "活跃", "fields": {
        "类别": category, "奖励列表": ["档%d" % (i + 1) for i in range(tiers)], "当前活跃度文本": "点数",
        "分段Slider": ["段%d" % (i + 1) for i in range(tiers)]}}, children=[
        node("标题", rect((90, 30), (-283, 62)), text("", 20, "#5A3A1A"), label(title_id)),
        node("点数底", rect((70, 70), (-280, 0)), image("#C0703A")),
        node("点数", rect((70, 40), (-280, 0)), text("0", 28)),
    ] + sliders + slots)


def task_row():
    return {"name": "每日任务", "components": [rect((640, 96)), image("#F6E2B8"), {"type": "每日任务", "fields": {
        "活跃度": "活跃度", "任务标题": "标题", "任务进度": "进度", "任务进度文本": "进度/文字", "领取按钮": "领取",
        "前往按钮": "前往", "领取完成OBJ": "完成"}}], "children": [
        node("活跃图标", rect((56, 56), (-280, 0)), image("#F2C230")),
        node("活跃度", rect((80, 30), (-280, -32)), text("", 20, "#5A3A1A")),
        node("标题", rect((360, 36), (-60, 20)), text("", 24, "#5A3A1A", "MiddleLeft"), label("")),
        node("进度", rect((300, 22), (-90, -20)), image("#3A2A1A"),
             {"type": "Slider", "fields": {"fillRect": "填充", "interactable": False}}, children=[
            node("填充", rect(preset="StretchAll"), image("#5DBB4A")),
            node("文字", rect((300, 22)), text("", 18))]),
        button("领取", (130, 60), (230, 0), "#5DBB4A", [caption("领取", 26)]),
        button("前往", (130, 60), (230, 0), "#3F7FE0", [caption("前往", 26)]),
        node("完成", rect((130, 60), (230, 0)), image("#9A9A9A"), children=[caption("已领取", 24)], active=False),
    ], "active": False}


def skill_cell():
    return {"name": "技能", "components": [rect((150, 300)), {"type": "LayoutElement", "fields": {"preferredWidth": 160}},
                                          {"type": "系统滑动框Cell", "fields": {
        "Icons": ["亮/图标", "灰/图标"], "等级": "等级", "名字": ["名字"], "详情": ["详情"], "灰色": "灰", "亮": "亮",
        "进度": "进度"}}], "children": [
        node("亮", rect((140, 200), (0, 40)), image("#FFE9A0"), children=[node("图标", rect((100, 100), (0, 30)), image())]),
        node("灰", rect((140, 200), (0, 40)), image("#8A8A8A"), children=[node("图标", rect((100, 100), (0, 30)), image())],
             active=False),
        node("等级", rect((140, 30), (0, 125)), text("", 22, "#5A3A1A"), label("Lv:{0}")),
        node("名字", rect((140, 30), (0, -30)), text("", 20, "#5A3A1A"), label("")),
        node("详情", rect((150, 60), (0, -95)), text("", 16, "#5A3A1A"), label("")),
        node("进度", rect((140, 14), (0, -135)), image("#3A2A1A"), {"type": "进度条", "fields": {
            "Type": 0, "进度条Img": "条", "进度跟进": 1}}, children=[
            node("条", rect((140, 14)), image("#F2C230", type="Filled", fillMethod="Horizontal", fillAmount=0))]),
    ], "active": False}


def system_page():
    return node("系统等级页", rect((680, 1000), (0, -80)), {"type": "系统等级滑动框", "fields": {
        "滑动框": "列表", "预制体": "模板/技能", "进度条s": "进度", "等级": "等级", "相应间隔": 7200, "每日次数": 3,
        "间隔提示文本": "系统充电中，{0}", "视频按钮": "直接看广告", "倒计时钮": "点击提示倒计时",
        "灰色按钮": "点击提示次数用尽", "剩余次数": "直接看广告/次数", "倒计时数": "点击提示倒计时/时间", "size": 160}},
        children=[
            node("说明", rect((620, 40), (0, 440)), text("", 24, "#5A3A1A"), label("看广告提升系统等级")),
            node("等级", rect((200, 50), (-220, 380)), text("", 34, "#C0703A"), label("Lv:{0}")),
            node("进度", rect((380, 30), (90, 380)), image("#3A2A1A"), {"type": "进度条", "fields": {
                "Type": 0, "进度条Img": "条", "text": "数值", "进度跟进": 1}}, children=[
                node("条", rect((380, 30)), image("#5DBB4A", type="Filled", fillMethod="Horizontal", fillAmount=0)),
                node("数值", rect((380, 30)), text("", 20))]),
            node("列表", rect((660, 320), (0, 150)), {"type": "RectMask2D", "fields": {}}, image("#E6D6BA", ray=True),
                 {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": True, "vertical": False,
                                                   "movementType": "Clamped"}},
                 {"type": "RecyclingListView", "fields": {"scrollDirection": "Horizontal", "spacing": 8}},
                 children=[node("Content", rect((660, 320), preset="VertStretchLeft"))]),
            button("直接看广告", (300, 90), (0, -100), "#E07A2E", [
                caption("看视频充能", 30),
                node("次数", rect((120, 30), (0, -58)), text("", 22, "#5A3A1A"), label("({0})"))]),
            button("点击提示倒计时", (300, 90), (0, -100), "#9A7A4A", [
                node("时间", rect((300, 90)), text("", 30), label(""))], active=False),
            button("点击提示次数用尽", (300, 90), (0, -100), "#9A9A9A", [caption("次数用尽", 30)], active=False),
            node("模板", rect((10, 10)), children=[skill_cell()]),
        ], active=False)


def task_window():
    daily = node("每日任务页", rect((680, 1000), (0, -80)), children=[
        activity_bar("日活跃", (0, 390), 0, "日活跃", 5),
        activity_bar("周活跃", (0, 210), 1, "周活跃", 5),
        node("刷新说明", rect((300, 30), (-150, 100)), text("", 22, "#5A3A1A", "MiddleRight"), label("刷新倒计时")),
        node("时间文本", rect((200, 30), (110, 100)), text("", 22, "#C0703A", "MiddleLeft"), label("")),
        node("任务列表", rect((660, 560), (0, -200)), {"type": "RectMask2D", "fields": {}}, image("#00000001", ray=True),
             {"type": "ScrollRect", "fields": {"content": "Content", "horizontal": False, "movementType": "Clamped"}},
             children=[node("Content", rect((660, 0), preset="HorStretchTop"),
                            {"type": "VerticalLayoutGroup", "fields": {
                                "childAlignment": "UpperCenter", "spacing": 8, "childForceExpandWidth": False,
                                "childForceExpandHeight": False, "childControlWidth": False,
                                "childControlHeight": False}},
                            {"type": "ContentSizeFitter", "fields": {"verticalFit": "PreferredSize"}})]),
        node("模板", rect((10, 10)), children=[task_row()]),
    ])
    body = node("主体", rect((700, 1220)), image("#F4EBD9", ray=True), children=[
        node("标题底", rect((700, 90), (0, 565)), image("#C0703A")),
        node("标题", rect((400, 70), (0, 565)), text("", 40, "#FFFFFF"), label("任务")),
        close_button((310, 565)),
        button("每日任务页按钮", (200, 64), (-110, 480), "#5DBB4A", [caption("每日任务", 26)]),
        button("系统等级页按钮", (200, 64), (110, 480), "#3F7FE0", [caption("系统等级", 26)]),
        daily,
        system_page(),
        button("清除任务数据", (10, 10), (-345, -605), "#00000000"),
    ])
    return popup("任务界面", {
        "周活跃": "主体/每日任务页/周活跃", "日活跃": "主体/每日任务页/日活跃", "时间文本": "主体/每日任务页/时间文本",
        "每日任务生成位置": "主体/每日任务页/任务列表/Content", "每日任务预制体": "主体/每日任务页/模板/每日任务",
        "每日任务页": "主体/每日任务页", "系统等级页": "主体/系统等级页", "每日任务页按钮": "主体/每日任务页按钮",
        "系统等级页按钮": "主体/系统等级页按钮", "关闭按钮": "主体/关闭按钮", "清除按钮": "主体/清除任务数据"}, body)


def main():
    write(WINDOWS / "离线弹窗.json", offline_popup())
    write(WINDOWS / "七日签到界面.json", sign_in_window())
    write(WINDOWS / "任务界面.json", task_window())


if __name__ == "__main__":
    main()
