"""Adventure scenes. One source gives the client its tile maps and table rows, and the sandbox what happens where."""

import dataclasses
import textwrap

from .. import landscape, routes, tmx
from ..art import terrain
from ..errors import SourceError, check_keys, look_up
from ..pack import PACKAGE, WORLD, Data, Picture
from ..sources import by_name
from . import Stage

SECTIONS = ("terrains", "scenes")
STAGE = Stage.ASSETS

_SCENE_KEYS = ("name", "terrain", "next", "route", "stops", "reward", "first_reward", "effect")
_STOP_KEYS = ("gold", "props", "chest", "red_box", "gold_box", "talk", "battle", "boss", "exp", "battle_talk")
_TILESETS = {"ground": terrain.ground, "patches": terrain.patches, "scenery": terrain.scenery}
# Among the props' pictures.
_STOP_PICTURES = {"chest": 3, "red_box": 4, "gold_box": 5, "gold": 1, "talk": 102}
_CURRENCY_PICTURES = {"gold": 1, "money": 32}
_LINE_LENGTH = {"guide": 44, "speaker": 31}


def build(pack):
    terrains = {name: _add_terrain(pack, entry) for name, entry in by_name(pack.sections["terrains"]).items()}
    scenes = []
    for entry in by_name(pack.sections["scenes"]).values():
        with entry.blamed():
            check_keys("property", entry.value, _SCENE_KEYS)
            route = routes.Route(entry.value["route"])
            scenes.append(_for_server(entry, route, _speakers(pack)))
            _add_maps(pack, entry, route, look_up("terrain", entry.value["terrain"], terrains))
    if scenes:
        origin = pack.sections["scenes"][0].file
        stones = terrain.route_stones()
        _add_tileset(pack, dataclasses.replace(entry, tree=PACKAGE), "route", stones)
        pack.add("content/map/ui/route_bg.png", Picture(*stones.sheet()), origin)
        pack.add("scenes.json", Data.json(scenes), origin, WORLD)


def _add_terrain(pack, entry):
    with entry.blamed():
        look = terrain.Terrain(**entry.value)
        tilesets = {f"{entry.name}_{part}": draw(look) for part, draw in _TILESETS.items()}
        for name, tiles in tilesets.items():
            _add_tileset(pack, entry, name, tiles)
        return tilesets


def _add_tileset(pack, entry, name, tiles):
    picture = Picture(*tiles.sheet())
    pack.add_for(entry, f"content/map/image/{name}.png", picture)
    pack.add_for(entry, f"content/map/tsx/{name}.tsx", Data(tmx.tileset(name, tiles, picture.size)))


# For the client


def _add_maps(pack, entry, route, tilesets):
    key, scene = entry.name, entry.value
    *below, mask = landscape.layers(route, list(tilesets.values()), key)
    ground = tmx.document(route.side, tilesets, [*below, tmx.effects([("map_goal", route.end)]), mask])
    types = {place: cell.type for place, cell in route.cells.items()}
    pack.add_for(entry, f"content/map/ground/{key}.tmx", Data(ground))
    pack.add_for(entry, f"content/map/route/{key}.tmx",
                 Data(tmx.document(route.side, ["route"], [tmx.layer("route", route.side, types)])))
    # The client fetches an object file with every scene, but takes the objects from the server's reply.
    pack.add_for(entry, f"content/map/object/{key}.json", Data.json({}))

    (x, y), names = route.start, [*tilesets, "route"]
    rows = {
        "mapscene": {"name": scene["name"], "ground": key, "route": key, "objects": key, "startX": x, "startY": y,
                     "width": route.side, "height": route.side, "rewards": _preview(scene.get("reward", {})),
                     "firstRewards": _preview(scene.get("first_reward", {})), "images": names, "tilesets": names,
                     "next": scene.get("next")},
        "mapeffect": {"hud": scene.get("effect"),
                      "ground": [f"{x}={y}=map_fork" for (x, y), cell in route.cells.items() if len(cell.exits) > 1]},
    }
    pack.table_rows += [dataclasses.replace(entry, name=table, value={key: row}) for table, row in rows.items()]


def _preview(reward):
    """A reward as entries of kind, picture and count."""
    return ([f"1={kind}=1" for kind in reward.get("cards", ())]
            + [f"0={picture}={reward[name]}" for name, picture in _CURRENCY_PICTURES.items() if name in reward]
            + [f"0={prop}={count}" for prop, count in reward.get("props", {}).items()])


# For the server


def _for_server(entry, route, speakers):
    scene = entry.value
    stops = []
    for place in route.stops:
        cell = route.cells[place]
        events = {} if cell.mark in "SE." else look_up("stop", cell.mark, scene["stops"]) or {}
        exits = {bit: route.stops.index(route.stop_after(place, bit)) for bit in cell.exits}
        stops.append({"x": place[0], "y": place[1], "exits": exits, **_events(events, speakers)})
    for stop in stops:
        if stop["rivals"] and len(stop["exits"]) > 1:
            raise SourceError("a battle cannot stand on a fork")
    return {"id": int(entry.name, 16), "name": scene["name"], "next": int(str(scene.get("next", 0)), 16),
            "side": route.side, "stops": stops, "reward": scene.get("reward", {}),
            "firstReward": scene.get("first_reward", {})}


def _events(events, speakers):
    check_keys("event", events, _STOP_KEYS)
    if sum(name in events for name in ("props", "chest")) > 1:
        raise SourceError("the client presents one reward at a time: a stop holds props or a chest")
    pictures = [*events.get("props", ()), *(picture for name, picture in _STOP_PICTURES.items() if name in events)]
    rounds = events.get("battle_talk", {})
    return {"picture": pictures[0] if pictures else 0, "gold": events.get("gold", 0), "props": events.get("props", {}),
            **{field: events[name] for name, field in (("chest", "chest"), ("red_box", "redBox"),
                                                       ("gold_box", "goldBox")) if name in events},
            "talk": _script(events.get("talk", ()), speakers),
            "rivals": events.get("boss") or events.get("battle", []), "boss": "boss" in events,
            "experience": events.get("exp", 0),
            "battleTalk": {number: _script(lines, speakers) for number, lines in rounds.items()}}


def _speakers(pack):
    """Names by picture number."""
    return ({str(card["id"]): card["name"] for card in pack.world["cards"].value}
            | {entry.name: entry.value.get("name", "") for entry in pack.sections["card_pictures"]})


def _script(lines, speakers):
    """Each line is {<speaker> [emotion]: text}. The hero has picture 0 until the server knows who is playing."""
    script = []
    for line in lines:
        (heading, text), = line.items()
        who, _, emotion = str(heading).partition(" ")
        named = who not in ("hero", "guide")
        # The client would break a line in the middle of a word.
        message = textwrap.fill(text, _LINE_LENGTH["guide" if who == "guide" else "speaker"])
        script.append({"id": int(who) if named else 0, "name": look_up("speaker", who, speakers) if named else "",
                       "type": int(who == "guide"), "expr": emotion, "msg": message})
    return script
