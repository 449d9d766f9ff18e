"""Scenic backdrops of any size: landscapes under a sky, and a few interiors."""

import math
import random
from dataclasses import dataclass

from ..errors import look_up
from . import palette, svg


@dataclass(frozen=True)
class Landscape:
    sky: tuple  # from the zenith to the horizon
    light: str  # the sun or the moon
    peaks: str
    ground: tuple  # far and near
    trees: str = ""  # the colour of pines, where any grow
    stars: bool = False
    clouds: bool = False
    motes: str = ""  # the colour of what drifts in the air
    relief: float = 1.0


_LANDSCAPES = {
    "night": Landscape(("#0d0b26", "#2a2260", "#6a4a9a"), "#fff4cf", "#2f2a66", ("#232050", "#100d26"), "#0f0d28",
                       stars=True, motes="#ffe58a"),
    "dusk": Landscape(("#231a52", "#a2457a", "#ffb062"), "#fff0b8", "#5a2f6e", ("#3d2358", "#17102c"), "#1b1132",
                      stars=True, clouds=True),
    "dawn": Landscape(("#5a79d0", "#f0a9b8", "#ffe2a8"), "#fffbe0", "#7f76b8", ("#6f9a78", "#27543f"), "#24503f",
                      clouds=True),
    "meadow": Landscape(("#2f7fdc", "#7fc4f4", "#e2f5ff"), "#fffbe0", "#6f97cc", ("#9bd063", "#2f7c3c"), "#256a3d",
                        clouds=True, motes="#fff7c0"),
    "forest": Landscape(("#0f3a44", "#2f8070", "#c2e6a0"), "#f6ffd0", "#2f7468", ("#2c7048", "#0d2c20"), "#0c3022",
                        motes="#e4ff8a", relief=0.7),
    "desert": Landscape(("#3f83c9", "#f2c58a", "#ffe7b0"), "#fffbe8", "#c9855a", ("#efbd6e", "#a35d28"), relief=0.55),
    "snow": Landscape(("#27478f", "#7fa9dd", "#e6f1ff"), "#ffffff", "#7893cc", ("#e8f2ff", "#7f9ccc"), "#2d5178",
                      motes="#ffffff", relief=1.2),
    "volcano": Landscape(("#190a18", "#6e1622", "#ff7a2a"), "#ffd070", "#3d1220", ("#3a1418", "#140810"),
                         motes="#ff9a3c", relief=1.3),
    "sea": Landscape(("#1f62b8", "#6cc0ee", "#fff0cc"), "#fffbe0", "#5a8fbf", ("#3fb9d6", "#0f3f86"), clouds=True,
                     relief=0.35),
    "swamp": Landscape(("#151228", "#3a3f58", "#8fa872"), "#e6ffc8", "#343f50", ("#2f4a3a", "#101c1c"), "#111d1e",
                       stars=True, motes="#a8ff9a", relief=0.5),
    "blossom": Landscape(("#7f7fe0", "#f7b6d8", "#fff0dc"), "#ffffff", "#b388c9", ("#a8cf86", "#3f7f58"), "#d9659f",
                         clouds=True, motes="#ffd0e6"),
}

_INTERIORS = {"hall": ("#4a3a80", "#ffcf70"), "vault": ("#5c3a22", "#ffd24d"), "temple": ("#1f5468", "#7ff0e0"),
              "forge": ("#5c1f28", "#ff8a3c")}


