"""Builds the widget tree of one layout."""

import posixpath
from dataclasses import dataclass, field

from ..art import templates
from ..errors import SourceError, check_keys, within
from ..pack import Picture, ui_path
from ..variables import has_variable, repetitions
from . import placement
from .classes import CLASSES, channels
from .styles import normalised

DESIGN_SIZE = (640, 960)

# Properties that are written as they are, under the option's name.
_PLAIN = {
    "touch": "touchAble",
    "tag": "tag",
    "z": "ZOrder",
    "visible": "visible",
    "rotate": "rotation",
    "flip": "flipX",
    "flip_y": "flipY"
}


@dataclass
class Widget:
    """A finished widget."""

    class_name: str
    options: dict
    children: list = field(default_factory=list)

    def node(self):
        return {"classname": self.class_name, "options": self.options, "children": [c.node() for c in self.children]}


@dataclass(frozen=True)
class _Texture:
    size: tuple
    record: dict


class Draft:
    """A widget in the making: the properties that nothing has read yet, and what is settled so far."""

    def __init__(self, builder, properties, parent_size):
        self._builder = builder
        self._unread = {key: value for key, value in properties.items() if key not in placement.KEYS}
        self._understood = list(placement.KEYS)
        self.parent_size = parent_size
        self.axes = placement.axes(properties, parent_size)
        self.size = tuple(axis.wanted_length() for axis in self.axes)
        self.inner_size = None
        self.anchor = (0.5, 0.5)
        self.face = None

    def take(self, key, default=None):
        self._understood.append(key)
        value = self._unread.pop(key, None)
        return default if value is None else value

    def refuse_leftovers(self):
        check_keys("property", self._unread, self._understood)

    def settle(self, natural):
        """Gives the sides that are still open their natural length."""
        self.size = self._size_or(natural)

    def picture(self, source, fit=True):
        """The texture for a picture's name or declaration. A declaration is drawn at the widget's size."""
        if source is None:
            return None
        if isinstance(source, str):
            path = ui_path(source)
            return _Texture(self._builder.pack.find("picture", path).size, self._builder.record(path))
        if fit:
            source = source | {"size": self._size_or(templates.natural_size(source))}
        picture = Picture(*templates.draw(source))
        path = ui_path(f"art/{next(iter(source))}_{picture.key[:12]}.png")
        self._builder.pack.add(path, picture, self._builder.entry.file)
        return _Texture(picture.size, self._builder.record(path))

    def file_record(self, name):
        self._builder.pack.find("file", ui_path(name))
        return self._builder.record(ui_path(name))

    def _size_or(self, natural):
        return tuple(round(side if given is None else given) for given, side in zip(self.size, natural))


class TreeBuilder:
    """Turns one entry of a `layouts` section into widgets."""

    def __init__(self, pack, styles, entry, path):
        self.pack = pack
        self.entry = entry
        self._styles = styles
        self._folder = posixpath.dirname(path)

    def record(self, path):
        return {"resourceType": 0, "path": posixpath.relpath(path, self._folder)}

    def root(self):
        """The layout's one top widget; a list of widgets gets a plain panel of the design size."""
        value = self.entry.value
        (root,) = self._widgets({"Panel": value} if isinstance(value, list) else value, DESIGN_SIZE, (0, 0), True)
        return root

    def _widgets(self, item, parent_size, origin, is_root=False):
        """The widgets that one `style name: properties` line stands for."""
        if isinstance(item, str):
            item = {item: None}
        if len(item) != 1:
            raise SourceError(
                f"one widget is expected, not {', '.join(item)} (check the indent)")
        ((heading, properties),) = item.items()
        with within(heading):
            copies = repetitions(heading, properties)
            return [widget for index, copy in enumerate(copies)
                    for widget in self._copy(*copy, (index, len(copies)), parent_size, origin, is_root)]

    def _copy(self, heading, properties, place, parent_size, origin, is_root):
        style, _, name = heading.partition(" ")
        properties = normalised(properties)
        if not properties.pop("if", True):
            return []
        if has_variable(name):
            raise SourceError(f"the name '{name}' holds a variable that has no value")
        columns, step = properties.pop("columns", 0), properties.pop("step", (0, 0))
        class_name, properties = self._styles.resolve(style, properties)
        if is_root and not any(key in properties for key in ("x", "y", "left", "right", "top", "bottom")):
            properties |= {"left": 0, "bottom": 0}
        draft = Draft(self, properties, parent_size)
        children = draft.take("children", [])
        options = {"name": name or "default"} | CLASSES[class_name](draft)
        shift = placement.grid_offset(*place, columns, step, [axis.is_free() for axis in draft.axes])
        options |= _geometry(draft, (shift[0] - origin[0], shift[1] - origin[1])) | _appearance(draft)
        options |= draft.take("options", {})
        draft.refuse_leftovers()

        # The client measures children from their parent's anchor point; a scrolling panel's, from its content's corner.
        inner_origin = (0, 0) if draft.inner_size else tuple(a * side for a, side in zip(draft.anchor, draft.size))
        return [Widget(class_name, options, [widget for child in children for widget in
                                             self._widgets(child, draft.inner_size or draft.size, inner_origin)])]


def _geometry(draft, shift):
    draft.anchor = templates.pair(draft.take("anchor", draft.anchor))
    scale = templates.pair(draft.take("scale", 1))
    options = {"width": draft.size[0], "height": draft.size[1], "anchorPointX": draft.anchor[0],
               "anchorPointY": draft.anchor[1]}
    for index, key in enumerate("xy"):
        length = draft.size[index] * scale[index]
        options[key] = round(draft.axes[index].start(length) + draft.anchor[index] * length + shift[index], 2)
    return options | ({} if scale == (1, 1) else {"scaleX": scale[0], "scaleY": scale[1]})


def _appearance(draft):
    values = {option: draft.take(key) for key, option in _PLAIN.items()}
    options = {"touchAble": False} | {option: value for option, value in values.items() if value is not None}
    color, opacity = draft.take("color"), draft.take("opacity")
    if color:
        options |= channels("color", color)
    if opacity is not None:
        options["opacity"] = round(opacity * 255)
    return options
