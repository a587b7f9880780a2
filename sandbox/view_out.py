"""Writes the query service's table replies, in which every count and length is a coded integer."""

from datetime import date

END_WORD = "Tarnwick_view_out_end"


def table(columns, rows, code=0, text=""):
    """`columns` maps names to formats such as "C(20)", "N(12,4)", "I", "T" or "M". A row is a sequence in their
    order, or a dictionary that may leave columns out. A code or a text adds the completion block."""
    rows = [[row.get(name) for name in columns] if isinstance(row, dict) else row for row in rows]
    body = "Tarnwick_view_out," + _coded(len(columns)) + _coded(len(rows))
    body += "".join(_coded(len(name)) + _coded(len(form)) + name + form for name, form in columns.items())
    body += "".join(_value(value) for row in rows for value in row)
    reply = body + _coded(len(body)) + _value(END_WORD)
    if code or text:
        reply += "plus," + _coded(1) + _coded(2) + _value(code) + _value(text)
    return reply.encode("cp1252", "replace")


def failure(text):
    return table({"nothing": "I"}, [], 1, text)


def _coded(number):
    return f"{number:03}" if number < 993 else f"99{len(str(number))}{number}"


def _value(value):
    if isinstance(value, date):
        value = value.strftime("%m/%d/%Y %H:%M:%S")
    text = "" if value is None else str(value)
    return _coded(len(text)) + text
