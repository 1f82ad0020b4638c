#!/usr/bin/env python3
"""Measures a desktop (X11) program as a player meets it, under a private Xvfb.

  start-up   exec to the first top-level window that maps and stays mapped (median of runs),
             and how long the middle of the window stays black after it maps
  peak RSS   of a run that starts, stays open HOLD s and is closed (the child's ru_maxrss)
  idle CPU   utime + stime over IDLE s, SETTLE s after the window maps, with no input
  close      from the window manager's close request (or SIGTERM) to the window going away
             and to the process ending
  icon       whether the window carries _NET_WM_ICON

Usage: winmeasure.py [options] -- COMMAND [ARG...]
  --runs N        counted start-up runs (default 7, after one warm-up run)
  --hold S        seconds the peak-RSS runs stay open (default 3); --rss-runs N of them (3)
  --idle S        idle CPU window (default 10), --settle S before it (default 1)
  --close-runs N  close-latency runs (default 3); --close-by delete|term (default delete)
  A count or time of 0 leaves that figure out.
  --session       run COMMAND to its end once instead and print its peak RSS
  --screen WxHxD  the private Xvfb's screen (default 1080x1920x24)
Prints one "name: value" line per figure.

Only python3 with ctypes, libX11 and Xvfb are needed. The Xvfb runs with -noreset: without it
the server resets whenever its last client leaves, and a client connecting meanwhile waits
tens of milliseconds, which would land in the start-up figure.
"""
import argparse
import ctypes as C
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

CREATE_NOTIFY, DESTROY_NOTIFY, UNMAP_NOTIFY, MAP_NOTIFY, CONFIGURE_NOTIFY = 16, 17, 18, 19, 22
CLIENT_MESSAGE = 33
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
XA_ATOM, XA_CARDINAL = 4, 6
STABLE_S = 0.5


class XMapEvent(C.Structure):
    _fields_ = [("type", C.c_int), ("serial", C.c_ulong), ("send_event", C.c_int),
                ("display", C.c_void_p), ("event", C.c_ulong), ("window", C.c_ulong),
                ("override_redirect", C.c_int)]


class XClientMessageEvent(C.Structure):
    _fields_ = [("type", C.c_int), ("serial", C.c_ulong), ("send_event", C.c_int),
                ("display", C.c_void_p), ("window", C.c_ulong), ("message_type", C.c_ulong),
                ("format", C.c_int), ("l", C.c_long * 5)]


class XCreateWindowEvent(C.Structure):
    _fields_ = [("type", C.c_int), ("serial", C.c_ulong), ("send_event", C.c_int),
                ("display", C.c_void_p), ("parent", C.c_ulong), ("window", C.c_ulong),
                ("x", C.c_int), ("y", C.c_int), ("width", C.c_int), ("height", C.c_int)]


class XConfigureEvent(C.Structure):
    _fields_ = [("type", C.c_int), ("serial", C.c_ulong), ("send_event", C.c_int),
                ("display", C.c_void_p), ("event", C.c_ulong), ("window", C.c_ulong),
                ("x", C.c_int), ("y", C.c_int), ("width", C.c_int), ("height", C.c_int)]


class XEvent(C.Union):
    _fields_ = [("type", C.c_int), ("xmap", XMapEvent), ("xclient", XClientMessageEvent),
                ("xcreate", XCreateWindowEvent), ("xconfigure", XConfigureEvent),
                ("pad", C.c_long * 24)]


def load_x11():
    x = C.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = C.c_void_p
    x.XOpenDisplay.argtypes = [C.c_char_p]
    for name, args in [("XDefaultRootWindow", [C.c_void_p]), ("XConnectionNumber", [C.c_void_p]),
                       ("XPending", [C.c_void_p]), ("XSync", [C.c_void_p, C.c_int]),
                       ("XFlush", [C.c_void_p]), ("XCloseDisplay", [C.c_void_p])]:
        getattr(x, name).argtypes = args
    x.XDefaultRootWindow.restype = C.c_ulong
    x.XSelectInput.argtypes = [C.c_void_p, C.c_ulong, C.c_long]
    x.XNextEvent.argtypes = [C.c_void_p, C.c_void_p]
    x.XInternAtom.restype = C.c_ulong
    x.XInternAtom.argtypes = [C.c_void_p, C.c_char_p, C.c_int]
    x.XGetWindowProperty.argtypes = [
        C.c_void_p, C.c_ulong, C.c_ulong, C.c_long, C.c_long, C.c_int, C.c_ulong,
        C.POINTER(C.c_ulong), C.POINTER(C.c_int), C.POINTER(C.c_ulong), C.POINTER(C.c_ulong),
        C.POINTER(C.c_void_p)]
    x.XFree.argtypes = [C.c_void_p]
    x.XSendEvent.argtypes = [C.c_void_p, C.c_ulong, C.c_int, C.c_long, C.c_void_p]
    x.XSetErrorHandler.argtypes = [C.c_void_p]
    x.XGetImage.restype = C.c_void_p
    x.XGetImage.argtypes = [C.c_void_p, C.c_ulong, C.c_int, C.c_int, C.c_uint, C.c_uint,
                            C.c_ulong, C.c_int]
    x.XGetPixel.restype = C.c_ulong
    x.XGetPixel.argtypes = [C.c_void_p, C.c_int, C.c_int]
    x.XDestroyImage.argtypes = [C.c_void_p]
    return x


