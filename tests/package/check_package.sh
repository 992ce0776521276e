#!/usr/bin/env bash
# Checks a built package: its desktop, file type and metainfo files validate,
# lintian finds no error, its dependencies are there, and the programs
# extracted into a scratch folder run (tests/e2e/test_installed.py, the
# desktop program under a virtual X display).
# Usage: check_package.sh dist/corvane_<version>_<arch>.deb
set -euo pipefail
DEB="$(realpath "$1")"
HERE="$(cd "$(dirname "$0")" && pwd)"
SCRATCH="$(mktemp -d)"
trap 'rm -rf "$SCRATCH"' EXIT

echo "--- contents"
dpkg-deb -x "$DEB" "$SCRATCH"
ROOT="$SCRATCH/usr"
for file in bin/corvane bin/corvane-cli share/corvane/Zorvath.zvtdata share/corvane/images/LogoCorvaneStampe.png \
  share/locale/it/LC_MESSAGES/Corvane.mo share/applications/com.zorvath.Corvane.desktop \
  share/mime/packages/com.zorvath.Corvane.xml share/metainfo/com.zorvath.Corvane.metainfo.xml \
  share/icons/hicolor/scalable/apps/com.zorvath.Corvane.svg share/icons/hicolor/48x48/apps/com.zorvath.Corvane.png \
  share/icons/hicolor/scalable/mimetypes/application-x-corvane-job.svg \
  share/man/man1/corvane.1.gz share/man/man1/corvane-cli.1.gz share/doc/corvane/copyright; do
  [ -e "$ROOT/$file" ] || { echo "missing from the package: /usr/$file" >&2; exit 1; }
done

echo "--- dependencies"
depends="$(dpkg-deb -f "$DEB" Depends)"
echo "$depends"
# Computed by dpkg-shlibdeps: the toolkit, SQLite and cairo are linked.
for needed in libwxgtk3.2 libwxsqlite3 libsqlite3-0 libcairo2 wx3.2-i18n fonts-liberation2 libcurl4 libcups2; do
  case "$depends" in *"$needed"*) ;; *) echo "Depends lacks $needed" >&2; exit 1 ;; esac
done

echo "--- desktop entry, file type, metainfo"
# Not a hint or a warning either.
complaints="$(desktop-file-validate "$ROOT/share/applications/com.zorvath.Corvane.desktop" 2>&1)"
[ -z "$complaints" ] || { echo "$complaints" >&2; exit 1; }
# shared-mime-info carries its DTD inside its own package file.
sed -n '/^<!DOCTYPE mime-info \[/,/^\]>/p' /usr/share/mime/packages/freedesktop.org.xml | sed '1d;$d' \
  > "$SCRATCH/mime-info.dtd"
xmllint --noout --dtdvalid "$SCRATCH/mime-info.dtd" "$ROOT/share/mime/packages/com.zorvath.Corvane.xml"
appstreamcli validate --no-net --strict "$ROOT/share/metainfo/com.zorvath.Corvane.metainfo.xml"
for page in corvane corvane-cli; do
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
    "$ROOT/share/man/man1/$page.1.gz" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || { echo "$page.1: $warnings" >&2; exit 1; }
done

echo "--- lintian"
lintian --fail-on error --allow-root --suppress-tags-from-file /dev/null "$DEB"

echo "--- the extracted programs"
export NO_AT_BRIDGE=1 GDK_BACKEND=x11
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
  python3 "$HERE/../e2e/test_installed.py" --prefix "$ROOT"
