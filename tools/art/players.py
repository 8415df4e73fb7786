"""The music players: one function per player, each giving its parts (sprites placed in a
460 x 460 root, as the layout places them) and the looping animation of those parts.

Part positions follow the layout's conventions: (x, y) is where the part's pivot sits, measured
from the root's centre with y up; pivots are (0..1, 0..1) from the part's bottom-left; angles are
degrees counter-clockwise. Inside a part's drawing, y runs down as in SVG.
"""
import math

from shapes import (annulus, arc_band, beamed_notes, circle, ellipse, mirrored, note, path, rect, rotate,
                    rrect, scaled, smooth, smooth_closed, sparkle, star, thick_line)
from svg import Drawing, Group, Linear, Radial, shade, vertical

SIZE = 460


class Part:
    def __init__(self, name, drawing, x=0, y=0, pivot=(0.5, 0.5), angle=0, fades=False, in_card=True, sprite=None):
        self.name = name
        self.drawing = drawing
        self.x, self.y = x, y
        self.pivot = pivot
        self.angle = angle
        self.fades = fades        # has a CanvasGroup, so its alpha can be animated; starts hidden
        self.in_card = in_card    # drawn on the award list's picture (passing effects are not)
        self.sprite = sprite      # a sprite shared by several players, else one of its own


class Player:
    size = SIZE

    def __init__(self, parts, length, curves):
        self.parts = parts
        self.length = length  # seconds of one loop; every motion repeats a whole number of times in it
        self.curves = curves

    def composite(self):
        """The player at rest as vector items in a SIZE x SIZE box, y down."""
        items = []
        for part in self.parts:
            if not part.in_card:
                continue
            w, h = part.drawing.width, part.drawing.height
            sx, sy = SIZE / 2 + part.x, SIZE / 2 - part.y
            lx, ly = part.pivot[0] * w, (1 - part.pivot[1]) * h
            c, s = math.cos(math.radians(part.angle)), math.sin(math.radians(part.angle))
            # Counter-clockwise on screen with y down: x' = c x + s y, y' = -s x + c y.
            items.append(Group((c, -s, s, c, sx - (c * lx + s * ly), sy - (-s * lx + c * ly)), part.drawing.items))
        return items


# ---- layout files -------------------------------------------------------------------------------


def template(name, player, sprite_name):
    children = []
    for part in player.parts:
        rect_node = {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": list(part.pivot),
                     "anchoredPosition": [part.x, part.y], "sizeDelta": [part.drawing.width, part.drawing.height]}
        if part.angle:
            rect_node["localRotationZ"] = part.angle
        components = [{"component": "Image", "color": "#FFFFFF", "raycastTarget": False,
                       "sprite": "Bfq/Sprites/" + sprite_name(name, part)}]
        if part.fades:
            components.append({"component": "CanvasGroup", "alpha": 0, "interactable": False, "blocksRaycasts": False})
        children.append({"name": part.name, "rect": rect_node, "components": components})
    return {"name": name,
            "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, 0.5],
                     "anchoredPosition": [0, 0], "sizeDelta": [SIZE, SIZE]},
            "components": [{"component": "Animator", "controller": "Bfq/Anim/" + name}],
            "children": children}


def controller(name, player):
    for c in player.curves:
        times = [k["time"] for k in c["keys"]]
        if times != sorted(times) or times[0] < 0 or times[-1] > player.length:
            raise ValueError("%s: the keys of %s %s leave the loop or its order" % (name, c["path"], c["property"]))
    return {"name": name,
            "clips": [{"name": "Play", "length": player.length, "loop": True, "curves": player.curves}],
            "layers": [{"name": "Base Layer", "default": "Play", "states": [{"name": "Play"}]}]}


# ---- motions ------------------------------------------------------------------------------------


def _value(v):
    return list(v) if isinstance(v, tuple) else v


def curve(target, prop, keys):
    """keys: (time, value[, interpolation]); values are numbers or (x, y) pairs."""
    return {"path": target, "property": prop,
            "keys": [dict({"time": round(k[0], 4), "value": _value(k[1])},
                          **({"interpolation": k[2]} if len(k) > 2 else {})) for k in keys]}


def spin(target, length, turns, start=0):
    """Turns clockwise `turns` times a loop at an even speed."""
    return curve(target, "rotation", [(0, start), (length, start - 360 * turns)])


def swing(target, prop, length, period, low, high, phase=0.0):
    """Eases back and forth between two values; `phase` (0..1 of a period) shifts the start."""
    keys = []
    half = period / 2
    t = -phase * period
    value = low
    while t < length + half:
        keys.append((t, value, "smooth"))
        t += half
        value = high if value == low else low
    return curve(target, prop, _cut(keys, length))


def beat(target, length, period, rest, peak, offset=0.0):
    """A quick push to `peak` and a slower fall back, once a period (a speaker cone, a drum)."""
    keys = [(0, rest)]
    t = offset
    while t < length - 1e-6:
        keys += [(t, rest, "smooth"), (t + period * 0.15, peak, "smooth"), (t + period * 0.6, rest)]
        t += period
    # A beat late in the loop falls back by its end, so the loop starts at rest again.
    keys = [k for k in keys if k[0] < length] + [(length, rest)]
    return curve(target, "scale", _dedupe(keys))


def rise(target, length, start, end, t0, duration):
    """A note drifting from `start` to `end` while it fades in and out, then hidden."""
    t1 = t0 + duration
    position = [(0, start, "constant"), (t0, start), (t1, end, "constant"), (length, end)]
    alpha = [(0, 0, "constant"), (t0, 0), (t0 + duration * 0.2, 1), (t0 + duration * 0.7, 1), (t1, 0, "constant"),
             (length, 0)]
    return [curve(target, "position", _dedupe(position)), curve(target, "alpha", _dedupe(alpha))]


def _dedupe(keys):
    out = []
    for k in keys:
        if out and abs(out[-1][0] - k[0]) < 1e-6:
            out[-1] = k
        else:
            out.append(k)
    return out


def _cut(keys, length):
    """Keys cut to 0..length, with values at both ends taken from the smooth path between keys."""
    def value_at(t):
        for a, b in zip(keys, keys[1:]):
            if a[0] <= t <= b[0]:
                u = (t - a[0]) / (b[0] - a[0])
                u = u * u * (3 - 2 * u)
                if isinstance(a[1], tuple):
                    return tuple(x + (y - x) * u for x, y in zip(a[1], b[1]))
                return a[1] + (b[1] - a[1]) * u
        return keys[-1][1]

    inside = [k for k in keys if 0 < k[0] < length]
    return [(0, value_at(0), "smooth")] + inside + [(length, value_at(length))]