X = load_x11()
ERRORS = [0]


def _on_x_error(_display, _event):
    ERRORS[0] += 1  # a window gone meanwhile: noted, not fatal
    return 0


ERROR_HANDLER = C.CFUNCTYPE(C.c_int, C.c_void_p, C.c_void_p)(_on_x_error)


class Display:
    def __init__(self):
        X.XSetErrorHandler(C.cast(ERROR_HANDLER, C.c_void_p))
        self.dpy = X.XOpenDisplay(None)
        if not self.dpy:
            sys.exit("winmeasure: cannot open display %s" % os.environ.get("DISPLAY"))
        self.root = X.XDefaultRootWindow(self.dpy)
        X.XSelectInput(self.dpy, self.root, SUBSTRUCTURE_NOTIFY_MASK)
        X.XSync(self.dpy, 0)
        self.fd = X.XConnectionNumber(self.dpy)

    def atom(self, name):
        return X.XInternAtom(self.dpy, name, 0)

    def prop32(self, win, name, typ, longs=64):
        at, af, n, after, data = C.c_ulong(), C.c_int(), C.c_ulong(), C.c_ulong(), C.c_void_p()
        if X.XGetWindowProperty(self.dpy, win, self.atom(name), 0, longs, 0, typ, C.byref(at),
                                C.byref(af), C.byref(n), C.byref(after),
                                C.byref(data)) != 0 or not data.value:
            return []
        vals = [C.cast(data, C.POINTER(C.c_ulong))[i] for i in range(n.value)] \
            if af.value == 32 else []
        X.XFree(data)
        return vals

    def next_event(self, until):
        """The next event, or None once `until` (perf_counter) has passed."""
        while not X.XPending(self.dpy):
            left = until - time.perf_counter()
            if left <= 0:
                return None
            select.select([self.fd], [], [], min(left, 0.05))
        ev = XEvent()
        X.XNextEvent(self.dpy, C.byref(ev))
        return ev

    def pixel(self, x, y):
        """What the screen shows at a point (0 for black), or None; one request."""
        ERRORS[0] = 0
        image = X.XGetImage(self.dpy, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)
        if ERRORS[0] or not image:
            return None
        value = X.XGetPixel(image, 0, 0) & 0xFFFFFF
        X.XDestroyImage(image)
        return value

    def send_delete(self, win):
        ev = XEvent()
        ev.xclient.type, ev.xclient.window = CLIENT_MESSAGE, win
        ev.xclient.message_type = self.atom(b"WM_PROTOCOLS")
        ev.xclient.format = 32
        ev.xclient.l[0], ev.xclient.l[1] = self.atom(b"WM_DELETE_WINDOW"), 0
        X.XSendEvent(self.dpy, win, 0, 0, C.byref(ev))
        X.XFlush(self.dpy)

    def close(self):
        X.XCloseDisplay(self.dpy)


def ancestry(pid):
    seen = []
    while pid > 1 and len(seen) < 64:
        seen.append(pid)
        try:
            with open("/proc/%d/stat" % pid) as f:
                pid = int(f.read().rsplit(")", 1)[1].split()[1])
        except OSError:
            break
    return seen


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


