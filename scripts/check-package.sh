#!/bin/sh
# Checks what the desktop sees of Mirelle in a build folder (default: build/default): the
# menu entry, the software-centre description and the project file type validate, and the
# Debian package builds, holds the expected files, installs into a scratch root where the
# desktop looks for them, and passes lintian without errors.
set -eu
cd "$(dirname "$0")/.."
build=${1:-build/default}
app=org.mirelle.Mirelle

desktop-file-validate data/$app.desktop
appstreamcli validate --no-net --pedantic "$build/data/$app.metainfo.xml" >/dev/null
xmllint --noout data/$app.xml

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT INT TERM
(cd "$build" && cpack -G DEB -B "$scratch/out" >/dev/null)
deb=$(ls "$scratch"/out/mirelle_*.deb)

expected="./usr/bin/mirelle
./usr/bin/mirelle-cli
./usr/lib/mirelle/modules/libmirelle-sound.so
./usr/lib/mirelle/modules/libmirelle-channel.so
./usr/share/applications/$app.desktop
./usr/share/mime/packages/$app.xml
./usr/share/metainfo/$app.metainfo.xml
./usr/share/icons/hicolor/scalable/apps/$app.svg
./usr/share/icons/hicolor/48x48/apps/$app.png
./usr/share/icons/hicolor/256x256/apps/$app.png
./usr/share/man/man1/mirelle.1.gz
./usr/share/man/man1/mirelle-cli.1.gz
./usr/share/doc/mirelle/copyright
./usr/share/doc/mirelle/changelog.gz
./usr/share/mirelle/docs/toc.htm
./usr/share/mirelle/docs/manual.css"
listing=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in $expected; do
    echo "$listing" | grep -qx "$f" || { echo "check-package: $f is not in the package"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' ||
    { echo "check-package: the package does not depend on Qt's widgets library"; exit 1; }
# The modules' own libraries count too: without them the previews play nothing and a second
# start cannot hand its file over.
for lib in libqt6multimedia6 libqt6network6; do
    dpkg-deb -f "$deb" Depends | grep -q "$lib" ||
        { echo "check-package: the package does not depend on $lib"; exit 1; }
done
# The sound previews' player needs GStreamer's plugins; without them it names what is missing.
for plugins in gstreamer1.0-plugins-base gstreamer1.0-plugins-good; do
    dpkg-deb -f "$deb" Recommends | grep -q "$plugins" ||
        { echo "check-package: the package does not recommend $plugins"; exit 1; }
done

# Installed into a scratch root, the project file type is known to the MIME database and
# the menu entry starts a program that is there.
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
update-mime-database "$root/usr/share/mime" >/dev/null 2>&1
grep -q "application/x-mirelle-project:\*\.dvb" "$root/usr/share/mime/globs2" ||
    { echo "check-package: *.dvb is not registered as a Mirelle project"; exit 1; }
exec_line=$(grep '^Exec=' "$root/usr/share/applications/$app.desktop")
[ "$exec_line" = "Exec=mirelle %f" ] && [ -x "$root/usr/bin/mirelle" ] ||
    { echo "check-package: the menu entry does not start the installed editor"; exit 1; }

# Lintian's errors fail the check; its warnings are printed for the maintainers.
if ! lintian --fail-on error --suppress-tags-from-file /dev/null "$deb"; then
    echo "check-package: lintian reports errors"; exit 1
fi
echo "check-package: $(basename "$deb") is good"
