#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

"""The program as a screen reader meets it over AT-SPI: the window is a frame
named by its title; the chart, its title, its axes, the table and its caption
are found and named; and the chart announces what show-roots plotted. What
the roots themselves read like is checked in-process
(tests/chart/TChartAccessibleTest.cpp), where typing is reliable, and what
Orca says of it all by tests/shell/orca_test.py.

    atspi_roots_test.py ROOTS_PROGRAM

Exits with 77 and says why when no AT-SPI session can be had here.
"""

import importlib.util
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "session"))
import display_session  # noqa: E402  (the session every check uses)

TIMEOUT_S = 60
MINUS = "\u2212"
# Qt 6.8 and later announce through an event of its own; before, the
# chart's notification comes into view.
ANNOUNCEMENT = "object:announcement"
SHOWING = "object:state-changed:showing"
EVENTS = (ANNOUNCEMENT, SHOWING)


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def run(program, env):
    # pyatspi finds the accessibility bus through the session it is imported in.
    import pyatspi
    from gi.repository import GLib

    heard = []

    def listen(event):
        if event.type.startswith(ANNOUNCEMENT) and isinstance(event.any_data, str):
            heard.append(event.any_data)
        elif event.type.startswith(SHOWING) and event.detail1 \
                and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            heard.append(event.source.name)

    context = GLib.MainContext.default()

    def dispatch():
        while context.pending():
            context.iteration(False)

    def pump_until(condition, what):
        deadline = time.monotonic() + TIMEOUT_S
        while time.monotonic() < deadline:
            dispatch()
            found = condition()
            if found:
                return found
            time.sleep(0.02)
        raise Failure(f"timed out waiting for {what()}")

    def find(root, predicate):
        return pyatspi.findDescendant(root, predicate) if root else None

    def application():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == "roots":
                return app
        return None

    # Qt's bridge asks the registry which events are listened to once, when
    # it connects, and only after that subscribes to the registry's notices
    # of new listeners: a listener that registers in between is never known
    # to the program, which then stays silent for good. So the listener is in
    # place, and the registry lists it, before the program starts. pyatspi
    # may return before the registry lists every event (seen under load), so
    # the registry is asked until it does.
    pyatspi.Registry.registerEventListener(listen, *EVENTS)
    listed = display_session.registry_listing(env)
    pump_until(lambda: {display_session.event_key(event) for event in EVENTS} <= listed(),
               lambda: f"the registry to list the listener (it lists {sorted(listed())})")

    process = subprocess.Popen([program], env=dict(env, LC_ALL="C.UTF-8"))
    try:
        app = pump_until(application, lambda: "the program on the accessibility bus")
        chart = pump_until(lambda: find(app, lambda a: a.getRole() == pyatspi.ROLE_CHART), lambda: "the chart")
        check(chart.name == "Корни", f"chart name {chart.name!r}")
        check(f"действительная ось от {MINUS}4 до 1" in chart.description, f"chart description {chart.description!r}")
        check(f"мнимая ось от {MINUS}2 до 2" in chart.description, f"chart description {chart.description!r}")
        texts = [child.name for child in chart if child.getRole() == pyatspi.ROLE_LABEL]
        check(texts == ["Корни", f"действительная ось от {MINUS}4 до 1", f"мнимая ось от {MINUS}2 до 2"],
              f"the chart's title and axes {texts}")
        check(not [child for child in chart if child.getRole() == pyatspi.ROLE_IMAGE],
              "no roots before any are plotted")
        frame = chart.parent
        check(frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "Переходная характеристика",
              f"the window {frame.getRoleName()} {frame.name!r}")

        table = find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE)
        check(table is not None and table.name == "Введите корни:", f"table {table and table.name!r}")
        caption = find(app, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name == "Введите корни:")
        check(caption is not None, "the caption")
        label_for = [relation.getTarget(0) for relation in caption.getRelationSet()
                     if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR]
        check(label_for and label_for[0] == table, "the caption is the table's label")

        # The button's own action, as a screen reader offers it, runs
        # show-roots on the empty table: that nothing is plotted is
        # announced to a listener the program knew of from the start.
        button = find(app, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        check(button is not None and button.name == "Показать корни", "the button")
        dispatch()
        heard.clear()
        button.queryAction().doAction(0)
        pump_until(lambda: "Корней на графике нет." in heard, lambda: f"the plot announced (heard {heard})")
    finally:
        process.terminate()
        process.wait(timeout=5)


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    missing = display_session.missing_tools(atspi=True)
    # Only looked for: pyatspi connects to a bus when imported.
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    if missing:
        print(f"SKIPPED: no AT-SPI check here, missing {', '.join(missing)} (./dev installs them)")
        return display_session.SKIP
    with display_session.display_session(atspi=True) as env:
        os.environ.update(env)
        try:
            run(argv[1], env)
        except Failure as failure:
            print(f"FAILED: {failure}")
            return 1
    print("PASSED: the window, the chart and the table read over AT-SPI, and show-roots is announced")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
