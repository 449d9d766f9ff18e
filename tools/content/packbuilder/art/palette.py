"""The game's one palette."""

import colorsys
import re

from ..errors import look_up

COLORS = {
    "white": "#ffffff", "black": "#000000", "text": "#ece7fa", "muted": "#b0a7d2", "cream": "#ffe9b0",
    "gold": "#ffd24d", "yellow": "#fff06a", "orange": "#ffa347", "red": "#ff6b62", "pink": "#ff9ccb",
    "green": "#8be36b", "teal": "#5fe3d0", "blue": "#74bdff", "purple": "#c995ff", "gray": "#a9a9b4",
    "brown": "#5a3716", "ink": "#160f26", "night": "#1a1630", "dusk": "#3b335c",
}

# The light and the dark end of a shaded surface.
TONES = {
    "blue": ("#5db2f5", "#1a469e"), "green": ("#7bd65a", "#1d7030"), "red": ("#f4705f", "#921c26"),
    "gold": ("#ffd662", "#b86a12"), "orange": ("#ffab4f", "#b2440f"), "purple": ("#b183f2", "#4e2599"),
    "teal": ("#4fd6c6", "#11646e"), "pink": ("#ff9ccb", "#a82a6c"), "gray": ("#a3a3b2", "#4a4a5a"),
    "brown": ("#a9743f", "#4c2a12"), "white": ("#ffffff", "#c9c6dc"), "dusk": ("#554a86", "#29224a"),
    "night": ("#3b335c", "#1a1630"), "ink": ("#120d22", "#1e1836"), "wine": ("#7c2240", "#3a1024"),
    "navy": ("#28437f", "#131c40"), "forest": ("#2c6144", "#122c22"), "parchment": ("#fbefcf", "#e3c78f"),
}

METALS = {
    "gold": ("#fff0b0", "#cf922a", "#f8d982", "#7f5414"),
    "silver": ("#ffffff", "#939db3", "#e3e8f2", "#555d72"),
    "bronze": ("#f4c79a", "#a5622d", "#dda16a", "#5c3214"),
    "dim": ("#8f80c4", "#5a4e8c", "#7668aa", "#3d3466"),
}


def color(name):
    """The #rrggbb of a palette name; a #rrggbb stands for itself."""
    return name if re.fullmatch("#[0-9a-fA-F]{6}", str(name)) else look_up("colour", name, COLORS)


def rgb(name):
    return tuple(bytes.fromhex(color(name)[1:]))


def mix(first, second, share):
    """The colour that lies a share of the way from the first to the second."""
    return "#%02x%02x%02x" % tuple(round(a + (b - a) * share) for a, b in zip(rgb(first), rgb(second)))


def vivid(name, brightness, hue_shift=0):
    """A colour's hue at a given brightness and a richer saturation, where mixing would turn it muddy."""
    hue, saturation, _ = colorsys.rgb_to_hsv(*rgb(name))
    channels = colorsys.hsv_to_rgb((hue + hue_shift) % 1, min(0.9, saturation * 1.2 + 0.12), brightness)
    return "#%02x%02x%02x" % tuple(round(channel * 255) for channel in channels)


def tone(name):
    """The (light, dark) ends of a named tone, or of any one colour."""
    if name in TONES:
        return TONES[name]
    if name in COLORS or str(name).startswith("#"):
        return mix(name, "white", 0.15), mix(name, "ink", 0.55)
    return look_up("tone", name, TONES)


def metal(name):
    """The four stops of a rim: a metal, or any tone polished like one."""
    if name in METALS:
        return METALS[name]
    light, dark = tone(name)
    return mix(light, "white", 0.6), mix(light, dark, 0.4), light, dark
