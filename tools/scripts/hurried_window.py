#!/usr/bin/env python3
"""A hurried stranger in a real window: from a first launch through level LAST (21 by default).

    tools/scripts/hurried_window.py [--build build] [--last 21] [--shots DIR] [--plan FILE] [--seconds 3600]
                                    [--reaction 0.3] [--asks]

Build the release preset first. Beforehand, the headless driver plays the same journey once to learn where tiles
can lie on each level and how each button that a player presses looks (a few pixels around its middle; for a tip,
around its words "Tap to continue", since the card looks the same at its middle before it takes a tap); that plan
is kept in FILE (default: build/hurried-window-plan.json) for the build it was made with. Then the game runs in a
540x960 window on an Xvfb of its own, and the tester taps with xdotool every 0.2 s, deciding from the screen
alone: a bright (free) tile, preferring a kind that makes three with what it sent to the tray, then the kind it
sent most of, then the most plentiful kind; once a button has looked as it does at rest for 0.3 s (the reaction;
0.1 s is a player who reads and presses what looks ready), that button. Until then it goes on tapping where tiles
were. After each start of play it presses a power-up, Shuffle and Hint in turn, once it looks ready and while it
holds some (its count's red badge shows). It loses and plays again, or watches the video that puts tiles back. It
looks at the screen every 0.02 s,
so a button is pressed within a few hundredths of a second of the reaction; tiles are tapped every 0.2 s. After a
press it waits 0.8 s before it presses a button that was already there (a press takes a moment to show), but not
one that came since.

With --asks it also presses what a player asks for, each once it has looked ready for the reaction: Pause once the
level shows after each Play, Next, Play again, ad and revive, then Resume; once from level 6, "To the café" in the
pause window, then in the store the video (closed at once), the Mega Pack's Buy, the till's Buy, and Home; and the
close of the first video that Lose's Continue plays. It closes the game on a won level from level 5 on and starts
it again with the rating prompt due (the prompt's last showing written back in the game's preferences); from level 9
once more, with the prompt due 45 s later, and sends the window to the background and back after 75 s.

It counts and prints:
- caught taps: a tap not aimed at a button (a tile, the empty board, or where tiles were a moment ago) after
  which the game recorded a press: an analytics event "Click...", "BuyWorldObject", "UsePowerup", or a video or ad
  that started, with no tap aimed at a button in the 0.45 s before;
- ad clicks: the log's "...ClickedEvent" lines;
- lost taps: a tap on a tile that looked bright, after which the tile did not move at all for 0.4 s and is still
  there, bright, with nothing to explain it (a full tray, a window or tip over it);
- tiles taken while a tip showed: a tile tap, made while a tip's card was up, that took its tile;
- buttons pressed again: a button that still looked as it did when it was pressed, since the press did nothing;
- presses on a power-up that did nothing: the game did not use it within a second (its count may stay above 0,
  so a power-up is judged by the log, not by how it looks);
- each button's presses: how many were taken, and how long after the button looked ready they came;
- with --asks, presses of Pause that brought no pause window within 1.5 s;
and keeps, in the shots folder, the pictures from just before each press that did nothing (again-NAME-... and
unused-NAME-...) and each Pause that brought nothing (unanswered-...), and a picture of the board of levels 16 to 20 (ties show
there), stopping for a second on each, once, to let it come to rest.
"""

import argparse
import datetime
import json
import os
import random
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

WIDTH, HEIGHT = 540, 960
BETWEEN_TAPS = 0.2
LOOK_EVERY = 0.02  # the eyes: a button is pressed this soon after the reaction has passed
REACTION = 0.3  # the default of --reaction
CREAM = (255, 250, 240)
DOCK_SLOTS = [(81 + 63 * i, 760) for i in range(7)]
DOCK_STEP = 63
# Buttons that the tester may mean to press, by what it prefers when several show.
PREFERRED = ["OK", "2", "5", "Accept", "Continue", "DismissTip", "Collect", "ClaimButton", "RemindMeLater", "Stay",
             "StayButton", "ContinueButton", "PlayAgainButton", "NextButton", "LeaveAd", "CloseButton",
             "MissionButton", "Offer(Clone)_0", "ReturnButton", "PlayButton", "WorldButton"]
SHOT_LEVELS = range(16, 21)
# Events that only a press makes.
PRESSES = re.compile(r"^(Click\w*|BuyWorldObject|UsePowerup|ClaimDailyReward|Rate\w*)$")
ANALYTIC = re.compile(r"^Analytic: (\w+) Data: (.*)$")
# A full-screen ad: its card is cream, and a glance at a few pixels could take it for tiles.
AD_OPENED = ("InterstitialAdShowSucceededEvent", "RewardedVideoAdOpenedEvent")
AD_CLOSED = ("InterstitialAdClosedEvent", "IronSourceVideoClosed", "IronSourceVideoFailedEnd")
LEVEL_STEP = re.compile(r"^(?:Send (StartLevel|CompleteLevel) event|SendFailLevelEvent): level_(\d+)$")


# ---- Pictures: 4 bytes a pixel, blue first, as the X server keeps them.

def write_png(path, width, height, bgrx):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        line = bgrx[y * width * 4:(y + 1) * width * 4]
        for x in range(width):
            rows += bytes((line[4 * x + 2], line[4 * x + 1], line[4 * x]))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 6)) +
                   chunk(b"IEND", b""))


def read_png(path):
    """RGB or RGBA, 8 bits, as the driver writes them."""
    data, pos, packed = open(path, "rb").read(), 8, b""
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, _, colour = struct.unpack(">IIBB", body[:10])
        elif kind == b"IDAT":
            packed += body
    bpp = {2: 3, 6: 4}[colour]
    raw, stride = zlib.decompress(packed), width * bpp
    out, prev = bytearray(width * height * 4), bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a, b, c = (line[i - bpp] if i >= bpp else 0), prev[i], (prev[i - bpp] if i >= bpp else 0)
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        for x in range(width):
            out[(y * width + x) * 4:(y * width + x) * 4 + 3] = bytes(
                (line[x * bpp + 2], line[x * bpp + 1], line[x * bpp]))
        prev = line
    return Screen(bytes(out))


