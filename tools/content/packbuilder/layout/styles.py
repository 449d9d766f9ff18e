"""Styles: named bundles of properties, parameters and children, each built on another or on a widget class."""

from ..errors import SourceError, unknown
from ..sources import by_name
from ..variables import substitute
from .classes import CLASSES

_AXES = (("x", "left", "right"), ("y", "bottom", "top"))


def normalised(properties):
    """Properties with the shorthands written out: a list is the children, `at` and `size` give both axes."""
    if isinstance(properties, list):
        return {"children": properties}
    result = dict(properties or {})
    for shorthand, keys in (("at", ("x", "y")), ("size", ("width", "height"))):
        if shorthand in result:
            value = result.pop(shorthand)
            result = dict(zip(keys, value if isinstance(value, list) else (value, value), strict=True)) | result
    return result


def _merged(base, own):
    """Own properties win, children follow the base's, and placing an axis drops the base's placement of it."""
    for axis in _AXES:
        if any(key in own for key in axis):
            base = {key: value for key, value in base.items() if key not in axis}
    return base | own | {"children": (base.get("children") or []) + (own.get("children") or [])}


class Styles:
    """Every area's styles."""

    def __init__(self, entries):
        self._entries = by_name(entries)

    def resolve(self, name, properties, trail=()):
        """The widget class that a style comes down to, and all the properties of one use of it."""
        if name in CLASSES:
            return name, properties
        if name not in self._entries:
            raise unknown("style", name, self._entries)
        if name in trail:
            raise SourceError(f"style '{name}' is built on itself")
        with self._entries[name].blamed():
            style = dict(self._entries[name].value)
            base, defaults = style.pop("is"), style.pop("params", {})
            arguments = {key: properties.get(key, default) for key, default in defaults.items()}
            style = normalised(substitute(style, arguments))
        own = {key: value for key, value in properties.items() if key not in defaults}
        return self.resolve(base, _merged(style, own), (*trail, name))
