"""An example plug-in: the statement `stars N` prints a row of N stars.

    /being/
    import stars
    stars 5          ← prints ***** in yellow

See docs/plugins.md for how it works.
"""

import re

_STARS = re.compile(r"^stars\s+(\d+)$")
YELLOW = 33


def parse_line(content, line, sm_imported):
    match = _STARS.match(content)
    if match:
        return {"type": "STARS", "count_n": int(match.group(1))}, None
    if content.startswith("stars"):
        return None, "写法: stars 数字（例: stars 5）"
    return None, None


def execute(node, env, registry, moves, output):
    if node.count_n > 100:
        return "stars 最多 100 颗"
    text = "*" * node.count_n
    output.append((text, YELLOW))
    if "_print_cb" in env:
        env["_print_cb"](text, YELLOW)
    return None
