#!/usr/bin/env python3
"""The README's "Command line" section and `corvane-cli --help` name the same commands and options.

Run with the build's bin folder as the first argument.
"""
import os
import re
import subprocess
import sys
import unittest

BIN = None
README = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "README.md")
OPTION = re.compile(r"--[a-z][a-z-]*")


def help_text():
    env = dict(os.environ, LANG="C.UTF-8")
    env.pop("DISPLAY", None)
    run = subprocess.run([os.path.join(BIN, "corvane-cli"), "--help"], capture_output=True, text=True, env=env,
                         timeout=60)
    if run.returncode != 0:
        raise AssertionError(f"--help exited {run.returncode}: {run.stderr}")
    return run.stdout


def parse_help(text):
    """Commands with the options their entries name, and the options every command takes."""
    commands, common, section, current = {}, set(), None, None
    for line in text.splitlines():
        if line in ("Commands:", "Options:"):
            section = line
            continue
        entry = re.match(r"  (--?[a-z][a-z-]*|[a-z][a-z-]*)\b", line)
        if section == "Commands:":
            if entry:
                current = entry.group(1)
                commands[current] = set()
            if current is not None:
                commands[current] |= set(OPTION.findall(line))
        elif section == "Options:" and entry:
            common.add(entry.group(1))
    return commands, common


def parse_readme(text):
    """Each command of the section's code block with the options its line gives, and the options the
    section's lines without a command give (--help, --version)."""
    section = re.search(r"^## Command line\n(.*?)^## ", text, re.S | re.M)
    if not section:
        raise AssertionError("README.md has no \"Command line\" section")
    block = re.search(r"^```sh\n(.*?)^```", section.group(1), re.S | re.M)
    if not block:
        raise AssertionError("the \"Command line\" section has no sh block")
    commands, alone = {}, set()
    for line in block.group(1).splitlines():
        words = line.split()
        if not words or not words[0].endswith("corvane-cli"):
            continue
        if len(words) > 1 and not words[1].startswith("-"):
            commands.setdefault(words[1], set()).update(OPTION.findall(line))
        else:
            alone |= set(OPTION.findall(line))
    return commands, alone, section.group(1)


class ReadmeMatchesHelp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.help_commands, cls.common = parse_help(help_text())
        with open(README, encoding="utf-8") as f:
            cls.readme_commands, cls.alone, cls.section = parse_readme(f.read())

    def test_the_help_is_read(self):
        # A help whose layout the parser no longer follows must not pass as "nothing to compare".
        self.assertGreaterEqual(len(self.help_commands), 5, self.help_commands)
        self.assertIn("--help", self.common)
        self.assertTrue(any(self.help_commands.values()), "no command names an option")

    def test_the_same_commands(self):
        self.assertEqual(sorted(self.readme_commands), sorted(self.help_commands))

    def test_each_command_with_its_options(self):
        for command, options in self.help_commands.items():
            with self.subTest(command=command):
                given = self.readme_commands.get(command, set())
                self.assertEqual(sorted(options - given), [], "in the help, not on the README's line")
                self.assertEqual(sorted(given - options - self.common), [], "on the README's line, not in the help")

    def test_the_options_every_command_takes(self):
        for option in sorted(self.common):
            with self.subTest(option=option):
                self.assertIn(option, self.alone | set(OPTION.findall(self.section)))
        for option in sorted(self.alone):
            with self.subTest(option=option):
                self.assertIn(option, self.common)


if __name__ == "__main__":
    BIN = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
