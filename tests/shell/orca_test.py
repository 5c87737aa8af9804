#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

"""The program as a blind user meets it: Debian's screen reader Orca,
unchanged, listens while the keyboard alone drives the program in Russian,
and what Orca would say is read from its debug file (each "SPEECH OUTPUT"
line). No sound is made: speech goes to ALSA's null device.

    orca_test.py ROOTS_PROGRAM

Checked, as heard: the window is a frame named by its title; a cell editor
says which row and column it edits, over a filled cell too; the plot is
said the moment it is made, with the focus left on the button, once per
press, and not when a bad cell brings up the error box instead; Orca's
review of the screen reaches the chart's title, both axes with their ranges
and every root, the one outside the ranges too; the chart's menu, opened
with Shift+F10, says its item at once and gives the focus back when closed.
Also: the chart's children change no more than the plot did, and the
program prints no accessibility warning.

Exits with 77 and says why when Orca or its tools are missing here.
"""

import importlib.util
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "session"))
import display_session  # noqa: E402  (the session every check uses)

ORCA = "/usr/bin/orca"
LOCALE = "ru_RU.UTF-8"
TIMEOUT_S = 60
MINUS = "\u2212"

# Orca opens its debug file with Python's open(), which writes it in blocks;
# this runs Orca's own script with that one file opened line-buffered, so
# that each line can be read as soon as Orca writes it.
ORCA_RUNNER = """
import builtins, runpy, sys
debug_file, orca = sys.argv[1], sys.argv[2]
real_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == debug_file:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = [orca, "--debug-file", debug_file]
runpy.run_path(orca, run_name="__main__")
"""

SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*)'\s*(?:\[?\{.*)?$")
LISTENERS = re.compile(r"registering listeners for", re.IGNORECASE)
LISTENER = re.compile(r"registering listener for: (\S+)", re.IGNORECASE)
# Orca 43 writes an object as [role | name], Orca 48 as [role: 'name'].
CHART_CHILDREN = re.compile(r"EVENT MANAGER: object:children-changed:(add|remove)\S* for \[chart(?: \| |: ')Корни")
FOCUS_MOVED = r"(?i:changing locus ?of ?focus) .* to \["
WARNING = re.compile(r"accessib|atspi|at-spi|a11y|fix my children", re.IGNORECASE)
# Qt 6.8 knows no listener for windows destroyed, which Orca 48 registers,
# and says so once as it connects: Qt's gap, not the program's.
QT_UNKNOWN_LISTENER = re.compile(r'Subscription string not handled: "Window:Destroy:"')


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class OrcaLog:
    """Orca's debug file as it grows: what Orca said, and the events it got."""

    def __init__(self, path, processes):
        self.path = path
        self.processes = processes
        self.lines = []
        self.speech = []
        self._offset = 0
        self._partial = b""

    def _read(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(self._offset)
                data = log.read()
        except FileNotFoundError:
            return
        self._offset += len(data)
        *complete, self._partial = (self._partial + data).split(b"\n")
        for raw in complete:
            line = raw.decode("utf-8", "replace")
            self.lines.append(line)
            said = SPEECH.search(line)
            if said:
                self.speech.append(said.group(1))

    def mark(self):
        """Where the log stands now: what is said later is heard after it."""
        self._read()
        return len(self.speech), len(self.lines)

    def said_since(self, mark):
        self._read()
        return self.speech[mark[0]:]

    def lines_between(self, start, end):
        self._read()
        return self.lines[start[1]:end[1]]

    def _wait(self, done, what, since):
        # Polls the file: Orca writes it, nothing tells when. What ends the
        # wait is what Orca wrote, never the time that passed, which only
        # bounds it.
        deadline = time.monotonic() + TIMEOUT_S
        while not done():
            for name, process in self.processes.items():
                if process.poll() is not None:
                    # Orca refuses to start beside another Orca of the user,
                    # which may have been started since it was looked for.
                    if name == "orca" and other_orcas():
                        raise Skip("another Orca of this user started, and Orca runs only once per user")
                    raise Failure(f"{name} ended ({process.returncode}) while Orca was to {what}; "
                                  f"Orca said since: {self.said_since(since)}")
            if time.monotonic() > deadline:
                raise Failure(f"Orca did not {what} in {TIMEOUT_S} s; it said since: {self.said_since(since)}")
            time.sleep(0.05)

    def wait_for(self, condition, what, since=(0, 0)):
        """Waits until condition(what was said since `since`) holds; returns
        what was said."""
        self._wait(lambda: condition(self.said_since(since)), f"say {what}", since)
        return self.said_since(since)

    def wait_to_hear(self, text, since):
        """Waits until something said since `since` holds `text`."""
        return self.wait_for(lambda said: any(text in s for s in said), repr(text), since)

    def wait_for_lines(self, condition, what, since):
        """Waits until condition(the lines Orca logged after `since`) holds."""
        self._wait(lambda: condition(self.lines_between(since, (None, None))), f"log {what}", since)

    def wait_for_line(self, pattern, what, since):
        """Waits until Orca logs a line matching `pattern` after `since`."""
        self.wait_for_lines(lambda lines: any(re.search(pattern, line) for line in lines), what, since)


def registered_listeners(lines):
    """The events Orca listens to, read from its log once it has registered
    them all (as one run of lines), else None."""
    for first, line in enumerate(lines):
        if not LISTENERS.search(line):
            continue
        events = []
        for following in lines[first + 1:]:
            registered = LISTENER.search(following)
            if not registered:
                return events
            events.append(registered.group(1))
    return None


def orca_interpreter():
    with open(ORCA, "rb") as script:
        first = script.readline().decode().strip()
    return first[2:].split()[0] if first.startswith("#!") else sys.executable


def missing_tools():
    missing = display_session.missing_tools(wm=True, atspi=True)
    if not os.path.exists(ORCA):
        return missing + ["orca"]
    missing += [tool for tool in ("speech-dispatcher", "xdotool") if shutil.which(tool) is None]
    modules = subprocess.run([orca_interpreter(), "-c", "import speechd, pyatspi"], capture_output=True,
                             check=False)
    if modules.returncode != 0:
        missing.append("python3-speechd")
    if not any(os.path.exists(os.path.join(folder, "sd_espeak-ng"))
               for folder in ("/usr/lib/speech-dispatcher-modules",
                              "/usr/lib/x86_64-linux-gnu/speech-dispatcher-modules")):
        missing.append("speech-dispatcher-espeak-ng")
    return missing


def locale_environment(work):
    """The environment that puts programs in LOCALE, compiling it into `work`
    when the system lacks it."""
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True, check=False).stdout.split()
    if any(name.lower().replace("-", "") == LOCALE.lower().replace("-", "") for name in installed):
        return {"LANG": LOCALE, "LC_ALL": LOCALE}
    folder = os.path.join(work, "locale")
    os.makedirs(folder)
    built = subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", os.path.join(folder, LOCALE)],
                           capture_output=True, text=True, check=False) if shutil.which("localedef") else None
    if not built or built.returncode != 0:
        raise Skip(f"the locale {LOCALE} is missing and cannot be made here (the locales package makes it)")
    return {"LANG": LOCALE, "LC_ALL": LOCALE, "LOCPATH": folder}


def other_orcas():
    """Orca runs once per user: it refuses to start beside another one."""
    found = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True, text=True,
                           check=False)
    return found.stdout.split()


def key(env, *keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], env=env, check=True)


def type_text(env, text):
    subprocess.run(["xdotool", "type", "--", text], env=env, check=True)


def start_speech_dispatcher(env, work, processes):
    # Started here, in a process group of its own, rather than by Orca, so
    # that it and its synthesizer can be stopped by their ids: it outlives
    # SIGTERM.
    socket_path = os.path.join(env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    processes["speech-dispatcher"] = subprocess.Popen(
        ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
         "--socket-path", socket_path],
        env=env, stdout=open(os.path.join(work, "speech-dispatcher.log"), "wb"), stderr=subprocess.STDOUT,
        start_new_session=True)
    deadline = time.monotonic() + TIMEOUT_S
    while True:
        with socket.socket(socket.AF_UNIX) as probe:
            try:
                probe.connect(socket_path)
                return
            except OSError:
                pass
        if processes["speech-dispatcher"].poll() is not None or time.monotonic() > deadline:
            raise Failure("speech-dispatcher did not start")
        time.sleep(0.05)


