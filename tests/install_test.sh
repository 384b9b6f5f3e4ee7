#!/bin/sh
# Installs verdane into a temporary prefix and builds a tiny C host against the
# installed tree through pkg-config, then runs it on a project file that does
# not exist: the call must return the empty text (not NULL) and the host exit 0.
# Arguments: the build tree, the install libdir, the C compiler, extra C flags.
set -eu
build=$1
libdir=$2
cc=$3
extra_flags=${4:-}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
for file in "$libdir/libverdane.so" include/verdane.h bin/verdane \
    "$libdir/pkgconfig/verdane.pc" "$libdir/cmake/verdane/verdaneConfig.cmake"; do
    if [ ! -e "$prefix/$file" ]; then
        echo "not installed: $file" >&2
        exit 1
    fi
done
if ls "$prefix/$libdir" | grep -q -e static -e objects; then
    echo "the object or static library was installed" >&2
    exit 1
fi

cat >"$work/host.c" <<'HOST'
#include <stdio.h>
#include <verdane.h>

int main(int argc, char** argv) {
    char* text = process_xml_file_to_json(argc > 1 ? argv[1] : "", NULL, 0);
    if (text == NULL) {
        return 1;
    }
    printf("[%s]\n", text);
    free_string(text);
    return 0;
}
HOST

flags=$(PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig" pkg-config --cflags --libs verdane)
# shellcheck disable=SC2086 # the flags are words on purpose
"$cc" $extra_flags -o "$work/host" "$work/host.c" $flags

LD_LIBRARY_PATH="$prefix/$libdir" "$work/host" "$work/missing.xml" >"$work/out" 2>"$work/err"
if [ "$(cat "$work/out")" != "[]" ]; then
    echo "expected the empty result, got:" >&2
    cat "$work/out" "$work/err" >&2
    exit 1
fi
