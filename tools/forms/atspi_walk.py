#!/usr/bin/python3
"""Walks the program's windows as a screen reader finds them, through AT-SPI.

Run inside a private desktop (see tools/forms/atspi-walk), with the program
already started. It works the program only through the accessibility bus, as
a screen reader's user would (text typed into boxes, buttons and menu items
pressed through their actions): it fills the main form, makes the reading,
and opens every window the program has one after another (the reading, the
chart wheel, the timeline, the Points view, both Sabian calendars, Solar
Return and the return's reading, Today's Symbols, Open Birth, the import
result, About, the print dialog, the whole chart's reading and Points view,
the exit screen). In each window it counts the controls a person operates,
those that say what they are (a name, or for a combo box a label relation),
and those whose words no other control of the window uses. It prints a table, one row a window, and, with --list,
every control:

    atspi_walk.py [--list] [--wait SECONDS] [--import CSV_FILE] [--place-events]

Before the windows, it picks a place from the City box's list as a person
does (the keys typed by xdotool into the main form's window, given the X
focus) and listens to what a screen reader hears: each box the pick filled
says its text changed, the City box's description sums up what was filled
in (the zone line too), the zone line is heard once as it changes, and the
reader's focus comes back to the City box. --place-events does only that.

It exits non-zero when a window could not be reached, when a control of
any window says nothing of what it is or says what another says, or when
the place pick was not heard as it should be.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

INTERACTIVE = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_LINK,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_TABLE,
    pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_DATE_EDITOR,
}
# The parts of a control that belong to it (cells, a list's items, a scroll bar).
INSIDE = {pyatspi.ROLE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE, pyatspi.ROLE_COMBO_BOX,
          pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_SPIN_BUTTON}
WINDOWS = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT,
           pyatspi.ROLE_FILE_CHOOSER}
LIMIT = 30.0  # seconds a window may take to come or go


class Unreached(Exception):
    pass


def label_texts(node):
    texts = []
    try:
        for relation in node.getRelationSet():
            if relation.getRelationType() != pyatspi.RELATION_LABELLED_BY:
                continue
            for i in range(relation.getNTargets()):
                name = relation.getTarget(i).name.strip()
                if name:
                    texts.append(name)
    except Exception:  # a control gone while it was read
        pass
    return texts


def what_it_is(node):
    labels = label_texts(node)
    if node.getRole() == pyatspi.ROLE_COMBO_BOX:
        # A combo box is named by its current text whatever the program
        # says: its label relation and description say what it is.
        return "/".join(labels) + (" - " + node.description if labels else "")
    name = node.name.strip()
    return name or "/".join(labels)


def shown(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_VISIBLE) and states.contains(pyatspi.STATE_SHOWING)


def controls(node, found):
    for child in node:
        if child is None:
            continue
        role = child.getRole()
        states = child.getState()
        focusable = states.contains(pyatspi.STATE_FOCUSABLE)
        if ((role in INTERACTIVE or focusable) and states.contains(pyatspi.STATE_VISIBLE)
                and role != pyatspi.ROLE_SCROLL_BAR):
            found.append(child)
        if role not in INSIDE:
            controls(child, found)
    return found


def find(node, role, name=None, depth=40):
    """The first node under `node` (itself included) of `role` whose name is or starts
    with `name`."""
    if node is None or depth < 0:
        return None
    try:
        if node.getRole() == role and (name is None or node.name == name
                                       or node.name.startswith(name)):
            return node
        for child in node:
            hit = find(child, role, name, depth - 1)
            if hit is not None:
                return hit
    except Exception:  # gone while walked
        return None
    return None


def do(node, *names):
    """Does the first of `names` that the node offers (Press, Click, Toggle)."""
    action = node.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    for name in names:
        if name in offered:
            action.doAction(offered.index(name))
            return
    raise Unreached(f"{node.getRoleName()} {node.name!r} offers {offered}, not {names}")


def press(node):
    do(node, "Press", "press", "Click", "click", "Toggle")


_bus = None


def press_modal(node):
    """Presses a control whose action opens a modal window. The toolkit answers
    such a press only when the window closes, so the press is sent without
    waiting for the answer."""
    global _bus
    action = node.queryAction()
    offered = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in offered:
        raise Unreached(f"{node.getRoleName()} {node.name!r} offers {offered}, not Press")
    if _bus is None:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        _bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    _bus.call(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction",
              GLib.Variant("(i)", (offered.index("Press"),)), None, Gio.DBusCallFlags.NONE, -1,
              None, None)


def type_into(node, text):
    node.queryEditableText().setTextContents(text)


def menu(window, *path, modal=False):
    """Presses a menu item by its path from the window's menu bar."""
    at = find(window, pyatspi.ROLE_MENU_BAR)
    if at is None:
        raise Unreached(f"{window.name!r} has no menu bar")
    for caption in path:
        hit = None
        for child in at:
            if child is not None and child.getRole() == pyatspi.ROLE_MENU_ITEM \
                    and child.name == caption:
                hit = child
                break
            if child is not None and child.getRole() == pyatspi.ROLE_POPUP_MENU:
                for item in child:
                    if item is not None and item.name == caption:
                        hit = item
                        break
            if hit is not None:
                break
        if hit is None:
            raise Unreached(f"no menu item {caption!r} in {window.name!r}")
        at = hit
    (press_modal if modal else press)(at)


