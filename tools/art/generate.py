#!/usr/bin/env python3
"""Draws the award art into a resource folder: the quiz backgrounds "bg/…" with their list
pictures, the music players "Bfq/…" (layout templates, their sprites and animator controllers)
with their list pictures "bfq/…", the next-award signs "Quiz/Sprites/totip_…" and the prize
wheels "View/Lottery/Sprites/…".

    generate.py OUT_DIR     write every file below OUT_DIR
    generate.py --list      print every file it writes, relative to OUT_DIR

An award's picture name holds one "a"; the award list shows it with that "a" turned into "d"
(available) or "c" (locked), so each award gets three pictures.
"""
import json
import os
import random
import sys
from collections import namedtuple

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import cards  # noqa: E402
import players  # noqa: E402
import scenes  # noqa: E402
import wheels  # noqa: E402
from svg import Drawing  # noqa: E402

# scene: the drawing function; tint: the colour that calms the quiz's text bands;
# focus: the scene's y around which its list picture is cut.
Background = namedtuple("Background", "scene tint focus")

BACKGROUNDS = {
    "bga1": Background(scenes.grassland, "#0f3326", 1000),      # 清新草原
    "bga2": Background(scenes.coast, "#0a2a50", 980),           # 蔚蓝海岸
    "bga3": Background(scenes.city_night, "#070920", 900),      # 城市夜景
    "bga4": Background(scenes.cherry_path, "#3a1c40", 960),     # 樱花小径
    "bga5": Background(scenes.snow_dawn, "#151b42", 960),       # 雪山晨光
    "bga6": Background(scenes.galaxy, "#050720", 900),          # 星河璀璨
    "bga7": Background(scenes.neon_stage, "#0c0420", 960),      # 霓虹舞台
    "bga8": Background(scenes.aurora, "#031020", 900),          # 梦幻极光
    "bgaw0": Background(scenes.rainbow, "#16355e", 1000),       # 幸运彩虹
    "bgaw1": Background(scenes.forest, "#0a2018", 980),         # 幸运森林
    "bgaw2": Background(scenes.beach_sunset, "#26102e", 980),   # 幸运沙滩
    "bgaw3": Background(scenes.flower_sea, "#261a4e", 1000),    # 幸运花海
    "bgaw4": Background(scenes.starry_sky, "#070f2a", 900),     # 幸运星空
    "bgaw5": Background(scenes.castle, "#281848", 900),         # 幸运城堡
}

PLAYERS = {
    "bfqa1": players.record_player,     # 经典唱片机
    "bfqa2": players.retro_radio,       # 复古收音机
    "bfqa3": players.turntable,         # 黑胶唱机
    "bfqa4": players.cassette_player,   # 随身听
    "bfqa5": players.music_cube,        # 音乐魔方
    "bfqa6": players.microphone,        # 星光话筒
    "bfqa7": players.speaker,           # 炫彩音箱
    "bfqa8": players.gramophone,        # 黄金留声机
    "bfqaw0": players.music_box,        # 八音盒
    "bfqaw1": players.electric_guitar,  # 电吉他
    "bfqaw2": players.drum_kit,         # 架子鼓
    "bfqaw3": players.piano,            # 钢琴
    "bfqaw4": players.saxophone,        # 萨克斯
    "bfqaw5": players.violin,           # 小提琴
}

SIGNS = {
    "Quiz/Sprites/totip_hb": cards.sign_red_packet,
    "Quiz/Sprites/totip_bg": cards.sign_background,
    "Quiz/Sprites/totip_bfq": cards.sign_player,
}


def list_name(name, look):
    """The award list's picture name: every "a" becomes "d" (available) or "c" (locked)."""
    return name.replace("a", look)


def background(entry, calmed=True):
    drawing = Drawing(scenes.W, scenes.H)
    entry.scene(drawing, random.Random(entry.scene.__name__))
    if calmed:
        scenes.calm(drawing, entry.tint)
    return drawing


def files():
    """(path below the resource folder, function giving the file's text) for every output, each
    path once (players share their note and sparkle sprites)."""
    seen = set()
    for path, make in _all_files():
        if path not in seen:
            seen.add(path)
            yield path, make


def _all_files():
    for name, entry in BACKGROUNDS.items():
        yield "bg/%s.svg" % name, lambda e=entry: background(e).svg()
        for look, locked in (("d", False), ("c", True)):
            yield ("bg/%s.svg" % list_name(name, look),
                   lambda e=entry, locked=locked: cards.scene_card(background(e, calmed=False), e.focus, locked))
    for name, make in PLAYERS.items():
        player = make()
        for part in player.parts:
            yield "Bfq/Sprites/%s.svg" % part_sprite(name, part), lambda p=part: p.drawing.svg()
        yield "Bfq/Anim/%s.controller" % name, lambda n=name, p=player: as_json(players.controller(n, p))
        yield "Bfq/%s.json" % name, lambda n=name, p=player: as_json(players.template(n, p, part_sprite))
        for look, locked in (("d", False), ("c", True)):
            yield "bfq/%s.svg" % list_name(name, look), lambda p=player, locked=locked: cards.player_card(p, locked)
    for path, make in SIGNS.items():
        yield path + ".svg", lambda m=make: m().svg()
    for path, make in wheels.FILES.items():
        yield path + ".svg", lambda m=make: m().svg()


def part_sprite(name, part):
    return part.sprite or "%s_%s" % (name, part.name.lower())


def as_json(value):
    return json.dumps(value, ensure_ascii=False, indent=1) + "\n"


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    if argv[1] == "--list":
        for path, _ in files():
            print(path)
        return 0
    out = argv[1]
    for path, make in files():
        target = os.path.join(out, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        temporary = target + ".tmp"
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(make())
        os.replace(temporary, target)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