def prepare_home(work):
    """Orca's and speech-dispatcher's own folders, and a sound device that
    takes everything and plays nothing: without one, speaking blocks."""
    env = {"HOME": work}
    for name, folder in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"), ("XDG_CACHE_HOME", "cache")):
        env[name] = os.path.join(work, folder)
        os.makedirs(env[name])
    os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher"))
    with open(os.path.join(env["XDG_CONFIG_HOME"], "speech-dispatcher", "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
    with open(os.path.join(work, ".asoundrc"), "w") as alsa:
        alsa.write("pcm.!default { type null }\nctl.!default { type null }\n")
    return env


def stop(process, first=signal.SIGTERM):
    if process.poll() is None:
        process.send_signal(first)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def run(program, session, work):
    env = dict(session, **prepare_home(work), **locale_environment(work))
    processes = {}
    log = OrcaLog(os.path.join(work, "orca-debug.out"), processes)
    roots_err = os.path.join(work, "roots.err")
    try:
        start_speech_dispatcher(env, work, processes)
        processes["orca"] = subprocess.Popen([orca_interpreter(), "-c", ORCA_RUNNER, log.path, ORCA], env=env,
                                             stdout=open(os.path.join(work, "orca.out"), "wb"),
                                             stderr=subprocess.STDOUT)
        # The program starts once the registry lists every listener Orca
        # registered.
        everything = (0, 0)
        log.wait_for_lines(lambda lines: registered_listeners(lines) is not None, "its listeners",
                              everything)
        wanted = {display_session.event_key(event) for event in registered_listeners(log.lines)}
        check(wanted, "Orca logged no listeners it registered")
        listed = display_session.registry_listing(env)
        deadline = time.monotonic() + TIMEOUT_S
        while not wanted <= listed():
            check(time.monotonic() < deadline,
                  f"the registry does not list Orca's listeners {sorted(wanted - listed())}")
            time.sleep(0.05)

        # The program turns its accessibility on because a screen reader
        # runs, as on a desktop, not because it is told to.
        program_env = dict(env)
        program_env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        start = log.mark()
        processes["roots"] = subprocess.Popen([program], env=program_env, stdout=subprocess.DEVNULL,
                                              stderr=open(roots_err, "wb"))
        log.wait_to_hear("Переходная характеристика рамка", start)
        log.wait_for_line(FOCUS_MOVED + "table", "the focus on the table", start)
        heard_start = log.said_since(start)
        # Orca's "speak title" names the window. (Asked first: Orca takes
        # KP_Enter soon after Return for a second press, another command.)
        mark = log.mark()
        key(env, "Insert+KP_Enter")
        log.wait_to_hear("Переходная характеристика", mark)

        def type_into_cell(text, row, column, leave="Down"):
            mark = log.mark()
            type_text(env, text)
            log.wait_to_hear(f"Строка {row}, столбец {column}", mark)
            # As a person would, the next key waits for Orca to follow the
            # focus (into a cell, which it says nothing of when empty).
            mark = log.mark()
            key(env, leave)
            log.wait_for_line(FOCUS_MOVED + "(table cell|(push )?button)", f"the focus following {leave}", mark)

        # The roots (−1; 1), (−0,5; −1,5), (3; 0) and (−2; 1), real parts
        # first, the decimal point typed as the table takes it. The table
        # starts on row 1, column +1; an open editor moves down with Down.
        for row, text in enumerate(("-1", "-0.5", "3", "-2"), start=1):
            type_into_cell(text, row, "+1")
        key(env, "Right", "Up", "Up", "Up", "Up")
        for row, text in enumerate(("1", "-1.5", "0", "1"), start=1):
            type_into_cell(text, row, "+i")
        # Typing over a filled cell opens its editor too, which says so.
        key(env, "Up")
        type_into_cell("1", 4, "+i")

        mark = log.mark()
        key(env, "Tab")
        log.wait_to_hear("Показать корни", mark)

        plot = (f"Корней на графике: 4. p4: {MINUS}2; 1. p1: {MINUS}1; 1. p2: {MINUS}0,5; {MINUS}1,5. "
                "p3: 3; 0 (вне видимой области).")
        plots = []

        def press_to_plot():
            start = log.mark()
            key(env, "Return")
            log.wait_to_hear(plot, start)
            end = log.mark()
            moved = [line for line in log.lines_between(start, end) if re.search(FOCUS_MOVED, line)]
            check(not moved, f"the focus moved as the plot was said: {moved}")
            plots.append((start, end))

        press_to_plot()

        # Orca's flat review from the top of the window, line by line.
        mark = log.mark()
        key(env, "Insert+KP_Home")
        review = log.wait_for(bool, "the first line of the review", mark)
        wanted_in_review = ["Корни", f"действительная ось от {MINUS}4 до 1", f"мнимая ось от {MINUS}2 до 2",
                            f"p4: {MINUS}2; 1", f"p1: {MINUS}1; 1", f"p2: {MINUS}0,5; {MINUS}1,5",
                            "p3: 3; 0 (вне видимой области)"]
        for _ in range(30):
            if all(any(text in line for line in review) for text in wanted_in_review):
                break
            before = len(review)
            key(env, "KP_Page_Up")
            review = log.wait_for(lambda said, count=before: len(said) > count, "the next line of the review",
                                  mark)
        missed = [text for text in wanted_in_review if not any(text in line for line in review)]
        check(not missed, f"flat review never reached {missed}; it read {review}")

        # The chart's menu from the keyboard says its item without Down, and
        # gives the focus back when closed.
        mark = log.mark()
        key(env, "shift+F10")
        log.wait_to_hear("Скопировать в буфер обмена", mark)
        mark = log.mark()
        key(env, "Escape")
        log.wait_to_hear("Показать корни", mark)

        # The button pressed again says the plot again. (Orca 48 lets the
        # same kind of event from one program through once in a tenth of a
        # second; this press comes as late as a person's would.)
        press_to_plot()

        # A bad cell, in row 5: the error box is heard, not the plot.
        mark = log.mark()
        key(env, "Tab")
        log.wait_for_line(FOCUS_MOVED + "table", "the focus back in the table", mark)
        type_into_cell("0", 5, "+i")
        key(env, "Left", "Up")
        mark = log.mark()
        type_into_cell("1-2", 5, "+1", leave="Tab")
        log.wait_to_hear("Показать корни", mark)
        error = log.mark()
        key(env, "Return")
        log.wait_to_hear("'1-2' is not a valid floating point value.", error)
        key(env, "Return")
        log.wait_to_hear("Показать корни", error)
        heard_error = log.said_since(error)

        # The window manager's close ends the program, with every event it
        # sent before told to Orca.
        key(env, "alt+F4")
        status = processes["roots"].wait(timeout=TIMEOUT_S)
        check(status == 0, f"the program ended with {status}")
    finally:
        for name in ("roots", "orca"):
            if name in processes:
                stop(processes[name])
        if "speech-dispatcher" in processes:
            speechd = processes["speech-dispatcher"]
            try:
                os.killpg(speechd.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            speechd.wait()

    check(not any("Корней на графике" in said for said in heard_start), f"a plot said at start: {heard_start}")
    every_plot = [said for said in log.speech if "Корней на графике" in said]
    check(len(every_plot) == 2, f"two presses, two plots said, not {every_plot}")
    check(not any("Корней на графике" in said for said in heard_error),
          f"the plot said over the error box: {heard_error}")
    # The first plot adds four roots to the chart; the second plots the same
    # roots and changes no child.
    for (start, end), expected in zip(plots, (["add"] * 4, [])):
        changes = [m.group(1) for line in log.lines_between(start, end) if (m := CHART_CHILDREN.search(line))]
        check(changes == expected, f"a plot changed the chart's children by {changes}, not {expected}")
    with open(roots_err, encoding="utf-8", errors="replace") as err:
        printed = err.read().splitlines()
    warnings = [line for line in printed if WARNING.search(line) and not QT_UNKNOWN_LISTENER.search(line)]
    check(not warnings, f"the program printed accessibility warnings: {warnings[:5]} ({len(warnings)} lines)")
    return log


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    missing = missing_tools()
    if importlib.util.find_spec("gi") is None:
        missing.append("python3-gi")
    if missing:
        print(f"SKIPPED: Orca cannot listen here, missing {', '.join(missing)} (./dev installs them)")
        return display_session.SKIP
    if other_orcas():
        print("SKIPPED: another Orca of this user runs, and Orca runs only once per user")
        return display_session.SKIP
    work = tempfile.mkdtemp(prefix="roots-orca-")
    log = None
    try:
        with display_session.display_session(wm=True, atspi=True) as session:
            log = run(argv[1], session, work)
    except Skip as skip:
        print(f"SKIPPED: {skip}")
        return display_session.SKIP
    except Failure as failure:
        print(f"FAILED: {failure}")
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    print("PASSED: Orca said:")
    for said in log.speech:
        print(f"  {said!r}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
