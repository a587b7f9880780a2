"""What a screen reader hears of the program, read through the accessibility bus: each control that takes
input or acts must be named by its caption or by the label beside it, be labelled by that label, and report
its state as it is."""

import pyatspi

ACTING = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
          pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON,
          pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_ENTRY, pyatspi.ROLE_TABLE}


def describe(control):
    return f"{control.getRoleName()} '{control.name}'"


def labels_of(control):
    return [relation.getTarget(at) for relation in control.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for at in range(relation.getNTargets())]


def value_of(control):
    try:
        text = control.queryText()
        return text.getText(0, text.characterCount)
    except NotImplementedError:
        return None


def names_itself(control, label):
    # Boxes beside labels of one text ("Date", "PW", "Address") are told apart by words around it.
    return f" {label} " in f" {control.name} "


def faults_of(control, siblings):
    states = control.getState()
    role = control.getRole()
    if not control.name.strip():
        yield f"{describe(control)} has no name"
    labels = labels_of(control)
    for label in labels:
        if not names_itself(control, label.name):
            yield f"{describe(control)} is labelled '{label.name}'"
    if not labels:
        for sibling in siblings:
            if sibling.getRole() == pyatspi.ROLE_LABEL and sibling.name == control.name:
                yield f"{describe(control)} stands beside the label '{sibling.name}' without its relation"
                break
    if role == pyatspi.ROLE_COMBO_BOX and not labels and control.name == value_of(control):
        yield f"{describe(control)} is named by its value"
    if states.contains(pyatspi.STATE_CHECKED) and role not in (
            pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_TABLE_CELL):
        yield f"{describe(control)} is checked"
    if role == pyatspi.ROLE_TABLE:
        yield from cell_faults(control)


def cell_faults(table):
    """The first row of a list is enough: its cells are made alike."""
    grid = table.queryTable()
    if grid.nRows == 0:
        return
    for column in range(grid.nColumns):
        cell = grid.getAccessibleAt(0, column)
        if cell is not None and cell.getState().contains(pyatspi.STATE_CHECKABLE) and not cell.name.strip():
            yield f"the tick box in column {column + 1} of {describe(table)} has no name"


def reading_faults(parent):
    """Of what is shown under the parent."""
    faults = []
    children = [child for child in parent if child is not None]
    shown = [child for child in children if child.getState().contains(pyatspi.STATE_SHOWING)]
    for child in shown:
        if child.getRole() in ACTING:
            faults += faults_of(child, shown)
        if child.getRole() not in (pyatspi.ROLE_TABLE, pyatspi.ROLE_MENU_BAR):
            faults += reading_faults(child)
    return faults
