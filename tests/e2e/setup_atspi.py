#!/usr/bin/python3
# The setup dialog as a screen reader meets it, over a real AT-SPI bus: started by the test
# inside its own session bus (dbus-run-session), on the display it is given.
#   setup_atspi.py TAVRCFG choose     roles, names and relations; rows chosen through their
#                                     action, the table's selection and the selection
#                                     interface, "Add ->" and OK pressed through theirs
#   setup_atspi.py TAVRCFG refused    a folder that loops back, opened by its row's action
#   setup_atspi.py TAVRCFG unannounced
#                                     a client that never says it is a screen reader finds
#                                     the dialog, its names and rows
#   setup_atspi.py TAVRCFG alert      OK with a settings file that cannot be written: the
#                                     message box is an alert that says so, and the dialog
#                                     behind it takes no action until it is closed
# Prints what it finds wrong and exits 1; exits 0 when all is as it should be.
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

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
        while GLib.MainContext.default().iteration(False):  # events heard meanwhile
            pass
        time.sleep(0.05)
    return None


# The events heard of `kinds`, as (kind, name of the source, detail1), from now on.
def listen(*kinds):
    heard = []
    def hear(event):
        heard.append((event.type, event.source.name if event.source else None, event.detail1))
    for kind in kinds:
        pyatspi.Registry.registerEventListener(hear, kind)
    return heard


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


# Says on the running accessibility bus that a screen reader runs, as Orca does.
def screen_reader_enabled():
    said = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                           "string:ScreenReaderEnabled", "variant:boolean:true"],
                          capture_output=True, text=True)
    check(said.returncode == 0, "the bus takes ScreenReaderEnabled: " + said.stderr)


# The program started and its dialog found on the bus. A client that does not `announce` itself
# is one that never says it is a screen reader (a magnifier, a braille or switch tool, a script):
# it only starts the accessibility bus, and must find the dialog all the same.
def start(program, announce=True):
    pyatspi.Registry.getDesktop(0)  # starts the accessibility bus
    if announce:
        screen_reader_enabled()
    process = subprocess.Popen([program], stdin=subprocess.DEVNULL)
    app = wait_for(lambda: application("tavrcfg"))
    dialog = wait_for(lambda: app and next(
        (w for w in children(app) if w.name == "Tavrin Setup" and w.childCount >= 19), None))
    if not check(dialog is not None, "the dialog shows on the accessibility bus"):
        process.kill()
        sys.exit(1)
    return process, app, dialog


# True when every node was found; else the run cannot go on, and the program is ended.
def found(process, *nodes):
    if all(node is not None for node in nodes):
        return True
    process.kill()
    return False


# Presses `button` (OK or CANCEL) through its action; the run's result once the program ended.
def close_with(process, button):
    if button:
        do(button, "Press")
    try:
        check(process.wait(timeout=20) == 0, "the program ended with status %r" % process.returncode)
    except subprocess.TimeoutExpired:
        check(False, "%s closed the dialog" % (button.name if button else "the button"))
        process.kill()
    return 1 if failures else 0


# The dialog's names, roles and relations, as a reader finds them.
def check_names(dialog):
    check(dialog.getRole() == pyatspi.ROLE_DIALOG, "the window is a dialog, not " + dialog.getRoleName())
    for name in ["Directory for Bitmaps:", "Bitmaps in Directory:", "Current Selections:"]:
        lst = control(dialog, pyatspi.ROLE_LIST, name)
        if lst:
            check(labelled_by(lst) == [name], "%s is labelled by itself, not %r" % (name, labelled_by(lst)))
    edit = control(dialog, pyatspi.ROLE_TEXT, "Delay Time (Seconds)")
    if edit:
        check(labelled_by(edit) == ["Delay Time ", "(Seconds)"],
              "the delay field is labelled by its two labels, not %r" % labelled_by(edit))
    # The current directory reads whole, however much of it the dialog can show.
    check_in_start_folder(dialog, "the current directory reads whole")


# The "Current Directory:" text names the folder the dialog started in, whole.
def check_in_start_folder(dialog, what):
    where = [n.name for n in children(dialog) if n.getRole() == pyatspi.ROLE_LABEL
             and n.name.upper().startswith("C:\\")]
    check(len(where) == 1 and where[0].upper().endswith("\\AND_A_SECOND_ONE_INSIDE_IT"), "%s: %r" % (what, where))


# The bitmap list shows the start folder's three bitmaps.
def check_start_bitmaps(bitmaps):
    check(wait_for(lambda: rows(bitmaps) == ["ALPS.BMP", "BEACH.BMP", "CITY.bmp"]) is not None,
          "the bitmap list reads %r" % rows(bitmaps))


# The empty selection list: nothing is selected, so clearing or selecting all of nothing
# holds, and there is no row to select.
def check_empty_selection(selections):
    empty = selections.querySelection()
    check(empty.nSelectedChildren == 0 and empty.getSelectedChild(0) is None,
          "nothing is selected in the empty list")
    check(empty.clearSelection() and empty.selectAll(), "an empty list is cleared and all selected as it is")
    check(not empty.selectChild(0), "an empty list has no row 0 to select")


