"""Text in pictures, and the measuring of text."""

import functools
from dataclasses import dataclass
from xml.sax.saxutils import escape

from PIL import ImageFont

from ..errors import look_up
from . import palette, svg

LINE_HEIGHT = 1.15
_MEASURING_SIZE = 256
_CAP_HEIGHT = 0.66
_DARKEST_OUTLINED = 140


@dataclass(frozen=True)
class Font:
    client_name: str
    family: str
    weight: str
    file: str


_FONTS = {
    "serif": Font("hkktlw9.ttf", "Liberation Serif", "bold", "LiberationSerif-Bold.ttf"),
    "sans": Font("Arial", "Liberation Sans", "normal", "LiberationSans-Regular.ttf"),
}


def font(name):
    return look_up("font", name, _FONTS)


@functools.cache
def _metrics(name):
    return ImageFont.truetype(f"/usr/share/fonts/truetype/liberation/{font(name).file}", _MEASURING_SIZE)


def width(text, size, face="serif"):
    return max(_metrics(face).getlength(part) for part in str(text).split("\n")) * size / _MEASURING_SIZE


def fitted(text, size, room, face="serif"):
    """The largest size, up to the one given, at which a text is no wider than the room."""
    return min(size, size * room / max(width(text, size, face), 1))


def wrapped(text, size, room, face="serif"):
    lines = []
    for paragraph in str(text).split("\n"):
        lines.append("")
        for word in paragraph.split(" "):
            if lines[-1] and width(f"{lines[-1]} {word}", size, face) > room:
                lines.append(word)
            else:
                lines[-1] = f"{lines[-1]} {word}" if lines[-1] else word
    return lines


def line(text, x, baseline, size, color="cream", face="serif", align="middle", outline=None, shaded=False):
    """One line of text over its dark outline, whose width follows the size unless it is given. Dark text has none."""
    if outline is None:
        outline = max(1.5, size / 15) if max(palette.rgb(color)) > _DARKEST_OUTLINED else 0
    common = dict(x=x, y=baseline, font_family=font(face).family, font_weight=font(face).weight, font_size=size,
                  text_anchor=align, body=escape(str(text)))
    fill = svg.linear(palette.mix(color, "white", 0.75), color, palette.mix(color, "brown", 0.3)) if shaded else color
    behind = svg.shape("text", "ink", "ink", stroke_width=2 * outline, stroke_linejoin="round", **common)
    return (behind if outline else "") + svg.shape("text", fill, **common)


def centred(text, x, y, size, color="cream", **style):
    """Lines of text centred on a point."""
    lines = str(text).split("\n")
    first = y + size * _CAP_HEIGHT / 2 - (len(lines) - 1) * size * LINE_HEIGHT / 2
    return "".join(line(part, x, first + n * size * LINE_HEIGHT, size, color, **style) for n, part in enumerate(lines))
