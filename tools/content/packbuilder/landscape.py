"""Lays out the land around a route: ponds, woods and undergrowth, the same for the same seed."""

import itertools
import math
import random

from . import tmx


def layers(route, tilesets, seed):
    """The layers of a ground map, bottom first, from the ground, patch and scenery tilesets."""
    chance = random.Random(seed)
    everywhere = list(itertools.product(range(route.side), repeat=2))
    away = {cell: min(math.dist(cell, other) for other in route.cells) for cell in everywhere}
    landmark = min((cell for cell in everywhere if away[cell] >= 2 and not _hides(cell, route)),
                   key=lambda cell: math.dist(cell, route.end))

    def tiles(group, cells):
        number, tileset = next((n, each) for n, each in enumerate(tilesets) if group in each.groups)
        return {cell: 1 + number * tmx.IDS_PER_TILESET + chance.choice(tileset.numbers(group)) for cell in cells}

    water = [cell for cell in _ponds(everywhere, away, chance) if math.dist(cell, landmark) > 2]
    free = [cell for cell in everywhere if away[cell] > 0 and math.dist(cell, landmark) > 1.5
            and all(math.dist(cell, pond) > 1.5 for pond in water)]
    trees = [cell for cell in free if away[cell] >= 2 and not _hides(cell, route)
             and chance.random() < _tree_density(cell, away[cell])]
    low = [cell for cell in free if away[cell] > 1 and cell not in trees and chance.random() < 0.13]
    verge = [cell for cell in free if away[cell] == 1 and chance.random() < 0.2]

    ids = {
        "ground0": tiles("light", everywhere) | tiles("dark", (cell for cell in everywhere if sum(cell) % 2)),
        "earth": tiles("shore", water) | tiles("earth", route.cells),
        "water": tiles("water", water),
        "scenery": tiles("tree", trees) | tiles("low", low) | tiles("landmark", [landmark]),
        "mask0": tiles("grass", verge),
    }
    return [tmx.layer(name, route.side, cells) for name, cells in ids.items()]


def _ponds(cells, away, chance):
    middles = chance.sample([cell for cell in cells if 4 <= away[cell] <= 6], 3)
    middles += [(x + chance.randint(-2, 2), y + chance.randint(-2, 2)) for x, y in middles]
    return [cell for cell in cells if away[cell] >= 2.5 and any(math.dist(cell, middle) < 1.9 for middle in middles)]


def _hides(cell, route):
    """Whether a tree here would stand between the viewer and the route, which is drawn over it."""
    return any((cell[0] - dx, cell[1] - dy) in route.cells
               for dx in range(4) for dy in range(4) if abs(dx - dy) <= 1)


def _tree_density(cell, away):
    """Woods thicken away from the route, in groves."""
    groves = math.sin(cell[0] * 0.8) + math.sin(cell[1] * 0.65 + 1)
    return min(0.06 * away, 0.36) + 0.14 * groves