# A row's own action selects BEACH.BMP, as a click does.
def choose_by_action(bitmaps):
    beach = bitmaps.queryTable().getAccessibleAt(1, 0)
    do(beach, "Toggle")
    check(wait_for(lambda: bitmaps.queryTable().isRowSelected(1)) is not None,
          "Toggle on BEACH.BMP selects its row")
    check(beach.getState().contains(pyatspi.STATE_SELECTED), "BEACH.BMP says it is selected")


# The table's row selection selects CITY.bmp.
def choose_by_table(bitmaps):
    check(bitmaps.queryTable().addRowSelection(2), "the table selects row 2")
    check(wait_for(lambda: list(bitmaps.queryTable().getSelectedRows()) == [2]) is not None,
          "row 2 is the selected one: %r" % list(bitmaps.queryTable().getSelectedRows()))


# The selection interface, as a screen reader uses it: it selects ALPS.BMP, the reader hears
# of it, and what cannot be done (a second row, no row) is refused and changes nothing.
def choose_by_selection(bitmaps):
    check(sorted(bitmaps.get_interfaces()) == ["Accessible", "Action", "Component", "Selection", "Table"],
          "the bitmap list's interfaces are %r" % bitmaps.get_interfaces())
    heard = listen("object:state-changed:selected", "object:selection-changed")
    selection = bitmaps.querySelection()
    check(selection.nSelectedChildren == 1, "one bitmap is selected, not %d" % selection.nSelectedChildren)
    check(selection.selectChild(0), "the selection selects ALPS.BMP")
    check(wait_for(lambda: selection.isChildSelected(0)) is not None, "ALPS.BMP is selected")
    for event in [("object:state-changed:selected", "ALPS.BMP", 1),
                  ("object:selection-changed", "Bitmaps in Directory:", 0)]:
        check(wait_for(lambda: event in heard) is not None, "the reader hears %r: %r" % (event, heard))
    check(not selection.isChildSelected(2), "CITY.bmp is no longer selected")
    chosen = selection.getSelectedChild(0)
    check(chosen is not None and chosen.name == "ALPS.BMP", "the selected child is ALPS.BMP, not %r"
          % (chosen.name if chosen else None))
    check(selection.getSelectedChild(1) is None, "there is no second selected child")
    refusals = [("selectChild(3), past the rows", lambda: selection.selectChild(3)),
                ("selectChild(-1)", lambda: selection.selectChild(-1)),
                ("deselectChild(0), the selected row", lambda: selection.deselectChild(0)),
                ("deselectSelectedChild(0)", lambda: selection.deselectSelectedChild(0)),
                ("clearSelection()", lambda: selection.clearSelection()),
                ("selectAll(), of three rows", lambda: selection.selectAll())]
    for what, call in refusals:
        check(not call(), what + " says it could not")
    check(selection.deselectChild(1), "deselecting BEACH.BMP, not selected, leaves it so")
    check(selection.nSelectedChildren == 1 and selection.isChildSelected(0),
          "the refusals left ALPS.BMP the one selected")


