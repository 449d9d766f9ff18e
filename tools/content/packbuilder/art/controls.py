"""Templates for surfaces and controls. Each takes the picture's size, its subject, and its options."""

from . import lettering, palette, svg


def _rimmed(size, fill, rim, thickness, radius):
    if rim == "none":
        return svg.inset(size, 0, fill, radius)
    return (svg.inset(size, 0, "ink", radius, opacity=0.55) + svg.inset(size, 1, svg.metal(rim), radius)
            + svg.inset(size, 1 + thickness, fill, radius, stroke="ink", stroke_opacity=0.45))


def _face(size, text, icon, color="white", font_size=None):
    """The icon and the text of a control, side by side and centred."""
    width, height = size
    if text in (None, ""):
        return svg.shadowed(svg.emoji(icon, width / 2, height / 2, min(size) * 0.6), 1.5) if icon else ""
    icon_room = height * 0.66 if icon else 0
    font_size = lettering.fitted(text, font_size or height * 0.46, width - icon_room - min(height * 0.5, width * 0.2))
    left = (width - icon_room - lettering.width(text, font_size)) / 2
    picture = svg.shadowed(svg.emoji(icon, left + height * 0.27, height / 2, height * 0.54), 1.5) if icon else ""
    return picture + lettering.centred(text, (width + icon_room) / 2, height / 2, font_size, color)


def button(size, tone, text=None, icon=None, radius=None, rim="gold", font_size=None):
    width, height = size
    radius = min(size) / 2 if radius is None else radius
    thickness = max(2.5, min(5, height / 16))
    margin = thickness + max(3, min(radius, height / 2) * 0.35)
    gloss = svg.rect(margin, thickness + 3, width - 2 * margin, min(height * 0.36, 34),
                     svg.linear(("white", 0.42), ("white", 0.1)), radius * 0.7)
    return (_rimmed(size, svg.linear(*palette.tone(tone)), rim, thickness, radius)
            + svg.clipped(gloss, svg.inset(size, thickness + 2.5, "white", radius))
            + _face(size, text, icon, font_size=font_size))


def tab(size, tone, text=None, rim="gold"):
    """A button whose lower edge runs off the picture, to stand on a panel."""
    width, height = size
    gloss = svg.rect(8, 7, width - 16, height * 0.34, svg.linear(("white", 0.3), ("white", 0.04)), 10)
    body = _rimmed((width, height + 18), svg.linear(*palette.tone(tone)), rim, 3, 18) + gloss
    return svg.clipped(body, svg.inset(size, 0, "white")) + _face(size, text, None)


def panel(size, tone, rim="gold", thickness=4, radius=20, corners=False, text=None, color="cream", font_size=None):
    body = _rimmed(size, svg.linear(*palette.tone(tone)), rim, thickness, radius)
    if corners:
        margin = thickness + 8
        body += svg.inset(size, margin, radius=radius, stroke=palette.metal(rim)[2], stroke_opacity=0.3)
        body += "".join(svg.star(x, y, 9, svg.metal(rim), points=4, waist=0.35)
                        for x in (margin + 8, size[0] - margin - 8) for y in (margin + 8, size[1] - margin - 8))
    return body + _face(size, text, None, color, font_size)


def well(size, tone, radius=14, rim="dim"):
    """A sunken area, for lists, values and text entry."""
    edge = svg.inset(size, 1, radius=radius, stroke=svg.linear(*palette.metal(rim)[:0:-1]), stroke_width=2)
    return svg.inset(size, 1, svg.linear(*palette.tone(tone)), radius, opacity=0.82) + ("" if rim == "none" else edge)


def frame(size, rim, thickness=4, radius=14):
    middle = thickness / 2 + 1
    return (svg.inset(size, middle, radius=radius, stroke="ink", stroke_width=thickness + 2, opacity=0.6)
            + svg.inset(size, middle, radius=radius, stroke=svg.metal(rim), stroke_width=thickness))


def slot(size, tone, icon=None, rim="gold", radius=None):
    """A lit niche for a figure."""
    light, dark = palette.tone(tone)
    radius = min(size) * 0.13 if radius is None else radius
    body = _rimmed(size, svg.radial(palette.mix(light, "white", 0.12), dark, radius=0.7), rim,
                   max(2.5, min(size) / 34), radius)
    return body + (svg.shadowed(svg.emoji(icon, size[0] / 2, size[1] / 2, min(size) * 0.68), 2) if icon else "")


def bar(size, tone):
    """The filling of a progress bar."""
    width, height = size
    return (svg.inset(size, 0, svg.linear(*palette.tone(tone)), height / 2)
            + svg.rect(height * 0.3, height * 0.12, width - height * 0.6, height * 0.3, "white", height, opacity=0.35))


def band(size, tone, edge="bottom"):
    """A strip across the screen, with a gold edge at its top, its bottom or both."""
    width, height = size
    trim = svg.linear("#7f5414", "#f8d982", "#fff0b0", "#f8d982", "#7f5414", to=(1, 0))
    body = svg.inset(size, 0, svg.linear(*palette.tone(tone)))
    body += svg.glow(width / 2, height / 2, width * 0.42, height * 0.5, "purple", 0.2)
    for y in {"top": [0], "bottom": [height - 4], "both": [0, height - 4]}[edge]:
        body += svg.rect(0, y, width, 4, trim)
    return body


def ribbon(size, tone, text=None, font_size=None):
    width, height = size
    light, dark = palette.tone(tone)
    tail, low = min(height * 0.7, width * 0.14), height * 0.82
    edge = dict(stroke=svg.metal("gold"), stroke_width=2.5)
    wing = [(2, height * 0.22), (tail * 1.4, height * 0.22), (tail * 1.4, height - 2), (2, height - 2),
            (tail * 0.45, height * 0.6)]
    body = svg.polygon(wing, dark, **edge) + svg.polygon([(width - x, y) for x, y in wing], dark, **edge)
    body += svg.rect(tail, 2, width - 2 * tail, low - 2, svg.linear(light, dark), 6, **edge)
    return body + svg.moved(_face((width - 2 * tail, low + 2), text, None, "cream", font_size or low * 0.6), tail, 0)


def rule(size, color):
    """A dividing line that fades towards its ends."""
    width, height = size
    line = svg.rect(0, height / 2 - 1, width, 2, svg.linear((color, 0), color, (color, 0), to=(1, 0)))
    return line + (svg.star(width / 2, height / 2, height / 2, color, points=4) if height >= 8 else "")


def haze(size, color):
    """A strip that fades towards its ends, to lie behind a line of text."""
    return svg.inset(size, 0,
                     svg.linear((color, 0, 0), (color, 0.88, 0.15), (color, 0.88, 0.85), (color, 0, 1), to=(1, 0)))


def fill(size, color, radius=0):
    return "" if color == "none" else svg.inset(size, 0, color, radius)


def raw(_size, markup):
    return markup


# Each template with the size it has when none is given.
TEMPLATES = {
    "button": (button, (200, 68)), "tab": (tab, (150, 60)), "panel": (panel, (240, 240)), "well": (well, (120, 56)),
    "frame": (frame, (128, 128)), "slot": (slot, (128, 128)), "bar": (bar, (300, 20)), "band": (band, (640, 88)),
    "ribbon": (ribbon, (400, 72)), "rule": (rule, (520, 12)), "haze": (haze, (560, 60)), "fill": (fill, (16, 16)),
    "svg": (raw, (128, 128)),
}