# ---- shared pieces ------------------------------------------------------------------------------

NOTE_COLOURS = {"pink": "#ff6b9a", "gold": "#ffcc3b", "cyan": "#4dd4ff", "white": "#ffffff"}


def note_sprite(colour, beamed=False):
    d = Drawing(72, 84)
    d.fill(circle(36, 44, 34), Radial(36, 44, 34, [(0, "#ffffff", 0.35), (1, "#ffffff", 0)]))
    if beamed:
        d.fill(beamed_notes(20, 66, 50), colour)
    else:
        d.fill(note(28, 64, 52), colour)
    return d


def notes(length, sources):
    """Parts and curves for notes rising from places: (colour, beamed, start, end, t0, duration)."""
    parts, curves = [], []
    for i, (colour, beamed, start, end, t0, duration) in enumerate(sources):
        name = "Note%d" % (i + 1)
        sprite = ("notes_" if beamed else "note_") + colour
        parts.append(Part(name, note_sprite(NOTE_COLOURS[colour], beamed), start[0], start[1], fades=True,
                          in_card=False, sprite=sprite))
        curves += rise(name, length, start, end, t0, duration)
    return parts, curves


def twinkle_sprite(colour="#ffffff", size=56):
    d = Drawing(size, size)
    c = size / 2
    d.fill(circle(c, c, c), Radial(c, c, c, [(0, colour, 0.6), (0.5, colour, 0.15), (1, colour, 0)]))
    d.fill(sparkle(c, c, c * 0.9), colour)
    return d


def star_sprite(colour="#ffd43b", size=60):
    d = Drawing(size, size)
    c = size / 2
    d.fill(circle(c, c, c), Radial(c, c, c, [(0, colour, 0.45), (1, colour, 0)]))
    d.fill(star(c, c, c * 0.8, c * 0.36), vertical(0, size, [(0, shade(colour, 0.45)), (1, colour)]))
    return d


def metal(x0, y0, x1, y1, base="#c9ceda"):
    return Linear(x0, y0, x1, y1, [(0, shade(base, 0.6)), (0.45, base), (1, shade(base, -0.35))])


def gold(x0, y0, x1, y1):
    return Linear(x0, y0, x1, y1, [(0, "#fff1b0"), (0.35, "#ffd25a"), (0.7, "#e09a1e"), (1, "#a8620c")])


def vinyl(d, cx, cy, r, label_colours):
    """The turning part of a record: the disc and its label. Its grooves and rims are drawn by
    `vinyl_rings` on a still part above it: the renderer turns sprites without smoothing, so fine
    rings and edges stay crisp only when they do not turn (they look the same at every angle)."""
    # The turning edges stop inside the still rims, which hide their steps.
    d.fill(circle(cx, cy, r - 4), Radial(cx, cy, r, [(0, "#3a3350"), (0.7, "#1b1628"), (1, "#0e0b16")]))
    lr = r * 0.4
    d.fill(circle(cx, cy, lr + 1),
           Linear(cx - lr, cy - lr, cx + lr, cy + lr, [(0, label_colours[0]), (1, label_colours[1])]))


def vinyl_rings(d, cx, cy, r):
    for k, f in enumerate((0.88, 0.77, 0.66, 0.55)):
        d.fill(annulus(cx, cy, r * f + 1.5, r * f - 1.5), "#4a4263" if k % 2 == 0 else "#3c3554", evenodd=True)
    d.fill(annulus(cx, cy, r, r - 11), "#0e0b16", evenodd=True)
    d.fill(annulus(cx, cy, r * 0.4 + 8, r * 0.4 - 5), "#2a2440", evenodd=True)


# ---- the guessed players --------------------------------------------------------------------------


def record_player():
    """经典唱片机: the quiz's disc, turning, under a still shine."""
    disc = Drawing(460, 460)
    vinyl(disc, 230, 230, 228, ("#ffd166", "#ff5e7e"))
    disc.fill([rect(236, 176, 12, 74), ellipse(226, 252, 24, 18),
               path((236, 176), ((262, 184), (270, 206)), ((258, 196), (248, 194)))], "#ffffff")
    shine = Drawing(460, 460)
    vinyl_rings(shine, 230, 230, 228)
    shine.fill(arc_band(230, 230, 174, 10, -141.8, -100), "#ffffff", 0.25)
    shine.fill(arc_band(230, 230, 177, 10, 38.2, 66.6), "#ffffff", 0.15)
    return Player([Part("Disc", disc), Part("Shine", shine)], 6, [spin("Disc", 6, 1)])


def retro_radio():
    """复古收音机: a wooden radio whose speaker throbs and whose aerial sways."""
    aerial = Drawing(40, 124)
    aerial.fill(rrect(17, 20, 6, 104, 3), metal(17, 0, 23, 0))
    aerial.fill(circle(20, 16, 11), Radial(16, 12, 14, [(0, "#ff9a9a"), (1, "#d9363e")]))
    radio = Drawing(440, 330)
    radio.fill([rrect(60, 300, 44, 30, 10), rrect(336, 300, 44, 30, 10)], "#5a2e1a")
    radio.fill([rrect(150, 0, 140, 20, 10), rect(164, 10, 14, 34), rect(262, 10, 14, 34)], "#6b3a22")
    radio.fill(rrect(10, 34, 420, 276, 52), vertical(34, 310, [(0, "#e07f44"), (0.55, "#c2602e"), (1, "#93421f")]))
    radio.fill(rrect(34, 46, 372, 20, 10), "#ffffff", 0.2)
    radio.fill(rrect(36, 84, 368, 200, 30), vertical(84, 284, [(0, "#fbeccc"), (1, "#e8c896")]))
    radio.fill(circle(330, 164, 56), metal(274, 108, 386, 220, "#d8a94a"))
    radio.fill(circle(330, 164, 48), "#fff8e6")
    ticks = [rotate(rect(328, 122, 4, 12), a, 330, 164) for a in range(-120, 121, 30)]
    radio.fill(ticks, "#8a5a2e")
    radio.fill(rotate(rrect(327, 126, 6, 44, 3), 38, 330, 164), "#e03a3a")
    radio.fill(circle(330, 164, 7), "#5a2e1a")
    for x in (298, 362):
        radio.fill(circle(x, 246, 22), gold(x - 22, 224, x + 22, 268))
        radio.fill(rrect(x - 3, 228, 6, 16, 3), "#8a5a10")
    speaker = Drawing(210, 170)
    speaker.fill(rrect(0, 0, 210, 170, 26), "#6b3a22")
    speaker.fill(rrect(8, 8, 194, 154, 20), "#4a2616")
    speaker.fill([rrect(18, 22 + i * 22, 174, 11, 5.5) for i in range(6)], "#d59a5e")
    parts = [Part("Aerial", aerial, 150, 100, pivot=(0.5, 0), angle=-20), Part("Radio", radio, 0, -190, pivot=(0.5, 0)),
             Part("Speaker", speaker, -64, -52)]
    length = 4
    curves = [swing("Aerial", "rotation", length, 2, -26, -14), beat("Speaker", length, 0.5, (1, 1), (1.05, 1.05))]
    note_parts, note_curves = notes(length, [("pink", False, (-70, -20), (-150, 160), 0, 2.2),
                                             ("gold", True, (-40, 0), (30, 190), 1.6, 2.2)])
    return Player(parts + note_parts, length, curves + note_curves)


