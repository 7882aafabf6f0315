"""What the tests over the accessibility bus share: the event loop, waiting,
walking the tree, finding an application, and keys synthesized on the X
server as a user would type them."""

import os
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 20.0  # seconds for a window to appear and for each step to settle


class Failure(Exception):
    pass


def window_environment(**more):
    """The environment of a window under test: on the X server, registered
    on the bus, and with a decimal comma, as on a Polish desktop."""
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       LC_NUMERIC="pl_PL.UTF-8", **more)
    environment.pop("LC_ALL", None)
    return environment


def pump(seconds):
    """Runs the event loop that delivers AT-SPI events for `seconds`."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, condition):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        pump(0.1)
    raise Failure(f"timed out waiting for {what}")


def descendants(accessible):
    yield accessible
    for index in range(accessible.get_child_count()):
        child = accessible.get_child_at_index(index)
        if child is not None:
            yield from descendants(child)


def find_application(name):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        if application is not None and application.get_name() == name:
            return application
    return None


def key(keysym):
    Atspi.generate_keyboard_event(keysym, None, Atspi.KeySynthType.SYM)


def with_modifier(mask, keysym):
    Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.LOCKMODIFIERS)
    key(keysym)
    Atspi.generate_keyboard_event(mask, None, Atspi.KeySynthType.UNLOCKMODIFIERS)


SHIFT = 1 << Atspi.ModifierType.SHIFT
CONTROL = 1 << Atspi.ModifierType.CONTROL


def typed(text):
    Atspi.generate_keyboard_event(0, text, Atspi.KeySynthType.STRING)


def click(accessible):
    """A click in the middle of `accessible`; with no window manager this is
    what makes the window active."""
    extents = Atspi.Component.get_extents(accessible, Atspi.CoordType.SCREEN)
    Atspi.generate_mouse_event(extents.x + extents.width // 2, extents.y + extents.height // 2, "b1c")
