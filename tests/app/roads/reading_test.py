"""The check of what a screen reader hears, on a made-up screen with one fault of each kind that it knows."""

import pyatspi

from reading import reading_faults


class States:
    def __init__(self, *states):
        self.states = {pyatspi.STATE_SHOWING, *states}

    def contains(self, state):
        return state in self.states


class Relation:
    def __init__(self, *targets):
        self.targets = targets

    def getRelationType(self):
        return pyatspi.RELATION_LABELLED_BY

    def getNTargets(self):
        return len(self.targets)

    def getTarget(self, at):
        return self.targets[at]


class Node:
    def __init__(self, role, name, *children, labels=(), value=None, states=()):
        self.role, self.name, self.children, self.value = role, name, children, value
        self.relations = [Relation(*labels)] if labels else []
        self.states = States(*states)

    def __iter__(self):
        return iter(self.children)

    def getState(self):
        return self.states

    def getRole(self):
        return self.role

    def getRoleName(self):
        return str(self.role).split("_", 1)[-1].lower()

    def getRelationSet(self):
        return self.relations

    def queryText(self):
        if self.value is None:
            raise NotImplementedError
        value = self.value

        class Text:
            characterCount = len(value)

            def getText(self, start, end):
                return value[start:end]

        return Text()


def main():
    via = Node(pyatspi.ROLE_LABEL, "Ship Via")
    fax = Node(pyatspi.ROLE_LABEL, "Fax")
    date = Node(pyatspi.ROLE_LABEL, "Date")
    sound = [Node(pyatspi.ROLE_LABEL, "Date"), Node(pyatspi.ROLE_TEXT, "Invoice Date", labels=[date]),
             Node(pyatspi.ROLE_PUSH_BUTTON, "Save"), Node(pyatspi.ROLE_CHECK_BOX, "Final", states=[pyatspi.STATE_CHECKED])]
    assert reading_faults(Node(pyatspi.ROLE_FILLER, "Sound", *sound)) == []

    faulty = Node(pyatspi.ROLE_FILLER, "Faulty",
                  via, Node(pyatspi.ROLE_COMBO_BOX, "Truck", value="Truck"),
                  fax, Node(pyatspi.ROLE_TEXT, "Fax"),
                  Node(pyatspi.ROLE_TEXT, "Phone", labels=[Node(pyatspi.ROLE_LABEL, "Phone Number")]),
                  Node(pyatspi.ROLE_PUSH_BUTTON, " "),
                  Node(pyatspi.ROLE_PUSH_BUTTON, "Save", states=[pyatspi.STATE_CHECKED]))
    faults = reading_faults(faulty)
    wanted = ["combo_box 'Truck' is named by its value",
              "text 'Fax' stands beside the label 'Fax' without its relation",
              "text 'Phone' is labelled 'Phone Number'",
              "push_button ' ' has no name",
              "push_button 'Save' is checked"]
    assert faults == wanted, "\n".join(faults)


if __name__ == "__main__":
    main()