def turntable():
    """黑胶唱机: a walnut deck, its record spinning under the tone arm."""
    deck = Drawing(440, 330)
    deck.fill(rrect(0, 0, 440, 330, 36), vertical(0, 330, [(0, "#9a5e38"), (1, "#5a321e")]))
    deck.fill([rrect(0, 0, 440, 330, 36), rrect(8, 8, 424, 314, 30)], "#ffffff", 0.15, evenodd=True)
    deck.fill(rrect(20, 20, 400, 290, 24), vertical(20, 310, [(0, "#3a3042"), (1, "#221b2a")]))
    deck.fill(circle(175, 165, 148), metal(27, 17, 323, 313, "#b8bdca"))
    deck.fill(circle(175, 165, 140), "#15121c")
    deck.fill([rrect(34, 268, 56, 24, 8), rrect(100, 268, 40, 24, 8)], metal(0, 268, 0, 292))
    deck.fill(circle(386, 272, 18), gold(368, 254, 404, 290))
    deck.fill(circle(370, 62, 30), metal(340, 32, 400, 92))
    deck.fill(circle(370, 62, 14), "#3a3042")
    deck.fill(circle(400, 200, 8), "#5fe0a0")
    record = Drawing(280, 280)
    vinyl(record, 140, 140, 138, ("#5ad1ff", "#6a5cf0"))
    record.fill([circle(140, 140 - 28, 6), circle(140 + 24, 140 + 14, 4), circle(140 - 24, 140 + 14, 4)], "#ffffff",
                0.9)
    record.fill(circle(140, 140, 5), "#d8dce6")
    gloss = Drawing(280, 280)
    vinyl_rings(gloss, 140, 140, 138)
    gloss.fill(arc_band(140, 140, 110, 8, 200, 240), "#ffffff", 0.22)
    gloss.fill(arc_band(140, 140, 112, 8, 20, 50), "#ffffff", 0.14)
    arm = Drawing(200, 260)
    arm.fill(thick_line([(150, 40), (120, 150), (76, 206)], 9), metal(0, 40, 200, 40, "#d8dce6"))
    arm.fill(rotate(rrect(50, 196, 44, 26, 6), -38, 72, 209), "#2a2a34")
    arm.fill(circle(150, 40, 22), metal(128, 18, 172, 62))
    arm.fill(circle(150, 40, 8), "#3a3042")
    parts = [Part("Deck", deck, 0, -40), Part("Record", record, -45, -40), Part("Gloss", gloss, -45, -40),
             Part("Arm", arm, 150, 55, pivot=(0.75, 1 - 40 / 260))]
    length = 4
    curves = [spin("Record", length, 2), swing("Arm", "rotation", length, 2, -1.5, 1.5)]
    note_parts, note_curves = notes(length, [("cyan", False, (120, 120), (180, 200), 0.3, 2.0),
                                             ("pink", True, (60, 100), (10, 195), 2.1, 1.9)])
    return Player(parts + note_parts, length, curves + note_curves)


def cassette_player():
    """随身听: a blue cassette player, its reels turning, headphones over it."""
    body = Drawing(420, 330)
    body.fill([rrect(64 + i * 64, 6, 48, 34, 9) for i in range(4)], "#e8eaf2")
    for i, colour in enumerate(("#ff6b6b", "#ffd43b", "#69db7c", "#4dabf7")):
        body.fill(rrect(64 + i * 64, 4, 48, 12, 6), colour)
    body.fill(rrect(0, 30, 420, 300, 42), vertical(30, 330, [(0, "#4cc3f0"), (0.5, "#2f8ad6"), (1, "#2358a8")]))
    body.fill(rrect(16, 42, 388, 24, 12), "#ffffff", 0.22)
    body.fill(rrect(40, 80, 340, 172, 26), "#13203a")
    body.fill(rrect(58, 94, 304, 144, 14), vertical(94, 238, [(0, "#fbf5e8"), (1, "#e8dcc4")]))
    body.fill(rect(58, 110, 304, 36), "#ff7aa8")
    body.fill(rect(58, 146, 304, 6), "#ffb13b")
    body.fill(rrect(106, 160, 208, 62, 31), "#2a2a3a")
    body.fill(rect(150, 178, 120, 24), "#5a3a2a")
    body.fill(rrect(60, 272, 300, 14, 7), "#1c3f7a")
    body.fill(circle(250, 279, 14), metal(236, 265, 264, 293))
    body.fill([circle(x, 300, 5) for x in (330, 348, 366)], "#9fd8ff")
    reel = Drawing(76, 76)
    reel.fill(circle(38, 38, 36), "#f4f4f8")
    reel.fill(circle(38, 38, 28), "#d4d6e0")
    reel.fill([rotate(rrect(34, 8, 8, 16, 3), a, 38, 38) for a in range(0, 360, 60)], "#3a3a4a")
    reel.fill(circle(38, 38, 10), "#3a3a4a")
    phones = Drawing(440, 190)
    band_outer = [(220 + 180 * math.cos(math.radians(a)),
                   140 + 120 * math.sin(math.radians(a))) for a in range(195, 346, 3)]
    band_inner = [(220 + 160 * math.cos(math.radians(a)),
                   140 + 102 * math.sin(math.radians(a))) for a in range(345, 194, -3)]
    phones.fill(band_outer + band_inner, vertical(20, 120, [(0, "#ff86a8"), (1, "#e04a7a")]))
    for x in (14, 366):
        phones.fill(rrect(x, 84, 60, 100, 26), vertical(84, 184, [(0, "#4a4460"), (1, "#25203a")]))
        phones.fill(rrect(x + 10, 96, 40, 76, 18), "#ff86a8")
    parts = [Part("Body", body, 0, -35), Part("ReelL", reel, -60, -60), Part("ReelR", reel, 60, -60),
             Part("Phones", phones, 0, 110)]
    length = 4
    curves = [spin("ReelL", length, 2), spin("ReelR", length, 2),
              swing("Phones", "scale", length, 1, (1, 1), (1.03, 1.03))]
    note_parts, note_curves = notes(length, [("gold", False, (150, 130), (200, 200), 0, 2),
                                             ("cyan", True, (-150, 130), (-200, 200), 2, 2)])
    return Player(parts + note_parts, length, curves + note_curves)


