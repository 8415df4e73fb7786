"""The quiz backgrounds: one function per scene, each drawing a 1080 x 1920 picture.

The quiz lays its card, disc and white answer buttons over the picture, so scenes keep their
features around the disc (y 450-1000) and their horizon low, and `calm` darkens the bands behind
the texts and buttons.
"""
import math
import random

from shapes import (arc_band, circle, ellipse, move, path, rect, ridge, rotate, rrect, sector, smooth, sparkle,
                    star, thick_line)
from svg import Linear, Radial, shade, vertical

W, H = 1080, 1920


# ---- shared scenery ---------------------------------------------------------------------------


def sky(d, stops):
    d.fill(rect(0, 0, W, H), vertical(0, H, stops))


def glow(d, cx, cy, r, colour, opacity, ry=None, angle=0):
    """A soft light fading out from its centre."""
    ry = r if ry is None else ry
    paint = Radial(cx, cy, r, [(0, colour, opacity), (0.45, colour, opacity * 0.45), (1, colour, 0)], ry, angle)
    d.fill(ellipse(cx, cy, r, ry, angle), paint)


def calm(d, tint, strength=1.0):
    """Darkens the top (status texts), the band under the disc (hint and buttons) and the tab bar."""
    stops = [(0, 0.5), (0.09, 0.3), (0.24, 0.06), (0.42, 0.06), (0.53, 0.3), (0.62, 0.36), (0.86, 0.4), (1, 0.62)]
    d.fill(rect(0, 0, W, H), vertical(0, H, [(o, tint, min(1, a * strength)) for o, a in stops]))


def cloud(d, x, y, width, colour, opacity=1.0, shadow=None, rnd=None):
    """A flat-bottomed cumulus: a row of puffs, the middle ones tallest."""
    rnd = rnd or random.Random(int(x * 7 + y))
    puffs = []
    n = 5
    for i in range(n):
        t = (i + 0.5) / n
        r = width * (0.13 + 0.11 * math.sin(math.pi * t)) * rnd.uniform(0.85, 1.15)
        puffs.append(circle(x + width * (t - 0.5) * 0.92, y - r * 0.55, r))
    puffs.append(rrect(x - width * 0.5, y - width * 0.12, width, width * 0.16, width * 0.08))
    if shadow:
        d.fill([move(p, 0, width * 0.04) for p in puffs], shadow, opacity * 0.6)
    d.fill(puffs, colour, opacity)


def stars(d, rnd, count, box, colour="#ffffff", size=(1.5, 4.0), levels=(0.35, 0.6, 0.95)):
    x0, y0, x1, y1 = box
    buckets = [[] for _ in levels]
    for _ in range(count):
        x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
        buckets[rnd.randrange(len(levels))].append(circle(x, y, rnd.uniform(*size)))
    for rings, opacity in zip(buckets, levels):
        if rings:
            d.fill(rings, colour, opacity)


def twinkles(d, rnd, count, box, colour="#ffffff", size=(14, 30)):
    x0, y0, x1, y1 = box
    for _ in range(count):
        x, y, r = rnd.uniform(x0, x1), rnd.uniform(y0, y1), rnd.uniform(*size)
        glow(d, x, y, r * 1.6, colour, 0.35)
        d.fill(sparkle(x, y, r), colour, 0.9)


def pine(x, base, height, width, trunk=True):
    """A fir tree of three tiers, on a short trunk unless it stands in a far row."""
    rings = [rect(x - width * 0.06, base - height * 0.16, width * 0.12, height * 0.16)] if trunk else []
    for tier in range(3):
        top = base - height * (1 - tier * 0.24)
        bottom = base - height * (0.12 + (2 - tier) * 0.2)
        half = width * (0.3 + tier * 0.1)
        rings.append([(x, top), (x + half, bottom), (x - half, bottom)])
    return rings


def round_tree(d, x, base, height, leaf, trunk):
    d.fill(path((x - height * 0.05, base), (x - height * 0.03, base - height * 0.55),
                (x + height * 0.03, base - height * 0.55), (x + height * 0.05, base)), trunk)
    r = height * 0.3
    crown = [circle(x + dx * r, base - height * 0.62 + dy * r, r * s)
             for dx, dy, s in ((0, -0.45, 0.95), (-0.6, 0.05, 0.8), (0.6, 0.05, 0.8), (0, 0.2, 0.9))]
    d.fill(crown, leaf)
    d.fill([circle(x - r * 0.25, base - height * 0.8, r * 0.45)], shade(leaf, 0.2), 0.6)


def grass_tufts(d, rnd, y_of, count, colour, height=(24, 60), x_range=(0, W)):
    rings = []
    for _ in range(count):
        x = rnd.uniform(*x_range)
        y = y_of(x) + rnd.uniform(-4, 10)
        h = rnd.uniform(*height)
        for lean in (-0.35, 0.0, 0.35):
            rings.append([(x - 5, y), (x + lean * h, y - h * (1 - abs(lean) * 0.4)), (x + 5, y)])
    d.fill(rings, colour)


def curve_y(points):
    """y of the smooth skyline through `points` at a given x (for placing things on it)."""
    line = smooth(points, 12)

    def at(x):
        for (x1, y1), (x2, y2) in zip(line, line[1:]):
            if x1 <= x <= x2:
                return y1 + (y2 - y1) * (x - x1) / ((x2 - x1) or 1)
        return line[-1][1] if x > line[-1][0] else line[0][1]

    return at


def hills(d, points, top_colour, bottom_colour, bottom=H):
    ys = [p[1] for p in points]
    d.fill(ridge(points, bottom), vertical(min(ys), bottom, [(0, top_colour), (1, bottom_colour)]))
    return curve_y(points)


