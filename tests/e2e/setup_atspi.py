#!/usr/bin/python3
# The setup dialog as a screen reader meets it, over a real AT-SPI bus: started by the test
# inside its own session bus (dbus-run-session), on the display it is given.
#   setup_atspi.py TAVRCFG choose     roles, names and relations; rows chosen through their
#                                     action and through the table's selection, "Add ->" and
#                                     OK pressed through theirs
#   setup_atspi.py TAVRCFG alert      OK with a settings file that cannot be written: the
#                                     message box is an alert that says so
# Prints what it finds wrong and exits 1; exits 0 when all is as it should be.
import os
import subprocess
import sys
import time

import pyatspi

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAILED: " + what, flush=True)
    return condition


def wait_for(condition, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            result = condition()
        except Exception:  # the tree is changing under us: ask again
            result = None
        if result:
            return result
        time.sleep(0.05)
    return None


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def labelled_by(node):
    names = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def do(node, action):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == action:
            return actions.doAction(i)
    check(False, "%s %r has no action %s" % (node.getRoleName(), node.name, action))
    return False


def rows(table_node):
    table = table_node.queryTable()
    return [table.getAccessibleAt(r, 0).name for r in range(table.nRows)]


def control_quietly(dialog, role, name):
    return next(n for n in children(dialog) if n.getRole() == role and n.name == name)


def control(dialog, role, name):
    for node in children(dialog):
        if node.getRole() == role and node.name == name:
            return node
    check(False, "no %s named %r" % (role, name))
    return None


def start(program):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    process = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL)
    app = wait_for(lambda: application("tavrcfg"))
    dialog = wait_for(lambda: app and next(
        (w for w in children(app) if w.name == "Tavrin Setup" and w.childCount >= 19), None))
    if not check(dialog is not None, "the dialog shows on the accessibility bus"):
        process.kill()
        sys.exit(1)
    return process, app, dialog


# Presses `button` (OK or CANCEL) through its action; the run's result once the program ended.
def close_with(process, button):
    if button:
        do(button, "Press")
    try:
        process.wait(timeout=20)
    except subprocess.TimeoutExpired:
        check(False, "%s closed the dialog" % (button.name if button else "the button"))
        process.kill()
    return 1 if failures else 0


def choose(program):
    process, app, dialog = start(program)
    check(dialog.getRole() == pyatspi.ROLE_DIALOG, "the window is a dialog, not " + dialog.getRoleName())

    captions = {
        "Directory for Bitmaps:": ["Directory for Bitmaps:"],
        "Bitmaps in Directory:": ["Bitmaps in Directory:"],
        "Current Selections:": ["Current Selections:"],
    }
    for name, labels in captions.items():
        lst = control(dialog, pyatspi.ROLE_LIST, name)
        if lst:
            check(labelled_by(lst) == labels, "%s is labelled by %r, not %r" % (name, labels, labelled_by(lst)))
    edit = control(dialog, pyatspi.ROLE_TEXT, "Delay Time (Seconds)")
    if edit:
        check(labelled_by(edit) == ["Delay Time ", "(Seconds)"],
              "the delay field is labelled by its two labels, not %r" % labelled_by(edit))

    # The current directory reads whole, however much of it the dialog can show.
    where = [n.name for n in children(dialog) if n.getRole() == pyatspi.ROLE_LABEL
             and n.name.upper().startswith("C:\\")]
    check(len(where) == 1 and where[0].upper().endswith("\\AND_A_SECOND_ONE_INSIDE_IT"),
          "the current directory reads whole: %r" % where)

    bitmaps = control(dialog, pyatspi.ROLE_LIST, "Bitmaps in Directory:")
    selections = control(dialog, pyatspi.ROLE_LIST, "Current Selections:")
    add = control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Add ->")
    ok = control(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if not (bitmaps and selections and add and ok):
        process.kill()
        return 1
    check(wait_for(lambda: rows(bitmaps) == ["ALPS.BMP", "BEACH.BMP", "CITY.bmp"]) is not None,
          "the bitmap list reads %r" % rows(bitmaps))

    # A row's own action selects it, as a click does; "Add ->" then adds it.
    beach = bitmaps.queryTable().getAccessibleAt(1, 0)
    do(beach, "Toggle")
    check(wait_for(lambda: bitmaps.queryTable().isRowSelected(1)) is not None,
          "Toggle on BEACH.BMP selects its row")
    check(beach.getState().contains(pyatspi.STATE_SELECTED), "BEACH.BMP says it is selected")
    do(add, "Press")
    check(wait_for(lambda: len(rows(selections)) == 1) is not None, "Add -> added the row")

    # The table's row selection selects too, and tells the dialog.
    check(bitmaps.queryTable().addRowSelection(2), "the table selects row 2")
    check(wait_for(lambda: list(bitmaps.queryTable().getSelectedRows()) == [2]) is not None,
          "row 2 is the selected one: %r" % list(bitmaps.queryTable().getSelectedRows()))
    do(add, "Press")
    # The list is asked for afresh each time: a reader holds no object across a change
    # of the list's rows.
    fresh = lambda: control_quietly(dialog, pyatspi.ROLE_LIST, "Current Selections:")
    check(wait_for(lambda: len(rows(fresh())) == 2) is not None, "Add -> added the second row")
    picked = wait_for(lambda: rows(fresh())) or []
    check(len(picked) == 2 and picked[0].endswith("\\BEACH.BMP") and picked[1].endswith("\\CITY.bmp"),
          "the selections read %r" % picked)

    return close_with(process, ok)


def alert(program):
    process, app, dialog = start(program)
    ok = control(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if not ok:
        process.kill()
        return 1
    do(ok, "Press")
    box = wait_for(lambda: next((w for w in children(app) if w.getRole() == pyatspi.ROLE_ALERT), None))
    check(box is not None, "a failed save shows an alert: %r" %
          [(w.getRoleName(), w.name) for w in children(app)])
    if box is not None:
        texts = [box.name, box.description] + [n.name for n in descendants(box)]
        check(any("tavrin.ini" in t for t in texts), "the alert names the file: %r" % texts)
        button = next((n for n in descendants(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
        if check(button is not None, "the alert has a button"):
            do(button, "Press")
        check(wait_for(lambda: not any(w.getRole() == pyatspi.ROLE_ALERT for w in children(app)))
              is not None, "the alert closes")
    check(process.poll() is None, "the dialog stays open after a failed save")
    return close_with(process, control(dialog, pyatspi.ROLE_PUSH_BUTTON, "CANCEL"))


if __name__ == "__main__":
    modes = {"choose": choose, "alert": alert}
    sys.exit(modes[sys.argv[2]](sys.argv[1]))