class Program:
    def __init__(self, wait):
        desktop = pyatspi.Registry.getDesktop(0)
        deadline = time.monotonic() + wait
        self.app = None
        while self.app is None:
            for app in desktop:
                if app is not None and app.name.lower().startswith("halvarin"):
                    self.app = app
            if self.app is None:
                if time.monotonic() > deadline:
                    raise Unreached("the program is not on the accessibility bus")
                time.sleep(0.2)

    def windows(self):
        found = []
        for window in self.app:
            try:
                if window is not None and window.getRole() in WINDOWS and shown(window):
                    found.append(window)
            except Exception:
                pass
        return found

    def window(self, title, exact=False):
        """Waits for the shown window whose title is (or starts with) `title`."""
        deadline = time.monotonic() + LIMIT
        while True:
            for window in self.windows():
                if window.name == title or (not exact and window.name.startswith(title)):
                    return window
            if time.monotonic() > deadline:
                seen = [w.name for w in self.windows()]
                raise Unreached(f"no window {title!r} came (shown: {seen})")
            time.sleep(0.1)

    def new_window(self, before, what):
        """Waits for a shown window that is not among `before`."""
        deadline = time.monotonic() + LIMIT
        while True:
            for window in self.windows():
                if window not in before:
                    return window
            if time.monotonic() > deadline:
                raise Unreached(f"{what} did not come")
            time.sleep(0.1)

    def gone(self, window):
        deadline = time.monotonic() + LIMIT
        while time.monotonic() < deadline:
            try:
                if window not in self.windows():
                    return
            except Exception:
                return
            time.sleep(0.1)
        raise Unreached(f"{window.name!r} stayed open")


class Walk:
    def __init__(self, listing):
        self.listing = listing
        self.rows = []
        self.faults = 0

    def count(self, label, window):
        found = controls(window, [])
        said = [what_it_is(node) for node in found]
        named = sum(1 for words in said if words)
        unique = sum(1 for words in said if words and said.count(words) == 1)
        roles = {}
        for node in found:
            roles[node.getRoleName()] = roles.get(node.getRoleName(), 0) + 1
        self.rows.append((label, window.name, window.getRoleName(), len(found), named, unique,
                          ", ".join(f"{n} {r}" for r, n in sorted(roles.items()))))
        if named != len(found) or unique != len(found):
            self.faults += 1
        if self.listing:
            print(f"{label}: {window.name!r} ({window.getRoleName()})")
            for node, words in zip(found, said):
                actions = []
                try:
                    action = node.queryAction()
                    actions = [action.getName(i) for i in range(action.nActions)]
                except NotImplementedError:
                    pass
                mark = "" if words and said.count(words) == 1 else "  <-- " + (
                    "says nothing" if not words else "said twice")
                print(f"    {node.getRoleName():12} {words!r}  actions={actions}{mark}")

    def unreached(self, label, why):
        self.rows.append((label, "-", "-", "-", "-", "-", f"not reached: {why}"))
        self.faults += 1

    def table(self):
        print("| window | title | role | interactive | with a meaningful name | unique names | controls |")
        print("|---|---|---|---|---|---|---|")
        for row in self.rows:
            print("| " + " | ".join(str(cell) for cell in row) + " |")


