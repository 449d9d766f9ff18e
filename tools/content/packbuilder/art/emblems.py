"""Templates for icons, marks and lettering. Each takes the picture's size, its subject, and its options."""

import functools
import math

from ..errors import look_up
from . import lettering, palette, svg

# Outlines in a box of 100 by 100.
_MARKS = {
    "back": "M60 24L34 50L60 76", "next": "M40 24L66 50L40 76", "up": "M24 62L50 36L76 62",
    "down": "M24 38L50 64L76 38", "close": "M30 30L70 70M70 30L30 70", "plus": "M50 25V75M25 50H75",
    "minus": "M25 50H75", "check": "M22 52L42 72L78 28", "menu": "M26 28H74M26 50H74M26 72H74",
    "help": "M35 36C35 16 66 16 66 36C66 48 50 46 50 58M50 78V78.5",
}


def _coin(size):
    centre = size / 2
    return (svg.circle(centre, centre, size * 0.46, svg.linear("#ffe680", "#d98a14"), stroke="#8a5410",
                       stroke_width=size * 0.04)
            + svg.circle(centre, centre, size * 0.34, svg.linear("#e5a21f", "#ffd95e"))
            + svg.star(centre, centre * 1.02, size * 0.25, "#fff6c4", stroke="#b87512", stroke_width=size * 0.02))


def _chest(light, dark, rim, size):
    edge = {"stroke": palette.mix(dark, "ink", 0.6), "stroke_width": 2.5}
    lid = "M8 50V40Q8 16 30 16H70Q92 16 92 40V50Z"
    bands = "".join(svg.rect(x, 16.5, 11, 71.5, svg.metal(rim), 3, **edge) for x in (19, 70))
    body = (svg.rect(8, 48, 84, 40, svg.linear(palette.mix(light, dark, 0.4), dark), 6, **edge)
            + svg.path(lid, svg.linear(light, palette.mix(light, dark, 0.6)), **edge) + bands
            + svg.rect(6, 45, 88, 9, svg.metal(rim), 3, **edge) + svg.rect(39, 40, 22, 27, svg.metal(rim), 6, **edge)
            + svg.circle(50, 51, 3.6, "ink") + svg.rect(48.4, 52, 3.2, 9, "ink", 1.5))
    return svg.group(body, transform=f"scale({size / 100:.4f})")


_OWN_FIGURES = {"coin": _coin, "chest": functools.partial(_chest, "#c8643c", "#6e2418", "silver"),
                "gold_chest": functools.partial(_chest, "#ffe27a", "#c07a14", "gold")}


def figure(name, x, y, size):
    """An emoji, or one of the few figures that the emoji lack."""
    if name in _OWN_FIGURES:
        return svg.moved(_OWN_FIGURES[name](size), x - size / 2, y - size / 2)
    return svg.emoji(name, x, y, size)


def icon(size, name, glow=None):
    x, y, side = size[0] / 2, size[1] / 2, min(size)
    halo = svg.glow(x, y, side / 2, side / 2, glow) if glow else ""
    return halo + svg.shadowed(figure(name, x, y - side * 0.015, side * (0.68 if glow else 0.88)), side / 50)


def mark(size, name, color="white"):
    """A plain sign, such as a cross or a tick."""
    outline = look_up("mark", name, _MARKS)
    body = svg.path(outline, stroke="ink", stroke_width=21, opacity=0.8) + svg.path(outline, stroke=color,
                                                                                    stroke_width=13)
    return svg.group(body, transform=f"scale({size[0] / 100} {size[1] / 100})")


