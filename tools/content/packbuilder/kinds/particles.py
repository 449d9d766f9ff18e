"""Particle systems: a property list and its picture. docs/particles.md lists the keys."""

import plistlib
import posixpath

from ..art import palette, templates
from ..pack import Data, Picture, ui_path
from . import Stage

SECTIONS = ("particles",)
STAGE = Stage.ASSETS


def build(pack):
    for entry in pack.sections["particles"]:
        with entry.blamed():
            path, keys = ui_path(entry.name), dict(entry.value)
            texture = posixpath.splitext(path)[0] + ".png"
            pack.add_for(entry, texture, Picture(*templates.draw(keys.pop("picture"))))
            colors = _color("start", *keys.pop("start",
                                               ("white", 1))) | _color("finish", *keys.pop("finish", ("white", 0)))
            pack.add_for(entry, path,
                         Data(plistlib.dumps(colors | keys | {"textureFileName": posixpath.basename(texture)})))


def _color(moment, color, alpha):
    values = (*(round(channel / 255, 3) for channel in palette.rgb(color)), alpha)
    return {f"{moment}{name}": value for name, value in zip(("Red", "Green", "Blue", "Alpha"), values)}
