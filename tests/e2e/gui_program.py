"""The real corvane program in a folder of its own, for the end-to-end GUI tests."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
XWINDOW = [sys.executable, os.path.join(HERE, "xwindow.py")]


class Program:
    """corvane copied into a folder of its own, with a private settings store."""

    def __init__(self, bin_dir, catalogue=None, lang="it_IT.UTF-8"):
        self.root = tempfile.mkdtemp(prefix="corvane-e2e-")
        self.dir = os.path.join(self.root, "program")
        self.home = os.path.join(self.root, "home")
        os.makedirs(self.dir)
        os.makedirs(self.home)
        shutil.copy2(os.path.join(bin_dir, "corvane"), self.dir)
        shutil.copytree(os.path.join(bin_dir, "languages"), os.path.join(self.dir, "languages"))
        if catalogue:
            shutil.copy2(catalogue, os.path.join(self.dir, "Zorvath.zvtdata"))
        self.env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_STATE_HOME=os.path.join(self.home, ".local", "state"),
                        LANG=lang, NO_AT_BRIDGE="1")
        for variable in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            self.env.pop(variable, None)

    @property
    def settings_file(self):
        return os.path.join(self.home, ".config", "Corvane.conf")

    def set_setting(self, group, key, value):
        """Writes key=value into [group] of the settings file, keeping each group and key once:
        the toolkit asserts on a group that appears twice."""
        lines = []
        if os.path.exists(self.settings_file):
            with open(self.settings_file, encoding="utf-8") as f:
                lines = f.read().splitlines()
        else:
            os.makedirs(os.path.dirname(self.settings_file), exist_ok=True)
        header = "[%s]" % group
        if header not in lines:
            lines.append(header)
        start = lines.index(header) + 1
        end = next((i for i in range(start, len(lines)) if lines[i].startswith("[")), len(lines))
        lines[start:end] = [line for line in lines[start:end] if not line.startswith(key + "=")] + [key + "=" + value]
        with open(self.settings_file, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")

    def start(self, *args, cwd=None):
        self.process = subprocess.Popen([os.path.join(self.dir, "corvane"), *args], cwd=cwd or self.root,
                                        env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return self.process

    def wait_window(self, title_regex):
        found = subprocess.run([*XWINDOW, "wait", title_regex, "20"], capture_output=True, text=True)
        if found.returncode != 0:
            self.process.kill()
            raise AssertionError(found.stderr + self.finish()[1])
        return found.stdout.strip()

    def close_window(self, window):
        subprocess.run([*XWINDOW, "close", window], check=True)

    def dismiss_box(self):
        # No window manager: focus the box explicitly, then press its default button.
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^CORVANE$", "windowfocus", "--sync",
                        "key", "Return"], check=True, timeout=20)

    def finish(self):
        out, err = self.process.communicate(timeout=30)
        return self.process.returncode, err

    def cleanup(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.communicate()
        shutil.rmtree(self.root, ignore_errors=True)