class Ears:
    """What a screen reader hears of the program's changes, from the bus."""

    KINDS = ("object:text-changed:insert", "object:text-changed:delete",
             "object:property-change:accessible-description",
             "object:property-change:accessible-name", "object:state-changed:focused")

    def __init__(self):
        self.heard = []
        pyatspi.Registry.registerEventListener(self._hear, *self.KINDS)

    def _hear(self, event):
        try:
            source = event.source
            self.heard.append((event.type, source.getRoleName(), source.name,
                               source.description, event.detail1,
                               event.any_data if isinstance(event.any_data, str) else ""))
        except Exception:  # a control gone as it was heard
            pass

    def listen_until(self, condition, seconds=LIMIT):
        """Hears the bus until `condition()` holds; false when it never did."""
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while True:
            while context.iteration(False):
                pass
            if condition():
                return True
            if time.monotonic() > deadline:
                return False
            time.sleep(0.02)

    def of(self, kind, name=None, role=None):
        return [h for h in self.heard if h[0].startswith(kind) and (name is None or h[2] == name)
                and (role is None or h[1] == role)]

    def stop(self):
        pyatspi.Registry.deregisterEventListener(self._hear, *self.KINDS)


def x_window(title):
    """The X window of the shown window titled `title`."""
    try:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                "^" + re.escape(title) + "$"], capture_output=True, text=True,
                               check=False, timeout=LIMIT).stdout.split()
    except subprocess.TimeoutExpired as why:
        raise Unreached(f"xdotool search: {why}") from why
    if not found:
        raise Unreached(f"no X window titled {title!r}")
    return found[0]


def keys(*words):
    try:
        subprocess.run(["xdotool", *words], check=True, timeout=LIMIT)
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as why:
        raise Unreached(f"xdotool {' '.join(words)}: {why}") from why


def text_of(node):
    text = node.queryText()
    return text.getText(0, -1)


def place_events(main_form):
    """Picks "Pune" from the City box's list by keys and says what was not heard."""
    missing = []
    boxes = {name: find(main_form, pyatspi.ROLE_TEXT, name)
             for name in ("City", "State", "Country", "Latitude degrees", "Latitude minutes",
                          "Longitude degrees", "Longitude minutes")}
    if any(box is None for box in boxes.values()):
        raise Unreached("the main form's place boxes are not all there")
    city = boxes["City"]
    ears = Ears()
    try:
        # The X focus to the form's window (no window manager gives it), the
        # keyboard focus to City, and the name typed as a person types it.
        keys("windowfocus", "--sync", x_window(main_form.name))
        typed = False
        for _ in range(3):
            type_into(city, "")
            city.queryComponent().grabFocus()
            if not ears.listen_until(lambda: city.getState().contains(pyatspi.STATE_FOCUSED)):
                continue
            keys("type", "--delay", "40", "Poona")
            if ears.listen_until(lambda: text_of(city) == "Poona", 10):
                typed = True
                break
        if not typed:
            raise Unreached(f"the keys typed did not reach City (it holds {text_of(city)!r})")
        ears.heard.clear()
        keys("key", "Down", "Return")
        if not ears.listen_until(lambda: text_of(boxes["State"]) == "Maharashtra"):
            raise Unreached(f"the pick filled no State (it holds {text_of(boxes['State'])!r})")
        # Heard: every box's new text, the description, the zone line, the focus.
        ears.listen_until(lambda: ears.of("object:state-changed:focused", "City")
                          and ears.of("object:property-change:accessible-description", "City")
                          and any(h[1] == "label" and h[2].startswith("Asia/Kolkata")
                                  for h in ears.of("object:property-change:accessible-name")))
        for name, box in boxes.items():
            inserted = [h for h in ears.of("object:text-changed:insert", name)
                        if h[5] == text_of(box)]
            if not inserted:
                missing.append(f"{name}: no text change to {text_of(box)!r} heard")
        described = ears.of("object:property-change:accessible-description", "City")
        zone_names = [h for h in ears.of("object:property-change:accessible-name", role="label")
                      if h[2].startswith("Asia/Kolkata")]
        if len(described) != 1:
            missing.append(f"City: its description's change heard {len(described)} times, not once")
        summary = city.description
        if not summary.startswith("Filled in from the atlas: Pune, Maharashtra, India"):
            missing.append(f"City: its description says {summary!r}")
        if len(zone_names) != 1:
            missing.append(f"the zone line heard {len(zone_names)} times as it changed, not once")
        elif zone_names[0][2] not in summary:
            missing.append("City: its description leaves out the zone line")
        focused = [h for h in ears.of("object:state-changed:focused") if h[4] == 1]
        if not focused or focused[-1][2] != "City":
            missing.append("the reader's focus did not come back to City"
                           + (f" (it is on {focused[-1][2]!r})" if focused else ""))
    finally:
        ears.stop()
    return missing, ears.heard