def music_cube():
    """音乐魔方: a floating cube of coloured tiles in a glow, sparkles around it."""
    halo = Drawing(460, 460)
    halo.fill(circle(230, 230, 228),
              Radial(230, 230, 228, [(0, "#ff9ef0", 0.55), (0.5, "#9b7bff", 0.25), (1, "#9b7bff", 0)]))
    cube = Drawing(360, 400)
    top, right, bottom, left = (180, 20), (340, 110), (180, 200), (20, 110)
    low_right, low_bottom, low_left = (340, 290), (180, 380), (20, 290)
    palette = ["#ff6b9a", "#ffd43b", "#4dd4ff", "#9b7bff", "#69db7c", "#ff9f43"]

    def face(a, b, c, d, light, seed):
        def at(u, v):
            x = a[0] + (b[0] - a[0]) * u + (d[0] - a[0]) * v + (a[0] - b[0] + c[0] - d[0]) * u * v
            y = a[1] + (b[1] - a[1]) * u + (d[1] - a[1]) * v + (a[1] - b[1] + c[1] - d[1]) * u * v
            return (x, y)
        cube.fill([a, b, c, d], shade("#2a1f4a", light * 0.3))
        for i in range(3):
            for j in range(3):
                g = 0.035
                u0, u1, v0, v1 = i / 3 + g, (i + 1) / 3 - g, j / 3 + g, (j + 1) / 3 - g
                tile = [at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)]
                colour = shade(palette[(i * 3 + j * 2 + seed) % len(palette)], light)
                cube.fill(tile, colour)
                cube.fill([at(u0, v0), at(u1, v0), at(u1, v0 + 0.05), at(u0, v0 + 0.05)], "#ffffff", 0.35)

    face(top, right, bottom, left, 0.25, 0)
    face(left, bottom, low_bottom, low_left, 0.0, 2)
    face(bottom, right, low_right, low_bottom, -0.25, 4)
    cube.fill(note(92, 262, 60, angle=0), "#ffffff", 0.95)
    cube.fill(beamed_notes(228, 262, 52), "#ffffff", 0.85)
    parts = [Part("Halo", halo), Part("Cube", cube)]
    length = 4
    curves = [swing("Halo", "scale", length, 2, (0.92, 0.92), (1.05, 1.05)),
              swing("Cube", "position", length, 2, (0, -10), (0, 12)),
              swing("Cube", "rotation", length, 4, -3, 3)]
    for i, (x, y, phase) in enumerate(((-170, 150, 0), (175, 110, 0.33), (160, -150, 0.66), (-165, -120, 0.5))):
        name = "Spark%d" % (i + 1)
        parts.append(Part(name, twinkle_sprite(), x, y, sprite="twinkle_white"))
        curves.append(swing(name, "scale", length, 1, (0.5, 0.5), (1.1, 1.1), phase))
    return Player(parts, length, curves)


def microphone():
    """星光话筒: a silver microphone swinging to the beat, stars twinkling round it."""
    mic = Drawing(200, 400)
    mic.fill(path((54, 196), (146, 196), (122, 380), (78, 380)),
             Linear(54, 0, 146, 0, [(0, "#5a5070"), (0.4, "#3a3350"), (1, "#15121c")]))
    mic.fill(path((70, 200), (82, 200), (88, 370), (82, 370)), "#ffffff", 0.25)
    mic.fill(rrect(88, 250, 24, 40, 8), "#ff5e9a")
    mic.fill(rrect(74, 372, 52, 22, 9), gold(74, 372, 126, 394))
    mic.fill(rrect(36, 164, 128, 40, 14), gold(36, 164, 164, 204))
    mic.fill(circle(100, 184, 9), "#ff5e9a")
    mic.fill(circle(100, 90, 86), Radial(72, 60, 120, [(0, "#ffffff"), (0.5, "#c9ceda"), (1, "#7a8296")]))
    holes = [circle(100 + i * 13 + (j % 2) * 6.5, 90 + j * 11, 3.2) for j in range(-7, 8) for i in range(-7, 8)
             if math.hypot(i * 13 + (j % 2) * 6.5, j * 11) < 72]
    mic.fill(holes, "#5a6072", 0.65)
    mic.fill(ellipse(70, 50, 26, 14, -35), "#ffffff", 0.6)
    waves = Drawing(360, 200)
    for r, opacity in ((70, 0.9), (100, 0.6)):
        waves.fill(arc_band(180, 100, r + 40, 10, 150, 210), "#ffffff", opacity)
        waves.fill(arc_band(180, 100, r + 40, 10, -30, 30), "#ffffff", opacity)
    parts = [Part("Waves", waves, 0, 110, fades=True, in_card=False), Part("Mic", mic, 0, -200, pivot=(0.5, 0.05))]
    length = 4
    curves = [swing("Mic", "rotation", length, 2, -8, 8),
              curve("Waves", "alpha", [(0, 0), (0.25, 0.9), (1, 0), (2, 0), (2.25, 0.9), (3, 0), (4, 0)]),
              curve("Waves", "scale",
                    [(0, (0.8, 0.8)), (1, (1.15, 1.15), "constant"), (2, (0.8, 0.8)), (3, (1.15, 1.15), "constant"),
                     (4, (0.8, 0.8))])]
    stars_around = ((-160, 160, 0), (165, 120, 0.25), (-150, -60, 0.5), (150, -110, 0.75))
    for i, (x, y, phase) in enumerate(stars_around):
        name = "Star%d" % (i + 1)
        parts.append(Part(name, star_sprite("#ffd43b", 64), x, y, sprite="star_gold"))
        curves.append(swing(name, "scale", length, 1, (0.55, 0.55), (1.0, 1.0), phase))
    return Player(parts, length, curves)


