"""Where a widget's box lies in its parent's, measured from the parent's bottom left corner."""

from dataclasses import dataclass

from ..errors import SourceError

KEYS = ("x", "y", "left", "right", "top", "bottom", "width", "height")


@dataclass(frozen=True)
class Axis:
    """One direction of a widget's placement. All but the extent may be None."""

    extent: float  # the parent's
    low: float
    high: float
    centre: float
    length: float

    def wanted_length(self):
        """The length that the source asks for, by itself or by giving both edges."""
        if self.low is not None and self.high is not None:
            return self.extent - self.low - self.high
        return self.length

    def is_free(self):
        return self.low is None and self.high is None and self.centre is None

    def pinned_side(self):
        """0 or 1 for a box that hangs on one edge, else the middle."""
        return 0.5 if (self.low is None) == (self.high is None) else int(self.low is None)

    def start(self, length):
        if self.low is not None:
            return self.low
        if self.high is not None:
            return self.extent - self.high - length
        if self.centre is None:
            return (self.extent - length) / 2
        return (self.centre + self.extent if self.centre < 0 else self.centre) - length / 2


def axes(properties, parent_size):
    """The horizontal and the vertical axis."""
    return tuple(
        Axis(extent, *(_points(properties.get(key), extent) for key in keys))
        for extent, keys in zip(parent_size, (("left", "right", "x", "width"), ("bottom", "top", "y", "height"))))


def _points(value, extent):
    if isinstance(value, str) and value.endswith("%"):
        return extent * float(value[:-1]) / 100
    if value is not None and not isinstance(value, (int, float)):
        raise SourceError(f"'{value}' is neither a number nor a percentage")
    return value


def grid_offset(index, count, columns, step, free):
    """How far a copy lies from the first. Along a free axis it is the whole grid that is centred."""
    cell = (index % columns, index // columns) if columns else (index, index)
    last = (min(columns, count) - 1, (count - 1) // columns) if columns else (count - 1, count - 1)
    return tuple(step[axis] * (cell[axis] - (last[axis] / 2 if free[axis] else 0)) for axis in (0, 1))
