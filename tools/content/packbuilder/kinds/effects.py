"""Effects: their rows of the effect table, and their files under content/effect/<name>/."""

import dataclasses
import math
import plistlib

from .. import timelines
from ..art import animations, svg, templates
from ..errors import SourceError, check_keys, look_up
from ..pack import Data, Picture
from ..sources import by_name
from ..variables import repeated
from . import Stage

SECTIONS = ("effects",)
STAGE = Stage.USERS

_FRAMES, _ACTIONS, _LAYERS = range(3)
_ANCHORS = {name: number for number, name in enumerate(
    ("top_left", "left", "bottom_left", "top", "center", "bottom", "top_right", "right", "bottom_right"))}
_REFERENCES = ("follow", "screen", "chain")
_ROW_KEYS = (*_REFERENCES, "loop", "behind", "on", "anchor", "sound", "sound_delay")
_ANIMATION_KEYS = ("frames", "color", "icon", "size", "seconds")
_LAYER_KEYS = (*_ANIMATION_KEYS, "picture", "at", "begin", "end", "motion", "actions")
_FRAME_COUNT = 12
_ANIMATION_SECONDS = 0.6
_PICTURE_SECONDS = 1.2
_KEY = "play"


def build(pack):
    effects = by_name(repeated(pack.sections["effects"]))
    for entry in effects.values():
        with entry.blamed():
            row = _Effect(pack, entry).add_files() | _common_cells(pack, entry.value, effects)
            pack.table_rows.append(dataclasses.replace(entry, name="magiceffect", value={entry.name: row}))


def _common_cells(pack, effect, effects):
    for key in _REFERENCES:
        if key in effect:
            look_up("effect", effect[key], effects)
    if "sound" in effect:
        pack.find("sound", f"content/audio/{effect['sound']}.mp3")
    return {key: effect.get(key) for key in (*_REFERENCES, "loop", "behind", "sound")} | {
        "targetAnchor": look_up("anchor", effect.get("on", "center"), _ANCHORS),
        "anchor": look_up("anchor", effect.get("anchor", "center"), _ANCHORS),
        "soundDelay": round(effect.get("sound_delay", 0) * 1000),
    }


class _Effect:
    """Writes the files of one effect."""

    def __init__(self, pack, entry):
        self._pack = pack
        self._entry = entry

    def add_files(self):
        """Returns the row's type and resource."""
        body = {key: value for key, value in self._entry.value.items() if key not in _ROW_KEYS}
        if "frames" in body and body.keys() <= set(_ANIMATION_KEYS):
            return {"type": _FRAMES, "resource": self._animation("frames", body)[0]}
        if body.keys().isdisjoint(("frames", "picture", "layers")):
            return {"type": _ACTIONS, "resource": self._description("actions", self._action_list(body))}
        if "layers" not in body:
            body = {"call": body.pop("call", None), "layers": [body]}
        return {"type": _LAYERS, "resource": self._description("layers", self._layers(body))}

    def _add(self, path, content):
        self._pack.add_for(self._entry, f"content/effect/{self._entry.name}/{path}", content)

    def _description(self, name, value):
        self._add(f"{name}.json", Data.json({_KEY: value}))
        return f"{self._entry.name}/{name}/{_KEY}"

    @staticmethod
    def _action_list(body):
        """Callers wait for an action list's call, and act on each one they get: so there is exactly one."""
        check_keys("property", body, ("actions", "call"))
        entries = timelines.entries(body["actions"])
        return entries + [timelines.call(body.get("call", max(entry[2] for entry in entries) / 2))]

    def _layers(self, body):
        check_keys("property", body, ("layers", "seconds", "call"))
        layers = [
            self._layer(f"layer{index}", layer, body.get("seconds")) for index, layer in enumerate(body["layers"])
        ]
        if body.get("call") is not None:
            longest = max(layers, key=lambda layer: layer["EndTime"])
            if not 0 < body["call"] < longest["EndTime"]:
                raise SourceError(f"the call must lie within the effect's {longest['EndTime']} seconds")
            longest["Actions"].append(timelines.call(body["call"]))
        for layer in layers:
            for key in ("BeginTime", "EndTime"):
                layer[key] = timelines.seconds_and_frames(layer[key])
            for entry in layer["Actions"]:
                entry[1:3] = map(timelines.seconds_and_frames, entry[1:3])
        return layers

    def _layer(self, name, layer, effect_seconds):
        check_keys("property", layer, _LAYER_KEYS)
        begin = layer.get("begin", 0)
        if "frames" in layer:
            seconds = layer.get("seconds", _ANIMATION_SECONDS)
            end = layer.get("end", begin + seconds)
            resource, size = self._animation(name, layer)
            image = f"{resource}({math.ceil(round((end - begin) / seconds, 3))})"
        else:
            end = layer.get("end",
                            begin + layer["seconds"] if "seconds" in layer else effect_seconds or _PICTURE_SECONDS)
            picture = Picture(*templates.draw(layer["picture"]))
            self._add(f"{name}.png", picture)
            image, size = name, picture.size
        actions = timelines.entries([["moveto", begin, begin, *layer["at"]]] if "at" in layer else [])
        actions += timelines.motion(layer["motion"], begin, end) if "motion" in layer else []
        actions += timelines.entries(layer.get("actions", []))
        if all(entry[2] == begin for entry in actions):
            # The client never ends a layer that has nothing to do.
            actions += timelines.entries([["alpha", end, end, 0]])
        return {
            "Image": image,
            "BeginTime": begin,
            "EndTime": end,
            "Anchor": [size[0] / 2, size[1] / 2],
            "Actions": actions
        }

    def _animation(self, name, source):
        """Writes an animation pack with its sheet, and returns its resource path and the size of a frame."""
        width, height = size = templates.pair(source.get("size", 240))
        draw = look_up("animation", source["frames"], animations.ANIMATIONS)
        columns, reach = 4, animations.REACH
        cells, frames = "", {}
        for index in range(_FRAME_COUNT):
            x, y = index % columns * width, index // columns * height
            moment = svg.clipped(draw((index + 0.5) / _FRAME_COUNT, source.get("color", "gold"), source.get("icon")),
                                 svg.rect(-reach, -reach, 2 * reach, 2 * reach, "white"))
            cells += svg.group(moment, transform=f"translate({x + width / 2} {y + height / 2}) "
                                                 f"scale({width / 2 / reach} {height / 2 / reach})")
            # Frame names are shared by the whole client.
            frames[f"{self._entry.name}_{name}_{index}.png"] = {
                "frame": "{{%d,%d},{%d,%d}}" % (x, y, *size), "offset": "{0,0}", "rotated": False,
                "sourceSize": "{%d,%d}" % size}
        delay = source.get("seconds", _ANIMATION_SECONDS) / _FRAME_COUNT
        self._add(f"{name}/{name}.png", Picture((columns * width, _FRAME_COUNT // columns * height), cells))
        self._add(f"{name}/{name}.plist", Data(plistlib.dumps(
            {"frames": frames, "metadata": {"format": 2, "textureFileName": f"{name}.png"}})))
        self._add(f"{name}/{name}.xml", Data(
            f'<?xml version="1.0" encoding="UTF-8"?>\n<pack>\n  <plist>{name}.plist</plist>\n  <animation>\n'
            f"    <name>{_KEY}</name>\n    <delay>{delay:.4f}</delay>\n"
            + "".join(f"    <spriteFrame>{frame}</spriteFrame>\n" for frame in frames) + "  </animation>\n</pack>\n"))
        return f"{self._entry.name}/{name}/{_KEY}", size
