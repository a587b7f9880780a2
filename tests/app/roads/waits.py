"""Each kind of wait that a user can notice, worked from outside while it lasts: a stalled server, or a long
task. During the wait the status line must say what the program waits for, and on which server or file, and
the program must answer every read of it at once, in whatever phase the wait is, until the outcome shows.

    waits.py KIND PROGRAM PROGRAM-FOLDER"""

import os
import sys
import time
from pathlib import Path

import pyatspi
from desktop import PATIENCE, Program

# One of the bushing's part numbers, for which the maker's library lists solicitations.
BUSHING = "3120-00-962-9630"
# The longest that the program may take to answer a read of its status, as a repaint or a timer must not wait
# longer either.
PROMPT = 0.1
# How long a wait on a server that takes the data and never replies is read, within the silence limit.
REPLY_STALL = 10
# Every wait is read this long at least.
SOME_WAIT = 2
# Once all has gone out.
TAKING = "bytes are sent; waiting for the server to take them."


def shown_on(lines):
    """What the status lines show now."""
    texts = []
    for line in lines:
        try:
            texts.append(line.description or "")
        except Exception:  # A screen closed meanwhile.
            pass
    return " | ".join(text for text in texts if text.strip())


def watch(program, kind, lines, pieces, seconds, outcome):
    """Reads the status lines every tenth of a second: each read must be answered within PROMPT, and show the
    wait's text for that many seconds, and then nothing but the wait's text until the outcome shows."""
    begun = time.monotonic()
    reads, slowest = 0, 0.0
    while True:
        asked = time.monotonic()
        program.application.clearCache()
        shown = shown_on(lines)
        took = time.monotonic() - asked
        reads, slowest = reads + 1, max(slowest, took)
        at = asked - begun
        assert took <= PROMPT, f"{kind}: a read of the status took {took:.3f} s at {at:.1f} s; it showed '{shown}'"
        if at >= seconds and (outcome is None or outcome in shown):
            break
        assert all(piece in shown for piece in pieces), f"{kind}: at {at:.1f} s the status showed '{shown}'"
        assert at < PATIENCE, f"{kind}: '{outcome}' never came"
        time.sleep(max(0.0, asked + 0.1 - time.monotonic()))
    print(f"{kind}: the slowest of {reads} reads of the status took {slowest * 1000:.0f} ms", flush=True)


def expect_wait(program, kind, piece, start, outcome=None, seconds=SOME_WAIT):
    """Reads, while the wait lasts, the status lines that the screens in front had before it. The piece may be
    a list of pieces, which must all show. With no seconds, only that it shows."""
    pieces = piece if isinstance(piece, list) else [piece]
    lines = program.status_lines()
    start()
    for each in pieces:
        program.expect_status_on(lines, each)
    program.look(f"wait-{kind}")
    if seconds is not None:
        watch(program, kind, lines, pieces, seconds, outcome)


def download(program, kind):
    start = lambda: program.click("Download Notices")
    expect_wait(program, kind, "Waiting for http://127.0.0.1:", start, "Unable to connect to")


def test_upload(program, kind):
    program.choose_menu("Tarnwick", "Diagnostics")
    start = lambda: program.click("Test")
    piece = ".txt to the upload host 127.0.0.1:"
    if kind == "ftp_reply":
        expect_wait(program, kind, [piece, TAKING], start, "FTP", REPLY_STALL)
    else:
        expect_wait(program, kind, piece, start, "FTP" if kind == "ftp" else "SFTP upload to")


def request_by_mail(program, kind):
    program.choose_menu("Solicitations", "Tarnwick Library")
    program.click("NSN")
    program.fill({"Key": BUSHING})
    program.press("Return")
    # The button, not the tab of the page that it opens.
    program._point_at(program.find("Solicitations", pyatspi.ROLE_PUSH_BUTTON))
    start = lambda: program.click("Upload Request")
    # The request goes as a package named for the CAGE.
    piece = "Sending a1-1AB23.twz by mail to quotes@tarnwick.invalid through 127.0.0.1:"
    failed = "Unable to eMail to Zestor."
    if kind == "mail_reply":
        expect_wait(program, kind, [piece, TAKING], start, failed, REPLY_STALL)
    else:
        expect_wait(program, kind, piece, start, failed)


def consent(program, kind):
    program.click("Download Notices")
    program.expect_status("imported")
    program.click("View Notice")
    program.click("Internet")
    expect_wait(program, kind, "Waiting for the bid board 127.0.0.1:", lambda: program.click("Awards"))


def back_up(program, _):
    program.choose_menu("Tarnwick", "Maintenance")
    program.fill({"BackUp generations (3 recommended)": "3"})
    program.click("Save")
    # With no screen left open, the main window itself speaks.
    program.click("BackUp & Exit")
    program.expect_status("Writing the backup archive ")
    program.look("wait-backup")
    program.expect_end()


def restore(program, _):
    program.choose_menu("Tarnwick", "Maintenance")
    program.click("Restore")
    program.click("Restore and Exit")
    # Making sure of the restored files, which may be large, on the disk is not held to PROMPT.
    expect_wait(program, "restore", "Restoring the database from ", lambda: program.click("Yes"), seconds=None)
    program.click("OK")
    program.expect_end()


def archives(start, folder):
    # Enough to keep the compression busy for a while, and then the unpacking.
    with open(folder / "database" / "bulk.dbf", "wb") as bulk:
        bulk.write(os.urandom(48 * 1024 * 1024))
    for number in range(12):
        with open(folder / "database" / f"blank{number}.dbf", "wb") as blank:
            blank.truncate(128 * 1024 * 1024)
    with start() as program:
        back_up(program, "backup")
    (archive,) = (folder / "bku_twx").iterdir()
    assert archive.suffix == ".twb", archive
    with start() as program:
        restore(program, "restore")


WAITS = {"download": download, "ftp": test_upload, "sftp": test_upload, "mail": request_by_mail,
         "consent": consent, "ftp_reply": test_upload, "mail_reply": request_by_mail}

if __name__ == "__main__":
    kind, executable, folder = sys.argv[1:]
    start = lambda: Program(executable, folder)
    if kind == "archives":
        archives(start, Path(folder))
    else:
        with start() as program:
            WAITS[kind](program, kind)
