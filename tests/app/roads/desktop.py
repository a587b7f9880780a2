"""Starts the real program as a user does, and works it from outside: controls are found by their captions
through the accessibility bus, and then get real clicks and keys. Needs a display and a session bus."""

import os
import subprocess
import time

import pyatspi
from PIL import ImageGrab

from reading import ACTING, reading_faults

PATIENCE = 40
ONLY_SHOWN = (pyatspi.ROLE_LABEL, pyatspi.ROLE_FILLER, pyatspi.ROLE_PAGE_TAB_LIST)


def wait_for(what, find):
    deadline = time.monotonic() + PATIENCE
    while not (found := attempt(find)):
        if time.monotonic() > deadline:
            raise AssertionError(f"Never came: {what()}" if callable(what) else f"Never came: {what}")
        time.sleep(0.1)
    return found


def attempt(find):
    try:
        return find()
    except Exception:  # The screen changed while it was being read.
        return None


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


class Program:
    def __init__(self, executable, folder):
        self.process = subprocess.Popen([executable], cwd=folder)
        self.application = wait_for("the program", self._find_application)
        self.find("View Notice")

    def _find_application(self):
        return next(each for each in pyatspi.Registry.getDesktop(0) if each.get_process_id() == self.process.pid)

    def _usable(self, parent):
        """What a user could work now. The cells of a list are left out, for there may be thousands."""
        for child in parent:
            states = child.getState()
            if states.contains(pyatspi.STATE_VISIBLE) and states.contains(pyatspi.STATE_ENABLED):
                yield child
                if child.getRole() != pyatspi.ROLE_TABLE:
                    yield from self._usable(child)

    def _named(self, caption, roles):
        self.application.clearCache()
        for control in self._usable(self.application):
            role = control.getRole()
            if control.name == caption and (role in roles if roles else role not in ONLY_SHOWN):
                return [control]

    def find(self, caption, *roles):
        return self._wait_for(caption, lambda: self._named(caption, roles))[0]

    def _wait_for(self, text, find):
        return wait_for(lambda: f"'{text}'; the status is {attempt(self.statuses)}", find)

    def statuses(self):
        self.application.clearCache()
        labels = (each for each in self._usable(self.application) if each.getRole() == pyatspi.ROLE_LABEL)
        return [label.description for label in labels if label.description]

    def expect_status(self, piece):
        self._wait_for(piece, lambda: any(piece in each for each in self.statuses()))

    def status_lines(self):
        """The labels that may show a status now, to be read again and again without a search."""
        self.application.clearCache()
        return [each for each in self._usable(self.application) if each.getRole() == pyatspi.ROLE_LABEL]

    def expect_status_on(self, lines, piece):
        """Quicker than expect_status, for a program that is busy answers slowly."""
        def shows():
            self.application.clearCache()
            return any(piece in (line.description or "") for line in lines)

        wait_for(lambda: f"'{piece}'; the status is {attempt(self.statuses)}", shows)

    def expect_heading(self, text):
        self.find(text, pyatspi.ROLE_LABEL)

    def look(self, name):
        if folder := os.environ.get("TARNWICK_SCREENSHOTS"):
            time.sleep(0.5)
            ImageGrab.grab(xdisplay="").save(f"{folder}/road-{name}.png")

    def _point_at(self, control):
        area = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", area.x + min(area.width // 2, 10), area.y + area.height // 2, "click", 1, "sleep", 0.1)

    def click(self, caption):
        self._point_at(self.find(caption))

    def click_cell(self, grid, row, column=0):
        self._point_at(self.find(grid, pyatspi.ROLE_TABLE).queryTable().getAccessibleAt(row, column))

    def fill(self, texts):
        for caption, text in texts.items():
            self.click(caption)
            xdotool("key", "ctrl+a")
            xdotool("type", "--", text)

    def press(self, *keys):
        for key in keys:
            xdotool("key", key, "sleep", 0.2)

    def choose_menu(self, menu, entry):
        self._point_at(self.find(menu, pyatspi.ROLE_MENU_ITEM))
        self._point_at(self.find(entry, pyatspi.ROLE_MENU_ITEM))

    def front_screen(self):
        self.application.clearCache()
        desk = self.application[0][0]
        screens = [each for each in desk if each.getRole() == pyatspi.ROLE_FILLER and each.name
                   and each.getState().contains(pyatspi.STATE_SHOWING)]
        return screens[-1]

    def expect_front(self, title):
        self._wait_for(title, lambda: self.front_screen().name == title)

    def tabs(self):
        """The tabs of the pages of the front screen."""
        return list(pyatspi.findAllDescendants(self.front_screen(), lambda each: each.getRole() ==
                                               pyatspi.ROLE_PAGE_TAB and each.getState().contains(pyatspi.STATE_SHOWING)))

    def expect_reading(self, where):
        """What a screen reader hears of the front screen, and of each stop that Tab makes on it."""
        time.sleep(0.3)
        screen = self.front_screen()
        faults = reading_faults(screen) + self._unnamed_stops(screen)
        assert not faults, f"{where}: " + "; ".join(faults)

    def _focused(self, screen):
        """What a screen reader announces; a list may keep a focused cell while another control has the focus."""
        found = pyatspi.findAllDescendants(screen, lambda each: each.getState().contains(pyatspi.STATE_FOCUSED)
                                           and each.getState().contains(pyatspi.STATE_SHOWING))
        others = [each for each in found if each.getRole() != pyatspi.ROLE_TABLE_CELL]
        return (others or found or [None])[-1]

    def _unnamed_stops(self, screen, most=60):
        faults, seen = [], []
        for _ in range(most):
            xdotool("key", "Tab", "sleep", 0.05)
            self.application.clearCache()
            stop = attempt(lambda: self._focused(screen))
            if stop is None:
                continue
            key = (stop.getRoleName(), stop.name, tuple(stop.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)))
            if key in seen:
                break
            seen.append(key)
            named = stop.name.strip() or (stop.getRole() == pyatspi.ROLE_TABLE_CELL and stop.parent.name.strip())
            if not named:
                faults.append(f"Tab stops at an unnamed {stop.getRoleName()}")
        return faults

    def is_enabled(self, caption, *roles):
        self.application.clearCache()
        found = pyatspi.findDescendant(self.front_screen(), lambda each: each.name == caption
                                       and (each.getRole() in roles if roles else True))
        return found.getState().contains(pyatspi.STATE_SENSITIVE)

    def exit(self):
        self.choose_menu("Tarnwick", "Exit")
        self.expect_end()

    def expect_end(self):
        assert self.process.wait(PATIENCE) == 0

    def __enter__(self):
        return self

    def __exit__(self, failure, *_):
        if failure:
            self.look("failure")
        self.process.kill()
        self.process.wait()
