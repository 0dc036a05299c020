# Runs a program on a pseudo-terminal, waits until it asks for the password
# with echo off, presses Ctrl+C and reports the terminal's echo after it ended:
# "during=0 after=1 signal=2" is a program that put the echo back.
import os
import pty
import select
import sys
import termios
import time

pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])

def echo():
    return int(bool(termios.tcgetattr(fd)[3] & termios.ECHO))

seen = b""
deadline = time.time() + 60
while b"Senha:" not in seen and time.time() < deadline:
    ready, _, _ = select.select([fd], [], [], 0.2)
    if ready:
        try:
            data = os.read(fd, 1024)
        except OSError:
            break
        if not data:
            break
        seen += data
if b"Senha:" not in seen:
    print("no prompt: " + seen.decode(errors="replace"))
    os.kill(pid, 9)
    sys.exit(1)
while echo() and time.time() < deadline:
    time.sleep(0.05)
during = echo()
os.write(fd, b"\x03")
_, status = os.waitpid(pid, 0)
after = echo()
signal = os.WTERMSIG(status) if os.WIFSIGNALED(status) else -1
print("during=%d after=%d signal=%d" % (during, after, signal))