def flower_dots(d, rnd, count, box, colours, r=(5, 9)):
    x0, y0, x1, y1 = box
    for colour in colours:
        rings = []
        for _ in range(count // len(colours)):
            x, y = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
            size = rnd.uniform(*r) * (0.6 + 0.6 * (y - y0) / max(1, y1 - y0))
            rings += [circle(x + math.cos(a) * size, y + math.sin(a) * size * 0.7, size * 0.75)
                      for a in (0, 2.1, 4.2)]
        d.fill(rings, colour, 0.9)


def birds(d, points, colour, opacity=0.8):
    rings = []
    for x, y, s in points:
        rings.append(path((x - s, y - s * 0.3), ((x - s * 0.5, y - s * 0.7), (x, y)),
                          ((x + s * 0.5, y - s * 0.7), (x + s, y - s * 0.3)),
                          ((x + s * 0.5, y - s * 0.45), (x, y + s * 0.18)),
                          ((x - s * 0.5, y - s * 0.45), (x - s, y - s * 0.3))))
    d.fill(rings, colour, opacity)


def crescent(cx, cy, r, phase=0.2, angle=-30):
    """A waxing moon: the outer half circle and an inner elliptical terminator."""
    outer = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-90, 91, 4)]
    inner = [(cx + r * (1 - 2 * phase) * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a)))
             for a in range(90, -91, -4)]
    return rotate(outer + inner, angle, cx, cy)


def light_beam(d, x, y, angle, length, spread, colour, opacity):
    """A spotlight cone from (x, y), fading along its length."""
    a = math.radians(angle)
    ex, ey = x + math.cos(a) * length, y + math.sin(a) * length
    nx, ny = -math.sin(a) * spread, math.cos(a) * spread
    cone = [(x - nx * 0.08, y - ny * 0.08), (x + nx * 0.08, y + ny * 0.08), (ex + nx, ey + ny), (ex - nx, ey - ny)]
    d.fill(cone, Linear(x, y, ex, ey, [(0, colour, opacity), (0.7, colour, opacity * 0.4), (1, colour, 0)]))


# ---- the guessed backgrounds ------------------------------------------------------------------


def grassland(d, rnd):
    sky(d, [(0, "#2c63ad"), (0.22, "#4e94d4"), (0.4, "#93c9e6"), (0.5, "#e9e4c4"), (0.62, "#f6d7a0")])
    glow(d, 900, 720, 420, "#fff4d2", 0.55)
    d.fill(circle(900, 720, 66), "#fff7e0", 0.95)
    for x, y, w in ((170, 610, 250), (930, 540, 240), (700, 180, 230), (130, 170, 170)):
        cloud(d, x, y, w, "#ffffff", 0.85, shadow="#b9d4ea")
    hills(d, [(-60, 930), (200, 860), (430, 905), (700, 850), (900, 890), (1140, 860)], "#8ab8a6", "#7aa993", 1200)
    mid = [(-60, 1010), (180, 960), (420, 1010), (720, 950), (960, 990), (1140, 960)]
    at_mid = hills(d, mid, "#66ad63", "#4d9150", 1400)
    for x, h in ((160, 150), (240, 110), (860, 170), (960, 120)):
        round_tree(d, x, at_mid(x) + 8, h, "#3f8a46", "#5b4a3a")
    near = [(-60, 1180), (260, 1120), (560, 1170), (860, 1100), (1140, 1150)]
    at_near = hills(d, near, "#4f9d4c", "#397c3d")
    front = [(-60, 1420), (300, 1370), (640, 1430), (900, 1380), (1140, 1410)]
    at_front = hills(d, front, "#3f8a3f", "#24572c")
    grass_tufts(d, rnd, at_near, 60, "#5fae55", (20, 40))
    grass_tufts(d, rnd, at_front, 70, "#4f9b48", (30, 70))
    flower_dots(d, rnd, 90, (0, 1200, W, 1350), ["#ffffff", "#ffe27a", "#ffb3c8"], (4, 7))
    flower_dots(d, rnd, 90, (0, 1480, W, 1900), ["#ffffff", "#ffe27a", "#ff9fbf"], (7, 12))
    birds(d, [(380, 470, 22), (440, 500, 16), (660, 420, 18)], "#33507a", 0.7)


def coast(d, rnd):
    horizon = 960
    sky(d, [(0, "#1b54a0"), (0.25, "#3f8bd2"), (0.45, "#a8d8ef"), (0.5, "#d7eef2")])
    glow(d, 170, 640, 380, "#fffbe8", 0.5)
    d.fill(circle(170, 640, 60), "#fffbea", 0.95)
    for x, y, w in ((620, 180, 260), (170, 175, 190), (140, 800, 200)):
        cloud(d, x, y, w, "#ffffff", 0.85, shadow="#b6d6ee")
    d.fill(rect(0, horizon, W, H - horizon),
           vertical(horizon, H, [(0, "#58a9d6"), (0.15, "#2a86c2"), (0.6, "#155f9e"), (1, "#0c3f72")]))
    glow(d, 170, 1080, 110, "#fffbe8", 0.55, ry=300)
    waves = []
    for _ in range(70):
        y = rnd.uniform(horizon + 20, 1700)
        depth = (y - horizon) / (1700 - horizon)
        x, w = rnd.uniform(-50, W), 30 + 130 * depth
        waves.append(ellipse(x, y, w, 2 + 4 * depth))
    d.fill(waves, "#d9f1ff", 0.35)
    # the headland and its lighthouse
    cliff = [(560, horizon + 4), (640, 930), (760, 860), (900, 800), (1080, 770), (1080, 1130), (820, 1100),
             (640, 1020)]
    d.fill(cliff, Linear(600, 780, 1080, 1120, [(0, "#8a7a6a"), (0.5, "#6b5a52"), (1, "#4a3d3d")]))
    d.fill([(760, 860), (900, 800), (1080, 770), (1080, 800), (900, 830), (780, 880)], "#5f9a58")
    tower = [(905, 800), (915, 560), (965, 560), (975, 800)]
    d.fill(tower, "#f4f4f0")
    for y0 in (600, 680, 760):
        d.fill([(913, y0), (967, y0), (969, y0 + 32), (911, y0 + 32)], "#d9544f")
    d.fill(rect(900, 530, 80, 34), "#3a4a5a")
    d.fill(rect(912, 505, 56, 30), "#fff1b0")
    d.fill([(900, 505), (940, 470), (980, 505)], "#d9544f")
    glow(d, 940, 520, 140, "#fff3b0", 0.45)
    d.fill([(700, 960), (820, 900), (960, 880), (1080, 860), (1080, 900), (940, 930), (800, 980)], "#4a3a3c", 0.6)
    rocks = [(660, 1030, 70, 26), (760, 1080, 90, 30), (1000, 1120, 110, 34)]
    d.fill([ellipse(x, y, rx, ry) for x, y, rx, ry in rocks], "#4e4044")
    d.fill([ellipse(x - rx * 0.2, y - ry * 0.35, rx * 0.6, ry * 0.4) for x, y, rx, ry in rocks], "#7a6a66", 0.7)
    d.fill([ellipse(x, y + ry * 0.9, rx * 1.1, 6) for x, y, rx, ry in rocks], "#ffffff", 0.45)
    # a sailing boat near the horizon
    bx = 250
    d.fill(ellipse(bx, 990, 64, 7), "#0d4a80", 0.5)
    d.fill(path((bx - 64, 962), (bx + 64, 962), (bx + 46, 985), (bx - 44, 985)), "#f4f1ea")
    d.fill(rect(bx - 2, 816, 5, 148), "#6b5a52")
    d.fill([(bx + 5, 826), (bx + 5, 952), (bx + 70, 952)], "#ffffff")
    d.fill([(bx - 5, 846), (bx - 5, 952), (bx - 58, 952)], "#ffd0d8")
    d.fill([(bx + 3, 816), (bx + 30, 826), (bx + 3, 836)], "#e05a5a")
    # the beach in front
    beach = [(-60, 1500), (200, 1470), (500, 1540), (800, 1660), (1140, 1760)]
    d.fill(ridge(beach, H), vertical(1470, H, [(0, "#f1dcaa"), (1, "#caa273")]))
    d.fill([circle(rnd.uniform(0, 700), rnd.uniform(1560, 1900), rnd.uniform(2, 4)) for _ in range(90)], "#b89468", 0.6)
    foam = smooth(beach, 12)
    d.fill(thick_line([(x, y - 6) for x, y in foam], 10), "#ffffff", 0.7)
    d.fill(thick_line([(x, y - 30) for x, y in foam[::2]], 4), "#ffffff", 0.35)
    birds(d, [(560, 520, 24), (620, 560, 18), (470, 600, 14)], "#274a78", 0.7)
    d.fill(star(160, 1700, 34, 14), "#ff8a65")
    d.fill(star(820, 1860, 26, 11, angle=-60), "#ffb74d")


