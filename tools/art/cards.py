"""The award list's pictures (a scene or a player on a framed card, available or locked) and the
next-award signs shown beside the quiz's progress bar."""
from shapes import arc, circle, ellipse, path, rect, rrect, sector, star
from svg import Drawing, Group, Linear, Radial, clip_items, locked_tone, recoloured, translate_scale, vertical

CARD_RADIUS = 30
FRAME = 8
SCENE_CARD = (260, 360)
PLAYER_CARD = (260, 260)


def scene_card(scene, focus, locked):
    """The scene cut to a rounded card, as wide as the card, centred on y = focus."""
    width, height = SCENE_CARD
    scale = width / scene.width
    window = height / scale
    top = min(max(focus - window / 2, 0), scene.height - window)
    radius = CARD_RADIUS / scale
    clip = rrect(0, top, scene.width, window, radius)
    # Shapes wholly inside the rounded outline need no cutting: those within the full-width band
    # between the corners or within the full-height one.
    inner = [(0, top + radius, scene.width, top + window - radius), (radius, top, scene.width - radius, top + window)]
    items = [Group(translate_scale(0, -top * scale, scale), clip_items(scene.items, clip, inner))]
    return _card(width, height, items, locked)


def player_card(player, locked):
    width, height = PLAYER_CARD
    backdrop = Drawing(width, height)
    backdrop.fill(rrect(0, 0, width, height, CARD_RADIUS),
                  Linear(0, 0, 0, height, [(0, "#6a48c8"), (0.6, "#4a2c9a"), (1, "#33206e")]))
    backdrop.fill(circle(width / 2, height / 2, 118),
                  Radial(width / 2, height / 2, 118, [(0, "#ffd6f4", 0.55), (0.6, "#c9a0ff", 0.2), (1, "#c9a0ff", 0)]))
    twinkles = ((38, 44, 9), (222, 60, 7), (214, 210, 8), (46, 200, 6))
    backdrop.fill([star(x, y, r, r * 0.4, 4, -90) for x, y, r in twinkles], "#ffffff", 0.7)
    items = list(backdrop.items)
    scale = 0.46
    offset = (width - player.size * scale) / 2
    items.append(Group(translate_scale(offset, offset, scale), player.composite()))
    return _card(width, height, items, locked)


def _card(width, height, items, locked):
    card = Drawing(width, height)
    frame = [rrect(0, 0, width, height, CARD_RADIUS),
             rrect(FRAME, FRAME, width - 2 * FRAME, height - 2 * FRAME, CARD_RADIUS - FRAME)]
    card.items = items
    card.fill(frame, Linear(0, 0, width, height, [(0, "#fff8e6"), (0.5, "#ffe3a3"), (1, "#f5b94a")]), evenodd=True)
    card.fill([frame[1],
               rrect(FRAME + 2, FRAME + 2, width - 2 * FRAME - 4, height - 2 * FRAME - 4, CARD_RADIUS - FRAME - 2)],
              "#000000", 0.22, evenodd=True)
    card.fill(path((CARD_RADIUS, 3), (width - CARD_RADIUS, 3), (width - CARD_RADIUS - 10, 6), (CARD_RADIUS + 10, 6)),
              "#ffffff", 0.8)
    if locked:
        card.items = recoloured(card.items, locked_tone)
        card.fill(rrect(FRAME, FRAME, width - 2 * FRAME, height - 2 * FRAME, CARD_RADIUS - FRAME), "#0a0a14", 0.25)
        padlock(card, width / 2, height / 2)
    return card.svg()


def padlock(d, cx, cy):
    """A silver padlock on a dark disc, about 124 across."""
    d.fill(circle(cx, cy + 4, 62), "#000000", 0.4)
    outer = [(cx - 30, cy + 2)] + arc(cx, cy - 18, 30, 180, 360) + [(cx + 30, cy + 2)]
    inner = [(cx + 18, cy + 2)] + arc(cx, cy - 18, 18, 360, 180) + [(cx - 18, cy + 2)]
    d.fill(outer + inner, Linear(cx - 30, 0, cx + 30, 0, [(0, "#f2f4f8"), (0.5, "#c9ceda"), (1, "#9aa1b2")]))
    d.fill(rrect(cx - 40, cy - 6, 80, 62, 14), Linear(0, cy - 6, 0, cy + 56, [(0, "#ffffff"), (1, "#c3c8d6")]))
    d.fill(rrect(cx - 40, cy + 40, 80, 16, 8), "#aab0c2", 0.8)
    d.fill([circle(cx, cy + 18, 9), [(cx - 5, cy + 20), (cx + 5, cy + 20), (cx + 7, cy + 40), (cx - 7, cy + 40)]],
           "#4a5064")


# ---- the next-award signs (80 x 80) -------------------------------------------------------------


def sign_red_packet():
    d = Drawing(80, 80)
    d.fill(rrect(11, 3, 58, 74, 13), "#ffffff", 0.9)
    d.fill(rrect(14, 6, 52, 68, 10), vertical(6, 74, [(0, "#ff6a5c"), (1, "#e02d3c")]))
    d.fill(path((14, 16), ((40, 40), (66, 16)), (66, 12), ((40, 32), (14, 12))), "#c21f32", 0.55)
    d.fill(path((14, 6), (66, 6), (66, 14), ((40, 36), (14, 14))), vertical(6, 30, [(0, "#ff8a70"), (1, "#f0453e")]))
    d.fill(circle(40, 30, 12), vertical(18, 42, [(0, "#ffe48a"), (1, "#f5b02e")]))
    yen = [[(34, 22), (37, 22), (40, 27), (43, 22), (46, 22), (41.5, 29), (41.5, 38), (38.5, 38), (38.5, 29)],
           rect(34.5, 29.5, 11, 2.2), rect(34.5, 33, 11, 2.2)]
    d.fill(yen, "#c2452a")
    return d


def sign_background():
    d = Drawing(80, 80)
    d.fill(rrect(4, 10, 72, 60, 14), "#ffffff", 0.95)
    d.fill(rrect(9, 15, 62, 50, 9), vertical(15, 65, [(0, "#4aa8f0"), (1, "#bfe6ff")]))
    d.fill(circle(56, 28, 7), "#fff1a8")
    d.fill([(9, 58), (28, 36), (42, 52), (50, 44), (71, 60), (71, 56), (71, 65), (9, 65)], "#4fbf6a")
    d.fill([(28, 36), (34, 43), (22, 43)], "#ffffff", 0.9)
    d.fill(path((9, 60), ((40, 50), (71, 58)), (71, 65), (9, 65)), "#3a9a55")
    return d


def sign_player():
    d = Drawing(80, 80)
    d.fill(circle(40, 40, 37), "#ffffff", 0.9)
    d.fill(circle(40, 40, 34), Radial(40, 40, 34, [(0, "#3a3350"), (0.7, "#1b1628"), (1, "#0e0b16")]))
    for r in (29, 24, 19):
        d.fill([circle(40, 40, r + 0.8), circle(40, 40, r - 0.8)], "#4a4263", evenodd=True)
    d.fill(circle(40, 40, 14), Linear(26, 26, 54, 54, [(0, "#ffd166"), (1, "#ff5e7e")]))
    d.fill([rect(41.5, 31, 2.6, 12), ellipse(39.5, 43.5, 4.2, 3.2, -20),
            path((41.5, 31), ((46, 32.5), (47.5, 36.5)), ((45, 34.5), (44, 34.4)))], "#ffffff")
    d.fill(sector(40, 40, 34, 200, 240), "#ffffff", 0.12)
    return d