class Screen:
    def __init__(self, bgrx):
        self.data = bgrx

    def pixel(self, x, y):
        x, y = min(max(int(x), 0), WIDTH - 1), min(max(int(y), 0), HEIGHT - 1)
        i = (y * WIDTH + x) * 4
        return self.data[i + 2], self.data[i + 1], self.data[i]


def difference(a, b):
    return sum(abs(p - q) for p, q in zip(a, b)) / max(len(a), 1)


# ---- What a player sees: buttons by a few pixels, tiles by their plates.

def button_samples(screen, x, y):
    """Mean colours of small blocks over the button's middle: its face and its words."""
    out = []
    for bx in range(-32, 33, 8):
        for by in range(-16, 17, 8):
            total = [0, 0, 0]
            for sx in (-3, -1, 1, 3):
                for sy in (-2, 0, 2):
                    total = [t + c for t, c in zip(total, screen.pixel(x + bx + sx, y + by + sy))]
            out += [t / 12 for t in total]
    return out


def holds_some(screen, x, y):
    """Whether a power-up's button wears its red badge: drawn darker while it waits, it does not."""
    bx, by = x + BADGE[0], y + BADGE[1]
    ring = [(bx + dx * 9, by + dy * 9) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7),
                                                       (0.7, -0.7), (-0.7, -0.7))]
    red = [screen.pixel(px, py) for px, py in ring]
    return sum(r > 200 and g < 120 and b < 130 for r, g, b in red) >= 5


def is_cream(colour):
    return all(abs(c - k) <= 10 for c, k in zip(colour, CREAM))


def is_bright(screen, x, y, step):
    """A free tile shows a cream plate around its drawing; a covered one is grey. The plate is looked at along its
    edges, where even a drawing that fills it leaves cream."""
    a, b = step * 0.42, step * 0.2
    ring = [(-a, 0), (a, 0), (0, -a), (0, a), (-a, -b), (-a, b), (a, -b), (a, b), (-b, -a), (b, -a), (-b, a), (b, a)]
    if sum(is_cream(screen.pixel(x + dx, y + dy)) for dx, dy in ring) < 9:
        return False
    # A plate, not a cream panel: its thick outline is just outside the cream, to the left, right or top.
    reach = range(int(step * 0.42), int(step * 0.56) + 1)
    sides = [(-1, 0), (1, 0), (0, -1)]
    return sum(any(sum(screen.pixel(x + dx * d, y + dy * d)) < 320 for d in reach) for dx, dy in sides) >= 2


def drawing(screen, x, y, step):
    """The drawing in the middle of a plate, as nine mean colours: alike for tiles of one kind at any size."""
    out, cell = [], step * 0.56 / 3
    for gy in range(3):
        for gx in range(3):
            total = [0, 0, 0]
            for sy in range(3):
                for sx in range(3):
                    p = screen.pixel(x - step * 0.28 + cell * (gx + (sx + 0.5) / 3),
                                     y - step * 0.28 + cell * (gy + (sy + 0.5) / 3))
                    total = [t + c for t, c in zip(total, p)]
            out += [t / 9 for t in total]
    return out


def same_kind(a, b):
    return difference(a, b) < 20


# ---- The plan, from the headless driver at the same size.

