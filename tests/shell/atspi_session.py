#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

"""A private X display, D-Bus session and accessibility bus, as a desktop
with a screen reader gives a program, for the tests that listen the way a
screen reader does.

    atspi_session.py [--window-manager] COMMAND [ARGS...]

runs COMMAND inside such a session with Qt's accessibility bridge on and
returns its exit status; it exits with SKIP (77) and says why when a tool is
missing here. With --window-manager, openbox manages the display, as a
desktop's window manager would: it gives the keyboard to the window that
asks for it, which a screen reader follows.
"""

import contextlib
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
START_TIMEOUT_S = 60


WINDOW_MANAGER_TOOLS = ("openbox", "xprop")


def missing_tools(window_manager=False):
    """What this machine lacks for a session, as a list of names."""
    tools = ("Xvfb", "dbus-daemon", "dbus-send") + (WINDOW_MANAGER_TOOLS if window_manager else ())
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if not os.access(BUS_LAUNCHER, os.X_OK):
        missing.append(BUS_LAUNCHER)
    return missing


def _read_line(stream_fd, what):
    ready, _, _ = select.select([stream_fd], [], [], START_TIMEOUT_S)
    if not ready:
        raise RuntimeError(f"{what} did not start in {START_TIMEOUT_S} s")
    line = b""
    while not line.endswith(b"\n"):
        chunk = os.read(stream_fd, 256)
        if not chunk:
            break
        line += chunk
    return line.decode().strip()


def _wait_for_name(env, name):
    deadline = time.monotonic() + START_TIMEOUT_S
    while time.monotonic() < deadline:
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
            env=env, capture_output=True, text=True, check=False)
        if "boolean true" in reply.stdout:
            return
        time.sleep(0.05)
    raise RuntimeError(f"{name} did not appear on the session bus")


def _start_xvfb(processes):
    # The low display numbers are the ones other servers on the machine take
    # first; a random high one rarely meets another.
    for _ in range(5):
        number = random.randrange(1000, 30000)
        display_read, display_write = os.pipe()
        # Xvfb writes its display number once it takes clients. -noreset keeps
        # it from refusing a client that connects as the last other one leaves
        # (tests/support/own_xvfb.sh says more).
        xvfb = subprocess.Popen(
            ["Xvfb", f":{number}", "-displayfd", str(display_write), "-screen", "0", "1280x1024x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(display_write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(display_write)
        try:
            display = _read_line(display_read, "Xvfb")
        finally:
            os.close(display_read)
        if display and xvfb.poll() is None:
            processes.append(xvfb)
            return display
        xvfb.wait()
    raise RuntimeError("Xvfb found no free display")


def _start_window_manager(env, runtime, processes):
    # A window manager says it runs by setting _NET_SUPPORTING_WM_CHECK on the
    # root window. xprop -spy prints the root window's properties now and at
    # each change, so nothing is polled; it is asked for all of them, since it
    # cannot watch a property whose name the server does not know yet.
    spy = subprocess.Popen(["xprop", "-root", "-spy"], env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL)
    try:
        # Its settings are the system's, whatever the user set for it.
        processes.append(subprocess.Popen(["openbox", "--sm-disable"],
                                          env=dict(env, XDG_CONFIG_HOME=os.path.join(runtime, "config")),
                                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        deadline = time.monotonic() + START_TIMEOUT_S
        seen = b""
        while b"_NET_SUPPORTING_WM_CHECK(WINDOW)" not in seen:
            ready, _, _ = select.select([spy.stdout], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(spy.stdout.fileno(), 4096) if ready else b""
            if not chunk:
                raise RuntimeError(f"openbox did not start in {START_TIMEOUT_S} s")
            # Only the end of what was read before can hold a part of the name.
            seen = seen[-64:] + chunk
    finally:
        spy.kill()
        spy.wait()


@contextlib.contextmanager
def atspi_session(window_manager=False):
    """Yields the environment a program of the session runs with; with
    `window_manager`, once openbox manages the display."""
    processes = []
    runtime = tempfile.mkdtemp(prefix="roots-atspi-")
    try:
        display = _start_xvfb(processes)

        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        processes.append(bus)
        address = _read_line(bus.stdout.fileno(), "dbus-daemon")

        env = dict(os.environ, DISPLAY=f":{display}", DBUS_SESSION_BUS_ADDRESS=address,
                   XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="xcb",
                   # A screen reader turns the bridge on through the bus; here
                   # no screen reader runs, so it is turned on directly.
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("WAYLAND_DISPLAY", None)
        processes.append(subprocess.Popen([BUS_LAUNCHER], env=env, stdout=subprocess.DEVNULL,
                                          stderr=subprocess.DEVNULL))
        _wait_for_name(env, "org.a11y.Bus")
        if window_manager:
            _start_window_manager(env, runtime, processes)
        yield env
    finally:
        for process in reversed(processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        shutil.rmtree(runtime, ignore_errors=True)


def event_key(name):
    """An event's name as pyatspi and the registry both spell it: the registry
    lists "object:children-changed" as "Object:ChildrenChanged:"."""
    return name.rstrip(":").replace("-", "").lower()


def registry_listing(env):
    """Returns a function that asks the accessibility registry of the session
    `env` which events it knows a listener for (as event_key() spells them),
    as a program's bridge asks when it connects.

    Qt's bridge asks once, when it connects, and only after that subscribes to
    the registry's notices of new listeners: a listener that registers in
    between is never known to the program, which then stays silent for good.
    And a listener may be told it is registered before the registry lists it.
    So a listener waits until the registry lists it before the program starts.
    """
    from gi.repository import Gio, GLib

    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION

    def call(connection, name, path, interface, method, reply):
        return connection.call_sync(name, path, interface, method, None, GLib.VariantType(reply),
                                    Gio.DBusCallFlags.NONE, -1, None).unpack()[0]

    session = Gio.DBusConnection.new_for_address_sync(env["DBUS_SESSION_BUS_ADDRESS"], flags, None, None)
    address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", "(s)")
    session.close_sync(None)
    bus = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)

    def listed():
        listeners = call(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                         "GetRegisteredEvents", "(a(ss))")
        return {event_key(event) for _, event in listeners}

    return listed


def main(argv):
    command = argv[1:]
    window_manager = bool(command) and command[0] == "--window-manager"
    if window_manager:
        command = command[1:]
    if not command:
        print(__doc__, file=sys.stderr)
        return 2
    missing = missing_tools(window_manager)
    if missing:
        print(f"SKIPPED: no AT-SPI session can be started here, missing {', '.join(missing)}"
              " (./dev installs them)")
        return SKIP
    with atspi_session(window_manager) as env:
        return subprocess.run(command, env=env, check=False).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