def badge(size, tone, text=None, icon=None, rim="gold", sides=0):
    """A medallion: round, or a polygon of some sides."""
    x, y, radius = size[0] / 2, size[1] / 2, min(size) / 2 - 1
    thickness = max(2, radius / 8)

    def disc(reach, paint, **attributes):
        if not sides:
            return svg.circle(x, y, reach, paint, **attributes)
        return svg.polygon([svg.polar(x, y, reach, n / sides) for n in range(sides)], paint, **attributes)

    body = disc(radius, svg.metal(rim), stroke="ink", stroke_opacity=0.6)
    body += disc(radius - thickness, svg.linear(*palette.tone(tone)), stroke="ink", stroke_opacity=0.4)
    body += svg.ellipse(x, y - radius * 0.4, radius * 0.52, radius * 0.32, svg.linear(("white", 0.4), ("white", 0.03)))
    if icon:
        body += svg.shadowed(figure(icon, x, y, radius * 1.2), radius / 24)
    if text is not None:
        body += lettering.centred(text, x, y, lettering.fitted(text, radius * 1.15, radius * 1.3), "white")
    return body


def star(size, tone):
    side = min(size)
    return svg.star(size[0] / 2, size[1] / 2 + side * 0.04, side * 0.48, svg.linear(*palette.tone(tone)),
                    stroke="ink", stroke_width=side / 22)


def arrow(size, tone):
    """A block arrow that points right."""
    corners = [(6, 34), (48, 34), (48, 8), (95, 50), (48, 92), (48, 66), (6, 66)]
    return svg.polygon([(x * size[0] / 100, y * size[1] / 100) for x, y in corners], svg.linear(*palette.tone(tone)),
                       stroke="ink", stroke_width=max(1.5, min(size) / 26))


def glow(size, color):
    return svg.glow(size[0] / 2, size[1] / 2, size[0] / 2, size[1] / 2, color)


def rays(size, color):
    x, y, radius = size[0] / 2, size[1] / 2, min(size) / 2
    return svg.rays(x, y, radius, color, 0.9, count=14) + svg.glow(x, y, radius * 0.6, radius * 0.6, color, 0.8)


def text(size, words, color="gold", font_size=None, font="serif"):
    """Display lettering, as large as fits."""
    lines = str(words).count("\n") + 1
    font_size = lettering.fitted(words, font_size or size[1] * 0.72 / lines, size[0] - min(size[1] * 0.25, 20), font)
    body = lettering.centred(words, size[0] / 2, size[1] / 2 - font_size * 0.06, font_size, color, face=font,
                             shaded=True)
    return svg.shadowed(body, font_size / 30)


def _text_size(declaration):
    font_size, words = declaration.get("font_size", 40), str(declaration["text"])
    return (math.ceil(lettering.width(words, font_size, declaration.get("font", "serif")) + 22),
            math.ceil(font_size * (1.4 + lettering.LINE_HEIGHT * words.count("\n"))))


def digits(size, color, cell=(18, 20), characters="./0123456789:", plate=None):
    """A strip of equal cells for a character-map label. Cells follow character codes, whatever is drawn in them.
    A plate of some colour behind them suits numbers that lie over a picture."""
    width, height = size[0] / len(characters), size[1]
    font_size = min(height * 1.12, width * 1.7)
    # The figures are widened to fill their cells, or numbers would fall apart.
    stretch = min(1.35, 0.82 * width / lettering.width("0", font_size))
    cells = [lettering.centred(character, (n + 0.5) * width / stretch, height / 2, font_size, color,
                               outline=max(1.2, font_size / 18), shaded=height > 28)
             for n, character in enumerate(characters)]
    behind = svg.rect(0, 0, *size, plate) if plate else ""
    return behind + svg.group("".join(cells), transform=f"scale({stretch:.3f} 1)")


def _digits_size(declaration):
    width, height = declaration.get("cell", (18, 20))
    return width * len(declaration.get("characters", "./0123456789:")), height


TEMPLATES = {
    "icon": (icon, (64, 64)), "mark": (mark, (48, 48)), "badge": (badge, (64, 64)), "star": (star, (40, 40)),
    "arrow": (arrow, (64, 64)), "glow": (glow, (128, 128)), "rays": (rays, (320, 320)), "text": (text, _text_size),
    "digits": (digits, _digits_size),
}
