#!/usr/bin/env python3
"""Generates the game's small built-in sounds into data/audio/.

Everything is synthesised here (no samples from elsewhere), so the output is
ours and reproducible: the noise comes from a fixed-seed generator and the
same run always writes the same bytes. Mono, 22,050 Hz, 16-bit PCM WAV.

    python3 tools/gen_sounds.py            # writes data/audio/*.wav
    python3 tools/gen_sounds.py --out DIR  # somewhere else
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
LIMIT_BYTES = 100 * 1024


class Noise:
    """Deterministic white noise in [-1, 1] (32-bit LCG)."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (self.state * 1664525 + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def note_hz(semitones_from_a4):
    return 440.0 * 2.0 ** (semitones_from_a4 / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix_into(buf, samples, start_seconds, gain=1.0):
    start = int(round(start_seconds * RATE))
    for i, s in enumerate(samples):
        j = start + i
        if j < len(buf):
            buf[j] += s * gain


def tone(freq, seconds, shape="sine", attack=0.005, decay=None, release=0.01):
    """One note. decay: exponential time constant; None holds the level."""
    n = int(round(seconds * RATE))
    out = []
    phase = 0.0
    step = freq / RATE
    for i in range(n):
        t = i / RATE
        if shape == "sine":
            v = math.sin(2 * math.pi * phase)
        elif shape == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        elif shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        else:
            raise ValueError(shape)
        env = 1.0
        if t < attack:
            env *= t / attack
        if decay is not None:
            env *= math.exp(-t / decay)
        left = seconds - t
        if left < release:
            env *= max(left, 0.0) / release
        out.append(v * env)
        phase += step
        phase -= math.floor(phase)
    return out


def sweep(f0, f1, seconds, decay):
    n = int(round(seconds * RATE))
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 + (f1 - f0) * (i / max(n - 1, 1))
        out.append(math.sin(2 * math.pi * phase) * math.exp(-t / decay))
        phase += f / RATE
        phase -= math.floor(phase)
    return out


def lowpass(samples, alpha):
    out = []
    y = 0.0
    for s in samples:
        y += alpha * (s - y)
        out.append(y)
    return out


def fade_edges(samples, seconds=0.004):
    n = min(int(seconds * RATE), len(samples) // 2)
    for i in range(n):
        k = i / n
        samples[i] *= k
        samples[-1 - i] *= k
    return samples


def normalise(samples, peak=0.8):
    top = max((abs(s) for s in samples), default=0.0)
    if top <= 0:
        return samples
    return [s * peak / top for s in samples]


# --- the sounds ------------------------------------------------------------


def click():
    noise = Noise(7)
    body = tone(1800, 0.04, decay=0.006, attack=0.0005, release=0.004)
    tick = [noise.next() * math.exp(-i / (0.002 * RATE)) for i in range(len(body))]
    return normalise([b + 0.4 * t for b, t in zip(body, tick)], 0.7)


def coin():
    buf = silence(0.32)
    mix_into(buf, tone(note_hz(14), 0.08, "square", decay=0.2), 0.0, 0.5)   # B5
    mix_into(buf, tone(note_hz(19), 0.24, "square", decay=0.09), 0.07, 0.5)  # E6
    return normalise(lowpass(buf, 0.45), 0.6)


def hit():
    noise = Noise(11)
    thump = sweep(180, 55, 0.16, 0.05)
    crack = [noise.next() * math.exp(-i / (0.008 * RATE)) for i in range(len(thump))]
    return normalise(fade_edges([t + 0.5 * c for t, c in zip(thump, crack)]), 0.85)


def explosion():
    noise = Noise(23)
    n = int(0.8 * RATE)
    raw = []
    for i in range(n):
        t = i / RATE
        env = (t / 0.01 if t < 0.01 else 1.0) * math.exp(-t / 0.22)
        raw.append(noise.next() * env)
    rumble = sweep(90, 35, 0.8, 0.3)
    mixed = [a + 0.6 * b for a, b in zip(lowpass(raw, 0.18), rumble)]
    return normalise(fade_edges(mixed), 0.9)


def level_up():
    buf = silence(0.62)
    for k, semis in enumerate((3, 7, 10, 15)):  # C5 E5 G5 C6
        mix_into(buf, tone(note_hz(semis), 0.26, "triangle", decay=0.12), 0.09 * k, 0.45)
    mix_into(buf, tone(note_hz(27), 0.3, "sine", decay=0.1), 0.36, 0.2)  # sparkle on top
    return normalise(buf, 0.75)


def reward_box():
    buf = silence(0.7)
    mix_into(buf, sweep(300, 1200, 0.25, 0.2), 0.0, 0.35)
    for k, semis in enumerate((15, 19, 22, 27)):
        mix_into(buf, tone(note_hz(semis), 0.3, "sine", decay=0.1), 0.2 + 0.07 * k, 0.35)
    return normalise(buf, 0.75)


def music_bed(bpm, bass, arp, lead_gain, seed):
    """A seamless loop of one bar (four beats). Every note ends inside the
    bar, so the last sample runs into the first without a click."""
    beat = 60.0 / bpm
    bar = 4 * beat
    buf = silence(bar)
    for k, semis in enumerate(bass):
        mix_into(buf, tone(note_hz(semis), beat * 0.95, "triangle", attack=0.01, release=0.03), k * beat, 0.35)
    step = beat / 2
    for k, semis in enumerate(arp):
        mix_into(buf, tone(note_hz(semis), step * 0.9, "sine", decay=step * 0.5, release=0.01), k * step, lead_gain)
    noise = Noise(seed)
    for k in range(8):  # soft hats on the off-steps
        hat = [noise.next() * math.exp(-i / (0.01 * RATE)) for i in range(int(0.05 * RATE))]
        mix_into(buf, fade_edges(hat, 0.002), k * step + step / 2, 0.06)
    return normalise(buf, 0.6)


def bg():
    # Calm, major: A2 F2 C3 G2 with a broken chord above.
    return music_bed(150, (-24, -28, -21, -26), (0, 4, 7, 12, 7, 4, 0, 4), 0.18, 31)


def battle_bg():
    # Driving, minor: E2 E2 C2 D2 with a quicker, higher line.
    return music_bed(160, (-29, -29, -33, -31), (7, 10, 14, 19, 14, 10, 12, 10), 0.2, 37)


SOUNDS = {
    "点击": click,
    "coin": coin,
    "hit": hit,
    "explosion": explosion,
    "levelup": level_up,
    "打开奖励框": reward_box,
    "bg": bg,
    "战场bg": battle_bg,
}


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "..", "data", "audio")
    if len(argv) >= 3 and argv[1] == "--out":
        out = argv[2]
    os.makedirs(out, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(out, name + ".wav")
        write_wav(path, make())
        size = os.path.getsize(path)
        if size >= LIMIT_BYTES:
            print(f"{path}: {size} bytes is too big", file=sys.stderr)
            return 1
        print(f"{os.path.normpath(path)}: {size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
