"""Draws layouts and pictures on one sheet, close to how the client shows them, without starting the game."""

import base64
import math
import posixpath
import re

from .art import lettering, svg
from .errors import SourceError
from .layout.tree import DESIGN_SIZE
from .pack import Picture

_SHEET_WIDTH = 1990
_GAP = 16
_CAPTION = 20


def sheet(pack, patterns):
    """A PNG of every layout and picture whose path one of the regular expressions matches."""
    tiles = []
    for (_, path), planned in pack.files.items():
        if not any(re.search(pattern, path) for pattern in patterns):
            continue
        if path in pack.layouts:
            tiles.append((path, *_LayoutPainter(pack, path).tile()))
        elif isinstance(planned.content, Picture) and not path.startswith("content/ui/art/"):
            tiles.append((path, planned.content.size, _image(planned.content, 0, 0, *planned.content.size)))
    if not tiles:
        raise SourceError(f"no layout or picture matches {' '.join(patterns)}")
    return _arranged(sorted(tiles, key=lambda tile: -tile[1][1])).read()


def _arranged(tiles):
    body, x, y, row_height, widest = "", _GAP, _GAP, 0, 0
    for path, (width, height), picture in tiles:
        caption = "/".join(path.split("/")[-3:]) if "/effect/" in path else posixpath.basename(path)
        room = max(width, lettering.width(caption, 13, "sans"))
        if x + room > _SHEET_WIDTH and x > _GAP:
            x, y, row_height = _GAP, y + row_height + _CAPTION + _GAP, 0
        body += svg.moved(picture + lettering.line(caption, 0, height + 15, 13, "gray", "sans", "start", 0), x, y)
        x, row_height = x + room + _GAP, max(row_height, height)
        widest = max(widest, x)
    size = math.ceil(widest), math.ceil(y + row_height + _CAPTION + _GAP)
    return Picture(size, svg.inset(size, 0, "#2b303b") + body)


def _image(picture, x, y, width, height):
    data = base64.b64encode(picture.read()).decode()
    return svg.tag("image", x=x, y=y, width=width, height=height, preserveAspectRatio="none",
                   **{"xlink:href": f"data:image/png;base64,{data}"})


def _color(options, prefix):
    return "#%02x%02x%02x" % tuple(options.get(prefix + channel, 255) for channel in "RGB")


class _LayoutPainter:
    """Paints a widget tree. A sliced picture is simply stretched, and hidden widgets are left out."""

    _TEXTURES = ("backGroundImageData", "normalData", "backGroundBoxData", "frontCrossData", "barFileNameData",
                 "textureData")

    def __init__(self, pack, path):
        self._pack = pack
        self._path = path

    def tile(self):
        root = self._pack.layouts[self._path]
        options = root.options
        size = tuple(
            min(limit, options[position] + options[side] * (1 - options[anchor]))
            for limit, position, side, anchor in zip(DESIGN_SIZE, "xy", ("width", "height"), ("anchorPointX",
                                                                                              "anchorPointY")))
        return size, svg.moved(self._widget(root), 0, size[1])

    def _widget(self, widget):
        options = widget.options
        if not options.get("visible", True):
            return ""
        width, height = options["width"], options["height"]
        box = -width * options["anchorPointX"], -height * (1 - options["anchorPointY"]), width, height
        children = "".join(map(self._widget, sorted(widget.children, key=lambda child: child.options.get("ZOrder", 0))))
        if "innerHeight" in options:
            children = svg.moved(children, box[0], box[1] + options["innerHeight"])
        if options.get("clipAble"):
            children = svg.clipped(children, svg.rect(*box, "white"))
        look = svg.group(
            self._surface(widget, box) + self._text(widget, box), opacity=options.get("opacity", 255) / 255)
        return svg.group(
            look + children, transform=f"translate({options['x']} {-options['y']}) "
            f"rotate({options.get('rotation', 0)}) scale({options.get('scaleX', 1)} {options.get('scaleY', 1)})")

    def _surface(self, widget, box):
        options, body = widget.options, ""
        if options.get("colorType"):
            body += svg.rect(*box, _color(options, "bgColor"), opacity=options["bgColorOpacity"] / 255)
        for key in ("fileNameData",) if widget.class_name == "ImageView" else self._TEXTURES:
            if key in options:
                path = posixpath.normpath(posixpath.join(posixpath.dirname(self._path), options[key]["path"]))
                share = options["percent"] / 100 if widget.class_name == "LoadingBar" else 1
                body += _image(self._pack.find("picture", path), box[0], box[1], box[2] * share, box[3])
        return body

    @staticmethod
    def _text(widget, box):
        options, (left, top, width, height) = widget.options, box
        text = options.get("text") or options.get("stringValue") or options.get("placeHolder")
        if not text:
            return ""
        size = options.get("fontSize", height)
        face = "sans" if options.get("fontName") == "Arial" else "serif"
        lines = lettering.wrapped(text, size, width, face) if widget.class_name == "TextArea" else text.split("\n")
        across, down = options.get("hAlignment", 1), options.get("vAlignment", 1)
        middle = top + (height - len(lines) * size * lettering.LINE_HEIGHT) * down / 2 + len(lines) * size * 0.59
        color = _color(options, "textColor" if widget.class_name == "TextButton" else "color")
        return lettering.centred("\n".join(lines), left + width * across / 2, middle, size, color, face=face,
                                 align=("start", "middle", "end")[across], outline=options.get("strokeSize", 0))
