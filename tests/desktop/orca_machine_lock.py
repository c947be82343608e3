#!/usr/bin/python3
"""The machine's one Orca: Orca runs once for a user on the whole machine (a second one stops at
its start, or with --replace ends the first), so lessons through Orca from different test runs
on one machine, other checkouts' included, must take turns. CTest's RESOURCE_LOCK keeps the
lessons of one run apart; this keeps runs apart, in the fixture that comes before a run's first
lesson and after its last, so that a lesson's own timeout counts only its own time.

take STATE: waits for the machine's lock, then leaves a process holding it, named in STATE,
until give STATE, or until the test run that took it (this script's parent) has ended.
give STATE: lets the lock go.

The lock is a file in /run/lock, which a test run that mounts a /tmp of its own still shares
with the others, or in the temporary folder where /run/lock cannot be written."""

import fcntl
import os
import signal
import sys
import tempfile
import time

NAME = "rotelia-orca-lesson.lock"
# A run that holds the lock longer than this has lost track of it.
LONGEST_HOLD_S = 3 * 3600


def lock_path():
    if os.access("/run/lock", os.W_OK):
        return os.path.join("/run/lock", NAME)
    return os.path.join(tempfile.gettempdir(), NAME)


# The lock that lessons took inside their own test command before, which checkouts of that
# time still take: held too, so that they keep taking turns with these.
EARLIER_LOCK = os.path.join(tempfile.gettempdir(), "rotelia-orca.lock")


def hold(run, told):
    """In the holding process: the lock, then waiting for the run to end."""
    with open(lock_path(), "a") as lock, open(EARLIER_LOCK, "a") as earlier:
        fcntl.flock(lock, fcntl.LOCK_EX)
        fcntl.flock(earlier, fcntl.LOCK_EX)
        os.write(told, b"held\n")
        os.close(told)
        deadline = time.monotonic() + LONGEST_HOLD_S
        while time.monotonic() < deadline:
            try:
                os.kill(run, 0)
            except ProcessLookupError:
                return
            time.sleep(1)


def take(state):
    run = os.getppid()
    read, write = os.pipe()
    holder = os.fork()
    if holder == 0:
        os.close(read)
        os.setsid()
        # Nothing of the test's output is kept open.
        null = os.open(os.devnull, os.O_RDWR)
        for fd in (0, 1, 2):
            os.dup2(null, fd)
        try:
            hold(run, write)
        finally:
            os._exit(0)
    os.close(write)
    waited = time.monotonic()
    with os.fdopen(read) as told:
        if told.readline().strip() != "held":
            print("the machine's Orca lock could not be taken")
            return 1
    with open(state, "w") as f:
        f.write(str(holder))
    print(f"the machine's Orca lock, taken after {time.monotonic() - waited:.1f} s")
    return 0


def give(state):
    try:
        with open(state) as f:
            holder = int(f.read().strip())
    except (OSError, ValueError):
        return 0
    try:
        os.kill(holder, signal.SIGTERM)
    except ProcessLookupError:
        pass
    os.remove(state)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("take", "give"):
        sys.exit(f"usage: {sys.argv[0]} take|give STATE")
    sys.exit(take(sys.argv[2]) if sys.argv[1] == "take" else give(sys.argv[2]))
