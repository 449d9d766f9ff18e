"""Sprite sheets: a row of named pictures, and the property list that says where each is."""

import plistlib
import posixpath

from ..art import svg, templates
from ..pack import Data, Picture, ui_path
from . import Stage

SECTIONS = ("sheets",)
STAGE = Stage.ASSETS

_GAP = 2


def build(pack):
    for entry in pack.sections["sheets"]:
        with entry.blamed():
            frames, body, x, tallest = {}, "", 0, 0
            for name, declaration in entry.value.items():
                (width, height), drawing = templates.draw(declaration)
                frames[name] = {"frame": "{{%d,0},{%d,%d}}" % (x, width, height)}
                body += svg.moved(drawing, x, 0)
                x, tallest = x + width + _GAP, max(tallest, height)
            path = ui_path(entry.name)
            pack.add_for(entry, posixpath.splitext(path)[0] + ".png", Picture((x, tallest), body))
            pack.add_for(entry, path, Data(plistlib.dumps({"frames": frames, "metadata": {"format": 2}})))
