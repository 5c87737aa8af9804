#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

"""A private desktop session for the checks and tests that use the real
program: an X server of its own, and where asked a window manager and a
D-Bus session with the accessibility bus a screen reader listens on.

    display_session.py [--screen WxHxD] [--wm] [--atspi] COMMAND [ARGS...]

runs COMMAND inside the session (DISPLAY, and with --atspi the session bus
and Qt's accessibility bridge, set for it), stops everything it started
whatever happens, and returns COMMAND's exit status. Exits with SKIP (77)
and one line saying what is missing where a tool is not installed.
Python checks use display_session() directly.

The server is Xvfb on a random high display number, asked for by name, so
that its own lock refuses a number already taken: the low numbers are where
other servers look first. In a chroot the host's lock files are out of sight
but its abstract sockets are not: a server that cannot bind one ends, and the
next number is tried. Xvfb writes its number to a pipe once it takes clients,
so nothing waits on a guess.

-noreset: an X server resets itself whenever its last client disconnects,
and refuses whoever connects while it does. A check that polls the server
(xwininfo, xprop) while the program starts is exactly that pattern: each
poll that ends alone on the server resets it, and a program that connects in
that moment dies with "could not connect to display".
"""

import argparse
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
DEFAULT_SCREEN = "1280x1024x24"


def missing_tools(wm=False, atspi=False):
    """What this machine lacks for such a session, as a list of names."""
    tools = ["Xvfb"]
    if wm:
        tools += ["openbox", "xprop"]
    if atspi:
        tools += ["dbus-daemon", "dbus-send"]
    missing = [tool for tool in tools if shutil.which(tool) is None]
    if atspi and not os.access(BUS_LAUNCHER, os.X_OK):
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


def _wait_until(ready, what):
    deadline = time.monotonic() + START_TIMEOUT_S
    while time.monotonic() < deadline:
        if ready():
            return
        time.sleep(0.05)
    raise RuntimeError(f"{what} in {START_TIMEOUT_S} s")


def _start_xvfb(processes, screen, log):
    for _ in range(5):
        number = random.randrange(1000, 30000)
        display_read, display_write = os.pipe()
        xvfb = subprocess.Popen(
            ["Xvfb", f":{number}", "-displayfd", str(display_write), "-screen", "0", screen,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(display_write,), stdout=log, stderr=log)
        os.close(display_write)
        try:
            display = _read_line(display_read, "Xvfb")
        finally:
            os.close(display_read)
        if display and xvfb.poll() is None:
            processes.append(xvfb)
            return f":{display}"
        xvfb.wait()
    raise RuntimeError("Xvfb found no free display")


def _start_openbox(processes, env, runtime, log):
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
                                          stdout=log, stderr=log))
        deadline = time.monotonic() + START_TIMEOUT_S
        seen = b""
        while b"_NET_SUPPORTING_WM_CHECK(WINDOW)" not in seen:
            ready, _, _ = select.select([spy.stdout], [], [], max(0, deadline - time.monotonic()))
            chunk = os.read(spy.stdout.fileno(), 4096) if ready else b""
            if not chunk:
                raise RuntimeError(f"the window manager did not start in {START_TIMEOUT_S} s")
            # Only the end of what was read before can hold a part of the name.
            seen = seen[-64:] + chunk
    finally:
        spy.kill()
        spy.wait()


def _start_atspi(processes, env, log):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, stderr=log)
    processes.append(bus)
    env["DBUS_SESSION_BUS_ADDRESS"] = _read_line(bus.stdout.fileno(), "dbus-daemon")
    # A screen reader turns Qt's bridge on through the bus; the program may
    # start before one does, so the bridge is turned on directly.
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    processes.append(subprocess.Popen([BUS_LAUNCHER], env=env, stdout=log, stderr=log))

    def bus_named():
        reply = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=env, capture_output=True, text=True, check=False)
        return "boolean true" in reply.stdout

    _wait_until(bus_named, "org.a11y.Bus did not appear on the session bus")


def _stop(processes):
    for process in reversed(processes):
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


@contextlib.contextmanager
def display_session(screen=DEFAULT_SCREEN, wm=False, atspi=False):
    """Yields the environment a program of the session runs with; its
    XDG_RUNTIME_DIR is a folder of the session's own, removed with it, and
    the servers' output is in session.log there while it lasts."""
    processes = []
    runtime = tempfile.mkdtemp(prefix="roots-session-")
    os.chmod(runtime, 0o700)
    try:
        with open(os.path.join(runtime, "session.log"), "wb") as log:
            display = _start_xvfb(processes, screen, log)
            env = dict(os.environ, DISPLAY=display, XDG_RUNTIME_DIR=runtime,
                       ROOTS_DISPLAY_SESSION=display, QT_QPA_PLATFORM="xcb")
            env.pop("WAYLAND_DISPLAY", None)
            if wm:
                _start_openbox(processes, env, runtime, log)
            if atspi:
                _start_atspi(processes, env, log)
            yield env
    finally:
        _stop(processes)
        shutil.rmtree(runtime, ignore_errors=True)


def event_key(name):
    """An event's name as pyatspi and the registry both spell it: the registry
    lists "object:children-changed" as "Object:ChildrenChanged:"."""
    return name.rstrip(":").replace("-", "").lower()


def registry_listing(env):
    """Returns a function that asks the accessibility registry of the session
    `env` (one with atspi) which events it knows a listener for (as
    event_key() spells them), as a program's bridge asks when it connects.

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
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--screen", default=DEFAULT_SCREEN, help="WxHxD, default %(default)s")
    parser.add_argument("--wm", action="store_true", help="with a window manager (openbox)")
    parser.add_argument("--atspi", action="store_true", help="with a D-Bus session and the accessibility bus")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args(argv[1:])
    if not args.command:
        parser.error("no command given")
    missing = missing_tools(args.wm, args.atspi)
    if missing:
        print(f"SKIPPED: no display session can be started here, missing {', '.join(missing)}"
              " (./dev installs them)")
        return SKIP
    with display_session(args.screen, args.wm, args.atspi) as env:
        return subprocess.run(args.command, env=env, check=False).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv))
