#!/usr/bin/env python3
"""Writes the dragon path sets (data/templates/path/*.json): one road per
dragon slot of every chapter, the tutorial's, the dungeons' and the dung
beetles' eight.

A road is authored as a chain of straight runs and circular arcs (or as a
spiral), and written as the waypoints the game samples: each curve between
two waypoints is a quadratic Bézier whose control point is the middle of
the chord moved sideways by the end waypoint's 偏移 (positive to the left of
the direction of travel). Arcs are cut into pieces of at most 60°, and each
piece's control point is where the tangents at its ends meet, so the road
turns smoothly through every waypoint.

Positions are arena units: reference pixels of the 720 × 1280 portrait
design, origin at the centre, y up. Roads enter above the top edge and end
just above the railing (normal battlefields) or beside the hero in the
middle (ring battlefields).

Change this script and run it again rather than editing its output.
"""

import json
import math
import os
import sys

TOP = 720.0         # entry, above the top edge (640)
BOTTOM = -360.0     # end of a normal road, above the railing
RING_CENTRE = (0.0, 40.0)

EVENTS = {"无": 0, "加速": 1, "减速": 2, "眩晕": 3, "击退": 4, "引导": 5, "传送入口": 6, "传送出口": 7,
          "分支终点": 8, "全终点": 9}

CHAPTERS = 20


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def mul(a, s):
    return (a[0] * s, a[1] * s)


def length(a):
    return math.hypot(a[0], a[1])


def unit(a):
    l = length(a)
    return (a[0] / l, a[1] / l) if l > 1e-9 else (0.0, 0.0)


def left(a):
    return (-a[1], a[0])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def bulge(s, e, k):
    """The 偏移 that puts the control point of the curve s→e at k (its
    component across the chord)."""
    n = left(unit(sub(e, s)))
    mid = mul(add(s, e), 0.5)
    return dot(sub(k, mid), n)


class Road:
    """Waypoints of one plan: (position, 偏移, event fields)."""

    def __init__(self, plan=0):
        self.plan = plan
        self.points = []

    def start(self, p, **event):
        self.points.append({"pos": p, "off": 0.0, **event})

    def line_to(self, p, **event):
        self.points.append({"pos": p, "off": 0.0, **event})

    def curve_to(self, p, control, **event):
        self.points.append({"pos": p, "off": bulge(self.points[-1]["pos"], p, control), **event})

    def last(self):
        return self.points[-1]["pos"]

    def mark(self, **event):
        self.points[-1].update(event)


def fillet(road, corners, radius):
    """Straight runs through the corner points, each corner rounded by an arc
    of the radius (smaller where the runs are short); radius may be a list,
    one per corner. The road's last point is the first run's start."""
    pts = [road.last()] + list(corners)
    for i in range(1, len(pts) - 1):
        p0, p1, p2 = pts[i - 1], pts[i], pts[i + 1]
        d1, d2 = unit(sub(p1, p0)), unit(sub(p2, p1))
        theta = math.atan2(cross(d1, d2), dot(d1, d2))
        if abs(theta) < 1e-6:
            road.line_to(p1)
            continue
        want = radius[i - 1] if isinstance(radius, (list, tuple)) else radius
        r = min(want, 0.49 * min(length(sub(p1, p0)), length(sub(p2, p1))) / max(math.tan(abs(theta) / 2), 1e-6))
        t = r * math.tan(abs(theta) / 2)
        a = sub(p1, mul(d1, t))
        if length(sub(a, road.last())) > 1.0:
            road.line_to(a)
        sign = 1.0 if theta > 0 else -1.0
        centre = add(a, mul(left(d1), r * sign))
        a0 = math.atan2(a[1] - centre[1], a[0] - centre[0])
        pieces = max(1, int(math.ceil(abs(theta) / math.radians(60))))
        step = theta / pieces
        for j in range(pieces):
            s_ang, e_ang = a0 + step * j, a0 + step * (j + 1)
            e = add(centre, (r * math.cos(e_ang), r * math.sin(e_ang)))
            m_ang = (s_ang + e_ang) / 2
            k = add(centre, mul((math.cos(m_ang), math.sin(m_ang)), r / math.cos(step / 2)))
            road.curve_to(e, k)
    road.line_to(pts[-1])


