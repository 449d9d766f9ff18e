"""Draws a picture from its declaration: {<template>: <subject>, size: [w, h], <options>...}."""

import inspect

from ..errors import SourceError, check_keys, look_up
from . import controls, emblems, scenery, svg

_TEMPLATES = {**controls.TEMPLATES, **emblems.TEMPLATES, **scenery.TEMPLATES}
_COMMON_OPTIONS = ("size", "with", "at", "gray", "brightness", "opacity", "rotate", "flip")


def pair(value):
    """A [width, height], for which one number may stand."""
    first, second = value if isinstance(value, (list, tuple)) else (value, value)
    return first, second


def natural_size(declaration):
    """The size that a declaration gives, or else the one that its template prefers."""
    _, default_size = _template(declaration)
    if "size" in declaration:
        return pair(declaration["size"])
    return default_size(declaration) if callable(default_size) else default_size


def draw(declaration):
    """The size and the SVG fragment of a declared picture."""
    function, _ = _template(declaration)
    (_, subject), *rest = declaration.items()
    own_options = list(inspect.signature(function).parameters)[2:]
    check_keys("picture option", dict(rest), (*own_options, *_COMMON_OPTIONS))
    size = natural_size(declaration)
    body = function(size, subject, **{key: value for key, value in rest if key in own_options and value is not None})
    for layer in declaration.get("with", ()):
        body += _layer(layer, size)
    return size, _finished(body, size, declaration)


def _template(declaration):
    if not isinstance(declaration, dict) or not declaration:
        raise SourceError(f"a picture is declared as {{template: subject, ...}}, not as '{declaration}'")
    return look_up("picture template", next(iter(declaration)), _TEMPLATES)


def _layer(declaration, outer):
    """A picture on top of another, with `at` as in layouts."""
    (width, height), body = draw(declaration)
    x, y = (value + side if value < 0 else value
            for value, side in zip(declaration.get("at", (outer[0] / 2, outer[1] / 2)), outer))
    return svg.moved(body, x - width / 2, outer[1] - y - height / 2)


def _finished(body, size, declaration):
    if declaration.get("flip"):
        body = svg.group(body, transform=f"translate({size[0]} 0) scale(-1 1)")
    if declaration.get("rotate"):
        body = svg.group(body, transform=f"rotate({declaration['rotate']} {size[0] / 2} {size[1] / 2})")
    if declaration.get("gray"):
        body = svg.grayed(body)
    if "brightness" in declaration:
        body = svg.brightened(body, declaration["brightness"])
    if "opacity" in declaration:
        body = svg.group(body, opacity=declaration["opacity"])
    return body
