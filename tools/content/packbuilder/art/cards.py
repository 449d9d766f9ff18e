"""The pictures of cards and props. Some files hold several views, which the client cuts out by fixed rectangles."""

import functools
from dataclasses import dataclass

from . import controls, emblems, lettering, palette, scenery, svg

CARD = (180, 256)
STRIP = (76, 104)  # right of the card, in the same file
HEAD = (128, 86)  # whose right-hand square is the avatar
SMALL_HEAD = (64, 42)  # below the head, in the same file
TALKING_HEAD = (256, 170)  # whose right-hand square is shown in battle
PROP = (256, 256)
SMALL_PROP = (128, 128)

_MOODS = {"angry": "anger", "sad": "cloud_rain", "laugh": "notes", "lour": "cloud", "suprise": "exclamation",
          "cattiness": "smiling_imp", "hurt": "broken_heart", "shy": "two_hearts", "cry": "sweat_drops",
          "appall": "interrobang"}
_RIMS = {1: "bronze", 2: "silver"}  # by quality; the rest are gold


@dataclass(frozen=True)
class Subject:
    """What a set of pictures shows."""

    figure: str
    colour: str
    name: str = ""
    scene: str = "velvet"
    quality: int = 3

    @property
    def rim(self):
        return _RIMS.get(self.quality, "gold")


def _figure(subject, x, y, size):
    return svg.shadowed(emblems.figure(subject.figure, x, y, size), size / 45)


@functools.cache
def _portrait(subject, size, x, y, extent, radius):
    """The figure, lit from behind, before its scene."""
    bright, dark = palette.vivid(subject.colour, 0.95), palette.vivid(subject.colour, 0.34, hue_shift=-0.05)
    light = palette.mix(bright, "cream", 0.7)
    # The scene is laid out large and shrunk, so that its details keep their proportion at every size.
    zoom = max(1, 360 / size[1])
    scene = scenery.backdrop((size[0] * zoom, size[1] * zoom), subject.scene, horizon=0.66, seed=subject.name)
    body = svg.group(scene, transform=f"scale({1 / zoom:.4f})")
    body += svg.inset(size, 0, svg.radial((bright, 0.75), (bright, 0.4, 0.45), (dark, 0.6), radius=0.75))
    body += svg.rays(x, y, extent, light, 0.75, count=14) if subject.quality >= 4 else ""
    body += svg.glow(x, y, extent * 0.68, extent * 0.68, light, 0.9) + _figure(subject, x, y, extent)
    return svg.clipped(body, svg.inset(size, 0, "white", radius))


def _framed(subject, size, extent):
    """A card of any shape: the name above, the portrait, and a foot that the client writes level and stars on."""
    width, height = size
    window = width - 22, height - 72
    body = controls.panel(size, "night", subject.rim, thickness=5, radius=14)
    body += svg.moved(_portrait(subject, window, window[0] / 2, window[1] / 2, extent, 6)
                      + svg.inset(window, 0, radius=6, stroke=svg.metal(subject.rim), stroke_width=2), 11, 35)
    return body + lettering.centred(subject.name, width / 2, 20, lettering.fitted(subject.name, 20, width - 30),
                                    outline=1.4)


def _head(subject, size, radius=5):
    width, height = size
    return _portrait(subject, size, width - height / 2 - height * 0.02, height / 2, height * 0.8, radius)


def _talking_head(subject, mood=None):
    body = _head(subject, TALKING_HEAD, radius=12)
    if mood:
        body += svg.shadowed(svg.polygon([(58, 74), (84, 96), (76, 60)], "white") + svg.circle(48, 50, 34, "white"), 2)
        body += svg.emoji(_MOODS[mood], 48, 50, 46)
    return body


def _model(subject):
    """The bare figure, as it lies on a cell of the map."""
    return _figure(subject, STRIP[0] / 2, STRIP[1] - 44, 64)


def _pawn(subject, size, head):
    """The figure as the head of a playing piece, whose base covers the middle of a cell of the map."""
    light, dark = palette.vivid(subject.colour, 0.95), palette.vivid(subject.colour, 0.45)
    outline = {"stroke": palette.mix(dark, "ink", 0.6), "stroke_width": 2}
    body = (svg.ellipse(0, 3, 31, 14, palette.mix(dark, "ink", 0.4), **outline)
            + svg.ellipse(0, -2, 31, 14, svg.metal("gold"), **outline)
            + svg.path("M-13 -52Q-17 -24 -25 -5Q0 13 25 -5Q17 -24 13 -52Z", svg.linear(light, dark, to=(1, 0.2)), **outline)
            + _figure(subject, 0, -34 - head / 2, head))
    return svg.moved(body, size[0] / 2, size[1] - 22)


def _doubled(body):
    return svg.group(body, transform="scale(2)")


def _edged(body, size, rim, radius):
    return body + controls.frame(size, rim, thickness=2, radius=radius)


def role_files(subject):
    """(size, picture) by file suffix."""
    strip = _edged(_portrait(subject, STRIP, STRIP[0] / 2, STRIP[1] / 2, 62, 8), STRIP, subject.rim, 8)
    card = _framed(subject, CARD, 132)
    return {
        "": ((256, 256), card + svg.moved(strip, CARD[0], 0)),
        "_big": ((360, 512), _doubled(card)),
        "_boss": ((512, 424), _doubled(_framed(subject, (256, 212), 124))),
        "_normal": ((200, 200), _pawn(subject, (200, 200), 88)),
        "_enemy": ((180, 180), _pawn(subject, (180, 180), 76)),
        "_head": ((128, 128), _head(subject, HEAD) + svg.moved(_head(subject, SMALL_HEAD, 3), 0, HEAD[1])),
        "_head_big": (TALKING_HEAD, _talking_head(subject)),
    }


def mood_files(subject):
    return {f"_head_big_{mood}": (TALKING_HEAD, _talking_head(subject, mood)) for mood in _MOODS}


def treasure_files(subject):
    halo = svg.glow(64, 64, 60, 60, palette.vivid(subject.colour, 1))
    small = halo + _figure(subject, 64, 63, 88)
    return {
        "": (PROP, _doubled(small)),
        "_small": (SMALL_PROP, small),
        "_model": ((256, STRIP[1]), svg.moved(_model(subject), CARD[0], 0)),
    }


def surround_files(draw, square):
    """A background or a frame for each file that is shown in one, by (folder, suffix). `draw` takes size and radius."""
    head = svg.moved(draw((HEAD[1], HEAD[1]), 6), HEAD[0] - HEAD[1], 0) if square else draw(HEAD, 6)
    talking_side = TALKING_HEAD[1]
    talking = (svg.moved(draw((talking_side, talking_side), 12), TALKING_HEAD[0] - talking_side, 0) if square
               else draw(TALKING_HEAD, 12))
    return {
        ("role", ""): ((256, 256), draw(CARD, 14) + svg.moved(draw(STRIP, 8), CARD[0], 0)),
        ("role", "_big"): ((360, 512), _doubled(draw(CARD, 14))),
        ("role", "_head"): ((128, 128), head + svg.moved(draw(SMALL_HEAD, 4), 0, HEAD[1])),
        ("role", "_head_big"): (TALKING_HEAD, talking),
        ("treasure", ""): (PROP, _doubled(draw(SMALL_PROP, 16))),
        ("treasure", "_small"): (SMALL_PROP, draw(SMALL_PROP, 16)),
    }
