"""What the servers share: their folder, the settings that lead to them, and the faults they are to show."""

import enum
import os
import threading
from typing import NamedTuple

HOST = "127.0.0.1"


class Fault(enum.Enum):
    REFUSE = "refuse"
    STALL = "stall"
    CUT = "cut"
    # Takes all that is sent, and then never gives the reply that would end the exchange.
    MUTE = "mute"


class Account(NamedTuple):
    login: str
    password: str

    @classmethod
    def invent(cls, login):
        """The password is new at every start, and awkward on purpose. Its random end is long enough that
        a test can look for it in binary files without finding it there by chance."""
        return cls(login, 'p@s:w/"d&' + os.urandom(8).hex())


class Sandbox:
    def __init__(self, folder, options):
        self.folder = folder
        self.options = options
        self.customer = Account.invent("demo")
        self.settings = {"lgnnam_x01": self.customer.login, "lgpass_x01": self.customer.password}
        self._lock = threading.Lock()

    def subfolder(self, *names):
        folder = self.folder.joinpath(*names)
        folder.mkdir(parents=True, exist_ok=True)
        return folder

    def write_settings(self):
        file = self.subfolder() / "settings.txt"
        file.touch(0o600)
        file.write_text("".join(f"{name}={value}\n" for name, value in self.settings.items()))

    def note_request(self, server, line):
        with self._lock, open(self.subfolder("requests") / server, "a", encoding="utf-8") as log:
            print(line, file=log)

    def fault(self, server, request="", named=False):
        """The file faults/SERVER holds a fault's word and, to spare other requests, a piece of this one. A
        step `named` fails only when the piece names it, so that a fault without a piece leaves it alone."""
        try:
            word, _, piece = (self.folder / "faults" / server).read_text().strip().partition(" ")
        except FileNotFoundError:
            return None
        if named and not piece:
            return None
        return Fault(word) if piece in request else None


def in_background(work, *arguments):
    threading.Thread(target=work, args=arguments, daemon=True).start()


def stall():
    threading.Event().wait()