def speaker():
    """炫彩音箱: a speaker in a rainbow case, its woofer thumping and sending out rings."""
    cabinet = Drawing(330, 440)
    rainbow = [(0, "#ff5c8a"), (0.2, "#ffb03b"), (0.4, "#ffe66b"), (0.6, "#5ee6a0"), (0.8, "#4dc3ff"), (1, "#9b7bff")]
    cabinet.fill(rrect(0, 0, 330, 440, 46), Linear(0, 0, 330, 440, rainbow))
    cabinet.fill(rrect(12, 12, 306, 416, 36), vertical(12, 428, [(0, "#2e2650"), (1, "#17122a")]))
    cabinet.fill(rrect(26, 22, 278, 16, 8), "#ffffff", 0.12)
    cabinet.fill([circle(x, y, 6) for x in (36, 294) for y in (36, 404)], metal(0, 0, 330, 440))
    cabinet.fill(circle(165, 100, 58), metal(107, 42, 223, 158))
    cabinet.fill(circle(165, 100, 48), Radial(165, 100, 48, [(0, "#4a4270"), (1, "#120e20")]))
    cabinet.fill(circle(165, 100, 18), Radial(158, 92, 22, [(0, "#ffffff"), (0.4, "#b8bdd0"), (1, "#5a5f78")]))
    woofer = Drawing(250, 250)
    woofer.fill(circle(125, 125, 124), metal(0, 0, 250, 250))
    woofer.fill(circle(125, 125, 112), "#0e0b18")
    woofer.fill(circle(125, 125, 98), Radial(125, 125, 98, [(0, "#5a5080"), (0.55, "#2e2650"), (1, "#15112a")]))
    woofer.fill([circle(125, 125, 70), circle(125, 125, 66)], "#ffffff", 0.12, evenodd=True)
    woofer.fill(circle(125, 125, 36), Radial(114, 112, 44, [(0, "#ffffff"), (0.35, "#c0c4d8"), (1, "#4a4f68")]))
    ring = Drawing(300, 300)
    ring.fill(annulus(150, 150, 148, 138), Linear(0, 0, 300, 300, [(0, "#ff5cf0"), (0.5, "#5fe0ff"), (1, "#ffe66b")]),
              evenodd=True)
    parts = [Part("Cabinet", cabinet), Part("Ring", ring, 0, -70, fades=True, in_card=False),
             Part("Woofer", woofer, 0, -70), Part("Tweeter", _tweeter_glow(), 0, 120, fades=True, in_card=False)]
    length = 4
    ring_scale, ring_alpha = [], []
    for k in range(4):
        t = k
        ring_scale += [(t, (0.85, 0.85)), (t + 0.99, (1.35, 1.35), "constant")]
        ring_alpha += [(t, 0.9), (t + 0.99, 0, "constant")]
    ring_scale.append((length, (0.85, 0.85)))
    ring_alpha.append((length, 0.9))
    curves = [beat("Woofer", length, 0.5, (1, 1), (1.07, 1.07)), curve("Ring", "scale", ring_scale),
              curve("Ring", "alpha", ring_alpha),
              curve("Tweeter", "alpha",
                    [(0, 0), (0.12, 0.9), (0.5, 0), (1, 0), (1.12, 0.9), (1.5, 0), (2, 0), (2.12, 0.9),
                                         (2.5, 0), (3, 0), (3.12, 0.9), (3.5, 0), (4, 0)])]
    return Player(parts, length, curves)


def _tweeter_glow():
    d = Drawing(160, 160)
    d.fill(circle(80, 80, 78), Radial(80, 80, 78, [(0, "#ffffff", 0.7), (0.4, "#ff9ef0", 0.35), (1, "#ff9ef0", 0)]))
    return d


def gramophone():
    """黄金留声机: a golden horn breathing music out over a wooden box."""
    base = Drawing(290, 150)
    base.fill(ellipse(145, 22, 130, 22), "#2a1a14")
    base.fill(ellipse(145, 18, 118, 17), Radial(145, 18, 118, [(0, "#3a3350"), (1, "#0e0b16")], ry=17))
    base.fill(ellipse(145, 18, 36, 6), "#e0453f")
    base.fill(rrect(10, 30, 270, 116, 14), vertical(30, 146, [(0, "#a0582e"), (1, "#5a2a16")]))
    base.fill(rect(10, 30, 270, 10), gold(0, 30, 0, 40))
    base.fill(rect(10, 132, 270, 8), gold(0, 132, 0, 140))
    base.fill(rrect(40, 56, 210, 64, 12), "#ffffff", 0.08)
    base.fill(star(145, 88, 22, 9), gold(123, 66, 167, 110))
    base.fill(circle(62, 14, 18), gold(44, -4, 80, 32))
    horn = Drawing(340, 340)
    neck, mouth, radius = (36, 300), (232, 108), 104
    ax, ay = mouth[0] - neck[0], mouth[1] - neck[1]
    length = math.hypot(ax, ay)
    nx, ny = -ay / length, ax / length
    rim_a = (mouth[0] + nx * radius, mouth[1] + ny * radius)
    rim_b = (mouth[0] - nx * radius, mouth[1] - ny * radius)
    side_a = path((neck[0] + nx * 9, neck[1] + ny * 9),
                  ((neck[0] + ax * 0.6 + nx * 16, neck[1] + ay * 0.6 + ny * 16), rim_a))
    side_b = path(rim_b,
                  ((neck[0] + ax * 0.6 - nx * 16, neck[1] + ay * 0.6 - ny * 16), (neck[0] - nx * 9, neck[1] - ny * 9)))
    tilt = math.degrees(math.atan2(ny, nx))
    mouth_ring = ellipse(mouth[0], mouth[1], radius, radius * 0.5, tilt)
    horn.fill([side_a + side_b, mouth_ring], gold(neck[0], neck[1], mouth[0] + 60, mouth[1] - 60))
    for k in (-0.6, -0.2, 0.2, 0.6):
        tip = (mouth[0] + nx * radius * k, mouth[1] + ny * radius * k)
        horn.fill([(neck[0], neck[1]), (neck[0] + 1, neck[1] + 1), (tip[0] + 3, tip[1] + 3), (tip[0] - 3, tip[1] - 3)],
                  "#fff3c0", 0.45)
    horn.fill(ellipse(mouth[0], mouth[1], radius * 0.9, radius * 0.42, tilt),
              Radial(mouth[0], mouth[1], radius * 0.9, [(0, "#5a3208"), (0.7, "#a8620c"), (1, "#f0b840")],
                     radius * 0.42, tilt))
    horn.fill(thick_line([(neck[0], neck[1]), (neck[0] + 8, neck[1] + 26), (neck[0] + 28, neck[1] + 34)], 14),
              gold(0, 290, 0, 340))
    parts = [Part("Base", base, 0, -155), Part("Horn", horn, -80, -58, pivot=(36 / 340, 1 - 300 / 340))]
    length = 4
    curves = [beat("Horn", length, 1, (1, 1), (1.05, 1.05))]
    note_parts, note_curves = notes(length, [("gold", False, (110, 110), (160, 205), 0, 2),
                                             ("white", True, (90, 90), (40, 200), 1.3, 2),
                                             ("gold", True, (130, 80), (190, 170), 2.6, 1.4)])
    return Player(parts + note_parts, length, curves + note_curves)