def _sky(size, scene, horizon, chance):
    width, _ = size
    unit = min(size)
    body = svg.inset(size, 0, scene.sky[-1]) + svg.rect(0, 0, width, horizon, svg.linear(*scene.sky))
    for _ in range(int(width * horizon / 3600) if scene.stars else 0):
        x, y = chance.uniform(0, width), horizon * 0.75 * chance.random() ** 1.5
        body += svg.star(x, y, chance.choice((1.5, 2, 2, 3, 5)), "white", 4, 0.35, opacity=chance.uniform(0.3, 0.95))
    x, y = width * chance.choice((0.26, 0.74)), horizon * 0.46
    body += svg.glow(x, y, unit * 0.5, unit * 0.5, scene.light, 0.5) + svg.circle(x, y, unit * 0.075, scene.light)
    for n in range(5 if scene.clouds else 0):
        x, y, reach = width * (n * 0.41 + chance.random() * 0.2) % width, horizon * (0.14 + 0.12 * n), unit * 0.12
        puffs = "".join(svg.ellipse(x + dx * reach, y - dy * reach, rx * reach, ry * reach, "white")
                        for dx, dy, rx, ry in ((0, 0, 1.4, 0.2), (-0.35, 0.2, 0.5, 0.3), (0.3, 0.14, 0.55, 0.24)))
        body += svg.group(puffs, opacity=0.14 if scene.stars else 0.5)
    return body


def _peaks(size, base, rise, color, mist, chance):
    """A range of mountains, each with a lit side, whose feet are lost in mist."""
    body, x = "", -rise * chance.random()
    while x < size[0] + rise:
        height = rise * chance.uniform(0.55, 1)
        half = max(height * 1.15, size[0] * 0.14)
        top = x, base - height
        body += svg.polygon([(x - half, base), (x - half * 0.4, base - height * 0.55), top,
                             (x + half * 0.5, base - height * 0.58), (x + half, base), (x + half, size[1]),
                             (x - half, size[1])], color)
        body += svg.polygon([(x - half, base), (x - half * 0.4, base - height * 0.55), top,
                             (x - half * 0.1, base - height * 0.55), (x + half * 0.08, base - height * 0.35),
                             (x - half * 0.15, base)], palette.mix(color, mist, 0.22))
        x += half * chance.uniform(0.8, 1.2)
    return body + svg.rect(0, base - rise * 0.5, size[0], rise * 0.7, svg.linear((mist, 0), (mist, 0.5)))


def _pine(x, y, height, color):
    tiers = ((1, 0.5, 0.17), (0.78, 0.28, 0.24), (0.55, 0.04, 0.3))
    return svg.rect(x - height * 0.03, y - height * 0.1, height * 0.06, height * 0.22, color) + "".join(
        svg.polygon([(x, y - height * top), (x + height * half, y - height * low), (x - height * half,
                                                                                    y - height * low)], color)
        for top, low, half in tiers)


def _hill(size, scene, level, depth, chance):
    """One wave of ground. Depth runs from 0 at the horizon to 1 in front."""
    width, height = size
    unit, phase, waves = min(size), chance.uniform(0, math.tau), chance.uniform(0.7, 1.3)

    def surface(x):
        return level + unit * 0.035 * min(scene.relief + 0.2, 1) * math.sin(phase + waves * math.tau * x / width)

    color = palette.mix(*scene.ground, depth)
    outline = [(width * n / 48, surface(width * n / 48)) for n in range(49)] + [(width, height), (0, height)]
    body = svg.polygon(outline,
                       svg.linear(palette.mix(color, scene.light, 0.1), palette.mix(color, scene.ground[1], 0.7)))
    for n in range(round(14 - 10 * depth) if scene.trees else 0):
        # Near trees keep to the sides, so that the middle is free for whatever stands there.
        x = width * abs(n % 2 - chance.random() * (0.42 - 0.32 * depth))
        body += _pine(x, surface(x), unit * (0.07 + 0.2 * depth) * chance.uniform(0.7, 1.15),
                      palette.mix(scene.trees, color, 0.45 * (1 - depth)))
    return body


def _motes(size, color, chance):
    body = ""
    for _ in range(26):
        x, y, radius = chance.uniform(0, size[0]), size[1] * chance.uniform(0.25, 1), chance.uniform(3, 9)
        body += svg.glow(x, y, radius, radius, color, chance.uniform(0.4, 0.9))
    return body


