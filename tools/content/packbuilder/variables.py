"""$variables, and the repetition that gives them values."""

import dataclasses
import re

_VARIABLE = re.compile(r"\$(?:([A-Za-z][A-Za-z_]*)|\(([A-Za-z_]+)\))")
REPEAT_KEYS = ("repeat", "each", "from", "var")


def substitute(value, variables):
    """Replaces $name and $(name) throughout a value. A text that is only a variable takes that variable's type."""
    if isinstance(value, dict):
        return {_in_text(key, variables): substitute(item, variables) for key, item in value.items()}
    if isinstance(value, list):
        return [substitute(item, variables) for item in value]
    whole = isinstance(value, str) and _VARIABLE.fullmatch(value)
    name = whole and (whole[1] or whole[2])
    return variables[name] if name in variables else _in_text(value, variables)


def _in_text(text, variables):
    if not isinstance(text, str) or "$" not in text:
        return text
    return _VARIABLE.sub(lambda match: _replacement(match, variables), text)


def _replacement(match, variables):
    """The longest known name wins, so that $i_label is $i and "_label" unless there is an $i_label."""
    written = name = match[1] or match[2]
    while name not in variables:
        if "_" not in name:
            return match[0]
        name = name.rpartition("_")[0]
    return f"{variables[name]}{written[len(name):]}"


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