# Help opens a window whose page a reader can read whole.
def check_help(app, dialog):
    do(control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Help"), "Press")
    help_window = wait_for(lambda: next((w for w in children(app) if w.name == "Tavrin Setup Help"), None))
    if check(help_window is not None, "Help opens its window: %r" % [w.name for w in children(app)]):
        check(help_window.getRole() == pyatspi.ROLE_FRAME, "the help window is a frame, not " + help_window.getRoleName())
        pages = [n for n in descendants(help_window) if "Text" in n.get_interfaces()]
        text = pages[0].queryText().getText(0, -1) if pages else ""
        check("Tavrin Setup" in text and "Current Selections" in text and len(text) > 1000,
              "the help window's page reads whole: %r" % text[:200])


# Three bitmaps chosen, one each way, and added by "Add ->"'s action; the help read; a delay of
# the same length as the one shown put in the field; OK pressed through its action.
def choose(program):
    process, app, dialog = start(program)
    check_names(dialog)
    bitmaps = control(dialog, pyatspi.ROLE_LIST, "Bitmaps in Directory:")
    selections = control(dialog, pyatspi.ROLE_LIST, "Current Selections:")
    add = control(dialog, pyatspi.ROLE_PUSH_BUTTON, "Add ->")
    ok = control(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    edit = control(dialog, pyatspi.ROLE_TEXT, "Delay Time (Seconds)")
    if not found(process, bitmaps, selections, add, ok, edit):
        return 1
    check_start_bitmaps(bitmaps)
    check_empty_selection(selections)

    # The list is asked for afresh each time: a reader holds no object across a change of the
    # list's rows.
    fresh = lambda: control_quietly(dialog, pyatspi.ROLE_LIST, "Current Selections:")
    for count, choose_one in enumerate([choose_by_action, choose_by_table, choose_by_selection], 1):
        choose_one(bitmaps)
        do(add, "Press")
        check(wait_for(lambda: len(rows(fresh())) == count) is not None, "Add -> added row %d" % count)
    picked = wait_for(lambda: rows(fresh())) or []
    check([p.rsplit("\\", 1)[-1] for p in picked] == ["BEACH.BMP", "CITY.bmp", "ALPS.BMP"],
          "the selections read %r" % picked)
    # Whole paths are wider than the list: each row cut at its edge describes itself whole;
    # a row the list shows whole needs no description.
    described = [fresh().queryTable().getAccessibleAt(r, 0).description for r in range(len(picked))]
    check(described == picked, "the cut rows describe themselves as %r" % described)
    check(bitmaps.queryTable().getAccessibleAt(0, 0).description == "",
          "ALPS.BMP, shown whole, has no description")

    check_help(app, dialog)
    check(edit.queryEditableText().setTextContents("0"), "the delay field takes a text")
    check(wait_for(lambda: edit.queryText().getText(0, -1) == "0") is not None, "the delay field reads 0")
    return close_with(process, ok)


# The alert the application shows, once it names `name`; `meanwhile` runs while it shows, then
# its own button closes it. False when no such alert came or it did not close.
def answer_alert(app, name, meanwhile=lambda: None):
    box = wait_for(lambda: next((w for w in children(app) if w.getRole() == pyatspi.ROLE_ALERT), None))
    if not check(box is not None, "an alert shows: %r" % [(w.getRoleName(), w.name) for w in children(app)]):
        return False
    texts = [box.name, box.description] + [n.name for n in descendants(box)]
    check(any(name in t for t in texts), "the alert names %s: %r" % (name, texts))
    button = next((n for n in descendants(box) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON), None)
    meanwhile()
    if check(button is not None, "the alert has a button"):
        do(button, "Press")
    return check(wait_for(lambda: not any(w.getRole() == pyatspi.ROLE_ALERT for w in children(app)))
                 is not None, "the alert closes")


def alert(program):
    process, app, dialog = start(program)
    ok = control(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK")
    if not found(process, ok):
        return 1
    do(ok, "Press")

    # Behind the alert the dialog takes no input, a reader's actions included: CANCEL and
    # "Add All ->" pressed while it shows do nothing, before or after the alert's own button.
    def press_behind():
        for name in ["CANCEL", "Add All ->"]:
            do(control(dialog, pyatspi.ROLE_PUSH_BUTTON, name), "Press")
    answer_alert(app, "tavrin.ini", press_behind)
    check(process.poll() is None, "the dialog stays open after a failed save")
    selections = control(dialog, pyatspi.ROLE_LIST, "Current Selections:")
    check(selections is not None and selections.childCount == 0,
          "Add All -> pressed behind the alert added nothing")
    return close_with(process, control(dialog, pyatspi.ROLE_PUSH_BUTTON, "CANCEL"))


# A folder row opened by its action, for a folder that cannot be entered: the action answers at
# once, the box says why, and the dialog goes on where it was.
def refused(program):
    process, app, dialog = start(program)
    folders = control(dialog, pyatspi.ROLE_LIST, "Directory for Bitmaps:")
    if not found(process, folders):
        return 1
    names = rows(folders)
    loop = folders.queryTable().getAccessibleAt(names.index("[LOOP]"), 0) if "[LOOP]" in names else None
    check(loop is not None, "the folder list shows [LOOP]: %r" % rows(folders))
    if not found(process, loop):
        return 1
    asked = time.monotonic()
    do(loop, "Press")  # a reader waits for the answer: it must not wait for the box to close
    check(time.monotonic() - asked < 0.5, "the action answered after %.1f s" % (time.monotonic() - asked))
    answer_alert(app, "LOOP")
    check_in_start_folder(dialog, "the dialog stays in its folder")
    return close_with(process, control(dialog, pyatspi.ROLE_PUSH_BUTTON, "CANCEL"))


# A client that never says it is a screen reader finds the dialog, its names and its rows, and
# CANCEL ends it.
def unannounced(program):
    process, app, dialog = start(program, announce=False)
    check_names(dialog)
    bitmaps = control(dialog, pyatspi.ROLE_LIST, "Bitmaps in Directory:")
    if not found(process, bitmaps):
        return 1
    check_start_bitmaps(bitmaps)
    check("Selection" in bitmaps.get_interfaces(), "the bitmap list offers %r" % bitmaps.get_interfaces())
    return close_with(process, control(dialog, pyatspi.ROLE_PUSH_BUTTON, "CANCEL"))


if __name__ == "__main__":
    modes = {"choose": choose, "alert": alert, "refused": refused, "unannounced": unannounced}
    sys.exit(modes[sys.argv[2]](sys.argv[1]))