# ---- the wheel players ---------------------------------------------------------------------------


def music_box():
    """八音盒: an open music box, its dancer turning and its crank winding."""
    box = Drawing(380, 300)
    box.fill(rrect(40, 0, 300, 136, 18), vertical(0, 136, [(0, "#ff9ec4"), (1, "#e86a9a")]))
    box.fill(rrect(52, 12, 276, 112, 12), gold(52, 12, 328, 124))
    box.fill(rrect(60, 20, 260, 96, 8), Linear(60, 20, 320, 116, [(0, "#e6f4ff"), (0.5, "#b8dcff"), (1, "#8ab8f0")]))
    box.fill([(90, 20), (130, 20), (80, 116), (60, 116), (60, 60)], "#ffffff", 0.4)
    box.fill(rrect(10, 124, 360, 30, 12), vertical(124, 154, [(0, "#ffc2da"), (1, "#f08ab0")]))
    box.fill(rrect(20, 146, 340, 150, 22), vertical(146, 296, [(0, "#ff8fbc"), (1, "#d9487e")]))
    box.fill(rect(20, 160, 340, 12), gold(0, 160, 0, 172))
    box.fill(rect(20, 268, 340, 10), gold(0, 268, 0, 278))
    heart = path((190, 250), ((140, 212), (160, 192)), ((176, 178), (190, 198)), ((204, 178), (220, 192)),
                 ((240, 212), (190, 250)))
    box.fill(heart, gold(150, 180, 230, 250))
    box.fill(ellipse(190, 130, 46, 10), gold(144, 120, 236, 140))
    dancer = Drawing(110, 170)
    dancer.fill(ellipse(55, 160, 26, 8), gold(29, 152, 81, 168))
    dancer.fill([rrect(48, 96, 6, 62, 3), rrect(57, 96, 6, 62, 3)], "#ffe2d2")
    dancer.fill(arc_band(55, 42, 30, 6, 200, 340), "#ffe2d2")
    dancer.fill(rrect(47, 44, 16, 44, 8), "#ff6b9a")
    dancer.fill([ellipse(55, 92, 46, 13)] + [circle(15 + i * 16, 98, 9) for i in range(6)], "#ffc2da")
    dancer.fill(circle(55, 30, 15), "#ffe2d2")
    dancer.fill([circle(55, 14, 8), path((41, 28), ((44, 12), (55, 13)), ((67, 13), (69, 28)), ((55, 20), (41, 28)))],
                "#8a4a3a")
    crank = Drawing(80, 80)
    crank.fill(circle(40, 40, 20), gold(20, 20, 60, 60))
    crank.fill(rrect(36, 6, 8, 36, 4), gold(36, 0, 44, 0))
    crank.fill(circle(40, 8, 9), "#ff6b9a")
    crank.fill(circle(40, 40, 6), "#a8620c")
    parts = [Part("Box", box, 0, -70), Part("Dancer", dancer, 0, -52, pivot=(0.5, 0)), Part("Crank", crank, 185, -140)]
    length = 4
    curves = [swing("Dancer", "scale", length, 1, (1, 1), (0.55, 1)),
              swing("Dancer", "position", length, 2, (0, -52), (0, -40)),
              spin("Crank", length, 2)]
    note_parts, note_curves = notes(length, [("pink", False, (-120, 60), (-170, 200), 0, 2),
                                             ("gold", False, (120, 70), (170, 200), 2, 2)])
    return Player(parts + note_parts, length, curves + note_curves)


def electric_guitar():
    """电吉他: a red sunburst guitar rocking on its body."""
    g = Drawing(220, 440)
    outline = smooth_closed([(110, 262), (148, 238), (170, 206), (180, 236), (170, 274), (192, 320), (198, 372),
                             (174, 418), (110, 436), (46, 418), (22, 372), (28, 320), (50, 274), (40, 236),
                             (50, 206), (72, 238)], 8)
    g.fill(outline, Radial(110, 350, 110, [(0, "#ffd24f"), (0.45, "#ff6a3c"), (1, "#a8142c")]))
    g.fill(smooth_closed([(120, 300), (168, 318), (176, 370), (150, 404), (118, 380)], 8), "#ffffff", 0.9)
    g.fill(rrect(96, 30, 28, 262, 6), vertical(30, 292, [(0, "#c8894a"), (1, "#8a5a2e")]))
    g.fill([rect(96, 56 + i * 22, 28, 3) for i in range(10)], "#e8e8f0")
    g.fill([circle(110, 78 + i * 44, 4) for i in range(5)], "#fff6e0")
    g.fill(path((96, 34), (90, 2), (134, 2), (124, 34)), "#2a1a20")
    g.fill([circle(84, 10 + i * 11, 5) for i in range(3)] + [circle(140, 10 + i * 11, 5) for i in range(3)],
           metal(0, 0, 150, 0))
    for y in (300, 338):
        g.fill(rrect(86, y, 48, 18, 5), "#1a1a22")
        g.fill([circle(94 + i * 8, y + 9, 2.5) for i in range(5)], "#d8dce6")
    g.fill(rrect(84, 380, 52, 12, 4), metal(84, 380, 136, 392))
    g.fill([circle(160, 392, 9), circle(146, 414, 9)], gold(137, 383, 169, 423))
    g.fill([rect(103 + i * 4.5, 8, 1.3, 378) for i in range(4)], "#f0f0f6", 0.9)
    parts = [Part("Guitar", g, 10, -70, pivot=(0.5, 0.25), angle=-28)]
    length = 4
    curves = [swing("Guitar", "rotation", length, 2, -32, -24)]
    note_parts, note_curves = notes(length, [("pink", False, (-120, 40), (-180, 190), 0, 2),
                                             ("cyan", True, (-90, -40), (-40, 170), 2, 2)])
    sparks = [Part("Spark1", twinkle_sprite(), 150, -120, sprite="twinkle_white"),
              Part("Spark2", twinkle_sprite(), -160, -130, sprite="twinkle_white")]
    curves += [swing("Spark1", "scale", length, 1, (0.5, 0.5), (1.1, 1.1)),
               swing("Spark2", "scale", length, 1, (0.5, 0.5), (1.1, 1.1), 0.5)]
    return Player(parts + sparks + note_parts, length, curves + note_curves)


