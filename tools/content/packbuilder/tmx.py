"""Writes isometric TMX maps and their tilesets."""

import base64
import struct
import zlib

from .art.svg import tag
from .art.terrain import CELL

_PROLOGUE = '<?xml version="1.0" encoding="UTF-8"?>\n'
# Each tileset of a map gets this many tile ids.
IDS_PER_TILESET = 100


def tileset(name, tiles, picture_size):
    (x, y), (width, height) = tiles.offset, picture_size
    body = tag("tileoffset", x=x, y=y) + tag("image", source=f"../image/{name}.png", width=width, height=height)
    return _PROLOGUE + tag("tileset", body, name=name, tilewidth=tiles.size[0], tileheight=tiles.size[1])


def layer(name, side, ids):
    """A layer from its tile ids by (column, row). The client takes an empty one for a mistake, so that is left out."""
    cells = struct.pack(f"<{side * side}I", *(ids.get((x, y), 0) for y in range(side) for x in range(side)))
    data = tag("data", base64.b64encode(zlib.compress(cells)).decode(), encoding="base64", compression="zlib")
    return tag("layer", data, name=name, width=side, height=side) if ids else ""


def effects(placed):
    """A group of effects, each given as (name, cell)."""
    return tag("objectgroup", "".join(f'<object name="{name}" type="frameani" x="{x}" y="{y}"/>'
                                      for name, (x, y) in placed), name="effects")


def document(side, tilesets, parts):
    links = [tag("tileset", firstgid=1 + n * IDS_PER_TILESET, source=f"../tsx/{name}.tsx")
             for n, name in enumerate(tilesets)]
    return _PROLOGUE + tag("map", "\n".join(["", *links, *parts, ""]), version="1.0", orientation="isometric",
                           width=side, height=side, tilewidth=CELL[0], tileheight=CELL[1])
