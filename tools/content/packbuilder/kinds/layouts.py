"""Layout files: one widget tree each."""

from ..layout.styles import Styles
from ..layout.tree import DESIGN_SIZE, TreeBuilder
from ..pack import Data, ui_path
from ..variables import repeated
from . import Stage

SECTIONS = ("layouts", "styles")
STAGE = Stage.USERS

_FORMAT_VERSION = "1.0.0.0"


def build(pack):
    styles = Styles(pack.sections["styles"])
    for entry in repeated(pack.sections["layouts"]):
        with entry.blamed():
            path = ui_path(entry.name)
            root = TreeBuilder(pack, styles, entry, path).root()
            pack.layouts[path] = root
            pack.add_for(entry, path, Data.json({
                "version": _FORMAT_VERSION,
                "designWidth": DESIGN_SIZE[0],
                "designHeight": DESIGN_SIZE[1],
                "textures": [],
                "widgetTree": root.node(),
            }))
