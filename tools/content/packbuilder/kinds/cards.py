"""Every picture of every card and prop in the world, and their backgrounds, frames and placeholders."""

import dataclasses
import functools

from ..art import cards, controls
from ..errors import check_keys
from ..pack import DOWNLOAD, PACKAGE, Picture
from ..sources import by_name
from . import Stage

SECTIONS = ("card_pictures", "prop_pictures", "series_scenes", "downloaded_cards")
STAGE = Stage.ASSETS

_PICTURES = "content/card/card_png"
_SURROUNDS = "content/ui/card/card_png"
_PLACEHOLDER = cards.Subject(figure="grey_question", colour="#554a86")
_FIELDS = [field.name for field in dataclasses.fields(cards.Subject)]


def build(pack):
    scenes = {name: entry.value for name, entry in by_name(pack.sections["series_scenes"]).items()}
    downloaded = by_name(pack.sections["downloaded_cards"])
    for entry in _world_entries(pack, ("cards",), scenes) + pack.sections["card_pictures"]:
        if entry.name in downloaded:
            entry = dataclasses.replace(entry, tree=DOWNLOAD)
        with entry.blamed():
            subject = _subject(entry)
            _add(pack, f"{_PICTURES}/role/{entry.name}", cards.role_files(subject) | cards.mood_files(subject), entry)
    for entry in _world_entries(pack, ("props", "icons"), scenes) + pack.sections["prop_pictures"]:
        with entry.blamed():
            _add(pack, f"{_PICTURES}/treasure/{entry.name}", cards.treasure_files(_subject(entry)), entry)
    if "cards" in pack.world:
        _add_surrounds(pack, dataclasses.replace(pack.world["cards"], tree=PACKAGE))


def _world_entries(pack, names, scenes):
    """The world's records, as if each were an entry of a pictures section."""
    entries = []
    for document in (pack.world[name] for name in names if name in pack.world):
        with document.blamed():
            for record in document.value:
                value = {key: record[key] for key in _FIELDS if key in record}
                if record.get("series") in scenes:
                    value.setdefault("scene", scenes[record["series"]])
                entries.append(dataclasses.replace(document, tree=PACKAGE, name=str(record["id"]), value=value))
    return entries


def _subject(entry):
    check_keys("property", entry.value, _FIELDS)
    return cards.Subject(**entry.value)


def _add(pack, stem, files, entry):
    for suffix, (size, body) in files.items():
        pack.add_for(entry, f"{stem}{suffix}.png", Picture(size, body))


def _background(tone, size, radius):
    return controls.slot(size, tone, rim="none", radius=radius)


def _frame(rim, size, radius):
    return controls.frame(size, rim, thickness=2 if min(size) < 60 else 3, radius=radius)


def _add_surrounds(pack, entry):
    _add(pack, f"{_SURROUNDS}/role/load", cards.role_files(_PLACEHOLDER), entry)
    _add(pack, f"{_SURROUNDS}/treasure/load", cards.treasure_files(_PLACEHOLDER), entry)
    _add(pack, f"{_SURROUNDS}/title/load", {"": ((250, 100), controls.ribbon((250, 100), "dusk"))}, entry)
    for name, draw, look in (
            ("normalBg", _background, "dusk"), ("normalselBg", _background, "wine"), ("squareBG", _background, "dusk"),
            ("patternBg", _background, "night"), ("normalFrame", _frame, "gold"), ("normalselFrame", _frame, "orange"),
            ("squareFrame", _frame, "gold"), ("talkFrame", _frame, "gold")):
        files = cards.surround_files(functools.partial(draw, look), square=name.startswith("square"))
        for (folder, suffix), file in files.items():
            _add(pack, f"{_SURROUNDS}/{folder}/{name}", {suffix: file}, entry)
