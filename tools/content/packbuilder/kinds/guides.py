"""The tutorials' steps: rows of the guide table, whose holes are measured on the layouts."""

import dataclasses

from ..art import lettering
from ..errors import SourceError, check_keys, look_up, within
from ..layout.tree import DESIGN_SIZE
from ..pack import ui_path
from . import Stage

SECTIONS = ("guides",)
STAGE = Stage.POINTERS

_STEP_BITS = 16
# The client's speech box, which would break a line in the middle of a word.
_FONT_SIZE, _LINE_WIDTH, _MOST_LINES = 24, 330, 4
# Each speech pushes the earlier ones up: a third would push the first off the screen.
_MOST_SPEECHES = 2


def build(pack):
    for entry in pack.sections["guides"]:
        rows = {}
        with entry.blamed():
            for number, step in enumerate(entry.value):
                with within(f"step {number}"):
                    resume = step.get("resume", number)
                    resume_key = _key(entry.name, len(entry.value) if resume == "end" else resume)
                    rows[_key(entry.name, number)] = _row(pack, step) | {"resume": resume_key}
        pack.table_rows.append(dataclasses.replace(entry, name="newbieguild", value=rows))


def _key(guide, step):
    return hex(int(guide) << _STEP_BITS | step)


def _row(pack, step):
    check_keys("property", step, ("say", "tap", "show", "moved", "resume"))
    row = {"talk": _talk(step.get("say", [])), "finger": "tap" in step}
    target = step.get("tap") or step.get("show")
    if not target:
        return row
    left, bottom, width, height = _widget_box(pack, target) if isinstance(target, str) else target
    dx, dy = step.get("moved", (0, 0))
    if not (0 < left + dx + width / 2 < DESIGN_SIZE[0] and 0 < bottom + dy + height / 2 < DESIGN_SIZE[1]):
        raise SourceError("the hole lies off the screen, where the player could not tap it")
    return row | {"x": round(left + dx), "y": round(bottom + dy), "width": round(width), "height": round(height)}


def _talk(said):
    said = [said] if isinstance(said, str) else said
    speeches = [lettering.wrapped(speech, _FONT_SIZE, _LINE_WIDTH, "sans") for speech in said]
    if len(speeches) > _MOST_SPEECHES or any(len(lines) > _MOST_LINES for lines in speeches):
        raise SourceError(f"a step has room for {_MOST_SPEECHES} speeches of {_MOST_LINES} lines")
    return ["\n".join(lines) for lines in speeches]


def _widget_box(pack, path):
    """Where "layout.json/panel/button" is on the screen, as left, bottom, width and height."""
    layout, *names = path.split("/")
    found = _Placed.of(look_up("layout", ui_path(layout), pack.layouts))
    for name in names:
        found = look_up("widget", name, {each.widget.options["name"]: each for each in reversed(list(found.tree()))})
    return found.box()


@dataclasses.dataclass(frozen=True)
class _Placed:
    """A widget, with its anchor point and its scale on the screen."""

    widget: object
    x: float
    y: float
    scale: float

    @classmethod
    def of(cls, widget, x=0, y=0, scale=1):
        options = widget.options
        return cls(widget, x + options["x"] * scale, y + options["y"] * scale, scale * options.get("scaleX", 1))

    def tree(self):
        yield self
        for child in self.widget.children:
            yield from self.of(child, self.x, self.y, self.scale).tree()

    def box(self):
        options = self.widget.options
        width, height = options["width"] * self.scale, options["height"] * self.scale
        return self.x - options["anchorPointX"] * width, self.y - options["anchorPointY"] * height, width, height
