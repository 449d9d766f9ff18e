"""Frame animations. Each draws the moment t, from 0 to 1, in a box that reaches 100 from the origin on every side."""

import math

from . import emblems, palette, svg

REACH = 100


def _ease_out(t):
    return 1 - (1 - t) ** 3


def _swell(t):
    """From 0 up to 1 and back."""
    return math.sin(math.pi * min(max(t, 0), 1))


def _pale(color):
    return palette.mix(color, "white", 0.65)


def _speck(x, y, size, color, icon):
    """A small figure, or a twinkle."""
    if icon:
        return emblems.figure(icon, x, y, size * 1.7)
    return svg.glow(x, y, size, size, color, 0.8) + svg.star(x, y, size, _pale(color), 4, 0.25)


def _scatter(count):
    """Triples between 0 and 1: one evenly spaced, two that look random but never clump."""
    return [(n / count, n * 0.618 % 1, n * 0.414 % 1) for n in range(count)]


def burst(t, color, icon):
    spread = _ease_out(t)
    body = svg.glow(0, 0, 45 + 53 * spread, 45 + 53 * spread, color, 1 - t)
    body += svg.star(0, 0, 30 + 55 * spread, _pale(color), 9, 0.42, opacity=max(0.0, 1 - 1.8 * t))
    body += svg.circle(0, 0, 88 * spread, stroke=color, stroke_width=9 * (1 - t), opacity=1 - t)
    for turn, far, big in _scatter(12):
        body += _speck(*svg.polar(0, 0, spread * (55 + 35 * far), turn), (7 + 8 * big) * (1 - t), color, None)
    return body + (svg.group(emblems.figure(icon, 0, 0, 50 + 65 * spread), opacity=min(1.0, 2.5 *
                                                                                       (1 - t))) if icon else "")


def slash(t, color, icon):
    body = ""
    for angle, start in ((40, 0), (140, 0.25)):
        moment = (t - start) / 0.75
        if moment > 0:
            head, tail = -95 + 190 * _ease_out(min(1, moment * 2)), -95 + 190 * max(0, moment - 0.4) ** 2
            middle, width = (head + tail) / 2, 30 * (1.05 - moment)
            blade = f"M{tail:.1f} 0Q{middle:.1f} {-12 - width:.1f} {head:.1f} 0Q{middle:.1f} -12 {tail:.1f} 0Z"
            stroke = svg.path(blade, color, stroke=color, stroke_width=9, opacity=0.45) + svg.path(blade, _pale(color))
            body += svg.group(stroke, transform=f"rotate({angle})", opacity=min(1.0, 3 * (1 - moment)))
    return svg.glow(0, 0, 70, 70, color, 0.7 * _swell(t)) + body + _speck(0, 0, 30 * _swell(2 * t - 0.6), color, icon)


def ring(t, color, icon):
    body = ""
    for start in (0, 0.3):
        moment = (t - start) / 0.7
        if 0 < moment < 1:
            radius = 15 + 76 * _ease_out(moment)
            body += svg.circle(0, 0, radius, stroke=color, stroke_width=16 * (1 - moment), opacity=0.5 * (1 - moment))
            body += svg.circle(0, 0, radius, stroke=_pale(color), stroke_width=5 * (1 - moment), opacity=1 - moment / 2)
    return body + (svg.group(emblems.figure(icon, 0, 0, 70 + 30 * t), opacity=_swell(t) ** 0.5) if icon else "")


def glow(t, color, icon):
    strength = 0.55 + 0.45 * _swell(t)
    body = svg.rays(0, 0, REACH, color, strength, turn=t / 12) + svg.glow(0, 0, 85, 85, color, strength)
    return body + (emblems.figure(icon, 0, 0, 84 + 10 * _swell(t)) if icon else "")


def sparkle(t, color, icon):
    return "".join(_speck(*svg.polar(0, 0, 35 + 45 * far, turn), 19 * _swell((t + phase) % 1) ** 2, color, icon)
                   for turn, far, phase in _scatter(11))


def _drift(t, color, icon, direction):
    body = ""
    for share, phase, big in _scatter(8):
        moment = (t + phase) % 1
        speck = _speck(-66 + 150 * share, direction * (152 * moment - 76), 11 + 10 * big, color, icon)
        body += svg.group(speck, opacity=_swell(moment) ** 0.6)
    return body


def rise(t, color, icon):
    return svg.glow(0, 35, 85, 62, color, 0.5) + _drift(t, color, icon, -1)


def fall(t, color, icon):
    return svg.glow(0, 0, 85, 90, color, 0.4) + _drift(t, color, icon, 1)


def gather(t, color, icon):
    """Power that is drawn inwards."""
    body = svg.glow(0, 0, 40 + 55 * t, 40 + 55 * t, color, _swell(t * 0.9))
    body += svg.circle(0, 0, 92 * (1 - t * t), stroke=_pale(color), stroke_width=4, opacity=_swell(t))
    return body + "".join(
        _speck(*svg.polar(0, 0, (62 + 24 * far) * (1 - t * t), turn + t / 4), 13 * _swell(t), color, icon)
        for turn, far, _ in _scatter(10))


def orbit(t, color, icon):
    points = [svg.polar(0, 0, 72, (n + t) / 3) for n in range(3)]
    return (svg.ellipse(0, 0, 72, 30, stroke=color, stroke_width=3, opacity=0.6)
            + "".join(_speck(x, y * 0.42, 20 + y / 14, color, icon) for x, y in points))


def spinner(t, color, icon):
    body = svg.circle(0, 0, 96, "ink", opacity=0.72)
    for n in range(12):
        age = (t - n / 12) % 1
        body += svg.circle(*svg.polar(0, 0, 68, n / 12), 12 - 6 * age, color, opacity=1 - 0.85 * age)
    return body + (emblems.figure(icon, 0, 0, 70) if icon else "")


ANIMATIONS = {function.__name__: function
              for function in (burst, slash, ring, glow, sparkle, rise, fall, gather, orbit, spinner)}
