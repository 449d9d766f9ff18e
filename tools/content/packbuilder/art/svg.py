"""Small helpers for writing SVG. Coordinates here run down from the top left, as SVG's do."""

import functools
import hashlib
import json
import math
import re
from pathlib import Path

from ..errors import SourceError, look_up
from . import palette

_GEMS = Path("/usr/share/rubygems-integration/all/gems")


def tag(name, /, body="", **attributes):
    """An element. Underscores in attribute names become hyphens, and None leaves an attribute out."""
    written = "".join(f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{body}</{name}>"


def _defined(name, body, **attributes):
    """A definition named after its content, so that fragments can be combined freely, and the URL that refers to it."""
    identifier = "d" + hashlib.sha1(tag(name, body, **attributes).encode()).hexdigest()[:10]
    return f"<defs>{tag(name, body, id=identifier, **attributes)}</defs>", f"url(#{identifier})"


def _stops(stops):
    """Evenly spread stops, each a colour or (colour, opacity), unless it gives (colour, opacity, offset)."""
    written = []
    for index, stop in enumerate(stops):
        color, opacity, *offset = (stop, 1) if isinstance(stop, str) else stop
        written.append(tag("stop", offset=offset[0] if offset else index / (len(stops) - 1),
                           stop_color=palette.color(color), stop_opacity=opacity))
    return "".join(written)


def linear(*stops, to=(0, 1)):
    return _defined("linearGradient", _stops(stops), x1=0, y1=0, x2=to[0], y2=to[1])


def radial(*stops, radius=0.5):
    return _defined("radialGradient", _stops(stops), r=radius)


def metal(name):
    return linear(*palette.metal(name), to=(1, 1))


def shape(name, fill="none", stroke=None, **attributes):
    """A shape whose fill and stroke are each a colour or a gradient."""
    definitions = ""
    for key, paint in (("fill", fill), ("stroke", stroke)):
        if isinstance(paint, tuple):
            definitions += paint[0]
            attributes[key] = paint[1]
        elif paint:
            attributes[key] = paint if paint == "none" else palette.color(paint)
    return definitions + tag(name, **attributes)


def rect(x, y, width, height, fill="none", radius=0, **attributes):
    return shape("rect", fill, x=x, y=y, width=max(width, 0), height=max(height, 0),
                 rx=max(0, min(radius, width / 2, height / 2)), **attributes)


def inset(size, margin, fill="none", radius=0, **attributes):
    """A rectangle a margin inside a picture's edge, with corners concentric to an outer radius."""
    return rect(margin, margin, size[0] - 2 * margin, size[1] - 2 * margin, fill, radius - margin, **attributes)


def ellipse(x, y, rx, ry, fill="none", **attributes):
    return shape("ellipse", fill, cx=x, cy=y, rx=rx, ry=ry, **attributes)


def circle(x, y, radius, fill="none", **attributes):
    return ellipse(x, y, radius, radius, fill, **attributes)


def polygon(points, fill="none", **attributes):
    return shape("polygon", fill, points=" ".join(f"{x:.1f},{y:.1f}" for x, y in points), stroke_linejoin="round",
                 **attributes)


def path(outline, fill="none", **attributes):
    return shape("path", fill, d=outline, stroke_linecap="round", stroke_linejoin="round", **attributes)


def polar(x, y, radius, turns):
    """The point at a distance from (x, y), some turns clockwise from straight up."""
    return x + radius * math.sin(turns * math.tau), y - radius * math.cos(turns * math.tau)


def star(x, y, radius, fill, points=5, waist=0.48, **attributes):
    corners = [polar(x, y, radius * (waist if n % 2 else 1), n / (2 * points)) for n in range(2 * points)]
    return polygon(corners, fill, **attributes)


def glow(x, y, rx, ry, color, opacity=1):
    return ellipse(x, y, rx, ry, radial((color, opacity), (color, opacity * 0.4), (color, 0)))


def rays(x, y, radius, color, opacity, count=12, turn=0):
    """Beams that fan out from a point and fade with distance."""
    fade = _defined("radialGradient", _stops([(color, opacity), (color, 0)]), gradientUnits="userSpaceOnUse",
                    cx=x, cy=y, r=radius)
    wedges = "".join("M%.1f %.1fL%.1f %.1fL%.1f %.1fZ" % (x, y, *polar(x, y, radius, turn + n / count),
                                                          *polar(x, y, radius, turn + (n + 0.45) / count))
                     for n in range(count))
    return path(wedges, fade)


def group(body, **attributes):
    return tag("g", body, **attributes)


def moved(body, x, y):
    return group(body, transform=f"translate({x:.2f} {y:.2f})")


def clipped(body, outline):
    definition, url = _defined("clipPath", outline)
    return definition + group(body, clip_path=url)


def _filtered(body, primitives):
    definition, url = _defined("filter", primitives, x="-25%", y="-25%", width="150%", height="150%",
                               color_interpolation_filters="sRGB")
    return definition + group(body, filter=url)


def blurred(body, radius):
    return _filtered(body, tag("feGaussianBlur", stdDeviation=radius))


def shadowed(body, depth):
    # Spelled out, because the rasteriser drops whatever uses feDropShadow.
    return _filtered(body, f'<feGaussianBlur in="SourceAlpha" stdDeviation="{depth:.2f}"/><feOffset dy="{depth:.2f}"/>'
                           '<feComponentTransfer><feFuncA type="linear" slope="0.65"/></feComponentTransfer>'
                           '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>')


def grayed(body):
    return _filtered(body, tag("feColorMatrix", type="saturate", values=0))


def brightened(body, factor):
    channels = "".join(tag(f"feFunc{channel}", type="linear", slope=factor) for channel in "RGB")
    return _filtered(body, tag("feComponentTransfer", channels))


@functools.cache
def _emoji_files():
    """Emoji files by short name, alias, code point and character."""
    gem = next(_GEMS.glob("gemojione-*"), None)
    if not gem:
        raise SourceError("the emoji of ruby-gemojione are not installed")
    files = {}
    for name, record in json.loads((gem / "config/index.json").read_text(encoding="utf-8")).items():
        for key in (*(alias.strip(":") for alias in record["aliases"]), record["unicode"], record["moji"], name):
            files[key] = gem / f"assets/svg/{record['unicode'].upper()}.svg"
    return files


@functools.cache
def _emoji_body(name):
    document = look_up("emoji", name, _emoji_files()).read_text(encoding="utf-8")
    return re.search(r"<svg[^>]*>(.*)</svg>", document, re.DOTALL)[1]


def emoji(name, x, y, size):
    """An emoji centred on a point."""
    return group(_emoji_body(str(name)),
                 transform=f"translate({x - size / 2:.2f} {y - size / 2:.2f}) scale({size / 64:.4f})")
