#!/bin/sh
# Runs a program as in a desktop session: on a virtual X display, with a session bus of
# its own and the accessibility bus started on it (a desktop starts it at login; Qt
# only joins one that runs).
exec dbus-run-session -- sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null &&
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"' sh "$@"