def lane(points, offset, radius):
    """The polyline moved sideways by offset (to the left of travel), with
    the corner radii that keep it concentric with the centre line's corners
    of the given radius: (points, radii)."""
    out, radii = [points[0]], []
    for i in range(1, len(points) - 1):
        d1 = unit(sub(points[i], points[i - 1]))
        d2 = unit(sub(points[i + 1], points[i]))
        n1, n2 = left(d1), left(d2)
        k = 1 + dot(n1, n2)
        out.append(add(points[i], mul(add(n1, n2), offset / k)))
        turn = cross(d1, d2)
        radii.append(radius - offset if turn > 0 else radius + offset)
    # Ends: moved along their run's normal.
    d0 = unit(sub(points[1], points[0]))
    out[0] = add(points[0], mul(left(d0), offset))
    dn = unit(sub(points[-1], points[-2]))
    out.append(add(points[-1], mul(left(dn), offset)))
    return out, radii


def serpentine(road, x0, x1, top, bottom, rows, radius, first_right=True):
    """Rows across [x0, x1] from top to bottom, turning at the edges."""
    corners = []
    ys = [top - (top - bottom) * i / (rows - 1) for i in range(rows)]
    right = first_right
    for y in ys:
        a, b = (x0, x1) if right else (x1, x0)
        corners += [(a, y), (b, y)]
        right = not right
    return corners


def snake(x0, x1, top, bottom, swings):
    """Down the band [x0, x1], swinging from side to side."""
    corners = []
    for i in range(swings + 1):
        y = top - (top - bottom) * i / swings
        corners.append((x0 if i % 2 == 0 else x1, y))
    return corners


def spiral(road, centre, r0, r1, a0, turns, direction=-1, step_deg=40):
    """A spiral from radii r0 = (rx, ry) at angle a0 (degrees) to r1 after the
    turns (elliptical, so it fills the portrait arena); direction −1 turns
    clockwise."""
    total = math.radians(360 * turns)
    n = max(2, int(math.ceil(360 * turns / step_deg)))

    def at(u):
        ang = math.radians(a0) + direction * total * u
        rx = r0[0] + (r1[0] - r0[0]) * u
        ry = r0[1] + (r1[1] - r0[1]) * u
        return (centre[0] + rx * math.cos(ang), centre[1] + ry * math.sin(ang))

    def tangent(u):
        h = 1e-4
        return unit(sub(at(min(1, u + h)), at(max(0, u - h))))

    if not road.points:
        road.start(at(0))
    elif length(sub(road.last(), at(0))) > 1:
        road.line_to(at(0))
    for i in range(1, n + 1):
        u0, u1 = (i - 1) / n, i / n
        s, e = at(u0), at(u1)
        t0, t1 = tangent(u0), tangent(u1)
        denom = cross(t0, t1)
        if abs(denom) < 1e-9:
            road.line_to(e)
            continue
        lam = cross(sub(e, s), t1) / denom
        road.curve_to(e, add(s, mul(t0, lam)))


def nudge(p):
    # A sample exactly at (0, 0) is dropped by the sampler: keep waypoints off it.
    return (p[0] + 0.5, p[1]) if abs(p[0]) < 1e-6 and abs(p[1]) < 1e-6 else p


def waypoint_obj(plan, index, point, count):
    ev = point.get("event", "无")
    fields = {
        "事件": EVENTS[ev],
        "路径方案": plan,
        "路径Index": index,
        "传送阵分支": point.get("branches", []),
        "事件参数": point.get("amount", 0.0),
        "事件时间": point.get("seconds", 0.0),
        "偏移": round(point["off"], 3),
        "唯一识别": "",
        "加点偏移": point.get("rift_offset", [0, 0]),
        "世界坐标": False,
        "可重复": point.get("repeat", False),
    }
    if ev != "无":
        fields["事件名"] = ev  # for readers; the game reads 事件
    x, y = nudge(point["pos"])
    return {
        "name": "%d-%d" % (plan, count),
        "position": [round(x, 2), round(y, 2)],
        "rotation": point.get("rotation", 0),
        "components": [{"type": "路径", "fields": fields}],
        "children": [{
            "name": "路标",
            "active": False,
            "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [22, 22]}},
                {"type": "Image", "fields": {"sprite": "路标", "raycastTarget": False}},
            ],
            "children": [{
                "name": "text",
                "components": [
                    {"type": "RectTransform", "fields": {"sizeDelta": [60, 30]}},
                    {"type": "Text", "fields": {"text": str(count), "fontSize": 18}},
                ],
            }],
        }],
    }


def companion_obj(pos):
    # Where the companion figure stands beside the road ("环境/小师妹"); the
    # battle skins it for the level and shows its own figure there.
    return {
        "name": "环境",
        "children": [{
            "name": "小师妹",
            "components": [
                {"type": "RectTransform", "fields": {"sizeDelta": [100, 130], "anchoredPosition": [pos[0], pos[1]]}},
                {"type": "SkeletonGraphic", "fields": {"skeletonDataAsset": "小师妹", "raycastTarget": False}},
            ],
        }],
    }


