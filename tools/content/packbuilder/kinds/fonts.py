"""Bitmap fonts, and the XML tables of fonts and rich-text formats."""

import math
import posixpath
from xml.sax.saxutils import escape

from ..art import lettering, palette
from ..errors import check_keys
from ..pack import Data, Picture, ui_path
from ..sources import by_name
from . import Stage

SECTIONS = ("bitmap_fonts", "text_formats")
STAGE = Stage.ASSETS

_CHARACTERS = [chr(code) for code in range(32, 127)]
_COLUMNS = 12
_MARGIN = 5  # room for the outline and for letters that overhang their advance


def build(pack):
    for entry in pack.sections["bitmap_fonts"]:
        with entry.blamed():
            check_keys("property", entry.value, ("font_size", "color"))
            _add_bitmap_font(pack, entry, entry.value["font_size"], entry.value.get("color", "white"))
    _add_text_formats(pack)


def _add_bitmap_font(pack, entry, size, color):
    path = ui_path(entry.name)
    page = posixpath.splitext(path)[0] + ".png"
    cell, line, base = size + 2 * _MARGIN + 2, round(size * 1.25), round(size * 0.95)
    sheet = _COLUMNS * cell, math.ceil(len(_CHARACTERS) / _COLUMNS) * cell
    glyphs, records = [], []
    for index, character in enumerate(_CHARACTERS):
        x, y = index % _COLUMNS * cell, index // _COLUMNS * cell
        advance = round(lettering.width(character, size))
        glyphs.append(lettering.line(character, x + _MARGIN, y + base, size, color, align="start"))
        records.append(f"char id={ord(character)} x={x} y={y} width={advance + 2 * _MARGIN} height={line} "
                       f"xoffset={-_MARGIN} yoffset=0 xadvance={advance + 1} page=0 chnl=0")
    header = [
        f'info face="Velmora" size={size} bold=1 italic=0 charset="" unicode=1 padding=0,0,0,0 spacing=0,0',
        f"common lineHeight={line} base={base} scaleW={sheet[0]} scaleH={sheet[1]} pages=1 packed=0",
        f'page id=0 file="{posixpath.basename(page)}"',
        f"chars count={len(records)}",
    ]
    pack.add_for(entry, path, Data("\n".join(header + records) + "\n"))
    pack.add_for(entry, page, Picture(sheet, "".join(glyphs)))


def _add_text_formats(pack):
    """Each format has a font attribute of its own name."""
    attributes, formats = [], []
    for name, entry in by_name(pack.sections["text_formats"]).items():
        with entry.blamed():
            check_keys("property", entry.value, ("font", "font_size", "color"))
            color = "%02X%02X%02X" % palette.rgb(entry.value.get("color", "text"))
            font = lettering.font(entry.value.get("font", "sans")).client_name
            attributes.append(_element("FontAttribute", Name=name, FontName=font, FontNum=entry.value["font_size"],
                                       FontColor=color))
            formats.append(_element("Textformat", key=name, FontAttributeName=name, TextColor=color))
    for path, elements in (("config/font_attribute.xml", attributes), ("config/textformat.xml", formats)):
        document = f'<?xml version="1.0" encoding="UTF-8"?>\n<root>\n{"".join(elements)}</root>\n'
        pack.add(path, Data(document), "the text formats")


def _element(tag, **fields):
    return f"  <{tag}>{''.join(f'<{name}>{escape(str(text))}</{name}>' for name, text in fields.items())}</{tag}>\n"