def drum_kit():
    """架子鼓: a bass drum, two toms and two cymbals keeping time."""
    stands = Drawing(460, 460)
    metal_paint = metal(0, 0, 460, 0)
    for x, top in ((85, 130), (375, 112)):
        legs = thick_line([(x, 400), (x - 34, 448)], 5) + thick_line([(x, 400), (x + 34, 448)], 5)
        stands.fill(thick_line([(x, top), (x, 420)], 6) + legs, metal_paint)
    stands.fill(thick_line([(200, 300), (230, 250), (260, 300)], 6), metal_paint)
    stands.fill(thick_line([(150, 420), (120, 450)], 6) + thick_line([(310, 420), (340, 450)], 6), metal_paint)
    kick = Drawing(230, 230)
    kick.fill(circle(115, 115, 114), Radial(115, 115, 114, [(0, "#ff6a80"), (0.8, "#e0304a"), (1, "#a8142c")]))
    kick.fill(annulus(115, 115, 104, 94), metal(0, 0, 230, 230), evenodd=True)
    kick.fill(circle(115, 115, 94), Radial(100, 96, 110, [(0, "#ffffff"), (1, "#e2dcf2")]))
    kick.fill(annulus(115, 115, 54, 46), "#ff5e7e", evenodd=True)
    kick.fill(star(115, 115, 40, 17), gold(75, 75, 155, 155))
    kick.fill([rotate(rrect(111, 0, 8, 16, 3), a, 115, 115) for a in range(0, 360, 45)], metal(0, 0, 230, 0))

    def tom():
        d = Drawing(130, 110)
        d.fill(rrect(8, 28, 114, 74, 12), Linear(8, 0, 122, 0, [(0, "#a8142c"), (0.35, "#ff6a80"), (1, "#a8142c")]))
        d.fill([rect(8, 30, 114, 8), rect(8, 92, 114, 8)], metal(0, 0, 130, 0))
        d.fill(ellipse(65, 30, 57, 15), metal(0, 15, 0, 45))
        d.fill(ellipse(65, 30, 51, 12), "#f4f0fc")
        d.fill([rect(24 + i * 26, 38, 5, 54) for i in range(4)], metal(0, 0, 130, 0))
        return d

    def cymbal():
        d = Drawing(150, 52)
        d.fill(ellipse(75, 28, 72, 18), gold(0, 10, 0, 46))
        d.fill([ellipse(75, 28, 52, 12.5), ellipse(75, 28, 49, 11)], "#a8620c", 0.4, evenodd=True)
        d.fill(ellipse(75, 23, 16, 7), gold(59, 16, 91, 30))
        d.fill(ellipse(52, 22, 22, 4.5, -6), "#ffffff", 0.45)
        return d

    parts = [Part("Stands", stands), Part("CymbalL", cymbal(), -145, 102), Part("CymbalR", cymbal(), 145, 120),
             Part("TomL", tom(), -72, 20, pivot=(0.5, 0.1)), Part("TomR", tom(), 72, 20, pivot=(0.5, 0.1)),
             Part("Kick", kick, 0, -105)]
    length = 4
    curves = [beat("Kick", length, 1, (1, 1), (1.05, 1.05)),
              beat("TomL", length, 2, (1, 1), (1.06, 1.08), 0.5), beat("TomR", length, 2, (1, 1), (1.06, 1.08), 1.5),
              swing("CymbalL", "rotation", length, 1, -7, 5), swing("CymbalR", "rotation", length, 1, 6, -6)]
    note_parts, note_curves = notes(length,
                                    [("gold", False, (0, 60), (-40, 200), 0.2, 1.8),
                                     ("pink", True, (0, 60), (50, 200), 2.2, 1.8)])
    return Player(parts + note_parts, length, curves + note_curves)


def piano():
    """钢琴: a black grand piano, keys lighting up in turn."""
    p = Drawing(440, 380)
    lid = smooth([(40, 168), (92, 40), (160, 16), (290, 40), (392, 92), (420, 168)], 10)
    p.fill(lid, Linear(60, 20, 380, 170, [(0, "#4a4466"), (0.45, "#1c1828"), (1, "#0c0a14")]))
    p.fill(path((96, 50), ((150, 24), (250, 40)), (240, 50), ((150, 36), (104, 60))), "#ffffff", 0.25)
    p.fill(thick_line([(250, 170), (234, 60)], 6), gold(0, 0, 440, 0))
    p.fill(path((40, 168), (420, 168), (424, 200), (40, 200)), vertical(160, 200, [(0, "#e8b850"), (1, "#a8720c")]))
    p.fill([rect(70 + i * 22, 172, 2, 24) for i in range(16)], "#fff3c0", 0.6)
    p.fill(rrect(20, 196, 412, 34, 10), vertical(196, 230, [(0, "#3a3450"), (1, "#0e0c16")]))
    p.fill(rect(30, 226, 300, 54), "#ffffff")
    p.fill([rect(30 + i * 20 + 19, 226, 1.5, 54) for i in range(15)], "#b8b4c8")
    blacks = [i for i in range(14) if i % 7 not in (2, 6)]
    p.fill([rect(30 + i * 20 + 13, 226, 12, 32) for i in blacks], "#15121c")
    p.fill(rect(30, 226, 300, 5), "#000000", 0.25)
    p.fill(path((330, 226), (420, 226), (410, 280), (330, 280)), vertical(226, 280, [(0, "#2a2438"), (1, "#0e0c16")]))
    p.fill(rrect(20, 278, 412, 28, 10), vertical(278, 306, [(0, "#2a2438"), (1, "#0a0810")]))
    p.fill([rrect(44, 300, 24, 70, 6), rrect(300, 300, 24, 70, 6), rrect(388, 300, 20, 56, 6)], "#15121c")
    p.fill([ellipse(56, 372, 16, 6), ellipse(312, 372, 16, 6), ellipse(398, 358, 14, 5)], gold(0, 352, 0, 378))
    p.fill(path((176, 304), (204, 304), (200, 346), (180, 346)), gold(176, 0, 204, 0))
    parts = [Part("Piano", p, 0, -10)]
    length = 4
    curves = []
    for i, (key, colour) in enumerate(((3, "#ff6b9a"), (7, "#ffd43b"), (11, "#4dd4ff"))):
        glow = Drawing(20, 54)
        glow.fill(rrect(1, 0, 18, 54, 4), vertical(0, 54, [(0, colour, 0.25), (1, colour, 0.85)]))
        name = "Key%d" % (i + 1)
        parts.append(Part(name, glow, 30 + key * 20 + 10 - 220, 190 - 253 - 10, fades=True, in_card=False))
        t = i * 0.5
        curves.append(curve(name, "alpha",
                            [(0, 0), (t, 0), (t + 0.1, 1), (t + 0.6, 0), (2 + t, 0), (2.1 + t, 1), (2.6 + t, 0),
                             (length, 0)]))
    note_parts, note_curves = notes(length,
                                    [("pink", False, (60, 140), (120, 210), 0, 2),
                                     ("gold", True, (150, 120), (190, 200), 1, 2),
                                             ("cyan", False, (-80, 150), (-140, 210), 2, 2)])
    return Player(parts + note_parts, length, curves + note_curves)