class Driver:
    def __init__(self, build, data):
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1")
        self.process = subprocess.Popen(
            [os.path.join(build, "puddlewhisk-drive"), "--data-dir", data, "--size", f"{WIDTH}x{HEIGHT}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)

    def do(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return json.loads(self.process.stdout.readline())

    def tap(self, x, y, wait):
        self.do(f"tap {x} {y}")
        self.do(f"wait {wait}")

    def close(self):
        self.do("quit")
        self.process.wait()


def level_of(view, current):
    for text in view["texts"]:
        match = re.fullmatch(r"Level (\d+)", text)
        if match:
            return int(match.group(1))
    return current


def make_plan(build, last, folder, asking):
    """Plays the journey headless, as the tester will, with the driver's knowledge of the board."""
    driver = Driver(build, os.path.join(folder, "data"))
    asks, wanted, prompted = Asks(asking), PREFERRED + POWER_UPS + (ASKED if asking else []), False
    layouts, steps, buttons, keypad = {}, {}, [], []
    level, continues, taps, sampled, idle, dialogues, dialogue_keys = None, 0, 0, set(), 0, [], set()
    tip_before = None
    for _ in range(40000):
        view = driver.do("look")
        if level_of(view, level) != level:
            print(f"  plan: level {level_of(view, level)}", flush=True)
        level = level_of(view, level)
        if level is not None and level > last + 1:
            break  # the tester, too, plays on until the level after the last starts
        if asking and not prompted and level is not None and level >= PROMPTED_FROM:
            # The rating prompt, as the tester meets it: a couple of hours away, and back.
            prompted = True
            for line in ("pause", "clock +7300", "resume"):
                driver.do(line)
            continue
        found = {b["name"]: b for b in view["buttons"] if b["name"] in wanted}
        tip_up = view["scene"] == "MainGame" and not view["windows"] and view["tiles"] and not view["dialogue"]
        if not tip_up:
            tip_before = None
        elif "DismissTip" not in found and tip_before is None and view["texts"] and TIP_WORDS not in view["texts"]:
            # The card, whole, before it takes a tap.
            driver.do("wait 0.5")
            driver.do(f"shot {folder}/tip.png")
            tip_before = read_png(f"{folder}/tip.png")
            continue
        keys = {(n, b["x"], b["y"], tuple(view["windows"]), view["dialogue"]) for n, b in found.items()}
        if keys - sampled:
            # Only what has come to rest: look again a moment later.
            driver.do("wait 0.5")
            again = driver.do("look")
            steady = {(b["name"], b["x"], b["y"]) for b in again["buttons"]}
            found = {n: b for n, b in found.items() if (n, b["x"], b["y"]) in steady}
            sampled |= {k for k in keys if k[0] in found}
            driver.do(f"shot {folder}/shot.png")
            screen = read_png(f"{folder}/shot.png")
            for name, b in found.items():
                if view["dialogue"] or (name in POWER_UPS and not holds_some(screen, b["x"], b["y"])):
                    continue
                x, y, unready = b["x"], b["y"], None
                if name == "DismissTip" and tip_before is not None and sign_spot(screen, tip_before):
                    x, y = sign_spot(screen, tip_before)
                    unready = button_samples(tip_before, x, y)
                samples = button_samples(screen, x, y)
                if not any(o["name"] == name and difference(o["samples"], samples) < 6 for o in buttons):
                    buttons.append({"name": name, "x": x, "y": y, "samples": samples} |
                                   ({"unready": unready} if unready else {}))
        if "InGame" in view["windows"] and view["tiles"] and level is not None:
            # Every spot, before a power-up or a tap takes a tile: the window's game deals other kinds.
            spots = layouts.setdefault(str(level), [])
            for tile in view["tiles"]:
                if [tile["x"], tile["y"]] not in spots:
                    spots.append([tile["x"], tile["y"]])
        held = {n for n in POWER_UPS if n in found and int(driver.do(f"saved PowerUps/{n[:-6]}")["value"] or 0) > 0}
        asked = asks.choose({n: b for n, b in found.items() if n not in POWER_UPS or n in held}, time.monotonic())
        if asked == "CloseAd" and "Collect" not in found and asks.video == "closing":
            driver.do("wait 0.3")  # the tester closes it at once; the plan first learns how Collect looks
            continue
        if asked and not view["dialogue"]:
            asks.pressed(asked, level, time.monotonic())
            driver.tap(found[asked]["x"], found[asked]["y"], 0.4)
            continue
        board = view["windows"] == ["InGame"] and not view["popups"] and view["tiles"] and not view["dialogue"]
        if board and level is not None:
            steps[str(level)] = tile_step(view["tiles"], steps.get(str(level), 1000))
            tile = choose_known(view, steps[str(level)])
            if tile:
                taps += 1
                driver.tap(tile["x"], tile["y"], 0.8 if taps % 6 == 0 and level <= 8 else 0.2)
                continue
        if view["dialogue"]:
            if (tuple(view["windows"]), level) not in dialogue_keys:
                dialogue_keys.add((tuple(view["windows"]), level))
                driver.do("wait 0.5")
                driver.do(f"shot {folder}/shot.png")
                dialogues.append(read_png(f"{folder}/shot.png"))
            driver.tap(270, 300, 0.4)
            continue
        name = decide(found, view, continues, keypad)
        if name == "ContinueButton":
            continues += 1
        if name:
            asks.pressed(name, level, time.monotonic())
            driver.tap(found[name]["x"], found[name]["y"], 0.4)
        else:
            idle += 1
            if idle % 100 == 0:
                print(f"  plan: nothing to press on {json.dumps(view)[:600]}", flush=True)
            driver.do("wait 0.3")
            continue
        idle = 0
    driver.close()
    return {"layouts": layouts, "steps": steps, "buttons": buttons + [dialogue_look(dialogues)]}


TIP_SIGN = (160, 120, 95)  # the colour of the words
TIP_WORDS = "Tap to continue"


def sign_spot(ready, before):
    """Where a tip's words "Tap to continue" came in: its card covers the screen and looks the same at its middle
    before it takes a tap, so the words are what shows that it does."""
    # On the card's paper, where there was nothing, now the words' colour.
    changed = [(x, y) for y in range(100, HEIGHT - 40, 2) for x in range(20, WIDTH - 20, 2)
               if min(before.pixel(x, y)) > 225 and difference(ready.pixel(x, y), TIP_SIGN) < 40]
    if len(changed) < 20:
        return None
    xs, ys = sorted(x for x, _ in changed), sorted(y for _, y in changed)
    return xs[len(xs) // 2], ys[len(ys) // 2]


def dialogue_look(shots):
    """What every dialogue shares, whoever speaks and whatever is behind: the frame of its box."""
    points = []
    for y in range(640, 920, 6):
        for x in range(8, WIDTH - 8, 8):
            colours = [shot.pixel(x, y) for shot in shots]
            if all(difference(c, colours[0]) < 4 for c in colours):
                points.append([x, y, *colours[0]])
    return {"name": "Continue", "x": 270, "y": 480, "points": points}


def tile_step(tiles, step):
    """From one tile to the next on a layer; a layer's tiles lie on the corners of those beneath."""
    for a in tiles:
        for b in tiles:
            apart = max(abs(a["x"] - b["x"]), abs(a["y"] - b["y"]))
            if a is not b and apart > 0:
                step = min(step, apart if a["layer"] == b["layer"] else 2 * apart)
    return step


def takeable(view, tile, step):
    """A tie holds while a tile beside it, tied too, is covered; `look` does not say which."""
    if not tile["free"] or tile["underInterface"] or tile["effect"] not in ("None", "Link", "Unknown"):
        return False
    return tile["effect"] != "Link" or not any(
        o["effect"] == "Link" and not o["free"] and o["layer"] == tile["layer"] and
        max(abs(o["x"] - tile["x"]), abs(o["y"] - tile["y"])) < step * 3 / 2 for o in view["tiles"])


def choose_known(view, step):
    free = [t for t in view["tiles"] if takeable(view, t, step)]
    if not free:
        # Crates and ice give way once nothing else is free.
        return next((t for t in view["tiles"] if t["free"]), None)
    plenty = {t["kind"]: sum(o["kind"] == t["kind"] for o in free) for t in free}
    return min(free, key=lambda t: (-view["dock"].count(t["kind"]), -plenty[t["kind"]], t["effect"] == "Link"))


def decide(found, view, continues, keypad):
    """Which of the buttons on the screen to press: the same choice for the plan and the window."""
    if len(keypad) < 2 and ("2" in found or "5" in found or "OK" in found):
        digit = "25"[len(keypad)]
        if digit not in found:
            return None
        keypad.append(digit)
        return digit
    if "OK" in found:
        return "OK"
    only_offer = "Offer(Clone)_0" in found and "ReturnButton" not in found and "PlayButton" not in found
    for name in PREFERRED[3:]:
        if name not in found or (name == "ContinueButton" and continues > 0 and "PlayAgainButton" in found):
            continue
        if name == "MissionButton" and "PlayButton" in found:
            continue
        if name == "Offer(Clone)_0" and not only_offer:
            continue
        if name == "ReturnButton" and "PlayButton" in found:
            continue
        return name
    return None


# ---- What a player who asks for things presses besides (--asks).

# The tester closes the game once a level from this one on is won, and meets the rating prompt as it comes back;
# once more from RETURN_FROM, to meet it when the game comes back from the background.
PROMPTED_FROM, RETURN_FROM = 5, 9

# What each start of play comes from: Pause is pressed once the level shows after it.
STARTS = {"PlayButton": "Play", "NextButton": "Next", "PlayAgainButton": "Play again", "Collect": "a revive",
          "LeaveAd": "an ad"}
# Once, from level 6: "To the café" in the pause window, and on the menu the store, the close of its video, Buy on
# a pack, the till's Buy, and home.
STORE_FROM = 6
STORE = ["StoreTab", "FreeCoinsButton", "CloseAd", "BuyMega", "ConfirmPurchase", "HomeTab"]
ASKED = ["PauseButton", "ResumeButton", "WorldButton"] + STORE
# After each start of play, one of these in turn, while it holds some: its count shows on a red badge at its
# top right, where a price or a video's tag shows at its foot once it holds none.
POWER_UPS = ["ShuffleButton", "HintButton"]
BADGE = (38, -38)
# What shows with the board or the menu, and so says nothing of a window over them.
ALWAYS_THERE = {"PauseButton", "StoreTab", "HomeTab"} | set(POWER_UPS)
# The menu's tabs stay where they are, and stay after a press, with marks of their own that come and go: they are
# pressed where they lie once the menu or the store shows, and a press on them is not judged.
TABS = {"StoreTab", "HomeTab"}


class Asks:
    """Besides playing: a power-up after each start of play, Shuffle and Hint in turn, while it holds some. With
    --asks also Pause once the level shows after each start of play, then Resume, or once "To the café" and the
    store's steps; and the close of the first video that Lose's Continue asks for. The same for the plan and the
    window."""

    def __init__(self, on):
        # The store's step: -1 before "To the café", len(STORE) once done.
        self.on, self.pause, self.store, self.video, self.since = on, None, -1 if on else len(STORE), on, 0.0
        self.started = None
        self.power_up, self.power_since, self.power_turn, self.power_after = None, 0.0, 0, None

    def choose(self, found, now):
        """The button to press now, or None."""
        if self.power_up and now - self.power_since > 20:
            self.power_up = None  # it held none, or the level ended first
        if self.power_up in found:
            return self.power_up
        if not self.on:
            return None
        if self.pause:
            if now - self.since > 20:
                self.pause = None  # the level ended before its Pause showed
            elif self.pause in found:
                return self.pause
        if self.video == "closing" and "CloseAd" in found:
            return "CloseAd"
        if 0 <= self.store < len(STORE) and now - self.since > 20:
            self.store = len(STORE) - 1 if self.store > 0 else len(STORE)  # a step never came: home
        if 0 <= self.store < len(STORE):
            name = STORE[self.store]
            return name if name in found else None
        return None

    def pressed(self, name, level, now):
        """What the press of NAME asks for next."""
        if name in STARTS:
            self.power_up, self.power_since, self.power_after = POWER_UPS[self.power_turn % 2], now, STARTS[name]
            self.power_turn += 1
        elif name == self.power_up:
            self.power_up = None
        if not self.on:
            return
        if name in STARTS:
            self.pause, self.since, self.started = "PauseButton", now, STARTS[name]
        elif name == "PauseButton":
            to_the_store = self.store == -1 and level is not None and level >= STORE_FROM
            self.pause, self.since = "WorldButton" if to_the_store else "ResumeButton", now
        elif name == "WorldButton" and self.pause == name:
            self.pause, self.store, self.since = None, 0, now
        elif name == "ResumeButton":
            self.pause = None
        if name == "ContinueButton" and self.video is True:
            self.video = "closing"
        elif name == "CloseAd" and self.video == "closing":
            self.video = False
        if 0 <= self.store < len(STORE) and name == STORE[self.store]:
            self.store, self.since = self.store + 1, now

    def row(self, name):
        """What a press of NAME, about to be made, is counted as."""
        if name == "PauseButton" and self.pause == name:
            return f"PauseButton after {self.started}"
        if name == self.power_up:
            return f"{name} after {self.power_after}"
        if name == "CloseAd":
            return "CloseAd after Lose's Continue" if self.video == "closing" else "CloseAd of the store's video"
        return name


# ---- The window.

class Window:
    def __init__(self, build, data, log):
        self.folder = tempfile.mkdtemp(prefix="hurried-xvfb-")
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder, "-nocursor",
             "-noreset", "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.display = ":" + self.server.stdout.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy",
                        LIBGL_ALWAYS_SOFTWARE="1")
        self.build, self.data, self.log = build, data, log
        self.launch()

    def launch(self):
        self.game = subprocess.Popen([os.path.join(self.build, "puddlewhisk"), "--data-dir", self.data, "--size",
                                      f"{WIDTH}x{HEIGHT}"], stderr=self.log, stdout=subprocess.DEVNULL, env=self.env)

    def relaunch(self, prompt_shown):
        """Closes the game as a player does, says in its preferences that the rating prompt last showed then
        (a text in the game's own form, UTC), and starts it again."""
        self.quit_game()
        path = os.path.join(self.data, "preferences.json")
        preferences = json.load(open(path))
        preferences.setdefault("ints", {}).update(
            {"RateManager_IsFirstTimeLaunch": 1, "RateManager_ShowPrompAfter": 2})
        preferences.setdefault("texts", {})["RateManager_PromptLastShown"] = prompt_shown
        json.dump(preferences, open(path, "w"), indent=4)
        self.launch()

    def to_background_and_back(self):
        windows = subprocess.run(["xdotool", "search", "--pid", str(self.game.pid)], env=self.env,
                                 capture_output=True, text=True).stdout.split()
        for action in ("windowunmap", "windowmap"):
            for window in windows:
                subprocess.run(["xdotool", action, window], env=self.env)
            time.sleep(2)

    def look(self):
        with open(os.path.join(self.folder, "Xvfb_screen0"), "rb") as file:
            dump = file.read()
        return Screen(dump[len(dump) - WIDTH * HEIGHT * 4:])

    def tap(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(int(x)), str(int(y)), "click", "1"], env=self.env, check=True)

    def quit_game(self):
        self.game.terminate()
        try:
            self.game.wait(10)
        except subprocess.TimeoutExpired:
            self.game.kill()

    def close(self):
        self.quit_game()
        self.server.terminate()
        self.server.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


class Log:
    """The game's standard error, read as it grows."""

    def __init__(self, path):
        self.path, self.offset, self.lines = path, 0, []

    def new_lines(self):
        with open(self.path, "rb") as file:
            file.seek(self.offset)
            chunk = file.read()
        end = chunk.rfind(b"\n") + 1
        self.offset += end
        lines = chunk[:end].decode("utf-8", "replace").splitlines()
        self.lines += lines
        return lines


class Tester:
    def __init__(self, plan, window, log, shots, reaction=REACTION, asking=False):
        self.plan, self.window, self.log, self.shots, self.reaction = plan, window, log, shots, reaction
        self.asks = Asks(asking)
        self.presses = []  # each button press: what it counts as, how long after it looked ready, whether refused
        self.relaunches, self.won, self.back_at, self.prompt_row = 0, None, None, None
        self.last_tap_at = -10.0
        self.film = []  # (time, screen) of the last two seconds
        self.awaited = []  # presses of Pause whose window has not shown yet: (time, what it should bring)
        self.unanswered = []
        self.start = time.monotonic()
        self.level = None
        self.level_started = 0.0
        self.seen_since = {}
        self.taps = []
        self.caught, self.lost, self.ad_clicks = [], [], []
        self.taken = 0
        self.keypad = []
        self.continues = 0
        self.last_bright = []
        self.last_bright_at = -10.0
        self.shot_levels = set()
        self.looking_since = None
        self.behind_tip = []
        self.pending = []  # tile taps waiting to be judged
        self.in_play = False
        self.ad_up = False
        self.tip_since = None
        self.pressed_at = {}
        self.tutorial_events = set()
        self.bought = False
        self.last_pressed = None
        self.repressed = []
        self.held = []
        self.power_presses = []  # presses of a power-up: whether the game used it within a second

    def now(self):
        return time.monotonic() - self.start

    def note(self, text):
        print(f"{self.now():7.1f}s level {self.level}: {text}", flush=True)

    # What is on the screen.

    def buttons(self, screen):
        """What shows ready; and notes since when a tip's card has been up, ready or not."""
        shown, card = {}, False
        for entry in self.plan["buttons"]:
            if "points" in entry:
                alike = sum(difference(p[2:], screen.pixel(p[0], p[1])) < 10 for p in entry["points"])
                if len(entry["points"]) >= 40 and alike >= 0.75 * len(entry["points"]):
                    shown.setdefault(entry["name"], entry)
            else:
                here = button_samples(screen, entry["x"], entry["y"])
                ready = difference(entry["samples"], here)
                unready = difference(entry["unready"], here) if "unready" in entry else 1000
                held = entry["name"] not in POWER_UPS or holds_some(screen, entry["x"], entry["y"])
                if ready < 12 and ready < unready / 2 and held:
                    shown.setdefault(entry["name"], entry)
                elif unready < 12 and self.in_play and not self.ad_up:
                    card = True  # a tip shows only in play; other cream panels look alike
        # The Play button shows the level's number, so it is known by the mission's card beside it, once the
        # shop's lesson no longer hides it.
        play = next((e for e in self.plan["buttons"] if e["name"] == "PlayButton"), None)
        if "MissionButton" in shown and self.bought and play:
            shown.setdefault("PlayButton", play)
        t = self.now()
        self.seen_since = {name: self.seen_since.get(name, t) for name in shown}
        card = card or "DismissTip" in shown
        self.tip_since = (self.tip_since if self.tip_since is not None else t) if card else None
        return shown

    def bright_tiles(self, screen):
        if self.level is None or str(self.level) not in self.plan["layouts"]:
            return []
        step = self.plan["steps"][str(self.level)]
        return [(x, y) for x, y in self.plan["layouts"][str(self.level)] if is_bright(screen, x, y, step)]

    def dock(self, screen):
        return [drawing(screen, x, y, DOCK_STEP) for x, y in DOCK_SLOTS if is_bright(screen, x, y, DOCK_STEP - 5)]

    def choose_tile(self, screen, bright):
        step = self.plan["steps"][str(self.level)]
        looks = {spot: drawing(screen, spot[0], spot[1], step) for spot in bright}
        tray = self.dock(screen)

        def score(spot):
            in_tray = sum(same_kind(looks[spot], d) for d in self.held)
            plenty = sum(same_kind(looks[spot], looks[o]) for o in bright)
            return (in_tray + plenty >= 3, in_tray, plenty, random.random())

        return max(bright, key=score), tray

    # What the tray holds, as the tiles looked on the board: the tray draws them smaller, too unlike to compare.

    def hold(self, look):
        self.held.append(look)
        alike = [d for d in self.held if same_kind(d, look)]
        if len(alike) >= 3:
            for d in alike[:3]:
                self.held.remove(d)

    def unhold(self, look):
        alike = [d for d in self.held if same_kind(d, look)]
        if alike:
            self.held.remove(alike[-1])

    # Reading the game's records.

    def read_log(self):
        for line in self.log.new_lines():
            t = self.now()
            if line.startswith("Send Tutorial event: "):
                self.tutorial_events.add(line.split(": ", 1)[1].strip())
            step = LEVEL_STEP.match(line)
            if step and step.group(1) == "StartLevel":
                if self.level != int(step.group(2)) + 1:
                    self.continues = 0
                self.level, self.level_started, self.in_play = int(step.group(2)) + 1, t, True
                self.held = []
                self.note("starts")
            elif step:
                self.in_play = False
                self.won = int(step.group(2)) + 1 if step.group(1) else None
                self.note(step.group(1) or "FailLevel")
            if line.startswith(("Send ClickRestartLevel event", "Send ClickContinueLevel event")):
                self.in_play = True  # the same level again, or its tiles given back after the video
                self.held = [] if "Restart" in line else self.held[:-3]
            if line.startswith(AD_OPENED):
                self.ad_up = True
            elif line.startswith(AD_CLOSED):
                self.ad_up = False
            if "ClickedEvent" in line:
                self.ad_clicks.append((t, self.level, line))
                self.note(f"AD CLICK: {line}")
            match = ANALYTIC.match(line)
            if not match:
                continue
            name = match.group(1)
            self.bought = self.bought or name == "BuyWorldObject"
            if name in self.tutorial_events:
                continue  # a lesson's step, taken by a tap on a tile
            if PRESSES.match(name) or name == "InterstitialAdShowSucceededEvent":
                self.judge_press(t, name, match.group(2))
            if name == "UsePowerup":
                waiting = [p for p in self.power_presses if p["used"] is None]
                if waiting:
                    waiting[0]["used"] = t - waiting[0]["t"]

    def judge_press(self, t, name, data):
        recent = [tap for tap in self.taps if t - tap["t"] < 0.45 + BETWEEN_TAPS]
        if not recent or any(tap["aim"] in ("button", "poke") for tap in recent):
            return
        tap = recent[-1]
        self.caught.append({"t": tap["t"], "level": tap["level"], "event": name, "tap": tap, "data": data[:160]})
        self.note(f"CAUGHT TAP at ({tap['x']}, {tap['y']}) aimed at {tap['aim']}: {name} {data[:120]}")

    # Judging tile taps.

    def judge_tiles(self, screen, covered, tip):
        """After 0.4 s a tap on a bright tile took it (another look there now), showed why (the plate moved
        meanwhile, as a shake does; a window, tip or full tray), or was lost: the same bright tile, never moved."""
        step = self.plan["steps"].get(str(self.level), 60)
        still = []
        for tap in self.pending:
            gone = not is_bright(screen, tap["x"], tap["y"], step) or \
                difference(drawing(screen, tap["x"], tap["y"], step), tap["look"]) > 6
            tap["covered"] = tap.get("covered", False) or covered or not self.in_play or self.ad_up
            tap["covered"] = tap["covered"] or tip
            if self.now() - tap["t"] < 0.4:
                tap["changed"] = tap.get("changed", False) or gone
                still.append(tap)
            elif gone:
                self.taken += 1
                if tap["tip"]:
                    self.behind_tip.append(tap)
                    self.note(f"TAKEN BEHIND A TIP at ({tap['x']}, {tap['y']})")
            else:
                self.unhold(tap["look"])
            if self.now() - tap["t"] < 0.4 or gone:
                continue
            if not (tap.get("changed") or tap["covered"] or tap["full_tray"]):
                self.lost.append(tap)
                self.note(f"LOST TAP at ({tap['x']}, {tap['y']}), {self.now() - tap['t']:.2f} s after")
        self.pending = still

    # Playing.

    def tap(self, x, y, aim, look=None, full_tray=False):
        # Taken behind a tip only if its card was up when the finger came down.
        tap = {"t": self.now(), "level": self.level, "x": int(x), "y": int(y), "aim": aim,
               "tip": self.tip_since is not None}
        self.window.tap(x, y)
        self.taps.append(tap)
        self.last_tap_at = tap["t"]
        if look is not None:
            tap.update(look=look, full_tray=full_tray)
            self.pending.append(tap)
            self.hold(look)

    def keep_board(self, screen, bright):
        """Once on each of the levels whose ties are looked at, stops tapping for a second, as a player who
        stops to look, and keeps the board at rest. Returns whether it is looking."""
        if self.level not in SHOT_LEVELS or self.level in self.shot_levels:
            return False
        calm = self.in_play and self.window_free and len(bright) >= 4
        if self.looking_since is None:
            if calm and self.now() - self.level_started > 2:
                self.looking_since = self.now()
            return self.looking_since is not None
        if not calm:
            self.looking_since = None
            return False
        if self.now() - self.looking_since < 1:
            return True
        self.looking_since = None
        self.shot_levels.add(self.level)
        path = os.path.join(self.shots, f"level-{self.level:02d}.png")
        write_png(path, WIDTH, HEIGHT, screen.data)
        self.note(f"kept the board in {path}")
        return True

    def come_and_go(self):
        """With --asks: closes the game once a level from PROMPTED_FROM on is won and starts it again with the
        rating prompt due; once more from RETURN_FROM, with the prompt due a little after the launch, and then sends
        the game to the background and back. Returns whether it did either."""
        if self.back_at is not None and self.now() >= self.back_at:
            self.back_at, self.prompt_row = None, "on return"
            self.note("goes to the background and back")
            self.window.to_background_and_back()
            return True
        won, self.won = self.won, None
        due = {0: PROMPTED_FROM, 1: RETURN_FROM}.get(self.relaunches)
        if won is None or due is None or won < due:
            return False
        utc = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)
        if self.relaunches == 0:
            shown, self.prompt_row = utc - datetime.timedelta(days=1), "at launch"
        else:
            # Due two hours after it last showed, which is 45 s from now; by then the game is back in front.
            shown, self.prompt_row = utc - datetime.timedelta(hours=2, seconds=-45), "at the second launch"
            self.back_at = self.now() + 75
        self.relaunches += 1
        self.note(f"closes the game and starts it again ({self.relaunches})")
        self.window.relaunch(shown.strftime("%Y-%m-%d %H:%M:%S.0000000"))
        self.in_play, self.ad_up, self.pending, self.held = False, False, [], []
        self.seen_since, self.last_pressed, self.tip_since = {}, None, None
        return True

    def step(self):
        self.read_log()
        if self.asks.on and self.come_and_go():
            return
        screen = self.window.look()
        shown = self.buttons(screen)
        self.film = [(t, s) for t, s in self.film if self.now() - t < 2] + [(self.now(), screen)]
        self.judge_answers(shown)
        self.judge_power_ups()
        bright = self.bright_tiles(screen)
        # Seen for a moment; what it means to press besides, at once; the rest not just after a press, since a
        # press takes a moment to show, unless it came since.
        ready = {n: e for n, e in shown.items() if self.now() - self.seen_since[n] >= self.reaction}
        last_press = max(self.pressed_at.values(), default=-10)
        seen = {n: e for n, e in ready.items() if self.now() - last_press > 0.8 or
                (self.seen_since[n] > last_press and n != self.last_pressed)}
        over = [n for n in shown if n not in ALWAYS_THERE]
        self.window_free = not over
        self.judge_tiles(screen, covered=bool(over) or not bright, tip=self.tip_since is not None)
        if self.keep_board(screen, bright):
            return
        if not any(n in ("2", "5", "OK") for n in shown):
            self.keypad.clear()
        name = decide(seen, {}, self.continues, self.keypad) if seen else None
        at_hand = ready
        if "MissionButton" in ready or "BuyMega" in ready:
            at_hand = {e["name"]: e for e in self.plan["buttons"] if e["name"] in TABS} | ready
        name = self.asks.choose(at_hand, self.now()) or name
        again = False
        if self.last_pressed not in shown:
            self.last_pressed = None  # it went: the press did something, and the next of its name is another
        if self.last_pressed in seen and self.last_pressed not in {"2", "5", "Continue"} | TABS | set(POWER_UPS):
            # Still there after a press: the press did nothing, so press it again.
            name, again = self.last_pressed, True
            self.repressed.append((self.now(), self.level, name))
            refused = next((p for p in reversed(self.presses) if p["name"] == name), None)
            if refused:
                refused["refused"] = True
            self.keep_film(f"again-{name}", self.pressed_at[name])
        if name:
            self.last_bright = []  # eyes on what the press brings, not on the tiles that were
            self.record_press(name, again)
            self.last_pressed = name
            self.continues += name == "ContinueButton"
            self.pressed_at[name] = self.now()
            self.tap(at_hand[name]["x"], at_hand[name]["y"], "button")
            self.note(f"taps {name}" + (f", {self.presses[-1]['since']:.2f} s after it looked ready" if not again
                                        else ", again"))
        elif self.now() - self.last_tap_at < BETWEEN_TAPS or self.awaited or \
                (self.asks.pause in shown and self.asks.pause not in ready):
            pass  # the finger is not back yet, waits for the window its Pause brings, or for the Pause it means
        elif bright and not over and not self.ad_up:
            spot, tray = self.choose_tile(screen, bright)
            step = self.plan["steps"][str(self.level)]
            self.last_bright, self.last_bright_at = bright, self.now()
            self.tap(spot[0], spot[1], "tile", drawing(screen, spot[0], spot[1], step), len(tray) >= 7)
        elif self.last_bright and self.now() - self.last_bright_at < self.reaction + 0.1:
            spot = random.choice(self.last_bright)
            self.tap(spot[0], spot[1], "where tiles were")
        elif self.taps and self.now() - self.taps[-1]["t"] > 15:
            # Nothing known for a long while: poke the middle, as a lost player would, and keep the picture.
            write_png(os.path.join(self.shots, f"stuck-{int(self.now())}.png"), WIDTH, HEIGHT, screen.data)
            self.tap(270, 300, "poke")
            self.note("pokes the screen: nothing known on it")

    def keep_film(self, what, at):
        """Keeps every other picture of the last two seconds from just before AT, as what-<AT>-<since>.png."""
        for i, (t, picture) in enumerate(p for p in self.film if p[0] >= at - 0.3):
            if i % 2 == 0:
                write_png(os.path.join(self.shots, f"{what}-{int(at)}-{t - at:+.2f}.png"), WIDTH, HEIGHT,
                          picture.data)

    def judge_power_ups(self):
        """A press on a power-up that the game did not use within a second did nothing."""
        for press in self.power_presses:
            if press["used"] is None and not press["judged"] and self.now() - press["t"] > 1:
                press["judged"] = press["row"]["refused"] = True
                self.note(f"NOTHING: the {press['name']} pressed at {press['t']:.1f}s was not used")
                self.keep_film(f"unused-{press['name']}", press["t"])

    def judge_answers(self, shown):
        """A press on Pause that neither brought its window within 1.5 s nor was pressed again: keeps the
        pictures from the press on, since the tester cannot tell a press refused from a window not known."""
        still = []
        for at, brings in self.awaited:
            if brings in shown:
                continue
            if self.now() - at < 1.5:
                still.append((at, brings))
                continue
            self.unanswered.append((at, self.level, brings))
            self.note(f"UNANSWERED: the Pause pressed at {at:.1f}s brought no {brings}")
            self.keep_film("unanswered", at)
        self.awaited = still

    def record_press(self, name, again):
        if not again:
            row = f"RemindMeLater {self.prompt_row or 'while playing'}" if name == "RemindMeLater" else \
                self.asks.row(name)
            # Since it looked ready, or since its last press for what stays (a dialogue's box)
            since = self.now() - max(self.seen_since.get(name, self.now()), self.pressed_at.get(name, -10))
            self.presses.append({"name": name, "row": row, "since": since,
                                 "level": self.level, "refused": False})
        if name in POWER_UPS and not again:
            self.power_presses.append({"t": self.now(), "name": name, "level": self.level, "used": None,
                                       "judged": False, "row": self.presses[-1]})
        self.asks.pressed(name, self.level, self.now())
        if name == "PauseButton" and self.asks.pause:
            self.awaited.append((self.now(), self.asks.pause))

    def run(self, last, seconds):
        while self.now() < seconds:
            began = time.monotonic()
            self.step()
            if self.level is not None and self.level > last:
                return True
            if self.window.game.poll() is not None:
                self.note("the game ended")
                return False
            time.sleep(max(0.0, LOOK_EVERY - (time.monotonic() - began)))
        return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--last", type=int, default=21)
    parser.add_argument("--shots", default=None)
    parser.add_argument("--plan", default=None)
    parser.add_argument("--seconds", type=float, default=3600)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--reaction", type=float, default=REACTION)
    parser.add_argument("--asks", action="store_true")
    args = parser.parse_args()
    random.seed(args.seed)
    game = os.path.join(args.build, "puddlewhisk")
    plan_path = args.plan or os.path.join(args.build, "hurried-window-plan.json")
    stamp = f"{os.path.getmtime(game)}:{args.last}:{args.asks}"
    plan = None
    if os.path.exists(plan_path):
        plan = json.load(open(plan_path))
        plan = plan if plan.get("stamp") == stamp else None
    if plan is None:
        work = tempfile.mkdtemp(prefix="hurried-plan-")
        print("planning with the headless driver...", flush=True)
        plan = make_plan(args.build, args.last, work, args.asks) | {"stamp": stamp}
        shutil.rmtree(work, ignore_errors=True)
        json.dump(plan, open(plan_path, "w"))
    print(f"plan: {len(plan['layouts'])} levels, {len(plan['buttons'])} button looks", flush=True)
    shots = args.shots or tempfile.mkdtemp(prefix="hurried-shots-")
    os.makedirs(shots, exist_ok=True)
    data = tempfile.mkdtemp(prefix="hurried-data-")
    log_path = os.path.join(shots, "game.log")
    log_file = open(log_path, "wb")
    window = Window(args.build, data, log_file)
    def stop(*_):
        signal.signal(signal.SIGTERM, signal.SIG_IGN)  # a second one would cut the report short
        sys.exit("stopped")

    signal.signal(signal.SIGTERM, stop)
    tester = Tester(plan, window, Log(log_path), shots, args.reaction, args.asks)
    try:
        reached = tester.run(args.last, args.seconds)
    except SystemExit:
        reached = False
    finally:
        window.close()
        log_file.close()
    tester.read_log()
    report(tester, reached, args.last, data, shots)
    shutil.rmtree(data, ignore_errors=True)


def report(tester, reached, last, data, shots):
    aimed = {}
    for tap in tester.taps:
        aimed[tap["aim"]] = aimed.get(tap["aim"], 0) + 1
    completed = sum(1 for line in tester.log.lines if line.startswith("Analytic: CompleteLevel"))
    failed = sum(1 for line in tester.log.lines if line.startswith("Analytic: FailLevel"))
    print()
    print(f"reached level {last + 1}: {'yes' if reached else 'no'} (last level {tester.level}), "
          f"{tester.now():.0f} s")
    print(f"taps: {len(tester.taps)} ({', '.join(f'{n} {k}' for k, n in sorted(aimed.items()))})")
    print(f"tiles taken: {tester.taken}; levels won {completed}, lost {failed}")
    print(f"tiles taken while a tip showed: {len(tester.behind_tip)}")
    for tap in tester.behind_tip:
        print(f"  {tap['t']:.1f}s level {tap['level']}: tile at ({tap['x']}, {tap['y']})")
    print(f"caught taps: {len(tester.caught)}")
    for c in tester.caught:
        print(f"  {c['t']:.1f}s level {c['level']}: tap at ({c['tap']['x']}, {c['tap']['y']}) aimed at "
              f"{c['tap']['aim']} -> {c['event']} {c['data']}")
    print(f"buttons pressed again because the first press did nothing: {len(tester.repressed)}")
    for t, level, name in tester.repressed:
        print(f"  {t:.1f}s level {level}: {name}")
    rows = {}
    for press in tester.presses:
        rows.setdefault(press["row"], []).append(press)
    print("buttons pressed, by what: taken of pressed; since they looked ready: least, middle, most")
    for row, presses in sorted(rows.items()):
        since = sorted(p["since"] for p in presses)
        taken = "not judged" if row in TABS else f"{sum(not p['refused'] for p in presses)}"
        print(f"  {row}: {taken} of {len(presses)}; {since[0]:.2f}, {since[len(since) // 2]:.2f}, {since[-1]:.2f} s")
    unused = [p for p in tester.power_presses if p["used"] is None]
    print(f"presses on a power-up that did nothing: {len(unused)} of {len(tester.power_presses)}")
    for press in unused:
        print(f"  {press['t']:.1f}s level {press['level']}: {press['name']}")
    print(f"presses of Pause that brought nothing known: {len(tester.unanswered)}")
    for t, level, brings in tester.unanswered:
        print(f"  {t:.1f}s level {level}: no {brings}")
    print(f"ad clicks: {len(tester.ad_clicks)}")
    for t, level, line in tester.ad_clicks:
        print(f"  {t:.1f}s level {level}: {line}")
    print(f"lost taps: {len(tester.lost)}")
    for tap in tester.lost:
        print(f"  {tap['t']:.1f}s level {tap['level']}: tile at ({tap['x']}, {tap['y']})")
    analytics = os.path.join(data, "services", "analytics.jsonl")
    if os.path.exists(analytics):
        shutil.copy(analytics, os.path.join(shots, "analytics.jsonl"))
    print(f"shots, log and analytics: {shots}")


if __name__ == "__main__":
    sys.exit(main())
