"""The prize wheels' art: the roll wheel (six sectors at the prize table's angle ranges), the
lottery wheel (six equal slots), their rim lamps in two states, the pointers and the hub.

Angles here are the game's: degrees of the wheel's z rotation, counter-clockwise. A wheel turned
by z shows under its top pointer the part of the picture drawn z degrees clockwise from the top.
"""
import math

from shapes import circle, path, sector, star
from svg import Drawing, Radial, vertical

SIZE = 640
C = SIZE / 2
R = 300

# The roll wheel's prizes: (name, first angle, last angle), in the game's table order.
ROLL_PRIZES = [
    ("体力", 62, 114),
    ("金币", 124, 172),
    ("红包 最高5元", 246, 297),
    ("红包 最高10元", 10, 52),
    ("播放器", 187, 237),
    ("背景", 300, 350),
]
ROLL_COLOURS = {
    "体力": "#5ec8ff", "金币": "#ffc93c", "红包 最高5元": "#ff6b6b",
    "红包 最高10元": "#e8344e", "播放器": "#9b7bff", "背景": "#4fd08a",
}


def roll_sectors():
    """(name, from, to) clockwise from the top: each sector runs from the middle of the gap before
    its range to the middle of the gap after it, so every angle of a range shows its prize."""
    ordered = sorted(ROLL_PRIZES, key=lambda p: p[1])
    sectors = []
    for i, (name, low, high) in enumerate(ordered):
        prev_high = ordered[i - 1][2] - (360 if i == 0 else 0)
        next_low = ordered[(i + 1) % len(ordered)][1] + (360 if i == len(ordered) - 1 else 0)
        sectors.append((name, (prev_high + low) / 2, (high + next_low) / 2))
    for name, a, b in sectors:
        low, high = next((lo, hi) for n, lo, hi in ROLL_PRIZES if n == name)
        assert a < low and high < b, name
    return sectors


def _screen(clockwise_from_top):
    return clockwise_from_top - 90


def _wheel(sectors):
    d = Drawing(SIZE, SIZE)
    d.fill(circle(C, C, R + 16), Radial(C, C, R + 16, [(0.9, "#ffd86b"), (1, "#b8741a")]))
    d.fill(circle(C, C, R), "#7a2a10")
    for colour, a, b in sectors:
        d.fill(sector(C, C, R - 6, _screen(a), _screen(b)), colour)
        d.fill(sector(C, C, R - 6, _screen(a), _screen(b)),
               Radial(C, C, R, [(0, "#ffffff", 0.0), (0.75, "#ffffff", 0.0), (1, "#ffffff", 0.25)]))
    for _, a, _ in sectors:
        d.fill(sector(C, C, R - 6, _screen(a) - 0.6, _screen(a) + 0.6), "#fff4d6")
    return d


def roll_wheel():
    return _wheel([(ROLL_COLOURS[name], a, b) for name, a, b in roll_sectors()])


LOTTERY_COLOURS = ["#ff6b6b", "#5ec8ff", "#ffc93c", "#9b7bff", "#ffb03c", "#4fd08a"]


def lottery_wheel():
    """Slot k is centred where the pointer's z angle is 60k - 30, i.e. 30 - 60k clockwise."""
    return _wheel([(LOTTERY_COLOURS[k], 360 - 60 * k, 420 - 60 * k) for k in range(6)])


def lamps(first_lit):
    d = Drawing(SIZE, SIZE)
    count = 18
    for i in range(count):
        lit = (i % 2 == 0) == first_lit
        a = _screen(360 * i / count + 10)
        x = C + (R + 4) * math.cos(math.radians(a))
        y = C + (R + 4) * math.sin(math.radians(a))
        if lit:
            d.fill(circle(x, y, 16), Radial(x, y, 16, [(0, "#fffbe0", 0.9), (1, "#ffe066", 0.0)]))
            d.fill(circle(x, y, 8), "#fffbe0")
        else:
            d.fill(circle(x, y, 8), "#c98a2c")
    return d


def hub():
    d = Drawing(160, 160)
    d.fill(circle(80, 80, 78), Radial(80, 80, 78, [(0, "#fff3c4"), (0.7, "#ffc93c"), (1, "#c77f12")]))
    d.fill(star(80, 80, 40, 18), "#ff5a3c")
    return d


def pointer():
    """The roll wheel's pointer: a drop pointing down onto the wheel's top."""
    d = Drawing(120, 160)
    d.fill(path((60, 156), (12, 50), ((60, -20), (108, 50))),
           vertical(0, 160, [(0, "#ffef9a"), (1, "#e0401e")]))
    d.fill(circle(60, 52, 18), "#fff6d8")
    return d


def arrow():
    """The lottery's pointer, turning around its bottom centre: a needle pointing up."""
    d = Drawing(120, 400)
    d.fill(path((60, 0), (96, 300), (24, 300)), vertical(0, 300, [(0, "#ffef9a"), (1, "#e0401e")]))
    d.fill(circle(60, 340, 56), Radial(60, 340, 56, [(0, "#fff3c4"), (0.7, "#ffc93c"), (1, "#c77f12")]))
    d.fill(star(60, 340, 28, 12), "#ff5a3c")
    return d


FILES = {
    "View/Lottery/Sprites/roll_wheel": roll_wheel,
    "View/Lottery/Sprites/lottery_wheel": lottery_wheel,
    "View/Lottery/Sprites/lamps_on": lambda: lamps(True),
    "View/Lottery/Sprites/lamps_off": lambda: lamps(False),
    "View/Lottery/Sprites/hub": hub,
    "View/Lottery/Sprites/pointer": pointer,
    "View/Lottery/Sprites/arrow": arrow,
}
