"""Writes CDX compound indexes: a tree of tag names, whose entries lead to one tree of keys for each tag."""

import struct
from collections.abc import Callable
from dataclasses import dataclass
from os.path import commonprefix

NODE = 512
HEADER = 1024
ROOT, LEAF = 1, 2
COMPACT_TAG, TAG_DIRECTORY = 0x60, 0xE0


@dataclass(frozen=True)
class Tag:
    name: str
    expression: str
    width: int
    key: Callable[[dict], bytes]
    # What a leaf leaves off the end of a key.
    filler: bytes = b" "


def text_tag(name, expression, width, text):
    """A tag whose expression gives the text that `text` makes of a row."""
    return Tag(name, expression, width, lambda row: text(row).encode("cp1252")[:width].ljust(width))


def sortable(number):
    """A number that is not negative, as eight bytes that compare in its order."""
    return (int.from_bytes(struct.pack(">d", number), "big") | 1 << 63).to_bytes(8, "big")


def column_tag(name, column):
    """A tag on one column."""

    def tag(width, encode):
        return Tag(name, column.name, width, lambda row: encode(row.get(column.name)), b"\0")

    match column.type:
        case "I":
            return tag(4, lambda value: struct.pack(">I", (value or 0) + 2**31))
        case "N":
            return tag(8, lambda value: sortable(float(value or 0)))
        case "D":
            return tag(8, lambda value: sortable(value.toordinal() + 1_721_425 if value else 0))
        case "L":
            return tag(1, lambda value: b"T" if value else b"F")
    return text_tag(name, column.name, column.width, lambda row: row.get(column.name) or "")


def leaves(entries, width, filler):
    """Yields each leaf as its last entry, its number of entries and its bytes after the links."""
    count_bits = width.bit_length()
    highest = max((record for _, record in entries), default=0)
    entry_size = max(3, (highest.bit_length() + 2 * count_bits + 7) // 8)
    record_bits = min(32, entry_size * 8 - 2 * count_bits)
    masks = (2**record_bits - 1, 2**count_bits - 1, 2**count_bits - 1)
    room = NODE - 24

    def leaf():
        free = room - len(front) - len(back)
        sizes = struct.pack("<HIBBBBBB", free, *masks, record_bits, count_bits, count_bits, entry_size)
        return last, len(front) // entry_size, sizes + front + bytes(free) + back

    front, back, last, previous = b"", b"", None, b""
    for key, record in entries:
        kept = key.rstrip(filler)
        shared = len(commonprefix((previous, kept)))
        if len(front) + len(back) + entry_size + len(kept) - shared > room:
            yield leaf()
            front, back, shared = b"", b"", 0
        packed = record | shared << record_bits | (width - len(kept)) << record_bits + count_bits
        front += packed.to_bytes(entry_size, "little")
        back = kept[shared:] + back
        last, previous = (key, record), kept
    yield leaf()


def branches(children, width):
    """The same for the level above: `children` holds the last entry and the place of each node below."""
    fan_out = (NODE - 12) // (width + 8)
    for first in range(0, len(children), fan_out):
        group = children[first : first + fan_out]
        body = b"".join(key + struct.pack(">II", record, place) for (key, record), place in group)
        yield group[-1][0], len(group), body


def append_tree(content, entries, width, filler):
    """Appends the nodes, level by level from the leaves, and returns the place of the root."""
    level, kind = list(leaves(sorted(entries), width, filler)), LEAF
    while True:
        places = [len(content) + NODE * index for index in range(len(level))]
        neighbours = zip([-1, *places], [*places[1:], -1])
        for (_, count, body), (left, right) in zip(level, neighbours):
            links = struct.pack("<HHii", kind | (ROOT if len(level) == 1 else 0), count, left, right)
            content += (links + body).ljust(NODE, b"\0")
        if len(level) == 1:
            return places[0]
        level, kind = list(branches([(node[0], place) for node, place in zip(level, places)], width)), 0


def tree_header(root, width, options, expression=""):
    text = expression.encode() + b"\0"
    lengths = struct.pack("<5H", 0, len(text), 1, 0, len(text))
    return (struct.pack("<IIIHBB486x", root, 0, 0, width, options, 1) + lengths + text).ljust(HEADER, b"\0")


def index_file(tags, rows):
    content = bytearray(HEADER)
    directory = []
    for tag in tags:
        place = len(content)
        content += bytes(HEADER)
        entries = [(tag.key(row), record) for record, row in enumerate(rows, 1)]
        root = append_tree(content, entries, tag.width, tag.filler)
        content[place : place + HEADER] = tree_header(root, tag.width, COMPACT_TAG, tag.expression)
        directory.append((tag.name.upper().encode().ljust(10), place))
    content[:HEADER] = tree_header(append_tree(content, directory, 10, b" "), 10, TAG_DIRECTORY)
    return bytes(content)
