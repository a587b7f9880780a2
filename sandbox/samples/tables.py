"""Writes DBF tables with their FPT memo files, in the desktop format of version 0x30."""

import struct
from dataclasses import dataclass

from .index import index_file

CODE_PAGE = "cp1252"
MEMO_BLOCK = 64
FIXED_WIDTHS = {"I": 4, "D": 8, "L": 1, "M": 4}


@dataclass(frozen=True)
class Column:
    name: str
    type: str
    width: int
    decimals: int = 0


def layout(text):
    """The columns of a text such as "ref_no:C20 price:N10.2 qty:I"."""
    columns = []
    for word in text.split():
        name, form = word.split(":")
        width, _, decimals = form[1:].partition(".")
        columns.append(Column(name, form[0], int(width or FIXED_WIDTHS[form]), int(decimals or 0)))
    return columns


class MemoFile:
    def __init__(self):
        self.content = bytearray(512)

    def add(self, text):
        """Returns the number of the text's first block; 0 for no text."""
        if not text:
            return 0
        block = len(self.content) // MEMO_BLOCK
        data = text.encode(CODE_PAGE)
        self.content += struct.pack(">II", 1, len(data)) + data
        self.content += bytes(-len(self.content) % MEMO_BLOCK)
        return block

    def finish(self):
        self.content[:8] = struct.pack(">IHH", len(self.content) // MEMO_BLOCK, 0, MEMO_BLOCK)
        return bytes(self.content)


def field_bytes(column, value, memos):
    match column.type:
        case "C":
            return (value or "").encode(CODE_PAGE)[: column.width].ljust(column.width)
        case "N":
            digits = f"{value or 0:{column.width}.{column.decimals}f}"
            if len(digits) > column.width:
                raise ValueError(f"{value} is too wide for {column.name}")
            return digits.encode()
        case "I":
            return struct.pack("<i", value or 0)
        case "D":
            return f"{value:%Y%m%d}".encode() if value else b" " * 8
        case "L":
            return b"T" if value else b"F"
        case "M":
            return struct.pack("<I", memos.add(value))
    raise ValueError(f"No column type {column.type}")


def header(columns, row_count, has_index, has_memos):
    descriptions, offset = b"", 1
    for column in columns:
        name, letter = column.name.upper().encode(), column.type.encode()
        descriptions += struct.pack("<11scIBB14x", name, letter, offset, column.width, column.decimals)
        offset += column.width
    descriptions += b"\r" + bytes(263)
    flags = has_index | has_memos << 1
    # The date of the last change is fixed, so that the same rows always give the same bytes.
    start = struct.pack("<4BIHH16xBB2x", 0x30, 26, 1, 1, row_count, 32 + len(descriptions), offset, flags, 3)
    return start + descriptions


def table_files(name, columns, rows, tags=()):
    """The files of one table, by file name. A row is a dictionary; a column that it lacks is blank."""
    memos = MemoFile()
    has_memos = any(column.type == "M" for column in columns)
    records = (b" " + b"".join(field_bytes(c, row.get(c.name), memos) for c in columns) for row in rows)
    files = {f"{name}.DBF": header(columns, len(rows), bool(tags), has_memos) + b"".join(records) + b"\x1a"}
    if has_memos:
        files[f"{name}.FPT"] = memos.finish()
    if tags:
        files[f"{name}.CDX"] = index_file(tags, rows)
    return files
