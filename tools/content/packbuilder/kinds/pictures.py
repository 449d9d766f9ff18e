"""Pictures that code or layouts ask for by name."""

from ..art import templates
from ..pack import Picture, ui_path
from ..variables import repeated
from . import Stage

SECTIONS = ("pictures",)
STAGE = Stage.ASSETS


def build(pack):
    for entry in repeated(pack.sections["pictures"]):
        with entry.blamed():
            pack.add_for(entry, ui_path(entry.name), Picture(*templates.draw(entry.value)))
