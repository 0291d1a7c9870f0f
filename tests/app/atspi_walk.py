# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks Pegulator's window over AT-SPI, as a screen reader does, and checks
what it finds: the row of tabs as a page tab list of the nine pages, which a
reader can select; every entry, list and result named; no two controls of a
page named alike; the drawn arrows left out; and the S-meter's reading.

Usage: atspi_walk.py PROGRAM (within a D-Bus session, on an X display)."""
import subprocess
import sys
import time

import pyatspi

CAPTIONS = [
    "U --> dBµV, W, dBm ", "U, P --> dB, dBµV, dBm", "dB --> 1:n (P, U)", "dBm --> P, U",
    "dBµV --> U, S-Wert", "Koaxialkabel", "EIRP/ERP", "SWR", "Feldstärke",
]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def wait_for(predicate, what, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    sys.exit(f"FAIL: {what} within {seconds} s")


def find_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name.lower().startswith("pegulator") and app.childCount > 0:
            return app
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def first(node, role, name=None):
    for child in descendants(node):
        if child.getRole() == role and (name is None or child.name == name):
            return child
    return None


def text_of(node):
    """The text a label shows: its text, or its name for a plain label."""
    try:
        text = node.queryText()
    except NotImplementedError:
        return node.name
    return text.getText(0, text.characterCount)


def main():
    # The registry up before the program asks to be listed in it.
    wait_for(lambda: pyatspi.Registry.getDesktop(0) is not None, "the accessibility registry")
    pyatspi.Registry.getDesktop(0).childCount
    program = subprocess.Popen([sys.argv[1]])
    try:
        app = wait_for(find_app, "the program on the accessibility bus")
        frame = wait_for(lambda: first(app, pyatspi.ROLE_FRAME), "the main window")
        walk(frame)
    finally:
        program.terminate()
        program.wait(10)
    if failures:
        sys.exit(f"{len(failures)} checks failed")
    print("AT-SPI walk: all checks passed")


def walk(frame):
    tabs = wait_for(lambda: first(frame, pyatspi.ROLE_PAGE_TAB_LIST), "a page tab list")
    names = [tab.name for tab in tabs]
    roles = {tab.getRole() for tab in tabs}
    check(names == CAPTIONS, f"the nine page tabs, found {names}")
    check(roles == {pyatspi.ROLE_PAGE_TAB}, f"page tabs only, found {roles}")
    check(tabs[0].getState().contains(pyatspi.STATE_SELECTED), "the first tab selected at the start")

    for index, caption in enumerate(CAPTIONS):
        tab = tabs[index]
        check(tab.getState().contains(pyatspi.STATE_SELECTABLE), f"tab {caption!r} selectable")
        action = tab.queryAction()
        actions = [action.getName(i).lower() for i in range(action.nActions)]
        check("press" in actions, f"tab {caption!r} offers press, has {actions}")
        action.doAction(actions.index("press"))
        wait_for(lambda: tabs[index].getState().contains(pyatspi.STATE_SELECTED), f"tab {caption!r} selected")
        others = [t.name for i, t in enumerate(tabs) if i != index and t.getState().contains(pyatspi.STATE_SELECTED)]
        check(not others, f"only {caption!r} selected, also {others}")
        page = wait_for(lambda: first(frame, pyatspi.ROLE_PANEL, caption), f"the page {caption!r} shown")
        check_page(caption, page)

    check_meter(frame, tabs)


def check_page(caption, page):
    named = {}
    for node in descendants(page):
        role = node.getRole()
        if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX):
            check(node.name != "", f"{caption}: an entry or list without a name")
            named.setdefault(node.name, []).append(role)
        if role == pyatspi.ROLE_LABEL:
            shown = text_of(node)
            check(not shown or not set(shown) <= set("-<>= "),
                  f"{caption}: the arrow {shown!r} read out")
            if node.name != shown:
                named.setdefault(node.name, []).append(role)
    repeated = [name for name, roles in named.items() if len(roles) > 1]
    check(not repeated, f"{caption}: names that repeat: {repeated}")
    check(named, f"{caption}: no named entries or results")


def set_text(entry, text):
    entry.queryEditableText().setTextContents(text)


def check_meter(frame, tabs):
    tabs[4].queryAction().doAction(0)
    page = wait_for(lambda: first(frame, pyatspi.ROLE_PANEL, CAPTIONS[4]), "the S-meter page")
    entry = first(page, pyatspi.ROLE_TEXT, "Pegel in dBµV")
    check(entry is not None, "the entry 'Pegel in dBµV'")
    meter = first(page, pyatspi.ROLE_LABEL, "S-Meter")
    check(meter is not None, "the S-meter named 'S-Meter'")
    voltage = first(page, pyatspi.ROLE_LABEL, "Spannung in µV")
    if entry is None or meter is None:
        return
    # HF: S9 is 34 dBµV, an S-step 6 dB below it; above S9 the dB are counted.
    for level, reading in [("34", "S9"), ("10", "S5"), ("-14", "S1"), ("22", "S7"), ("54", "S9 +20 dB"),
                           ("94", "S9 +60 dB"), ("95", "über S9 +60 dB"), ("-21", "S0")]:
        set_text(entry, level)
        check(meter.description == reading, f"at {level} dBµV the meter reads {reading!r}, found {meter.description!r}")
        check(text_of(meter) == reading, f"at {level} dBµV the meter's text is {reading!r}, found {text_of(meter)!r}")
    set_text(entry, "34")
    if voltage is not None:
        check(text_of(voltage) == "50.12", f"34 dBµV reads 50.12 µV, found {text_of(voltage)!r}")


main()
