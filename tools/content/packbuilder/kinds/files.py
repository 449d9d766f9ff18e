"""Files that are written as given: texts, JSON values, copies of installed files, and web pages."""

from html import escape
from pathlib import Path

from ..art import palette
from ..errors import SourceError, check_keys
from ..pack import Data
from ..variables import repeated
from . import Stage

SECTIONS = ("files", "copies", "pages")
STAGE = Stage.ASSETS

_PAGE = """<!DOCTYPE html>
<html>
<head>
<meta charset="utf-8">
<title>{title}</title>
<style>
html, body {{ background: {night}; }}
body {{ margin: 0; padding: 24px 32px; color: {text}; font: 22px/1.45 Arial, sans-serif; }}
h1, h2 {{ font-family: "Liberation Serif", serif; color: {cream}; }}
h1 {{ margin: 0 0 20px; padding-bottom: 14px; font-size: 40px; text-align: center; border-bottom: 3px solid {gold}; }}
h2 {{ margin: 26px 0 6px; font-size: 30px; }}
p, ul {{ margin: 8px 0; }}
a, b {{ color: {gold}; }}
table {{ width: 100%; border-collapse: collapse; }}
td, th {{ padding: 8px 12px; text-align: left; border-bottom: 1px solid {dusk}; }}
</style>
</head>
<body>
{body}
</body>
</html>
"""


def build(pack):
    for entry in pack.sections["files"]:
        with entry.blamed():
            pack.add_for(entry, entry.name,
                         Data(entry.value) if isinstance(entry.value, str) else Data.json(entry.value))
    for entry in pack.sections["copies"]:
        with entry.blamed():
            original = entry.file.parent / Path(entry.value)
            if not original.is_file():
                raise SourceError(f"there is no file '{original}'")
            pack.add_for(entry, entry.name, Data(original.read_bytes()))
    for entry in repeated(pack.sections["pages"]):
        with entry.blamed():
            check_keys("property", entry.value, ("title", "body"))
            page = _PAGE.format(title=escape(entry.value["title"]), body=entry.value["body"].strip(), **palette.COLORS)
            pack.add_for(entry, entry.name, Data(page))
