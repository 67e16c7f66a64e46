#!/usr/bin/env bash
# Makes the .deb from this build tree in a scratch folder, checks that it holds
# what a desktop needs, and has lintian find no error and no warning in it.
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

# The computed dependencies must name Qt's libraries, not be empty.
dipendenze=$(dpkg-deb --field "$pacchetto" Depends)
echo "Depends: $dipendenze"
grep -q 'libqt6widgets6' <<<"$dipendenze"

"$lintian" --fail-on error,warning --display-info "$pacchetto"
