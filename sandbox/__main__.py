"""Starts the servers on loopback, writes the settings that lead to them, and prints "ready"."""

import argparse
import importlib
import os
import pkgutil
import signal
import sys
from pathlib import Path

from . import servers
from .sandbox import Sandbox

SERVERS = [module.name for module in pkgutil.iter_modules(servers.__path__)]


def read_arguments():
    parser = argparse.ArgumentParser(prog="python3 -m sandbox", description=__doc__)
    parser.add_argument("folder", type=Path, help="where the servers keep their files, and settings.txt")
    parser.add_argument("--server", action="append", choices=SERVERS, help="start only this one; repeatable")
    parser.add_argument("--option", action="append", default=[], metavar="NAME=VALUE")
    parser.add_argument("--until-input-ends", action="store_true", help="never outlive the program that starts it")
    return parser.parse_args()


def main():
    arguments = read_arguments()
    sandbox = Sandbox(arguments.folder.resolve(), dict(option.split("=", 1) for option in arguments.option))
    for name in arguments.server or SERVERS:
        importlib.import_module(f"{servers.__name__}.{name}").start(sandbox)
    sandbox.write_settings()
    print("ready", flush=True)

    signal.signal(signal.SIGINT, signal.SIG_DFL)
    if arguments.until_input_ends:
        sys.stdin.read()
    else:
        signal.pause()
    os._exit(0)  # A stalled connection must not hold up the end.


main()
