"""Writes one sample notice as a package file."""

import argparse
from pathlib import Path

from .catalog import DEFAULT_SIZE, FIRST_SEQUENCE, make_notice
from .packages import notice_package

parser = argparse.ArgumentParser(description=__doc__)
parser.add_argument("file", type=Path)
parser.add_argument("--sequence", type=int, default=FIRST_SEQUENCE, help="the number that begins its reference")
parser.add_argument("--size", type=int, default=DEFAULT_SIZE, help="how many items it has")
arguments = parser.parse_args()
arguments.file.write_bytes(notice_package(make_notice(arguments.sequence, arguments.size)))
