"""Each kind of wait that a user can notice, worked from outside while it lasts: a stalled server, or a long
task. During the wait the status line must say what the program waits for, and on which server or file.

    waits.py KIND PROGRAM PROGRAM-FOLDER"""

import os
import sys
from pathlib import Path

import pyatspi
from desktop import Program

# One of the bushing's part numbers, for which the maker's library lists solicitations.
BUSHING = "3120-00-962-9630"


def expect_wait(program, kind, piece, start):
    """Reads, while the wait lasts, the status lines that the screens in front had before it."""
    lines = program.status_lines()
    start()
    program.expect_status_on(lines, piece)
    program.look(f"wait-{kind}")


def download(program, _):
    expect_wait(program, "download", "Waiting for http://127.0.0.1:", lambda: program.click("Download Notices"))
    program.expect_status("Unable to connect to")


def test_upload(program, kind):
    program.choose_menu("Tarnwick", "Diagnostics")
    expect_wait(program, kind, ".txt to the upload host 127.0.0.1:", lambda: program.click("Test"))
    program.expect_status("FTP" if kind == "ftp" else "SFTP upload to")


def request_by_mail(program, _):
    program.choose_menu("Solicitations", "Tarnwick Library")
    program.click("NSN")
    program.fill({"Key": BUSHING})
    program.press("Return")
    # The button, not the tab of the page that it opens.
    program._point_at(program.find("Solicitations", pyatspi.ROLE_PUSH_BUTTON))
    expect_wait(program, "mail", "Sending the mail to quotes@tarnwick.invalid",
                lambda: program.click("Upload Request"))
    program.expect_status("Unable to eMail to Zestor.")


def consent(program, _):
    program.click("Download Notices")
    program.expect_status("imported")
    program.click("View Notice")
    program.click("Internet")
    expect_wait(program, "consent", "Waiting for the bid board 127.0.0.1:", lambda: program.click("Awards"))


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
    expect_wait(program, "restore", "Restoring the database from ", lambda: program.click("Yes"))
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
         "consent": consent}

if __name__ == "__main__":
    kind, executable, folder = sys.argv[1:]
    start = lambda: Program(executable, folder)
    if kind == "archives":
        archives(start, Path(folder))
    else:
        with start() as program:
            WAITS[kind](program, kind)
