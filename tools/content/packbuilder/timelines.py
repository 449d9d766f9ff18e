"""The timelines of effects: entries [action, begin, end, value1, value2], with times in seconds."""

from .art import palette
from .errors import look_up


def _both(first, second=None):
    return first, first if second is None else second


# How the values written in a source become an entry's two.
_VALUES = {
    "moveto": lambda dx, dy: (dx, dy),
    "AccelerationTo": lambda dx, dy: (dx, dy),
    "move": lambda point: (0, look_up("point", point, {"home": 0, "target": 1})),
    "scale": _both,
    "rotate": _both,
    "alpha": lambda opacity: (0, opacity),
    "color": lambda color: (0, int(palette.color(color)[1:], 16)),
}

# Ready-made timelines for a layer, with times as shares of the layer's life.
_FADE_IN = [["alpha", 0, 0, 0], ["alpha", 0, 0.15, 1]]
_FADE_OUT = [["alpha", 0.8, 1, 0]]
_MOTIONS = {
    "fade": _FADE_IN + _FADE_OUT,
    "flash": [["alpha", 0, 1, 0]],
    "pop": [["scale", 0, 0, 0.2], ["scale", 0, 0.14, 1.2], ["scale", 0.15, 0.24, 1]] + _FADE_OUT,
    "stamp": [["scale", 0, 0, 3], ["scale", 0, 0.15, 1]] + _FADE_IN + _FADE_OUT,
    "grow": [["scale", 0, 0, 0.3], ["scale", 0, 1, 1.5], ["alpha", 0.4, 1, 0]],
    "rise": [["moveto", 0, 1, 0, 90]] + _FADE_IN + _FADE_OUT,
    "spin": [["rotate", 0, 1, 90]] + _FADE_IN + _FADE_OUT,
    "turn": [["rotate", 0, 1, 360]],
    "pulse": [["scale", 0, 0.48, 1.14], ["scale", 0.5, 0.98, 1]],
    "bob": [["moveto", 0, 0.48, 0, 16], ["moveto", 0.5, 0.98, 0, -16]],
    "blink": [["alpha", 0, 0.48, 0.3], ["alpha", 0.5, 0.98, 1]],
}


def entries(written):
    return [[action, begin, end, *look_up("action", action, _VALUES)(*values)]
            for action, begin, end, *values in written]


def motion(name, begin, end):
    return [[action, begin + start * (end - begin), begin + stop * (end - begin), *values]
            for action, start, stop, *values in entries(look_up("motion", name, _MOTIONS))]


def call(seconds):
    """The entry that tells the caller its moment has come. The client ignores one whose end is not 0."""
    return ["call", seconds, 0, 0, 0]


def seconds_and_frames(seconds):
    """A time as layered effects write it: whole seconds, and two decimals that count frames of 1/25 s."""
    whole, frames = divmod(round(seconds * 25, 2), 25)
    return round(whole + frames / 100, 4)
