"""What a screen reader gets from the program over the accessibility bus (AT-SPI), asked the way
a reader such as Orca asks: through pyatspi, Debian's Python client of the bus. Run inside
tools/with_accessibility_bus.sh."""

import time

import pyatspi
from gi.repository import GLib

# What the program's windows are described as.
SIMULATION = "Ventana de simulación"
TITLE = "Ventana de título"


def pump(seconds=0.0):
    """Lets the bus deliver what it has, for at least the given time."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.01)


def wait_for(condition, what, timeout=20):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        pump()
        try:
            value = condition()
        except Exception:  # an object that is going away while the reader asks
            value = None
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f"timed out waiting for {what}")


def application(name, pid):
    """The application of that name and process on the bus."""
    def found():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.get_process_id() == pid:
                return app
        return None
    return wait_for(found, f"the application {name} on the accessibility bus")


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def shown_frame(app, description):
    """The application's window whose description begins with that, once a reader can see it."""
    def found():
        for window in app:
            if window.description.startswith(description) and "showing" in states(window):
                return window
        return None
    return wait_for(found, f"a shown window described as {description!r}")


def on_bus(started):
    """The program started (a desktop.Program), as the accessibility bus has it."""
    return application("Rotelia", started.process.pid)


def simulation_frame(started):
    """The program's simulation window, once a reader can see it."""
    return shown_frame(on_bus(started), SIMULATION)


def children(obj):
    return [obj.getChildAtIndex(i) for i in range(obj.childCount)]


def find(window, role, name):
    for child in children(window):
        if child.getRoleName() == role and child.name == name:
            return child
    raise AssertionError(f"no {role} named {name!r} in {window.name!r}")


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, -1)


def value_of(readout):
    """What a readout's text says: its text without the spaces it is filled out with to the
    room it has, so that a reviewing reader always reads it in full."""
    return text_of(readout).rstrip(" ")


def relation_targets(obj, relation):
    targets = []
    for found in obj.getRelationSet():
        if found.getRelationType() == relation:
            targets += [found.getTarget(i) for i in range(found.getNTargets())]
    return targets


def focused(window):
    for child in children(window):
        if "focused" in states(child):
            return child
    return None


def describe(obj, depth=0):
    """The tree as a reader sees it, one object a line."""
    line = "  " * depth + f"[{obj.getRoleName()}] {obj.name!r}"
    if obj.description:
        line += f" ({obj.description})"
    try:
        line += f" text {text_of(obj)!r}"
    except NotImplementedError:
        pass
    try:
        value = obj.queryValue()
        line += (f" value {value.currentValue:g} of {value.minimumValue:g}"
                 f"..{value.maximumValue:g} by {value.minimumIncrement:g}")
    except NotImplementedError:
        pass
    lines = [line]
    for child in children(obj):
        lines += describe(child, depth + 1)
    return lines


class EventCounter:
    """Counts what the bus reports of the program's objects, by the name of the object: the
    changes of their text, and of anything else about them (their name, their description)."""

    EVENTS = ("object:text-changed:insert", "object:property-change")

    def __init__(self):
        self.counts = {}
        self.other = {}
        pyatspi.Registry.registerEventListener(self._heard, *self.EVENTS)

    def _heard(self, event):
        name = event.source.name if event.source else ""
        counts = self.counts if event.type.startswith("object:text-changed") else self.other
        counts[name] = counts.get(name, 0) + 1

    def clear(self):
        pump()
        self.counts = {}
        self.other = {}

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._heard, *self.EVENTS)