def path_set(key, roads, opening=None, companion=None):
    children, refs = [], []
    for road in roads:
        for i, p in enumerate(road.points):
            obj = waypoint_obj(road.plan, i, p, i)
            children.append(obj)
            refs.append(obj["name"])
    if companion:
        children.append(companion_obj(companion))
    events = [{"t1": s, "t2": EVENTS[e], "t3": a, "t4": t} for (s, e, a, t) in (opening or [])]
    return {
        "name": key.split("/")[-1],
        "components": [{"type": "龙路径集合", "fields": {"坐标集合": refs, "隐藏路标": True, "唯一识别": key,
                                                      "开场事件": events, "上一个随机结果": -1}}],
        "children": children,
    }


def finish(road):
    road.mark(event="全终点")


# ---- the roads ----

LANE = 50.0  # between dragons running side by side


def chapter_road(c, slot, n):
    """The road of dragon slot (0-based) of chapter c with n dragons."""
    if c % 5 == 0:
        return ring_road(c, slot, n)
    if c == 3:
        return teleport_roads(c, -300.0, 300.0)
    road = Road()
    top, bottom = 540.0, BOTTOM + 40
    x0, x1 = -300.0, 300.0
    if n == 1:
        enter_x = x1 - 40 if c % 2 else x0 + 40
        road.start((enter_x, TOP))
        if c == 2:
            # A squared spiral in the upper half, then down to the end.
            corners = [(x0, top), (x1, top), (x1, top - 380), (x0 + 90, top - 380), (x0 + 90, top - 160),
                       (x1 - 110, top - 160), (x1 - 110, 0), (x0, 0), (x0, -220), (x1, -220), (x1, BOTTOM),
                       (0, BOTTOM)]
            fillet(road, corners, 70)
        else:
            rows = 6
            corners = serpentine(road, x0, x1, top, bottom, rows, 80, first_right=enter_x < 0)
            fillet(road, corners + [(corners[-1][0], BOTTOM)], 80)
    else:
        # The dragons of a level run side by side, one lane each, on one
        # wide road that winds across the arena.
        r = LANE * (n - 1) / 2 + 30
        pitch = max(2 * r, n * LANE) + 8 + 12 * (c % 3)
        rows = int((top - bottom) // pitch) + 1
        first_right = (c % 2) == 0
        start_x = (x0 + 40) if first_right else (x1 - 40)
        centre = [(start_x, TOP)] + serpentine(None, x0 + 20, x1 - 20, top, top - pitch * (rows - 1), rows, r,
                                               first_right=first_right)
        centre.append((centre[-1][0], BOTTOM))
        offset = (slot - (n - 1) / 2) * LANE
        pts, radii = lane(centre, offset, r)
        road.start(pts[0])
        fillet(road, pts[1:], radii)
    decorate(road, c)
    finish(road)
    return [road], opening_of(c)


def ring_road(c, slot, n):
    """Spiral arms around the hero in the middle, one per dragon, entering
    from outside the arena."""
    road = Road()
    a0 = 90 + slot * 360 / n
    spiral(road, RING_CENTRE, (320, 700), (120, 150), a0, 1.75 + 0.25 * (c // 10), direction=-1)
    decorate(road, c)
    finish(road)
    return [road], opening_of(c)


def decorate(road, c):
    """Speed events: a burst soon after the road comes on screen, a slow
    stretch in the lower third."""
    pts = road.points
    if c >= 2 and len(pts) > 6:
        pts[2].update(event="加速", amount=1.0, seconds=2.0)
    if c >= 4 and len(pts) > 10:
        pts[int(len(pts) * 0.7)].update(event="减速", amount=0.4, seconds=2.5, repeat=True)


def opening_of(c):
    # Later chapters rush the dragon onto the screen.
    return [(0, "加速", 1.0, 3.0)] if c >= 3 else []


def teleport_roads(c, x0, x1):
    """A road in the band [x0, x1] that dives into a rift on one side and
    comes out at one of two places on the other, both leading on to a
    shared final approach."""
    w = x1 - x0
    l, r = x0 + 0.12 * w, x1 - 0.12 * w
    a = Road(0)
    a.start((l, TOP))
    fillet(a, [(l, 420), (r, 420), (r, 200), (l + 0.05 * w, 200), (l + 0.05 * w, 40)], min(80, w / 4))
    a.mark(event="传送入口", branches=[1, 2], amount=30.0)
    exits = []
    for plan, y in ((1, -20.0), (2, 120.0)):
        e = Road(plan)
        e.start((r, y), event="传送出口")
        fillet(e, [(r, y - 100), (l, y - 100), (l, -200)], min(70, w / 4))
        e.mark(event="分支终点", branches=[3])
        exits.append(e)
    z = Road(3)
    z.start((l, -220.0))
    fillet(z, [(l, -260), (r, -260), (r, BOTTOM), ((x0 + x1) / 2, BOTTOM)], min(70, w / 4))
    finish(z)
    decorate(a, c)
    return [a] + exits + [z], opening_of(c)


def tutorial_road():
    road = Road()
    road.start((-250.0, TOP))
    fillet(road, serpentine(road, -250, 250, 480, -200, 4, 90) + [(250, BOTTOM)], 90)
    finish(road)
    # The dragon rushes in: this first speed-up is the one the tutorial turns
    # into its burst.
    return [road], [(0, "加速", 1.0, 2.0)]


def dungeon_road(k):
    road = Road()
    if k == 1:
        road.start((0.5, TOP))
        spiral(road, (0.0, 180.0), (300, 300), (120, 120), 90, 1.25, direction=-1)
        fillet(road, [(0, BOTTOM + 80), (0, BOTTOM)], 60)
    elif k == 2:
        road.start((-300.0, TOP))
        fillet(road, serpentine(road, -300, 300, 560, BOTTOM + 60, 7, 60) + [(300, BOTTOM)], 60)
    elif k == 3:
        road.start((300.0, TOP))
        fillet(road, serpentine(road, -300, 300, 540, BOTTOM + 40, 7, 70, first_right=False) + [(-300, BOTTOM)], 70)
    else:
        road.start((-280.0, TOP))
        fillet(road, [(-280, 420), (280, 420), (280, 180), (-280, 180), (-280, 0), (280, 0), (280, -200), (-280, -200),
                      (-280, BOTTOM), (0, BOTTOM)], 90)
    finish(road)
    return [road], [(0, "加速", 1.0, 2.0)]


# The dung beetles' four lanes across the arena, top to bottom: position p
# (1 to 8) runs on lane row (p - 1) % 4, positions 1 to 4 from the left edge
# to the right one, 5 to 8 back from right to left, so p and p + 4 share a
# lane (the game's lane number is p % 4). Each lane swings up and down six
# times on its way, which keeps a beetle in the hero's fire for a while.
BEETLE_LANES = [330.0, 140.0, -50.0, -240.0]
BEETLE_EDGE = 350.0  # the arena's side edges, inside its 720 width
BEETLE_SWINGS = 6
BEETLE_SWING = 140.0  # the control point's distance from the lane: ±70 at the crests


def beetle_road(p):
    y = BEETLE_LANES[(p - 1) % 4]
    sign = 1.0 if p <= 4 else -1.0
    road = Road()
    road.start((-sign * BEETLE_EDGE, y))
    for i in range(1, BEETLE_SWINGS + 1):
        x = -sign * BEETLE_EDGE + sign * 2 * BEETLE_EDGE * i / BEETLE_SWINGS
        prev = road.last()
        up = BEETLE_SWING if i % 2 else -BEETLE_SWING
        road.curve_to((x, y), ((prev[0] + x) / 2, y + up))
    finish(road)
    return [road], []


# The chapters whose first level shows the companion figure, and where it
# stands (beside the lower end of the road).
COMPANION_CHAPTERS = (2, 5, 9)
COMPANION_AT = (-290.0, -300.0)


def dragons_of_chapter(c):
    n = 1 if c <= 3 else 2 if c <= 10 else 3
    return n


def all_paths():
    out = {"path/新手": tutorial_road()}
    for c in range(1, CHAPTERS + 1):
        n = dragons_of_chapter(c)
        for slot in range(n):
            key = "path/第%d章_%d" % (c, slot + 1)
            out[key] = chapter_road(c, slot, n)
    for k in (1, 2, 3, 4):
        out["path/副本%d" % k] = dungeon_road(k)
    for p in range(1, 9):
        out["path/Skl%d" % p] = beetle_road(p)
    return out


def main(argv):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    out = os.path.join(root, "data", "templates")
    if len(argv) >= 2 and argv[0] == "--out":
        out = argv[1]
    for name in os.listdir(os.path.join(out, "path")) if os.path.isdir(os.path.join(out, "path")) else []:
        if name.endswith(".json"):
            os.remove(os.path.join(out, "path", name))
    os.makedirs(os.path.join(out, "path"), exist_ok=True)
    paths = all_paths()
    for key, (roads, opening) in paths.items():
        with open(os.path.join(out, key + ".json"), "w", encoding="utf-8") as f:
            companion = COMPANION_AT if key in ["path/第%d章_1" % c for c in COMPANION_CHAPTERS] else None
            json.dump(path_set(key, roads, opening, companion), f, ensure_ascii=False, separators=(",", ":"))
            f.write("\n")
    print("wrote %d path sets" % len(paths))


if __name__ == "__main__":
    main(sys.argv[1:])
