#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The ぬぷら練習 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""A stand-in for the desktop's settings portal on the session bus, for the end-to-end tests.

    settings_portal.py [--text-scaling-factor F] [--read-only] [--silent] READY_FILE

Owns org.freedesktop.portal.Desktop and serves org.freedesktop.portal.Settings at
/org/freedesktop/portal/desktop: org.gnome.desktop.interface text-scaling-factor is F (a double)
where it is given, and every other setting is not found, as the portal answers. --read-only
serves only the older Read (a portal before version 2: ReadOne is an unknown method); --silent
takes every call and never answers it. Writes READY_FILE once it owns the name, and appends one
line to it for each call it is asked ("ReadOne org.gnome.desktop.interface text-scaling-factor").
Runs until it is ended.
"""

import argparse
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadAll">
      <arg type="as" name="namespaces" direction="in"/>
      <arg type="a{sa{sv}}" name="value" direction="out"/>
    </method>
    <method name="Read">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>
"""


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--text-scaling-factor", type=float)
    parser.add_argument("--read-only", action="store_true")
    parser.add_argument("--silent", action="store_true")
    parser.add_argument("ready")
    args = parser.parse_args()

    settings = {}
    if args.text_scaling_factor is not None:
        settings[("org.gnome.desktop.interface", "text-scaling-factor")] = GLib.Variant(
            "d", args.text_scaling_factor)
    unanswered = []

    def log(line):
        with open(args.ready, "a", encoding="utf-8") as out:
            out.write(line + "\n")

    def on_call(_connection, _sender, _path, _interface, method, parameters, invocation):
        log(" ".join([method] + [str(p) for p in parameters.unpack()]))
        if args.silent:
            unanswered.append(invocation)  # kept, so that no error reply goes out for it
            return
        if method == "ReadOne" and args.read_only or method == "ReadAll":
            invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod",
                                         f"No such method {method}")
            return
        value = settings.get(tuple(parameters.unpack()))
        if value is None:
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")
            return
        if method == "Read":
            value = GLib.Variant("v", value)
        invocation.return_value(GLib.Variant("(v)", (value,)))

    def on_property(*_):
        return GLib.Variant("u", 1 if args.read_only else 2)

    def on_bus(connection, _name):
        node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
        connection.register_object("/org/freedesktop/portal/desktop", node.interfaces[0],
                                   on_call, on_property, None)

    loop = GLib.MainLoop()

    def on_name(_connection, _name):
        log("ready")

    def on_lost(_connection, _name):
        print("settings_portal.py: could not own org.freedesktop.portal.Desktop", file=sys.stderr)
        loop.quit()
        sys.exit(1)

    Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.portal.Desktop",
                     Gio.BusNameOwnerFlags.NONE, on_bus, on_name, on_lost)
    loop.run()


if __name__ == "__main__":
    main()