def _landscape(size, scene, horizon, chance):
    rise = min(min(size) * 0.36, horizon * 0.6) * scene.relief
    body = _sky(size, scene, horizon, chance)
    body += _peaks(size, horizon, rise, palette.mix(scene.peaks, scene.sky[-1], 0.35), scene.sky[-1], chance)
    body += _peaks(size, horizon + rise * 0.12, rise * 0.66, scene.peaks, scene.sky[-1], chance)
    for step in range(4):
        depth = step / 3
        body += _hill(size, scene, horizon + (size[1] - horizon) * (0.03 + 0.72 * depth ** 1.4), depth, chance)
    return body + (_motes(size, scene.motes, chance) if scene.motes else "")


def _interior(size, stone, light, horizon, chance):
    """A pillared hall with three lit arches and a tiled floor."""
    width, height = size
    dark = palette.mix(stone, "ink", 0.7)
    body = svg.inset(size, 0, svg.linear(dark, stone, dark))
    for centre, half, top in ((0.19, 0.085, 0.42), (0.5, 0.13, 0.24), (0.81, 0.085, 0.42)):
        x, reach, y = width * centre, width * half, horizon * top
        shoulder = min(y + reach * 1.7, horizon * 0.8)
        arch = (f"M{x - reach} {horizon * 0.9}V{shoulder}Q{x - reach} {(y + shoulder) / 2} {x} {y}"
                f"Q{x + reach} {(y + shoulder) / 2} {x + reach} {shoulder}V{horizon * 0.9}Z")
        body += svg.path(arch, svg.linear(palette.mix(stone, light, 0.15), palette.mix(stone, light, 0.8)), stroke=dark,
                         stroke_width=8)
        body += svg.path(f"M{x} {y}V{horizon * 0.9}M{x - reach} {shoulder}H{x + reach}", stroke=dark, stroke_width=4)
    body += svg.rect(0, horizon, width, height - horizon, svg.linear(palette.mix(stone, light, 0.12), dark))
    tiles = "".join(f"M{width * (0.5 + n / 9)} {horizon}L{width * (0.5 + n / 3)} {height}" for n in range(-5, 6))
    tiles += "".join(f"M0 {horizon + (height - horizon) * (n / 6) ** 1.7}H{width}" for n in range(6))
    body += svg.path(tiles, stroke=dark, stroke_width=2, opacity=0.55)
    shaft = svg.linear(dark, palette.mix(stone, light, 0.18), dark, to=(1, 0))
    for centre in (0.03, 0.325, 0.675, 0.97):
        body += svg.rect(width * (centre - 0.03), 0, width * 0.06, horizon + 8, shaft)
        body += svg.rect(width * (centre - 0.042), horizon - 10, width * 0.084, 26, shaft, 4)
    return body + svg.glow(width / 2, horizon, width * 0.55, height * 0.3, light, 0.3) + _motes(size, light, chance)


def _velvet(size, tone):
    """A quiet lattice, for pages that are full of lists."""
    light, dark = palette.tone(tone)
    lattice = "".join(svg.star(x * 64 + y % 2 * 32, y * 48, 9, "white", 4, 0.3, opacity=0.05)
                      for x in range(int(size[0] / 64) + 2) for y in range(int(size[1] / 48) + 2))
    return svg.inset(size, 0, svg.linear(light, dark)) + lattice


def backdrop(size, name, dim=0, horizon=0.56, seed=0, tone="night", radius=0):
    look_up("scene", name, dict.fromkeys([*_LANDSCAPES, *_INTERIORS, "velvet"]))
    chance = random.Random(f"{name} {seed}")
    if name in _LANDSCAPES:
        body = _landscape(size, _LANDSCAPES[name], size[1] * horizon, chance)
    elif name in _INTERIORS:
        body = _interior(size, *_INTERIORS[name], size[1] * horizon, chance)
    else:
        body = _velvet(size, tone)
    body += svg.inset(size, 0, svg.radial(("ink", 0, 0.55), ("ink", 0.45, 1), radius=0.78))
    body += svg.inset(size, 0, "night", opacity=dim) if dim else ""
    return svg.clipped(body, svg.inset(size, 0, "white", radius))


TEMPLATES = {"backdrop": (backdrop, (640, 960))}