class Run:
    """One launch of the command, watched from its exec to its end."""

    def __init__(self, display, cmd, log):
        self.d = display
        self.t0 = time.perf_counter()
        self.proc = subprocess.Popen(cmd, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                     start_new_session=True)
        self.win = None
        self.map_time = None
        self.maxrss_kb = None
        self.exit_time = None
        self.picture_after_map = None

    def exited(self):
        """Whether the command has ended, leaving it to reap() (which keeps its peak RSS)."""
        if self.exit_time is not None:
            return True
        info = os.waitid(os.P_PID, self.proc.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT)
        return info is not None

    def ours(self, win):
        ERRORS[0] = 0
        pids = self.d.prop32(win, b"_NET_WM_PID", XA_CARDINAL)
        if ERRORS[0]:
            return False
        return not pids or self.proc.pid in ancestry(pids[0])

    def wait_window(self, timeout=30.0):
        """Waits for a top-level window of ours that stays mapped STABLE_S; the map time."""
        deadline = self.t0 + timeout
        candidate, mapped_at = None, None
        middles = {}  # of every top-level window, on the screen
        while True:
            now = time.perf_counter()
            if candidate is not None and now >= mapped_at + STABLE_S:
                self.win, self.map_time = candidate, mapped_at
                return mapped_at - self.t0
            if self.exited() or now >= deadline:
                return None
            until = mapped_at + STABLE_S if candidate is not None else deadline
            ev = self.d.next_event(min(until, now + 0.1))
            if ev is None:
                continue
            t = time.perf_counter()
            if ev.type == CREATE_NOTIFY:
                c = ev.xcreate
                middles[c.window] = (c.x + c.width // 2, c.y + c.height // 2)
            elif ev.type == CONFIGURE_NOTIFY:
                c = ev.xconfigure
                middles[c.window] = (c.x + c.width // 2, c.y + c.height // 2)
            elif ev.type in (UNMAP_NOTIFY, DESTROY_NOTIFY) and ev.xmap.window == candidate:
                candidate = None
            elif ev.type == MAP_NOTIFY and not ev.xmap.override_redirect:
                # The first look goes out at once, before anything else is asked of the server.
                black = self.first_picture(middles.get(ev.xmap.window), t)
                if self.ours(ev.xmap.window):
                    candidate, mapped_at = ev.xmap.window, t
                    self.picture_after_map = black

    def first_picture(self, middle, mapped_at, timeout=1.0):
        """Seconds from the map until the middle of the window is no longer black: when the
        look that first found it so was asked for (the answer waits behind whatever the server
        is busy with, the picture itself among it)."""
        if not middle:  # a top-level window's place on the root: no window manager moves it
            return None
        while time.perf_counter() < mapped_at + timeout:
            asked = time.perf_counter()
            value = self.d.pixel(*middle)
            if value is None:
                return None
            if value != 0:
                return asked - mapped_at
        return None

    def has_icon(self):
        return bool(self.win and self.d.prop32(self.win, b"_NET_WM_ICON", XA_CARDINAL, 4))

    def close(self, by="delete"):
        """Asks the window to close; the seconds to the window going away and to the exit."""
        if self.exited():
            self.reap()
            return None, None
        takes_delete = self.win and self.d.atom(b"WM_DELETE_WINDOW") in \
            self.d.prop32(self.win, b"WM_PROTOCOLS", XA_ATOM)
        t = time.perf_counter()
        if by == "delete" and takes_delete:
            self.d.send_delete(self.win)
        else:
            os.kill(self.proc.pid, signal.SIGTERM)
        gone = None
        deadline = t + 10
        while gone is None and time.perf_counter() < deadline:
            ev = self.d.next_event(min(deadline, time.perf_counter() + 0.05))
            if ev is not None and ev.type in (UNMAP_NOTIFY, DESTROY_NOTIFY) and \
                    ev.xmap.window == self.win:
                gone = time.perf_counter() - t
            elif ev is None and self.exited():
                gone = time.perf_counter() - t
        self.reap(t + 10)
        return gone, (self.exit_time - t) if self.exit_time else None

    def reap(self, deadline=None):
        """Waits for the exit (SIGKILL after `deadline`); keeps its time and peak RSS."""
        while True:
            pid, status, usage = os.wait4(self.proc.pid, os.WNOHANG if deadline else 0)
            if pid:
                self.exit_time = time.perf_counter()
                self.maxrss_kb = usage.ru_maxrss
                self.proc.returncode = os.waitstatus_to_exitcode(status)
                return
            if deadline is not None and time.perf_counter() > deadline:
                os.killpg(self.proc.pid, signal.SIGKILL)
                deadline = None
            time.sleep(0.001)


def start_xvfb(screen, work):
    r, w = os.pipe()
    log = open(os.path.join(work, "xvfb.log"), "wb")
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", screen,
                             "-nolisten", "tcp", "-noreset"], pass_fds=(w,), stdout=log,
                            stderr=log)
    os.close(w)
    num = b""
    ready, _, _ = select.select([r], [], [], 10)
    if ready:
        num = os.read(r, 16)
    os.close(r)
    if not num.strip():
        xvfb.kill()
        sys.exit("winmeasure: Xvfb did not start")
    return xvfb, ":" + num.decode().strip()


