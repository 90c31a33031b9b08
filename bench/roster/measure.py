#!/usr/bin/python3
"""Runs a command (standard input and output as given) and prints its wall
time in seconds and its largest resident set in KiB: `measure.py CMD ARG...`."""
import os
import sys
import time

start = time.monotonic()
pid = os.fork()
if pid == 0:
    os.execvp(sys.argv[1], sys.argv[1:])
_, status, usage = os.wait4(pid, 0)
elapsed = time.monotonic() - start
print(f"{elapsed:.4f} {usage.ru_maxrss}", file=sys.stderr)
sys.exit(os.waitstatus_to_exitcode(status))
