"""$variables, and the repetition that gives them values."""

import dataclasses
import re

_VARIABLE = re.compile(r"\$(?:([A-Za-z]+)|\(([A-Za-z]+)\))")
REPEAT_KEYS = ("repeat", "each", "from", "var")


def substitute(value, variables):
    """Replaces $name and $(name) throughout a value. A text that is only a variable takes that variable's type."""
    if isinstance(value, dict):
        return {_in_text(key, variables): substitute(item, variables) for key, item in value.items()}
    if isinstance(value, list):
        return [substitute(item, variables) for item in value]
    whole = isinstance(value, str) and _VARIABLE.fullmatch(value)
    return variables.get(whole[1] or whole[2], value) if whole else _in_text(value, variables)


def _in_text(text, variables):
    if not isinstance(text, str) or "$" not in text:
        return text
    return _VARIABLE.sub(lambda match: str(variables.get(match[1] or match[2], match[0])), text)


def has_variable(text):
    return bool(_VARIABLE.search(text))


def repetitions(name, properties):
    """The (name, properties) copies that `repeat` or `each` ask for; without them, the one pair given."""
    if not isinstance(properties, dict) or not ("repeat" in properties or "each" in properties):
        return [(name, properties)]
    items = properties["each"] if "each" in properties else [{}] * properties["repeat"]
    body = {key: value for key, value in properties.items() if key not in REPEAT_KEYS}
    copies = []
    for number, item in enumerate(items, properties.get("from", 0)):
        variables = {properties.get("var", "i"): number, **(item if isinstance(item, dict) else {"item": item})}
        copies.append((_in_text(name, variables), substitute(body, variables)))
    return copies


def repeated(entries):
    """The entries, with each repeating one replaced by its copies."""
    copies = []
    for entry in entries:
        with entry.blamed():
            copies += [dataclasses.replace(entry, name=name, value=value)
                       for name, value in repetitions(entry.name, entry.value)]
    return copies
