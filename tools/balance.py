#!/usr/bin/env python3
"""Balance run: plays every chapter's levels at every difficulty through the
headless battle runner and tabulates how often they are won.

Each level is played over several seeds, with the hero following the dragons
(--hero-policy follow), chests taking the first or a random affix, and the
defeat window reviving while revives are left, once with a fresh record and
once with the record a player would have after winning the earlier chapters
at normal difficulty (see `earned_record`). Writes a table to stdout and to
--out.

    tools/balance.py [--game build/release/app/dragon] [--chapters 1-5]
                     [--seeds 3] [--fresh-seeds N] [--jobs N] [--frames 30000]
                     [--out balance.md] [--records fresh,earned] [--data DIR]
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DIFFICULTIES = ["普通", "困难", "噩梦"]
# A player deploys eight weapons but a battle is fought with the pistol and the
# two or three weapons its chests bring; the gold goes into those.
UPGRADED = 3


def load(data, name):
    return json.loads((data / "tables" / f"{name}.json").read_text(encoding="utf-8"))["Datas"]


def chapters_of(data):
    """{chapter: {difficulty: level row}} of the normal chapters."""
    out = {}
    for row in load(data, "关卡配置"):
        if row["Id"] <= 0 or row["Id"] >= 10000:
            continue
        out.setdefault(row["章节"], {})[row["难度"]] = row
    return out


def earned_record(data, chapters, chapter):
    """(weapon level, growth level) that the stage rewards of chapters before
    `chapter` (won at normal difficulty) buy, spending on whichever next step
    is cheaper in gold: one level more for the weapons a player fights with
    (the mean cost of a weapon's next level, in gold and fragments, times
    UPGRADED) or one level more on each of the three growth tracks. The run
    sets every deployed weapon at that level, standing for whichever of them
    the chests bring."""
    rewards = {r["id"]: r for r in load(data, "关卡结算奖励")}
    gold = fragments = 0
    for c in sorted(chapters):
        if c >= chapter:
            break
        row = chapters[c].get("普通")
        if not row:
            continue
        for rid in row["奖励s"]:
            r = rewards.get(rid)
            if r:
                gold += r["金币"]
                fragments += sum(r[k] for k in ("绿碎片", "蓝碎片", "紫碎片", "金碎片", "红碎片"))
    by_level = {}
    for r in load(data, "武器配置"):
        by_level.setdefault(r["等级"], []).append(r)
    growth = {r["Id"]: r for r in load(data, "Exp配置")}
    weapon, track = 0, 0
    while True:
        nxt = by_level.get(weapon + 1)
        w_gold = w_frag = None
        if nxt:
            w_gold = UPGRADED * statistics.mean(r["所需金钱"] for r in nxt)
            w_frag = UPGRADED * statistics.mean(r["所需碎片"] for r in nxt)
        g_row = growth.get(track + 2)
        g_gold = 3 * g_row["升级消耗"] if g_row else None
        can_w = w_gold is not None and w_gold <= gold and w_frag <= fragments
        can_g = g_gold is not None and g_gold <= gold
        if can_w and (not can_g or w_gold <= g_gold):
            gold -= w_gold
            fragments -= w_frag
            weapon += 1
        elif can_g:
            gold -= g_gold
            track += 1
        else:
            return weapon, track


def play(game, level, seed, policy, record, frames, data_dir=None):
    with tempfile.TemporaryDirectory() as user:
        cmd = [str(game), "--battle", str(level), "--headless", "--seed", str(seed), "--frames", str(frames),
               "--hero-policy", "follow", "--affix-policy", policy, "--defeat-policy", "revive",
               "--log-level", "off", "--user-dir", user]
        if data_dir:
            cmd += ["--data-dir", str(data_dir)]
        if record:
            cmd += ["--weapon-level", str(record[0]), "--growth-level", str(record[1])]
        p = subprocess.run(cmd, capture_output=True, text=True,
                           env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
        lines = [l for l in p.stdout.splitlines() if l.startswith("{")]
        if not lines:
            return {"result": "error", "frames": 0, "progress": 0, "err": p.stderr.strip()[-200:]}
        return json.loads(lines[-1])


def staged_data(data, game, into):
    """Design data other than the shipped one, where the game finds the same
    built-in art as with the shipped data: the game looks for it in the
    folder "content" beside the data, and the bundles shape a battle (the
    dragons' art, the companion), so without them the runs would play a
    different battle from the shipped data's."""
    content = Path(game).resolve().parent.parent / "content"
    if not (content / ".content_pack").is_file():
        sys.exit(f"balance: no built-in content at {content} (build the game first)")
    staged = Path(into) / "data"
    shutil.copytree(data, staged, symlinks=True)
    os.symlink(content, Path(into) / "content")
    return staged


def parse_range(text, top):
    if not text:
        return list(range(1, top + 1))
    out = []
    for part in text.split(","):
        a, _, b = part.partition("-")
        out += list(range(int(a), int(b or a) + 1))
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--game", default=str(ROOT / "build" / "release" / "app" / "dragon"))
    ap.add_argument("--data", default=str(ROOT / "data"),
                    help="design data the table reads; a folder other than the shipped one is also given to the game")
    ap.add_argument("--chapters", default="")
    ap.add_argument("--seeds", type=int, default=3)
    ap.add_argument("--fresh-seeds", type=int, default=None,
                    help="seeds of the fresh record's runs (default: --seeds); its levels lost from chapter 2 on need fewer")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--frames", type=int, default=30000, help="frames before a run counts as not won")
    ap.add_argument("--out", default="balance.md")
    ap.add_argument("--records", default="fresh,earned", help="the records to play, separated by commas: fresh, earned")
    a = ap.parse_args()
    data = Path(a.data)
    chapters = chapters_of(data)
    wanted = [c for c in parse_range(a.chapters, max(chapters)) if c in chapters]
    records = {c: earned_record(data, chapters, c) for c in wanted}

    runs = []
    for c in wanted:
        for diff in DIFFICULTIES:
            row = chapters[c].get(diff)
            if not row:
                continue
            kinds = [("fresh", None)]
            # Where the earlier chapters buy nothing the earned record is the fresh one.
            if records[c] != (0, 0):
                kinds.append(("earned", records[c]))
            for name, record in kinds:
                if name not in a.records.split(","):
                    continue
                seeds = a.fresh_seeds if name == "fresh" and a.fresh_seeds is not None else a.seeds
                for policy in ("first", "random"):
                    for seed in range(1, seeds + 1):
                        runs.append((c, diff, row["Id"], name, record, policy, seed))
    results = {}
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as stage:
        data_dir = None if data.resolve() == (ROOT / "data").resolve() else staged_data(data, a.game, stage)
        with concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool:
            futures = {pool.submit(play, a.game, r[2], r[6], r[5], r[4], a.frames, data_dir): r for r in runs}
            for f in concurrent.futures.as_completed(futures):
                results[futures[f]] = f.result()

    head = ["level", "difficulty", "record", "wins", "median s to win", "median progress at a loss"]
    lines = ["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
    errors = []
    for c in wanted:
        for diff in DIFFICULTIES:
            for name in ("fresh", "earned"):
                mine = [(r, results[r]) for r in runs if r[0] == c and r[1] == diff and r[3] == name]
                if not mine:
                    continue
                level, record = mine[0][0][2], mine[0][0][4]
                won = [res["frames"] for _, res in mine if res["result"] == "win"]
                lost = [res["progress"] for _, res in mine if res["result"] != "win"]
                errors += [f"{level} seed {r[6]}: {res.get('err', '')}" for r, res in mine if res["result"] == "error"]
                label = name if not record else f"{name} (weapons {record[0]}, growth {record[1]})"
                win_s = f"{statistics.median(won) / 60:.0f}" if won else "-"
                loss_p = f"{statistics.median(lost):.0f}" if lost else "-"
                lines.append(f"| {level} | {diff} | {label} | {len(won)}/{len(mine)} | {win_s} | {loss_p} |")
    table = "\n".join(lines)
    print(table)
    Path(a.out).write_text(table + "\n", encoding="utf-8")
    print(f"{len(runs)} runs in {time.monotonic() - started:.0f} s with {a.jobs} jobs", file=sys.stderr)
    # The shortest and longest single win, against the aim of 20 s to 4 minutes.
    wins = sorted((res["frames"], r[2], r[3], r[5], r[6]) for r, res in results.items() if res["result"] == "win")
    for what, (frames, level, name, policy, seed) in (("shortest", wins[0]), ("longest", wins[-1])) if wins else ():
        print(f"{what} win: {frames / 60:.0f} s, level {level} ({name} record, affix policy {policy}, seed {seed})",
              file=sys.stderr)
    for e in errors:
        print("error: " + e, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