def city_night(d, rnd):
    sky(d, [(0, "#090d2b"), (0.3, "#1a1d50"), (0.5, "#3a2b6c"), (0.6, "#7b3f7d")])
    stars(d, rnd, 140, (0, 0, W, 900))
    glow(d, 230, 560, 260, "#fff0c8", 0.35)
    d.fill(circle(230, 560, 80), "#fff1cf")
    d.fill([circle(205, 540, 14), circle(255, 590, 10), circle(250, 525, 7)], "#e6d6b0", 0.7)
    glow(d, 540, 1150, 700, "#ff77b8", 0.25, ry=260)

    def buildings(base, heights, colour, window, lit, x0=-20):
        x = x0
        for h, w in heights:
            d.fill(rect(x, base - h, w, H - base + h), colour)
            if rnd.random() < 0.18:
                d.fill(rect(x + w * 0.5 - 2, base - h - 60, 4, 60), colour)
                glow(d, x + w * 0.5, base - h - 62, 14, "#ff5a7a", 0.9)
            elif rnd.random() < 0.3:
                d.fill(rect(x + w * 0.15, base - h - 16, w * 0.4, 16), colour)
            windows, accents = [], []
            rows = int((h - 30) // 34)
            cols = max(1, int((w - 20) // 26))
            for r in range(rows):
                for c in range(cols):
                    if rnd.random() < lit:
                        pane = rect(x + 12 + c * 26, base - h + 22 + r * 34, 14, 18)
                        (accents if rnd.random() < 0.15 else windows).append(pane)
            d.fill(windows, window, 0.85)
            d.fill(accents, "#8fd8ff", 0.8)
            x += w + rnd.uniform(4, 14)

    far = [(rnd.uniform(180, 420), rnd.uniform(70, 120)) for _ in range(14)]
    buildings(1150, far, "#2a2a62", "#9fa7e8", 0.25)
    mid = [(rnd.uniform(260, 520), rnd.uniform(100, 160)) for _ in range(10)]
    buildings(1260, mid, "#1d1b47", "#ffd27a", 0.35)
    # a tower with a spire
    d.fill([(690, 1260), (700, 760), (760, 760), (770, 1260)], "#241f55")
    d.fill([(715, 760), (730, 640), (745, 760)], "#241f55")
    glow(d, 730, 650, 40, "#ff5a7a", 0.9)
    near = [(rnd.uniform(120, 300), rnd.uniform(130, 200)) for _ in range(8)]
    buildings(1420, near, "#120f2c", "#ffc75a", 0.45)
    d.fill(rect(0, 1500, W, H - 1500), vertical(1500, H, [(0, "#221a4a"), (1, "#0c0a22")]))
    reflections = []
    for _ in range(90):
        x, y = rnd.uniform(0, W), rnd.uniform(1510, 1900)
        reflections.append(rect(x, y, rnd.uniform(20, 70), 4))
    d.fill(reflections, "#ffcf7a", 0.3)
    d.fill(rect(0, 1490, W, 16), "#0e0c24")


def cherry_path(d, rnd):
    horizon = 930
    sky(d, [(0, "#574a93"), (0.25, "#9a7fbf"), (0.42, "#e6b3cf"), (0.49, "#f8d2da")])
    glow(d, 540, 880, 420, "#fff0f0", 0.45)
    hills(d, [(-60, 900), (250, 860), (540, 900), (800, 850), (1140, 890)], "#a58ac2", "#9a82ba", 1100)
    d.fill(rect(0, horizon, W, H - horizon), vertical(horizon, H, [(0, "#86ad7b"), (1, "#3f6b48")]))
    d.fill([(520, horizon), (560, horizon), (1000, H), (80, H)], vertical(horizon, H, [(0, "#f0d3c0"), (1, "#c99883")]))
    d.fill(thick_line([(518, horizon), (78, H)], 10), "#e8c5b0", 0.8)
    d.fill(thick_line([(562, horizon), (1002, H)], 10), "#e8c5b0", 0.8)
    pinks = ["#f6a9c2", "#f9c2d3", "#ef8fb0", "#ffd9e4"]

    def blossom_tree(x, base, height, lean, scale_petals):
        trunk = path((x - height * 0.05, base),
                     ((x - height * 0.02 + lean * 0.3, base - height * 0.5), (x + lean, base - height * 0.78)),
                     (x + lean + height * 0.06, base - height * 0.76),
                     ((x + height * 0.06 + lean * 0.3, base - height * 0.5), (x + height * 0.05, base)))
        d.fill(trunk, "#5a3646")
        cx, cy = x + lean, base - height * 0.85
        for colour, k in zip(pinks, range(4)):
            puffs = []
            for _ in range(7):
                a = rnd.uniform(0, 2 * math.pi)
                dist = rnd.uniform(0, height * 0.32)
                puffs.append(circle(cx + math.cos(a) * dist * 1.3, cy + math.sin(a) * dist * 0.7 - k * 6,
                                    height * rnd.uniform(0.1, 0.18) * scale_petals))
            d.fill(puffs, colour, 0.95)

    for x, base, h, lean in ((470, 960, 120, -10), (620, 960, 120, 10), (400, 1000, 200, -20), (700, 1000, 200, 20),
                             (270, 1080, 340, -40), (830, 1080, 340, 40)):
        blossom_tree(x, base, h, lean, 1.0)
    blossom_tree(60, 1300, 760, -60, 1.0)
    blossom_tree(1020, 1300, 760, 60, 1.0)
    fallen = []
    for _ in range(160):
        y = rnd.uniform(horizon + 40, H)
        spread = (y - horizon) / (H - horizon)
        side = rnd.choice((-1, 1))
        x = 540 + side * (20 + 440 * spread) + rnd.uniform(-60, 60) * spread
        fallen.append(ellipse(x, y, 3 + 7 * spread, 2 + 3 * spread, rnd.uniform(0, 180)))
    d.fill(fallen, "#ffc4d6", 0.8)
    grass_tufts(d, rnd, lambda x: 1850, 40, "#3f6b48", (30, 70), (0, 200))
    grass_tufts(d, rnd, lambda x: 1850, 40, "#3f6b48", (30, 70), (880, W))
    petals = []
    for _ in range(80):
        x, y = rnd.uniform(0, W), rnd.uniform(300, 1880)
        petals.append(ellipse(x, y, rnd.uniform(6, 12), rnd.uniform(3, 6), rnd.uniform(0, 180)))
    d.fill(petals, "#ffd0de", 0.85)


def snow_dawn(d, rnd):
    sky(d, [(0, "#1c2a5c"), (0.2, "#3f4a8c"), (0.38, "#a67aa8"), (0.5, "#f3a48e"), (0.56, "#ffcf98")])
    glow(d, 640, 1000, 520, "#ffe2b0", 0.55, ry=360)
    stars(d, rnd, 40, (0, 0, W, 420), levels=(0.3, 0.5))
    # far range
    far = [(-60, 980), (120, 820), (260, 900), (380, 760), (520, 880), (660, 800), (820, 900), (960, 780), (1140, 880)]
    d.fill(far + [(1140, 1200), (-60, 1200)], "#7c78b0")

    def peak(px, py, left, right, base):
        d.fill([(px, py), (px + right, base), (px - left, base)],
               vertical(py, base, [(0, "#e6a6bc"), (0.5, "#a18cc4"), (1, "#8d86c0")]))
        d.fill([(px, py), (px + right * 0.55, base), (px + right, base)], "#5f5c98")
        snow = [(px, py), (px + right * 0.32, py + (base - py) * 0.34), (px + right * 0.15, py + (base - py) * 0.3),
                (px + right * 0.02, py + (base - py) * 0.4), (px - left * 0.16, py + (base - py) * 0.3),
                (px - left * 0.34, py + (base - py) * 0.36)]
        d.fill(snow, "#fbe6e6")
        d.fill([(px, py), (px + right * 0.32, py + (base - py) * 0.34), (px + right * 0.15, py + (base - py) * 0.3),
                (px + right * 0.06, py + (base - py) * 0.36)], "#c9b8dc")

    peak(300, 560, 420, 360, 1120)
    peak(790, 620, 380, 420, 1140)
    peak(540, 760, 260, 260, 1160)
    d.fill(rect(0, 1060, W, 140), vertical(1060, 1200, [(0, "#ffe9e0", 0), (0.5, "#ffe9e0", 0.45), (1, "#ffe9e0", 0)]))
    ground = [(-60, 1180), (300, 1150), (600, 1190), (900, 1150), (1140, 1180)]
    hills(d, ground, "#e9ecf8", "#c4cae6")
    front = [(-60, 1480), (260, 1430), (560, 1470), (860, 1420), (1140, 1460)]
    hills(d, front, "#d7dcf0", "#a7b0d6")
    for x, base, h in ((60, 1200, 220), (150, 1220, 170), (940, 1210, 240), (1030, 1200, 180), (380, 1170, 90),
                       (690, 1175, 100)):
        d.fill(pine(x, base, h, h * 0.55), "#2f3f6a")
    # a cabin with a lit window and smoke
    cx, cy = 760, 1330
    d.fill(rect(cx - 90, cy - 90, 180, 90), vertical(cy - 90, cy, [(0, "#8a5a48"), (1, "#5a3a34")]))
    d.fill([(cx - 112, cy - 84), (cx, cy - 170), (cx + 112, cy - 84), (cx + 112, cy - 70), (cx - 112, cy - 70)],
           "#f4f2fb")
    d.fill(rect(cx + 40, cy - 180, 26, 60), "#5a3a34")
    d.fill(rect(cx + 36, cy - 190, 34, 14), "#f4f2fb")
    d.fill(rect(cx - 60, cy - 60, 44, 40), "#ffd27a")
    d.fill(rect(cx + 10, cy - 70, 44, 70), "#4a2e2a")
    glow(d, cx - 38, cy - 40, 110, "#ffc870", 0.35)
    d.fill([circle(cx + 56 + i * 18, cy - 214 - i * 46, 18 + i * 8) for i in range(4)], "#ffffff", 0.3)
    d.fill(ellipse(cx, cy + 4, 150, 16), "#ffffff", 0.8)
    drifts = ((240, 1320, 200), (520, 1400, 260), (880, 1460, 180), (300, 1700, 300))
    shadows = [ellipse(x, y, w, 14) for x, y, w in drifts]
    d.fill(shadows, "#9aa6d4", 0.3)
    for x, base, h in ((-10, 1560, 420), (120, 1600, 300), (980, 1580, 440), (860, 1620, 280)):
        d.fill(pine(x, base, h, h * 0.55), "#24335a")
    twinkles(d, rnd, 8, (100, 1250, 980, 1850), "#ffffff", (8, 16))


def galaxy(d, rnd):
    sky(d, [(0, "#060a22"), (0.4, "#121848"), (0.8, "#221a52"), (1, "#140f34")])
    # the milky way: overlapping soft clouds along a diagonal
    for i in range(26):
        t = i / 25
        x, y = -100 + t * 1300, 1500 - t * 1350
        colour = ["#6a5ad8", "#c06fd0", "#4fa6e6", "#e08ad0"][i % 4]
        glow(d, x + rnd.uniform(-60, 60), y + rnd.uniform(-60, 60), rnd.uniform(200, 320), colour, 0.3,
             ry=rnd.uniform(90, 150), angle=-48)
    for i in range(10):
        t = rnd.random()
        glow(d, -100 + t * 1300, 1500 - t * 1350, 120, "#0a0c26", 0.45, ry=30, angle=-48 + rnd.uniform(-10, 10))
    band = []
    for _ in range(420):
        t = rnd.random()
        off = rnd.gauss(0, 110)
        x, y = -100 + t * 1300 + off * 0.74, 1500 - t * 1350 + off * 0.67
        band.append(circle(x, y, rnd.uniform(1, 2.6)))
    d.fill(band, "#ffffff", 0.7)
    stars(d, rnd, 220, (0, 0, W, H), size=(1.2, 3.5))
    twinkles(d, rnd, 9, (40, 100, W - 40, 1500))
    # a ringed planet
    glow(d, 860, 360, 190, "#ffb38a", 0.25)

    def ring_half(a0, a1):
        outer = [(860 + 190 * math.cos(math.radians(a)),
                  360 + 46 * math.sin(math.radians(a))) for a in range(a0, a1 + 1, 4)]
        inner = [(860 + 150 * math.cos(math.radians(a)),
                  360 + 30 * math.sin(math.radians(a))) for a in range(a1, a0 - 1, -4)]
        return rotate(outer + inner, -18, 860, 360)

    d.fill(ring_half(180, 360), "#e8b890", 0.75)
    d.fill(circle(860, 360, 100), Linear(790, 290, 930, 430, [(0, "#ffcf9e"), (1, "#c0567a")]))
    d.fill(ring_half(0, 180), "#f6d2ae", 0.9)
    hills(d, [(-60, 1700), (260, 1640), (560, 1690), (860, 1620), (1140, 1680)], "#0d0f2e", "#07081c")


def neon_stage(d, rnd):
    sky(d, [(0, "#11062a"), (0.45, "#2a0d4d"), (0.65, "#1a0833"), (1, "#0b0418")])
    for x, colour in ((150, "#ff4fd8"), (540, "#5fe0ff"), (930, "#ffd84f"), (340, "#9b6bff"), (740, "#ff6b8a")):
        light_beam(d, x, -20, 90 + (540 - x) * 0.03, 1500, 260, colour, 0.2)
    # neon arches behind the disc
    for r, colour in ((430, "#ff4fd8"), (480, "#5fe0ff")):
        for width, opacity in ((46, 0.12), (22, 0.25), (8, 0.95)):
            d.fill(arc_band(540, 760, r, width, 180, 360)[0], colour, opacity)
        for x in (540 - r, 540 + r):
            for width, opacity in ((46, 0.12), (22, 0.25), (8, 0.95)):
                d.fill(rect(x - width / 2, 760, width, 420), colour, opacity)
    # stage floor and its lights
    d.fill(ellipse(540, 1240, 700, 150), Linear(0, 1100, 0, 1400, [(0, "#4a2180"), (1, "#1b0b36")]))
    d.fill(ellipse(540, 1220, 620, 110), Linear(0, 1110, 0, 1330, [(0, "#6a2fb0"), (1, "#2a1050")]))
    for i in range(9):
        x = 120 + i * 105
        glow(d, x, 1180 + abs(i - 4) * 6, 46, ["#ff4fd8", "#5fe0ff", "#ffd84f"][i % 3], 0.8)
    # speaker stacks
    for x in (30, 890):
        d.fill(rrect(x, 980, 160, 420, 14), "#1b1130")
        for y in (1040, 1180, 1310):
            d.fill(circle(x + 80, y, 50), "#2d2050")
            d.fill(circle(x + 80, y, 22), "#120a24")
    # the crowd
    crowd = []
    for row, (base, size) in enumerate(((1700, 62), (1820, 80))):
        for i in range(12):
            x = -30 + i * 100 + row * 50 + rnd.uniform(-15, 15)
            head_y = base - size * rnd.uniform(0.9, 1.2)
            crowd.append(circle(x, head_y, size * 0.42))
            crowd.append(rrect(x - size * 0.75, head_y + size * 0.35, size * 1.5, H - head_y, size * 0.5))
            if rnd.random() < 0.35:
                crowd += thick_line([(x + size * 0.5, head_y + size * 0.5), (x + size * 0.8, head_y - size * 0.9)],
                                    size * 0.22)
    d.fill(crowd, "#07030f")
    twinkles(d, rnd, 6, (100, 150, 980, 900), "#ffe6ff", (10, 22))


def aurora(d, rnd):
    sky(d, [(0, "#030f22"), (0.3, "#0a2646"), (0.52, "#10405a"), (0.6, "#175a66")])
    stars(d, rnd, 180, (0, 0, W, 1000))

    def curtain(base_y, height, colour, phase, opacity):
        top = [(x, base_y - height - 80 * math.sin(x / 190 + phase) - 40 * math.sin(x / 70 + phase * 2))
               for x in range(-40, W + 61, 20)]
        bottom = [(x, base_y - 50 * math.sin(x / 230 + phase + 1)) for x in range(W + 40, -61, -20)]
        d.fill(top + bottom, Linear(0, base_y - height - 120, 0, base_y + 50,
                                    [(0, colour, 0), (0.55, colour, opacity * 0.6), (0.85, colour, opacity),
                                     (1, colour, 0)]))
        # the curtain's folds: faint upright rays of uneven height
        rays = []
        for x, y in top[::3]:
            h = rnd.uniform(0.3, 0.7) * (base_y - y)
            rays.append(rect(x + rnd.uniform(-8, 8), base_y - h, rnd.uniform(4, 9), h))
        d.fill(rays,
               vertical(base_y - height, base_y, [(0, colour, 0), (0.75, colour, opacity * 0.25), (1, colour, 0)]))

    curtain(620, 420, "#4dffb2", 0.0, 0.55)
    curtain(760, 360, "#7fffd0", 2.0, 0.4)
    curtain(520, 300, "#b07dff", 4.0, 0.35)
    curtain(860, 260, "#4dffb2", 5.0, 0.3)
    mountains = [(-60, 1120), (140, 980), (300, 1060), (460, 940), (620, 1050), (780, 960), (960, 1070), (1140, 990)]
    d.fill(mountains + [(1140, 1300), (-60, 1300)], "#10263e")
    d.fill([(140, 980), (190, 1010), (160, 1014), (120, 1002)], "#9fb8d0", 0.7)
    d.fill([(460, 940), (520, 980), (470, 984), (420, 975)], "#9fb8d0", 0.7)
    d.fill([(780, 960), (840, 995), (790, 1000), (740, 990)], "#9fb8d0", 0.7)
    # the lake and its reflection
    d.fill(rect(0, 1180, W, H - 1180), vertical(1180, H, [(0, "#135366"), (0.4, "#0b2f48"), (1, "#061a2c")]))
    d.fill(rect(0, 1190, W, 260), vertical(1190, 1450, [(0, "#4dffb2", 0.25), (1, "#4dffb2", 0)]))
    ripples = [ellipse(rnd.uniform(0, W), rnd.uniform(1200, 1800), rnd.uniform(30, 120), 2) for _ in range(50)]
    d.fill(ripples, "#bfffe8", 0.25)
    shore = [(-60, 1200), (200, 1170), (400, 1190), (1140, 1185)]
    d.fill(ridge(shore, 1215), "#08192b")
    for x, h in ((-20, 460), (70, 360), (150, 300), (930, 420), (1010, 520), (860, 280)):
        d.fill(pine(x, 1230, h, h * 0.5), "#051220")
    front = [(-60, 1700), (300, 1660), (640, 1710), (1140, 1650)]
    d.fill(ridge(front, H), "#040e1a")


# ---- the wheel backgrounds --------------------------------------------------------------------


def rainbow(d, rnd):
    sky(d, [(0, "#3b78cc"), (0.28, "#6fb0e6"), (0.5, "#c8e6f4"), (0.56, "#e7f3ef")])
    colours = ["#ff6b6b", "#ffa94d", "#ffd43b", "#69db7c", "#4dabf7", "#748ffc", "#b197fc"]
    for i, colour in enumerate(colours):
        r = 640 - i * 34
        d.fill(arc_band(540, 1180, r, 36, 180, 360, caps=False)[0], colour, 0.6)
    glow(d, 540, 1180, 500, "#ffffff", 0.25)
    for x, y, w in ((-20, 1150, 380), (1100, 1150, 380), (230, 180, 240), (860, 190, 220)):
        cloud(d, x, y, w, "#ffffff", 0.95, shadow="#c8dcef")
    hills(d, [(-60, 1130), (280, 1080), (600, 1140), (900, 1090), (1140, 1120)], "#7cc77a", "#5aa55a", 1500)
    at = hills(d, [(-60, 1360), (340, 1300), (700, 1370), (1140, 1310)], "#5cae58", "#3c8140")
    grass_tufts(d, rnd, at, 50, "#6fbe62", (26, 56))
    flower_dots(d, rnd, 120, (0, 1420, W, 1900), ["#ffffff", "#ffd43b", "#ff8fab", "#a5d8ff"], (6, 11))
    # balloons on strings
    for x, y, colour in ((170, 640, "#ff6b8a"), (240, 700, "#ffd43b"), (900, 560, "#4dabf7")):
        string = path((x, y + 60), ((x - 14, y + 120), (x + 6, y + 170)), ((x + 16, y + 210), (x, y + 260)),
                      (x + 2, y + 260), ((x + 18, y + 210), (x + 8, y + 170)), ((x - 12, y + 120), (x + 2, y + 60)))
        d.fill(string, "#ffffff", 0.8)
        d.fill(ellipse(x, y, 46, 58), colour)
        d.fill([(x - 8, y + 66), (x + 8, y + 66), (x, y + 54)], colour)
        d.fill(ellipse(x - 16, y - 20, 10, 16, 20), "#ffffff", 0.55)
    twinkles(d, rnd, 5, (80, 200, 1000, 900), "#fff8d0", (12, 22))


def forest(d, rnd):
    sky(d, [(0, "#1c4744"), (0.3, "#35705c"), (0.48, "#9cc79a"), (0.56, "#cfe3b4")])
    glow(d, 620, 900, 420, "#fff6c8", 0.5)
    layers = (("#6ea58a", 960, (160, 280)), ("#4a8a6e", 1030, (240, 380)), ("#2e6a55", 1120, (320, 480)))
    for colour, base, (h0, h1) in layers:
        x = -40
        rings = []
        while x < W + 60:
            h = rnd.uniform(h0, h1)
            rings += pine(x, base - 30, h, h * 0.5, trunk=False)
            x += rnd.uniform(50, 90)
        d.fill(rings, colour)
        d.fill(rect(0, base - 40, W, H - base + 40), colour)
        # mist rising from behind each row, kept down to the ground the next row stands on
        d.fill(rect(0, base - 200, W, H - base + 200),
               vertical(base - 200, H,
                        [(0, "#e8f4d8", 0), (200 / (H - base + 200), "#e8f4d8", 0.25), (1, "#e8f4d8", 0.25)]))
    for x, angle in ((760, 104), (880, 108), (640, 100)):
        light_beam(d, x, -40, angle, 1500, 110, "#fff6c8", 0.16)
    d.fill(rect(0, 1090, W, H - 1090), vertical(1090, H, [(0, "#4f8a68", 0), (0.08, "#2a5a40"), (1, "#173626")]))
    for x, w in ((-30, 120), (950, 150), (120, 60), (860, 70)):
        d.fill(rect(x, 0, w, 1500), Linear(x, 0, x + w, 0, [(0, "#173022"), (1, "#0f2418")]))
    hills(d, [(-60, 1420), (300, 1380), (620, 1440), (1140, 1390)], "#244d34", "#122a1c")
    for x, y, s in ((200, 1500, 1.0), (290, 1530, 0.7), (830, 1480, 1.2), (720, 1560, 0.6)):
        d.fill(rrect(x - 12 * s, y - 50 * s, 24 * s, 60 * s, 10 * s), "#f3e6cf")
        d.fill(path((x - 60 * s, y - 40 * s), ((x, y - 130 * s), (x + 60 * s, y - 40 * s))), "#e0453f")
        d.fill([circle(x - 25 * s, y - 62 * s, 9 * s), circle(x + 16 * s, y - 78 * s, 7 * s),
                circle(x + 32 * s, y - 52 * s, 6 * s)], "#ffffff")
    for _ in range(26):
        glow(d, rnd.uniform(40, W - 40), rnd.uniform(600, 1800), 16, "#fff59a", 0.9)
    grass_tufts(d, rnd, curve_y([(-60, 1420), (300, 1380), (620, 1440), (1140, 1390)]), 60, "#2f6a45", (30, 60))


def beach_sunset(d, rnd):
    horizon = 980
    sky(d, [(0, "#2a1c5c"), (0.24, "#6a3a88"), (0.4, "#d2607a"), (0.5, "#ffa66e"), (0.52, "#ffc98a")])
    glow(d, 660, horizon, 520, "#ffd08a", 0.6, ry=300)
    d.fill(sector(660, horizon, 140, 180, 360), vertical(horizon - 140, horizon, [(0, "#fff1b8"), (1, "#ffb36b")]))
    for x, y, w in ((200, 560, 260), (900, 600, 230), (560, 180, 220)):
        cloud(d, x, y, w, "#f7a0a8", 0.7, rnd=rnd)
    d.fill(rect(0, horizon, W, H - horizon), vertical(horizon, H, [(0, "#7a4a90"), (0.3, "#4a2e74"), (1, "#1f1640")]))
    glitter = []
    for i in range(40):
        y = horizon + 10 + i * 14
        w = 30 + i * 5 * rnd.uniform(0.6, 1.3)
        glitter.append(rect(660 - w / 2 + rnd.uniform(-20, 20), y, w, 4))
    d.fill(glitter, "#ffc98a", 0.55)
    beach = [(-60, 1440), (300, 1400), (640, 1460), (900, 1520), (1140, 1500)]
    d.fill(ridge(beach, H), vertical(1400, H, [(0, "#e7a58a"), (1, "#9a5a6e")]))
    foam = smooth(beach, 12)
    d.fill(thick_line([(x, y - 4) for x, y in foam], 8), "#ffe6da", 0.75)

    def palm(x, base, height, bend):
        trunk = []
        for i in range(12):
            t = i / 11
            cx = x + bend * t * t
            cy = base - height * t
            trunk.append((cx, cy))
        d.fill(thick_line(trunk, 30), "#2a1433")
        tx, ty = trunk[-1]
        fronds = []
        for angle in (-170, -140, -100, -60, -25, 10, 200):
            a = math.radians(angle)
            ex, ey = tx + math.cos(a) * 230, ty + math.sin(a) * 120 + 60
            mx, my = tx + math.cos(a) * 120, ty + math.sin(a) * 100 - 40
            nx, ny = -math.sin(a) * 26, math.cos(a) * 26
            fronds.append(path((tx, ty), ((mx + nx, my + ny), (ex, ey)), ((mx - nx, my - ny), (tx, ty))))
        d.fill(fronds, "#2a1433")
        d.fill([circle(tx - 10, ty + 14, 14), circle(tx + 12, ty + 12, 13)], "#3a1d40")

    palm(80, 1560, 780, 160)
    palm(190, 1620, 560, 120)
    palm(1010, 1600, 640, -140)
    d.fill(star(420, 1720, 40, 16, angle=-70), "#ff8a65")
    d.fill(path((760, 1780), ((800, 1700), (840, 1780)), (760, 1780)), "#ffd6c0")
    birds(d, [(500, 620, 26), (570, 670, 18), (430, 700, 14)], "#3a1d50", 0.75)


def flower_sea(d, rnd):
    horizon = 920
    sky(d, [(0, "#4f57b0"), (0.25, "#8f86d2"), (0.44, "#e8bfe0"), (0.49, "#f8d8e6")])
    glow(d, 300, 820, 360, "#fff2f6", 0.5)
    d.fill(circle(300, 820, 56), "#fff6f4", 0.9)
    for x, y, w in ((880, 580, 220), (190, 180, 220)):
        cloud(d, x, y, w, "#ffffff", 0.8, shadow="#d0c4ee")
    hills(d, [(-60, 900), (300, 870), (600, 900), (900, 860), (1140, 890)], "#8f8cc8", "#8484c0", 1000)
    for x, h in ((820, 90), (870, 70), (150, 80)):
        d.fill([circle(x, horizon - h * 0.6, h * 0.4), circle(x - h * 0.25, horizon - h * 0.35, h * 0.3),
                circle(x + h * 0.25, horizon - h * 0.35, h * 0.3)], "#6f70b0")
    d.fill(rect(0, horizon, W, H - horizon), vertical(horizon, H, [(0, "#a98ad8"), (1, "#5a3a96")]))
    # rows of lavender running to the horizon
    for i in range(-12, 13):
        x_far = 540 + i * 22
        x_near = 540 + i * 220
        row = [(x_far - 6, horizon), (x_far + 6, horizon), (x_near + 70, H), (x_near - 70, H)]
        d.fill(row, vertical(horizon, H, [(0, "#c7a6f0"), (1, "#8d5fd0")]))
    dots = []
    for _ in range(420):
        y = rnd.uniform(horizon + 10, H)
        depth = (y - horizon) / (H - horizon)
        dots.append(circle(rnd.uniform(0, W), y, 2 + 7 * depth))
    d.fill(dots, "#e2c8ff", 0.65)

    def daisy(x, y, r, petal, centre):
        petals = [ellipse(x + math.cos(math.radians(a)) * r * 0.62, y + math.sin(math.radians(a)) * r * 0.62,
                          r * 0.42, r * 0.18, a) for a in range(0, 360, 30)]
        d.fill(petals, petal)
        d.fill(circle(x, y, r * 0.3), centre)

    for x, y, r, petal in ((120, 1700, 90, "#ffffff"), (960, 1620, 80, "#ffd1e3"), (300, 1840, 110, "#ffe59a"),
                           (780, 1860, 100, "#ffffff"), (40, 1500, 60, "#ffd1e3"), (1040, 1420, 56, "#ffffff")):
        d.fill(thick_line([(x, y + r * 0.3), (x + 10, H + 20)], 12), "#4f8a4a")
        daisy(x, y, r, petal, "#ffb13b")
    for x, y, colour in ((640, 700, "#ffffff"), (200, 620, "#ffd1e3")):
        wings = [ellipse(x - 18, y - 10, 20, 14, -30), ellipse(x + 18, y - 10, 20, 14, 30),
                 ellipse(x - 14, y + 10, 13, 10, 30), ellipse(x + 14, y + 10, 13, 10, -30)]
        d.fill(wings, colour, 0.9)
        d.fill(ellipse(x, y, 4, 16), "#3a2a5a")


def starry_sky(d, rnd):
    sky(d, [(0, "#081434"), (0.35, "#19296a"), (0.55, "#34408c"), (0.62, "#4a4c96")])
    stars(d, rnd, 260, (0, 0, W, 1200), size=(1.2, 3.6))
    twinkles(d, rnd, 10, (40, 120, W - 40, 1000))
    # constellations
    for points in (((120, 300), (220, 260), (300, 330), (380, 300), (420, 200)),
                   ((700, 560), (780, 500), (880, 540), (930, 460))):
        d.fill(thick_line(list(points), 3), "#c8d4ff", 0.45)
        d.fill([circle(x, y, 7) for x, y in points], "#ffffff")
    for x, y, length in ((560, 200, 260), (860, 760, 200)):
        tail = [(x, y), (x + length, y - length * 0.45), (x + length, y - length * 0.45 + 3), (x + 6, y + 5)]
        d.fill(tail, Linear(x, y, x + length, y - length * 0.45, [(0, "#ffffff", 0.95), (1, "#ffffff", 0)]))
        d.fill(circle(x + 2, y + 2, 5), "#ffffff")
    glow(d, 860, 260, 200, "#fff4c8", 0.3)
    d.fill(crescent(860, 260, 90), "#fff3c4")
    at = hills(d, [(-60, 1320), (260, 1180), (520, 1240), (800, 1300), (1140, 1280)], "#141d48", "#0b1130")
    # the hill's lone tree and cottage
    d.fill(path((220, at(220) + 6), (228, at(220) - 140), (238, at(220) - 140), (246, at(220) + 6)), "#0b1130")
    d.fill([circle(232, at(220) - 190, 70), circle(190, at(220) - 150, 50), circle(276, at(220) - 150, 52)], "#0b1130")
    hx, hy = 700, at(700) + 10
    d.fill([(hx - 70, hy), (hx - 70, hy - 80), (hx, hy - 140), (hx + 70, hy - 80), (hx + 70, hy)], "#0b1130")
    d.fill(rect(hx - 22, hy - 70, 30, 30), "#ffd27a")
    glow(d, hx - 7, hy - 55, 70, "#ffd27a", 0.35)
    d.fill(rect(hx + 34, hy - 150, 18, 50), "#0b1130")
    hills(d, [(-60, 1620), (400, 1580), (800, 1640), (1140, 1600)], "#0a0f2a", "#050818")


def castle(d, rnd):
    sky(d, [(0, "#33287a"), (0.22, "#7656a8"), (0.4, "#e59ab8"), (0.52, "#ffd2a8")])
    glow(d, 540, 980, 560, "#ffe0c0", 0.4, ry=360)
    for x, y, w in ((150, 580, 250), (940, 520, 230), (560, 180, 220)):
        cloud(d, x, y, w, "#ffd6e6", 0.75, shadow="#c89ac8", rnd=rnd)
    twinkles(d, rnd, 7, (60, 120, W - 60, 700), "#fff6d6", (10, 20))
    hills(d, [(-60, 1120), (240, 1060), (540, 1000), (840, 1060), (1140, 1110)], "#7a7ab8", "#5a5a98", 1500)

    wall, shadow, roof_a, roof_b, window = "#f1e6fa", "#c8b6e6", "#6a4fc0", "#d45b9a", "#ffd27a"

    def tower(cx, base, width, height, roof):
        d.fill(rect(cx - width / 2, base - height, width, height), wall)
        d.fill(rect(cx + width * 0.18, base - height, width * 0.32, height), shadow)
        d.fill([(cx - width * 0.62, base - height), (cx, base - height - width * 1.25),
                (cx + width * 0.62, base - height)], roof)
        d.fill([(cx, base - height - width * 1.25), (cx + width * 0.62, base - height),
                (cx + width * 0.2, base - height)],
               shade(roof, -0.2))
        top = base - height - width * 1.25
        d.fill(rect(cx - 2, top - 40, 4, 40), "#5a4a7a")
        d.fill([(cx + 2, top - 40), (cx + 40, top - 30), (cx + 2, top - 20)], "#ff6b8a")
        d.fill(rrect(cx - width * 0.14, base - height * 0.7, width * 0.28, width * 0.42, width * 0.14), window)

    base = 1030
    d.fill(rect(330, base - 180, 420, 180), wall)
    battlement = [(330 + i * 42, base - 180 - (12 if i % 2 else 0)) for i in range(11)]
    d.fill(battlement + [(750, base - 170), (330, base - 170)], wall)
    crenels = [rect(330 + i * 42, base - 200, 24, 24) for i in range(0, 11, 2)]
    d.fill(crenels, wall)
    d.fill(path((500, base), (500, base - 90), ((540, base - 140), (580, base - 90)), (580, base)), "#5a3f7a")
    tower(270, base, 110, 330, roof_a)
    tower(810, base, 110, 330, roof_a)
    tower(540, base - 180, 150, 260, roof_b)
    tower(420, base - 170, 80, 170, roof_b)
    tower(660, base - 170, 80, 170, roof_b)
    glow(d, 540, base - 300, 300, window, 0.12)
    at = hills(d, [(-60, 1200), (300, 1040), (540, 1020), (780, 1040), (1140, 1200)], "#6f9a7a", "#3a6250")
    d.fill([(500, base), (580, base), (700, H), (380, H)], vertical(base, H, [(0, "#e8c8a8"), (1, "#b08a78")]))
    for x in (120, 220, 880, 980, 60, 1020):
        round_tree(d, x, at(x) + 80, 160, "#4a7a5a", "#4a3a4a")
    hills(d, [(-60, 1560), (300, 1520), (640, 1580), (1140, 1530)], "#3f6a55", "#223f34")
    flower_dots(d, rnd, 80, (0, 1580, W, 1900), ["#ffd1e3", "#fff3a8", "#ffffff"], (6, 10))