def fmt(v, digits=1):
    return "n/a" if v is None else ("%." + str(digits) + "f") % v


def median(values):
    values = [v for v in values if v is not None]
    return statistics.median(values) if values else None


def main():
    ap = argparse.ArgumentParser(usage=__doc__)
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--hold", type=float, default=3.0)
    ap.add_argument("--rss-runs", type=int, default=3)
    ap.add_argument("--idle", type=float, default=10.0)
    ap.add_argument("--settle", type=float, default=1.0)
    ap.add_argument("--close-runs", type=int, default=3)
    ap.add_argument("--close-by", choices=["delete", "term"], default="delete")
    ap.add_argument("--session", action="store_true")
    ap.add_argument("--screen", default="1080x1920x24")
    ap.add_argument("cmd", nargs=argparse.REMAINDER)
    a = ap.parse_args()
    cmd = a.cmd[1:] if a.cmd[:1] == ["--"] else a.cmd
    if not cmd:
        ap.error("no command given")

    work = tempfile.mkdtemp(prefix="winmeasure.")
    xvfb, name = start_xvfb(a.screen, work)
    os.environ["DISPLAY"] = name
    d = Display()
    log = open(os.path.join(work, "command.log"), "ab")
    try:
        print("command: %s" % " ".join(cmd))
        if a.session:
            run = Run(d, cmd, log)
            run.wait_window(timeout=600)
            run.reap()
            print("session_peak_rss_mb: %s" % fmt(run.maxrss_kb and run.maxrss_kb / 1024))
            print("session_exit: %s" % run.proc.returncode)
            return
        if a.runs > 0:
            starts, blacks, icon = [], [], None
            for i in range(a.runs + 1):
                run = Run(d, cmd, log)
                s = run.wait_window()
                if icon is None:
                    icon = run.has_icon()
                run.close()
                if i > 0:  # the first run warms the caches
                    starts.append(s and s * 1000)
                    blacks.append(run.picture_after_map and run.picture_after_map * 1000)
            print("startup_ms_median: %s" % fmt(median(starts)))
            print("startup_ms_runs: %s" % " ".join(fmt(s) for s in starts))
            print("black_after_map_ms_median: %s" % fmt(median(blacks)))
            print("black_after_map_ms_runs: %s" % " ".join(fmt(b) for b in blacks))
            print("window_icon: %s" % ("yes" if icon else "no"))
        if a.rss_runs > 0:
            peaks = []
            for _ in range(a.rss_runs):
                run = Run(d, cmd, log)
                if run.wait_window() is not None:
                    time.sleep(max(0.0, a.hold - STABLE_S))
                run.close()
                peaks.append(run.maxrss_kb)
            print("peak_rss_mb: %s" % fmt(median(peaks) and median(peaks) / 1024))
            print("peak_rss_kb_runs: %s" % " ".join(str(p) for p in peaks))
        if a.idle > 0:
            run = Run(d, cmd, log)
            if run.wait_window() is not None:
                time.sleep(max(0.0, a.settle - STABLE_S))
                hz = os.sysconf("SC_CLK_TCK")
                c0, w0 = cpu_ticks(run.proc.pid), time.perf_counter()
                time.sleep(a.idle)
                c1, w1 = cpu_ticks(run.proc.pid), time.perf_counter()
                print("idle_cpu_pct: %.2f" % (100.0 * (c1 - c0) / hz / (w1 - w0)))
            run.close()
        if a.close_runs > 0:
            gones, exits = [], []
            for _ in range(a.close_runs):
                run = Run(d, cmd, log)
                if run.wait_window() is not None:
                    time.sleep(1.0)  # idle by now
                gone, end = run.close(a.close_by)
                gones.append(gone and gone * 1000)
                exits.append(end and end * 1000)
            print("close_to_window_gone_ms_median: %s" % fmt(median(gones)))
            print("close_to_exit_ms_median: %s" % fmt(median(exits)))
    finally:
        d.close()
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
