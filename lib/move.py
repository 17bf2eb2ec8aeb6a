"""The "move" library: instant and smooth moves, written as a plug-in.

KIV hands every move statement (/m/NAME/x=N/y=M, sm:/m/..., /sm/...) to the
execute() of a library named "move" once one is loaded, for every program run
afterwards. This one does exactly what the built-in move does, so programs
behave the same with or without it. It is also the reference example of the
plug-in interface (see docs/plugins.md):

    execute(node, env, registry, moves) -> None or an error message

node      the statement: node.name, node.x, node.y (a whole number or a
          variable name), node.smooth, and node.duration when a wait follows
env       the program's variables (a dict-like view of the live environment)
registry  the stage objects, each a dict-like record (name, x, y, hidden, ...)
moves     the move requests: the stage glides the smooth ones (during the wait
          after the statement, when there is one)
"""

import math
import re

X_MIN, X_MAX = -240, 240
Y_MIN, Y_MAX = -180, 180

ERR_ENTITY = "Entity missing. 实体缺失（找不到这东西）。"

_NUMBER = re.compile(r"^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$")


def _read_number(text):
    """The number a text reads as (sign, digits, one point, exponent), or None."""
    text = text.strip()
    if not _NUMBER.match(text):
        return None
    return float(text)


def _whole(number):
    """Truncation toward zero that never fails on huge values."""
    if isinstance(number, bool):
        return int(number)
    if isinstance(number, int):
        return number
    if math.isnan(number):
        return 0
    if math.isinf(number):
        return 10**18 if number > 0 else -(10**18)
    return int(number)


def _coord(operand, env):
    """A coordinate operand: a number, or a variable name read from env."""
    if isinstance(operand, (bool, int, float)):
        return _whole(operand)
    text = str(operand).strip()
    number = _read_number(text)
    if number is not None:
        return _whole(number)
    if text in env:
        value = env[text]
        if isinstance(value, (bool, int, float)):
            return _whole(value)
        if isinstance(value, str):
            number = _read_number(value)
            if number is not None:
                return _whole(number)
    return 0


def _clamp(value, low, high):
    return max(low, min(high, value))


def execute(node, env, registry, moves):
    x = _clamp(_coord(getattr(node, "x", 0), env), X_MIN, X_MAX)
    y = _clamp(_coord(getattr(node, "y", 0), env), Y_MIN, Y_MAX)
    name = getattr(node, "name", "")
    for record in registry:
        if record["name"] != name:
            continue
        if getattr(node, "smooth", False):
            move = {"name": name, "x": x, "y": y, "smooth": True}
            duration = getattr(node, "duration", None)
            if duration is not None:
                move["duration"] = duration
            moves.append(move)
        else:
            record["x"] = x
            record["y"] = y
        return None
    return f"{ERR_ENTITY} 找不到名为 '{name}' 的按钮，无法移动"
