#!/usr/bin/env bash
# Runs a command as a desktop with a screen reader hosts it: on a virtual X
# display, with a session bus whose accessibility bus (at-spi2-core) Qt joins,
# so that Qt's accessibility is on and sends its events.
#
#   on_accessibility_bus.sh COMMAND [ARGUMENTS...]
set -euo pipefail

if [[ ${1:-} != --inside ]]; then
  for tool in xvfb-run dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null ||
      { echo "missing: $tool (scripts/setup-deps.sh --test installs it)"; exit 1; }
  done
  exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" --inside "$@"
fi
shift
# Starts the accessibility bus, as a desktop session does; Qt joins it when it
# finds it registered.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec "$@"
