"""The world a monkey run happens in: a scratch folder for the IDE's home,
project and logs, a virtual X display of its own, and xdotool calls on it.
Used by scripts/monkey."""
import os
import pathlib
import shutil
import subprocess
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
STALL_LIMIT_MS = 2000
SCREEN = (1366, 768)


def xdo(display, *args):
    """One xdotool call; its output, or None when it failed or timed out."""
    try:
        r = subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": display},
                           capture_output=True, text=True, timeout=10)
    except subprocess.TimeoutExpired:
        return None
    if r.returncode != 0:
        return None
    return r.stdout


def can_sandbox():
    try:
        r = subprocess.run(["unshare", "-Urm", "sh", "-c", "mount -o remount,bind,ro / && true"],
                           capture_output=True, timeout=10)
        return r.returncode == 0
    except (OSError, subprocess.TimeoutExpired):
        return False


class Scratch:
    """The home, project folder and logs of one run, all in one temporary folder."""

    def __init__(self):
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="kiv-monkey-"))
        self.home = self.root / "home"
        self.project = self.root / "project"
        self.sanitizer = self.root / "sanitizer"
        for d in (self.home / ".config" / "kiv", self.project, self.sanitizer, self.root / "runtime",
                  self.root / "tmp"):
            d.mkdir(parents=True)
        os.chmod(self.root / "runtime", 0o700)
        for f in sorted(ROOT.glob("examples/*.ikv")):
            shutil.copy(f, self.project / f.name)
        (self.project / "folder").mkdir()
        (self.home / ".config" / "kiv" / "kiv-ide.ini").write_text(
            f"[project]\nfolder={self.project}\n", encoding="utf-8")
        self.log = self.root / "kiv.log"

    def env(self, display):
        env = dict(os.environ)
        env.update({
            "DISPLAY": display, "HOME": str(self.home), "QT_QPA_PLATFORM": "xcb",
            "XDG_CONFIG_HOME": str(self.home / ".config"), "XDG_DATA_HOME": str(self.home / ".local" / "share"),
            "XDG_CACHE_HOME": str(self.home / ".cache"), "XDG_RUNTIME_DIR": str(self.root / "runtime"),
            "TMPDIR": str(self.root / "tmp"), "KIV_STALL_REPORT_MS": str(STALL_LIMIT_MS),
            "ASAN_OPTIONS": f"detect_leaks=0:log_path={self.sanitizer}/asan",
            "UBSAN_OPTIONS": f"print_stacktrace=1:halt_on_error=1:log_path={self.sanitizer}/ubsan",
        })
        return env

    def sanitizer_reports(self):
        return sorted(self.sanitizer.iterdir())

    def remove(self):
        shutil.rmtree(self.root, ignore_errors=True)


class Display:
    """An Xvfb of our own: on the display asked for, or on a free one."""

    def __init__(self, display=None):
        args = ["Xvfb", "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24", "-nolisten", "tcp"]
        if display:
            self.proc = subprocess.Popen(["Xvfb", display, *args[1:]], stderr=subprocess.DEVNULL)
            self.name = display
        else:
            read, write = os.pipe()
            self.proc = subprocess.Popen([*args, "-displayfd", str(write)], pass_fds=(write,),
                                         stderr=subprocess.DEVNULL)
            os.close(write)
            with os.fdopen(read) as f:
                self.name = ":" + f.readline().strip()
        for _ in range(100):
            if xdo(self.name, "getdisplaygeometry") is not None:
                break
            time.sleep(0.1)
        else:
            raise RuntimeError(f"Xvfb did not start on {self.name}")
        info = subprocess.run(["xwininfo", "-root", "-int", "-display", self.name],
                              capture_output=True, text=True, timeout=10).stdout
        self.root = next(l.split()[3] for l in info.splitlines() if "Window id:" in l)

    def screenshot(self, path):
        subprocess.run(["import", "-display", self.name, "-window", "root", str(path)],
                       capture_output=True, timeout=30)

    def stop(self):
        self.proc.terminate()
        self.proc.wait()
