"""The widget classes of a layout file. Each turns a draft's own properties into options and settles its size."""

from ..art import lettering, palette, templates
from ..errors import look_up

_DIRECTIONS = {"none": 0, "vertical": 1, "horizontal": 2, "both": 3}
_ALIGNMENTS = {"left": 0, "center": 1, "right": 2}
_VERTICAL_ALIGNMENTS = {"top": 0, "center": 1, "bottom": 2}
_SOLID_FILL = 1
_LARGEST_CAP = 32
_PRESSED_BRIGHTNESS = 0.72


def channels(prefix, color):
    return {prefix + channel: value for channel, value in zip("RGB", palette.rgb(color))}


def _caps(picture):
    """Cap insets that keep a picture's corners as they are."""
    width, height = picture.size
    x, y = (min(_LARGEST_CAP, (side - 2) // 2) for side in picture.size)
    return {"capInsetsX": x, "capInsetsY": y, "capInsetsWidth": width - 2 * x, "capInsetsHeight": height - 2 * y}


def _fit_picture(draft, picture):
    """Sizes a widget that is one picture: as the picture is, stretched, or sliced."""
    draft.settle(picture.size if picture else (0, 0))
    options = {"ignoreSize": draft.size == (picture.size if picture else (0, 0))}
    if draft.take("slice") and picture:
        options = {"ignoreSize": False, "scale9Enable": True, "scale9Width": draft.size[0],
                   "scale9Height": draft.size[1], **_caps(picture)}
    return options


def _records(**pictures):
    return {f"{key}Data": picture.record for key, picture in pictures.items() if picture}


def _lettering(draft):
    draft.face = draft.take("font", "serif")
    options = {"text": str(draft.take("text", "")), "fontSize": draft.take("font_size", 24),
               "fontName": lettering.font(draft.face).client_name}
    stroke, stroke_color = draft.take("stroke", 0), draft.take("stroke_color", "ink")
    return options | ({"strokeSize": stroke, **channels("strokeColor", stroke_color)} if stroke else {})


def _panel(draft):
    source = draft.take("image")
    if not isinstance(source, str):
        draft.settle(draft.parent_size)
    picture = draft.picture(source)
    draft.settle(picture.size if picture else draft.parent_size)
    draft.anchor = (0, 0)
    options = {"ignoreSize": False, "clipAble": draft.take("clip", False)}
    if picture:
        options |= {**_records(backGroundImage=picture), "backGroundScale9Enable": True, **_caps(picture)}
    fill, opacity = draft.take("fill"), draft.take("fill_opacity", 1)
    if fill:
        options |= {"colorType": _SOLID_FILL, "bgColorOpacity": round(opacity * 255), **channels("bgColor", fill)}
    return options


def _scrolling_panel(draft):
    options = _panel(draft)
    draft.inner_size = tuple(map(max, draft.size, draft.take("inner", draft.size)))
    return options | {"innerWidth": draft.inner_size[0], "innerHeight": draft.inner_size[1], "clipAble": True}


def _scroll_view(draft):
    return _scrolling_panel(draft) | {
        "direction": look_up("direction", draft.take("direction", "vertical"), _DIRECTIONS)
    }


def _drag_panel(draft):
    return _scrolling_panel(draft) | {"bounceEnable": draft.take("bounce", False)}


def _image_view(draft):
    picture = draft.picture(draft.take("image"))
    return _fit_picture(draft, picture) | _records(fileName=picture)


def _button(draft):
    source = draft.take("image")
    normal = draft.picture(source)
    options = _fit_picture(draft, normal) | _lettering(draft) | channels("textColor", draft.take("color", "white"))
    drawn = isinstance(source, dict)
    pressed = draft.picture(draft.take("pressed", source | {"brightness": _PRESSED_BRIGHTNESS} if drawn else source))
    disabled = draft.picture(draft.take("disabled", source | {"gray": True} if drawn else source))
    room = draft.size[0] - min(draft.size[1] * 0.5, draft.size[0] * 0.2)
    options["fontSize"] = int(lettering.fitted(options["text"], options["fontSize"], room, draft.face))
    return options | _records(normal=normal, pressed=pressed, disabled=disabled)


def _check_box(draft):
    box = draft.picture(draft.take("image"))
    options = _fit_picture(draft, box)
    tick = draft.picture(draft.take("checked"))
    return options | _records(backGroundBox=box, backGroundBoxSelected=box, backGroundBoxDisabled=box, frontCross=tick,
                              frontCrossDisabled=tick)


def _hang_on_edge(draft, size):
    """A text keeps to the edge that it was placed by, however long it later becomes."""
    draft.anchor = (draft.axes[0].pinned_side(), 0.5)
    draft.settle(size)


def _label(draft):
    options = _lettering(draft)
    text, size = options["text"], options["fontSize"]
    _hang_on_edge(draft,
                  (lettering.width(text, size, draft.face), size * lettering.LINE_HEIGHT * (text.count("\n") + 1)))
    return options | {"ignoreSize": True}


def _text_area(draft):
    options = _lettering(draft)
    draft.settle((draft.parent_size[0] - 2 * _LARGEST_CAP, options["fontSize"] * lettering.LINE_HEIGHT * 3))
    return options | {
        "ignoreSize": False, "areaWidth": draft.size[0], "areaHeight": draft.size[1],
        "hAlignment": look_up("alignment", draft.take("align", "left"), _ALIGNMENTS),
        "vAlignment": look_up("alignment", draft.take("valign", "top"), _VERTICAL_ALIGNMENTS),
    }


def _text_field(draft):
    options = _lettering(draft)
    draft.settle((320, 56))
    limit = draft.take("max_length", 0)
    return options | {
        "ignoreSize": False, "touchSizeWidth": draft.size[0], "touchSizeHeight": draft.size[1],
        "placeHolder": str(draft.take("placeholder", "")), "maxLengthEnable": limit > 0, "maxLength": limit,
        "passwordEnable": draft.take("password", False), "passwordStyleText": "*",
    }


def _character_map_label(draft):
    strip = draft.picture(draft.take("image"), fit=False)
    text, (width, height) = str(draft.take("text", "0")), templates.pair(draft.take("cell"))
    _hang_on_edge(draft, (width * len(text), height))
    return {"ignoreSize": True, "stringValue": text, "charMapFile": strip.record["path"], "itemWidth": width,
            "itemHeight": height, "startCharMap": str(draft.take("first")), **_records(charMapFile=strip)}


def _bitmap_font_label(draft):
    text, size = str(draft.take("text", "")), draft.take("font_size")
    _hang_on_edge(draft, (lettering.width(text, size), size * lettering.LINE_HEIGHT))
    return {"ignoreSize": True, "text": text, "fileNameData": draft.file_record(draft.take("font"))}


def _loading_bar(draft):
    picture = draft.picture(draft.take("image"))
    return _fit_picture(draft, picture) | _records(texture=picture) | {
        "percent": draft.take("percent", 100), "direction": int(draft.take("from_right", False))}


def _slider(draft):
    track = draft.picture(draft.take("image"))
    options = _fit_picture(draft, track)
    filled, ball = draft.picture(draft.take("filled")), draft.picture(draft.take("ball"), fit=False)
    return options | {"barFileName": track.record["path"], "percent": draft.take("percent", 0)} | _records(
        barFileName=track, progressBar=filled, ballNormal=ball, ballPressed=ball, ballDisabled=ball)


CLASSES = {
    "Panel": _panel, "ScrollView": _scroll_view, "DragPanel": _drag_panel, "PageView": _panel,
    "ImageView": _image_view, "TextButton": _button, "CheckBox": _check_box, "Label": _label, "TextArea": _text_area,
    "TextField": _text_field, "LabelAtlas": _character_map_label, "LabelBMFont": _bitmap_font_label,
    "LoadingBar": _loading_bar, "Slider": _slider,
}
