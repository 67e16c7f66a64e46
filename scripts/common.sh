# Shared by scripts/run, scripts/screenshots and scripts/test: sourced, not run.

progetto=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

come_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "root is needed to run: $*" >&2
        return 1
    fi
}

# installa_pacchetti LISTA...: the missing packages of scripts/debian-packages-LISTA.txt.
installa_pacchetti() {
    local mancanti=() pacchetto lista
    for lista in "$@"; do
        while read -r pacchetto; do
            if ! dpkg-query -W -f='${Status}' "$pacchetto" 2>/dev/null | grep -q 'install ok installed'; then
                mancanti+=("$pacchetto")
            fi
        done < <(grep -v -E '^\s*(#|$)' "$progetto/scripts/debian-packages-$lista.txt")
    done
    if [ "${#mancanti[@]}" -gt 0 ]; then
        echo "installing: ${mancanti[*]}"
        come_root apt-get update
        come_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${mancanti[@]}"
    fi
}

# The tests run once under it_IT.UTF-8, whose decimal separator is a comma.
assicura_locale_italiano() {
    if locale -a 2>/dev/null | grep -qi '^it_IT\.utf-\?8$'; then
        return 0
    fi
    if grep -q '^# *it_IT.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        come_root sed -i 's/^# *\(it_IT.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    elif ! grep -q '^it_IT.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        echo 'it_IT.UTF-8 UTF-8' | come_root tee -a /etc/locale.gen >/dev/null
    fi
    come_root locale-gen
}

# compila CARTELLA [opzioni di cmake...], with CMAKE_BUILD_PARALLEL_LEVEL jobs, or one a core.
compila() {
    local cartella=$1
    shift
    cmake -S "$progetto" -B "$cartella" "$@"
    cmake --build "$cartella" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

# The program with only the build packages: a build folder made here afresh
# leaves out the tests, whose packages may be missing; one made before keeps
# what it was made with.
compila_programma() {
    local opzioni=()
    if [ ! -f "$1/CMakeCache.txt" ]; then
        opzioni=(-DBUILD_TESTING=OFF)
    fi
    compila "$1" "${opzioni[@]}"
}

# prova CARTELLA: its whole ctest suite, with CTEST_PARALLEL_LEVEL jobs, or one a core.
prova() {
    ctest --test-dir "$1" --output-on-failure --no-tests=error --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
}