def saxophone():
    """萨克斯: a golden saxophone swaying, notes pouring out of its bell."""
    s = Drawing(300, 440)
    line = smooth([(70, 30), (112, 44), (134, 80), (140, 140), (142, 230), (146, 320), (170, 386), (214, 398),
                   (240, 360), (250, 300)], 10)
    widths = [10 + 26 * (i / (len(line) - 1)) ** 1.3 for i in range(len(line))]
    left, right = [], []
    for i, (x, y) in enumerate(line):
        a, b = line[max(i - 1, 0)], line[min(i + 1, len(line) - 1)]
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy) or 1
        nx, ny = -dy / length, dx / length
        left.append((x + nx * widths[i], y + ny * widths[i]))
        right.append((x - nx * widths[i], y - ny * widths[i]))
    body = left + right[::-1]
    s.fill(body, gold(90, 40, 260, 400))
    bell = (250, 300)
    s.fill(ellipse(bell[0] + 2, bell[1] - 26, 62, 22, -8), gold(180, 260, 320, 300))
    s.fill(ellipse(bell[0] + 2, bell[1] - 26, 50, 15, -8),
           Radial(252, 274, 50, [(0, "#5a3208"), (1, "#c07a14")], 15, -8))
    s.fill(thick_line([(52, 22), (74, 31)], 12), "#1c1828")
    s.fill(thick_line([(148, 110), (150, 330)], 3), "#fff3c0", 0.7)
    keys = [(120, 120), (118, 160), (120, 200), (124, 240), (128, 280), (166, 160), (168, 220), (172, 280)]
    for x, y in keys:
        s.fill(circle(x, y, 11), gold(x - 11, y - 11, x + 11, y + 11))
        s.fill(circle(x, y, 7), Radial(x - 2, y - 2, 9, [(0, "#ffffff"), (1, "#e0d8f0")]))
    s.fill(path((112, 60), ((126, 50), (136, 90)), (130, 92), ((122, 64), (110, 66))), "#ffffff", 0.35)
    parts = [Part("Sax", s, -10, -195, pivot=(0.5, 0.06))]
    length = 4
    curves = [swing("Sax", "rotation", length, 2, -6, 6)]
    note_parts, note_curves = notes(length,
                                    [("gold", False, (90, 110), (150, 200), 0, 2),
                                     ("pink", True, (70, 100), (20, 205), 1.2, 2),
                                             ("cyan", False, (100, 90), (175, 160), 2.5, 1.5)])
    return Player(parts + note_parts, length, curves + note_curves)


def violin():
    """小提琴: a violin leaning in, its bow drawing across the strings."""
    v = Drawing(220, 440)
    half = [(110, 130), (78, 134), (52, 150), (42, 180), (52, 212), (72, 228), (74, 250), (62, 268), (40, 292),
            (32, 332), (42, 372), (70, 398), (110, 406)]
    outline = smooth(mirrored(half, 110)[:-1], 6)
    v.fill(outline, Radial(110, 300, 120, [(0, "#f2a04a"), (0.55, "#c45a1c"), (1, "#6a2a10")]))
    v.fill([scaled(outline, 0.94, 0.96, 110, 268), scaled(outline, 0.915, 0.94, 110, 268)], "#3a1a08", 0.5,
           evenodd=True)
    for side in (-1, 1):
        x = 110 + side * 34
        v.fill(thick_line(smooth([(x - side * 4, 262), (x + side * 6, 280), (x - side * 6, 306), (x + side * 4, 326)],
                                 6), 4), "#2a1206")
        v.fill([circle(x - side * 4, 262, 4), circle(x + side * 4, 326, 4)], "#2a1206")
    v.fill(rrect(102, 10, 16, 44, 6), "#8a4a1e")
    v.fill([circle(110, 12, 12), circle(110, 12, 6)], "#a85a24", evenodd=True)
    v.fill(circle(110, 12, 3), "#a85a24")
    v.fill([rrect(88, 22, 14, 6, 3), rrect(88, 38, 14, 6, 3), rrect(118, 30, 14, 6, 3), rrect(118, 46, 14, 6, 3)],
           "#2a1206")
    v.fill(path((102, 50), (118, 50), (124, 280), (96, 280)), vertical(50, 280, [(0, "#2a2430"), (1, "#0e0c12")]))
    v.fill(rrect(86, 300, 48, 9, 3), "#f3e2c0")
    v.fill(path((98, 340), (122, 340), (118, 398), (102, 398)), "#1a1418")
    v.fill([path((104 + i * 4, 30), (104.8 + i * 4, 30), (100 + i * 6.5 + 0.8, 342),
                 (100 + i * 6.5, 342)) for i in range(4)], "#f6ecd8", 0.9)
    v.fill(path((70, 160), ((90, 140), (110, 140)), (110, 146), ((90, 148), (76, 166))), "#ffffff", 0.3)
    bow = Drawing(60, 364)
    bow.fill(path((27, 8), ((21, 180), (27, 350)), (32, 350), ((26, 180), (32, 8))), "#6a3414")
    bow.fill(rect(36, 26, 3, 292), "#f8f0dc")
    bow.fill(path((26, 4), (40, 26), (36, 28), (26, 14)), "#f8f0dc")
    bow.fill(rrect(22, 314, 22, 34, 6), "#1a1418")
    bow.fill(circle(33, 330, 5), "#f3e2ff")
    bow.fill(rect(24, 348, 16, 8), metal(24, 0, 40, 0))
    parts = [Part("Violin", v, 0, 0, angle=25), Part("Bow", bow, 35, -76, angle=-55)]
    length = 4
    dx, dy = 0.819 * 55, 0.574 * 55
    curves = [swing("Violin", "rotation", length, 2, 22, 28),
              swing("Bow", "position", length, 1, (35 - dx, -76 - dy), (35 + dx, -76 + dy))]
    note_parts, note_curves = notes(length,
                                    [("gold", False, (120, 60), (180, 200), 0, 2),
                                     ("pink", True, (-150, 20), (-190, 190), 2, 2)])
    return Player(parts + note_parts, length, curves + note_curves)