def button(window, name):
    hit = find(window, pyatspi.ROLE_PUSH_BUTTON, name)
    if hit is None:
        raise Unreached(f"no button {name!r} in {window.name!r}")
    return hit


def close_with(program, window, name):
    press(button(window, name))
    program.gone(window)


def fill_main_form(main, place_picked):
    texts = {"Name": "Ravi"}
    if not place_picked:
        texts.update({"Latitude degrees": "28", "Latitude minutes": "36",
                      "Longitude degrees": "77", "Longitude minutes": "13", "City": "Delhi"})
    for name, text in texts.items():
        box = find(main, pyatspi.ROLE_TEXT, name)
        if box is None:
            raise Unreached(f"no box {name!r} on the main form")
        type_into(box, text)


def step(walk, label, action):
    try:
        action()
    except Unreached as why:
        walk.unreached(label, str(why))
    except Exception as why:  # the bus or a window gone mid-step
        walk.unreached(label, f"{type(why).__name__}: {why}")


def main():
    listing = "--list" in sys.argv
    wait = 20.0
    if "--wait" in sys.argv:
        wait = float(sys.argv[sys.argv.index("--wait") + 1])
    import_file = None
    if "--import" in sys.argv:
        import_file = sys.argv[sys.argv.index("--import") + 1]
    only_place = "--place-events" in sys.argv
    try:
        program = Program(wait)
    except Unreached as why:
        print(f"atspi_walk: {why}", file=sys.stderr)
        return 1
    walk = Walk(listing)
    main_form = program.window("Halvarin v", exact=False)
    try:
        missing, heard = place_events(main_form)
    except Unreached as why:
        missing, heard = [f"not reached: {why}"], []
    print("Place pick (Poona, then the first offer): "
          + ("heard as it should be" if not missing else "; ".join(missing)))
    if listing:
        for h in heard:
            print(f"    {h[0]} {h[1]} {h[2]!r} {h[5]!r}")
    if only_place:
        return 1 if missing else 0
    walk.faults += 1 if missing else 0
    walk.count("frmMain", main_form)
    fill_main_form(main_form, place_picked=not missing)

    def todays_symbols():
        menu(main_form, "File", "Today's Symbols...")
        window = program.window("Today's Symbols")
        walk.count("Today's Symbols", window)
        close_with(program, window, "Close")

    def main_calendar():
        menu(main_form, "File", "Sabian Calendar...")
        window = program.window("Sabian Calendar")
        walk.count("Sabian Calendar (main form)", window)
        close_with(program, window, "Close")

    def about():
        before = program.windows()
        menu(main_form, "Help", "About Software")
        window = program.new_window(before, "the About box")
        walk.count("About", window)
        press(find(window, pyatspi.ROLE_PUSH_BUTTON))
        program.gone(window)

    def open_birth():
        before = program.windows()
        menu(main_form, "File", "Save Birth", modal=True)
        saved = program.new_window(before, "Save Birth's message")
        walk.count("Message box (Save Birth)", saved)
        press(find(saved, pyatspi.ROLE_PUSH_BUTTON))
        program.gone(saved)
        menu(main_form, "File", "Open Birth...", modal=True)
        window = program.window("Open Birth", exact=True)
        walk.count("Open Birth", window)
        if import_file:
            press_modal(button(window, "Import saved births"))
            chooser = program.window("Import Births", exact=True)
            walk.count("Import Births (file dialog)", chooser)
            box = find(chooser, pyatspi.ROLE_TEXT, "File name") or find(chooser,
                                                                         pyatspi.ROLE_TEXT)
            type_into(box, import_file)
            press(button(chooser, "Open"))
            result = program.window("Import Births - ")
            walk.count("Import result", result)
            close_with(program, result, "Close")
        close_with(program, window, "Close")

    for label, action in (("Today's Symbols", todays_symbols),
                          ("Sabian Calendar (main form)", main_calendar), ("About", about),
                          ("Open Birth", open_birth)):
        step(walk, label, action)

    display = None

    def reading_window(what, question=None):
        # The reading the main form's button opens. It may ask first, as for
        # a place whose clock no zone entry holds: the question is answered
        # Yes, and counted as `question` where that is given.
        before = program.windows()
        press_modal(button(main_form, "Find My Sabian Symbol Astrology Reading"))
        shown = program.new_window(before, what)
        if shown.getRole() == pyatspi.ROLE_ALERT:
            if question is not None:
                walk.count(question, shown)
            press(find(shown, pyatspi.ROLE_PUSH_BUTTON, "Yes")
                  or find(shown, pyatspi.ROLE_PUSH_BUTTON))
            program.gone(shown)
            shown = program.new_window(before, what)
        return shown

    def from_chart_menu(reading, item, title, label, closed_by_button):
        # A window from a reading's Chart menu, counted as `label`, then
        # closed by its Close button or by its File menu's Close.
        menu(reading, "Chart", item)
        window = program.window(title)
        walk.count(label, window)
        if closed_by_button:
            close_with(program, window, "Close")
        else:
            menu(window, "File", "Close")
            program.gone(window)

    def reading():
        nonlocal display
        display = reading_window("the reading's window", "Message box (the reading's question)")
        walk.count("frmDisplay", display)

    step(walk, "frmDisplay", reading)
    if display is not None:
        # (label, the Chart menu's item, the window's title, closed by its
        # Close button rather than its File menu)
        for label, item, title, by_button in (
                ("frmChart", "Chart Wheel and Summary...", "Chart Wheel", False),
                ("Progressions Timeline", "Progressions Timeline...", "Progressions Timeline",
                 True),
                ("Points", "Points...", "Points", False),
                ("Sabian Calendar (reading)", "Sabian Calendar...", "Sabian Calendar", True)):
            step(walk, label, lambda item=item, title=title, label=label, by_button=by_button:
                 from_chart_menu(display, item, title, label, by_button))

        def solar_return():
            menu(display, "Chart", "Solar Return...")
            window = program.window("Solar Return", exact=True)
            walk.count("Solar Return", window)
            before = program.windows()
            press(button(window, "Show"))
            shown_return = program.new_window(before, "the return's reading")
            walk.count("Solar Return's reading", shown_return)
            close_with(program, shown_return, "Close")
            if window in program.windows():
                close_with(program, window, "Close")

        def print_dialog():
            menu(display, "File", "Print...", modal=True)
            window = program.window("Print Reading", exact=True)
            walk.count("Print dialog", window)
            close_with(program, window, "Cancel")

        for label, action in (("Solar Return", solar_return), ("Print dialog", print_dialog)):
            step(walk, label, action)

    def whole_chart():
        # The whole chart with houses: thirteen tabs, and the Points view
        # with the added points and the cusps.
        menu(main_form, "Options", "Houses", "Placidus")
        shown = reading_window("the whole chart's reading")
        walk.count("frmDisplay (whole chart, Placidus)", shown)
        from_chart_menu(shown, "Points...", "Points", "Points (whole chart, Placidus)", False)

    step(walk, "frmDisplay (whole chart, Placidus)", whole_chart)

    def exit_screen():
        before = program.windows()
        menu(main_form, "File", "Exit")
        window = program.new_window(before, "the exit screen")
        walk.count("Exit screen", window)

    step(walk, "Exit screen", exit_screen)
    walk.table()
    return 1 if walk.faults else 0


if __name__ == "__main__":
    sys.exit(main())
