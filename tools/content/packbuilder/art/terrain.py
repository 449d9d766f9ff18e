"""The tiles of isometric maps: ground, patches of earth and water, what grows there, and the stones of a route."""

import random
from dataclasses import dataclass

from .. import routes
from . import palette, svg

CELL = 64, 32


@dataclass(frozen=True)
class Terrain:
    """The look of a region."""

    ground: str
    earth: str
    water: str
    leaves: list  # a tree is drawn in each of these colours
    plants: list  # emoji
    landmark: str  # the emoji that stands near the end of a route
    pines: bool = False
    rock: str = "#9a98ab"


@dataclass(frozen=True)
class Tileset:
    """Equal tiles, each drawn around the middle of its cell, which lies `foot` above the tile's lower edge."""

    size: tuple
    foot: int
    groups: dict  # lists of drawings by name
    columns: int = 8

    @property
    def offset(self):
        return (CELL[0] - self.size[0]) // 2, self.foot - CELL[1] // 2

    def numbers(self, group):
        """The numbers, from 0, of a group's tiles."""
        names = [name for name, tiles in self.groups.items() for _ in tiles]
        return [number for number, name in enumerate(names) if name == group]

    def sheet(self):
        """The size and the drawing of the picture."""
        tiles = [tile for group in self.groups.values() for tile in group]
        width, height = self.size
        body = "".join(svg.moved(tile, (n % self.columns + 0.5) * width, (n // self.columns + 1) * height - self.foot)
                       for n, tile in enumerate(tiles))
        return (self.columns * width, -(-len(tiles) // self.columns) * height), body


def _diamond(half_width, fill, y=0, **attributes):
    return svg.polygon([(-half_width, y), (0, y - half_width / 2), (half_width, y), (0, y + half_width / 2)], fill,
                       **attributes)


def _lighter(color, share):
    return palette.mix(color, "#fffbe0", share)


def _darker(color, share):
    return palette.mix(color, "#12203a", share)


def _tuft(x, y, color, size=1):
    return svg.path(f"M{x - 2.5 * size:.1f} {y - 3 * size:.1f}L{x - 1:.1f} {y:.1f}M{x:.1f} {y - 4.5 * size:.1f}V{y:.1f}"
                    f"M{x + 2.5 * size:.1f} {y - 3 * size:.1f}L{x + 1:.1f} {y:.1f}", stroke=color, stroke_width=1.1)


def _turf(color, chance):
    # A little larger than its cell, so that no seam opens between two.
    body = _diamond(34.5, color)
    for _ in range(chance.randint(0, 3)):
        shade = chance.choice((_lighter(color, 0.22), _darker(color, 0.16)))
        body += _tuft(chance.uniform(-14, 14), chance.uniform(-3, 7), shade)
    return body


def ground(terrain):
    chance = random.Random(terrain.ground)
    shades = {"light": terrain.ground, "dark": _darker(terrain.ground, 0.05)}
    return Tileset((72, 40), 20, {name: [_turf(color, chance) for _ in range(8)] for name, color in shades.items()})


def _earth(color, chance):
    pebbles = "".join(svg.ellipse(chance.uniform(-28, 28), chance.uniform(-10, 12), 2, 1.1, _darker(color, 0.2))
                      for _ in range(3))
    return svg.blurred(svg.ellipse(0, 0, chance.uniform(38, 42), chance.uniform(19, 21), color), 1.2) + pebbles


def _water(color, chance):
    x, y = chance.uniform(-16, 4), chance.uniform(-9, -3)
    ripple = svg.path(f"M{x:.1f} {y:.1f}q3 -2.5 6 0t6 0", stroke=_lighter(color, 0.55), stroke_width=1.2)
    return svg.ellipse(0, 0, 37, 18.5, color) + (ripple if chance.random() < 0.7 else "")


def patches(terrain):
    chance = random.Random(terrain.earth)
    return Tileset((104, 56), 28, {
        "earth": [_earth(terrain.earth, chance) for _ in range(4)],
        "shore": [svg.blurred(svg.ellipse(0, 0, 46, 23.5, _lighter(terrain.earth, 0.3)), 1.2)],
        "water": [_water(terrain.water, chance) for _ in range(4)]})


def _shadow(radius):
    return svg.blurred(svg.ellipse(radius * 0.15, 1, radius, radius * 0.42, "#0c1428", opacity=0.32), 1.2)


def _trunk(height):
    return svg.rect(-3.5, -height, 7, height + 2, svg.linear("#8a5a30", "#4c2a12", to=(1, 0)), 2.5)


def _crown(color, lobes):
    """Round clumps of leaves, lit from the upper left."""
    body = "".join(svg.circle(x, y, radius + 1.2, _darker(color, 0.5)) for x, y, radius in lobes)
    for x, y, radius in lobes:
        body += svg.circle(x, y, radius, svg.linear(_lighter(color, 0.22), color, _darker(color, 0.32), to=(0.6, 1)))
        body += svg.ellipse(x - radius * 0.3, y - radius * 0.45, radius * 0.32, radius * 0.2, _lighter(color, 0.4),
                            opacity=0.7)
    return body


def _round_tree(color):
    return _shadow(23) + _trunk(22) + _crown(color, [(0, -48, 16), (-13, -34, 13), (13, -34, 13), (0, -30, 14)])


def _pine(color):
    body = _shadow(20) + _trunk(14)
    for base, half, height in ((-9, 22, 30), (-24, 17, 27), (-39, 12, 25)):
        outline = f"M0 {base - height}L{half} {base}Q0 {base + 9} {-half} {base}Z"
        body += svg.path(outline, svg.linear(_lighter(color, 0.3), color, _darker(color, 0.4), to=(1, 0.3)),
                         stroke=_darker(color, 0.5), stroke_width=1.1)
    return body


def _rock(color):
    return (_shadow(15) + svg.polygon([(-14, 1), (-10, -11), (1, -16), (12, -9), (15, 2), (2, 6)], _darker(color, 0.25),
                                      stroke=_darker(color, 0.55))
            + svg.polygon([(-13, 0), (-10, -11), (1, -15), (4, -6), (0, 5)], color)
            + svg.polygon([(-10, -11), (1, -15), (11, -9), (3, -6)], _lighter(color, 0.4)))


def _scaled(body, factor):
    return svg.group(body, transform=f"scale({factor})")


def scenery(terrain):
    tree = _pine if terrain.pines else _round_tree
    bushes = [_shadow(15) + _crown(color, [(0, -11, 9), (-8, -5, 7), (8, -5, 7)]) for color in terrain.leaves[:2]]
    return Tileset((96, 112), 20, {
        "tree": [_scaled(tree(color), factor) for color in terrain.leaves for factor in (0.85, 1.1)],
        "low": [*bushes, _rock(terrain.rock), _scaled(_rock(terrain.rock), 0.6),
                *(_shadow(8) + svg.emoji(name, 0, -8, 20) for name in terrain.plants)],
        "grass": ["".join(_tuft(x, y, _darker(terrain.ground, 0.28), 2) for x, y in ((-7, -4), (2, -6), (8, -2)))],
        "landmark": [_shadow(38) + svg.emoji(terrain.landmark, 0, -34, 86)]})


def _stone(light, dark, emblem=""):
    edge = {"stroke_width": 5}
    return (_diamond(21, _darker(dark, 0.45), 2, stroke=_darker(dark, 0.45), **edge)
            + _diamond(21, svg.linear(light, dark), -1.5, stroke=svg.linear(light, dark), **edge)
            + svg.moved(svg.group(emblem, transform="scale(1 0.5)"), 0, -1.5))


def route_stones():
    """A tile for each type of route cell, in the order of the types."""
    ring = svg.circle(0, 0, 10, stroke="white", stroke_width=3, opacity=0.85)
    compass = svg.star(0, 0, 15, "white", points=4, waist=0.35, opacity=0.9)
    stones = {routes.PATH: _stone("#fdf6e0", "#cdbf9f"), routes.STOP: _stone("#ffe08a", "#e0a030", ring),
              routes.START: _stone("#a5ec86", "#3f9e45", ring),
              routes.END: _stone("#d9b3ff", "#7a45d0", svg.star(0, 0, 14, "white"))}
    crossing = _stone("#a6dcff", "#3f83d9", compass)
    return Tileset(CELL, 16, {"stones": [stones.get(kind, crossing) for kind in range(1, routes.END + 1)]}, columns=5)
