#!/usr/bin/env bash
# Makes the .deb from this build tree in a scratch folder, checks that it holds
# what a desktop needs, that it comes out the same when made again, and has
# lintian find no error and no warning in it.
# Usage: pacchetto_debian.sh CPACK LINTIAN APPSTREAMCLI BUILD-FOLDER SCRATCH-FOLDER
set -euo pipefail
cpack=$1 lintian=$2 appstreamcli=$3 compilazione=$4 prova=$5

rm -rf "$prova"
mkdir -p "$prova"
if ! "$cpack" -G DEB --config "$compilazione/CPackConfig.cmake" -B "$prova" >"$prova/cpack.log" 2>&1; then
    cat "$prova/cpack.log"
    exit 1
fi
shopt -s nullglob
pacchetti=("$prova"/brelvano_*_"$(dpkg --print-architecture)".deb)
if [ "${#pacchetti[@]}" -ne 1 ]; then
    echo "cpack made no single brelvano_<version>_<arch>.deb in $prova"
    exit 1
fi
pacchetto=${pacchetti[0]}

contenuto=$(dpkg-deb --contents "$pacchetto" | awk '{ print $NF }')
mancanti=0
for file in usr/bin/brelvano \
            usr/share/applications/brelvano.desktop \
            usr/share/mime/packages/brelvano.xml \
            usr/share/lintian/overrides/brelvano \
            usr/share/icons/hicolor/scalable/apps/brelvano.svg \
            usr/share/icons/hicolor/{16x16,32x32,48x48,128x128}/apps/brelvano.png \
            usr/share/metainfo/example.brelvano.Brelvano.metainfo.xml \
            usr/share/man/man1/brelvano.1.gz \
            usr/share/doc/brelvano/copyright; do
    if ! grep -qx "\./$file" <<<"$contenuto"; then
        echo "missing from the package: /$file"
        mancanti=1
    fi
done
if [ "$mancanti" -ne 0 ]; then
    exit 1
fi

# Installed, the metadata must find the desktop entry it launches.
dpkg-deb --extract "$pacchetto" "$prova/albero"
"$appstreamcli" validate-tree --no-net "$prova/albero"

# The installed type must be one shared-mime-info understands: *.brelvano
# files then open with the program.
cp -r "$prova/albero/usr/share/mime" "$prova/mime"
update-mime-database "$prova/mime"
grep -q 'glob pattern="\*.brelvano"' "$prova/mime/application/x-brelvano.xml"
grep -qx 'MimeType=application/x-brelvano;' "$prova/albero/usr/share/applications/brelvano.desktop"

# Made again from the same build, the package has the same bytes: no time
# stamp of the moment it was made, no order that changes.
"$cpack" -G DEB --config "$compilazione/CPackConfig.cmake" -B "$prova/ancora" >"$prova/cpack-ancora.log" 2>&1
cmp "$pacchetto" "$prova/ancora/$(basename "$pacchetto")"

# The computed dependencies must name Qt's libraries, not be empty.
dipendenze=$(dpkg-deb --field "$pacchetto" Depends)
echo "Depends: $dipendenze"
grep -q 'libqt6widgets6' <<<"$dipendenze"

"$lintian" --fail-on error,warning --display-info "$pacchetto"
