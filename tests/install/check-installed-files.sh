#!/usr/bin/env bash
# Installs the build into a temporary root, as a package would under /usr, and
# checks what lands there with the tools the desktop uses for each kind of file.
# Usage: check-installed-files.sh BUILD-DIR VERSION APP-ID SOURCE-DIR
set -euo pipefail
build="$1" version="$2" app_id="$3" source="$4"

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

echo "== files"
expected=(
  bin/kuiretto bin/kuiretto-gen
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man1/kuiretto.1.gz share/man/man1/kuiretto-gen.1.gz
  share/bash-completion/completions/kuiretto-gen
  share/doc/kuiretto/LICENSE share/doc/kuiretto/copyright share/doc/kuiretto/changelog.gz
  share/doc/kuiretto/README.md share/doc/kuiretto/README.ja.md share/doc/kuiretto/CHANGELOG.md
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -s "$usr/$file" ] || fail "missing or empty: $file"
done
for program in kuiretto kuiretto-gen; do
  [ -x "$usr/bin/$program" ] || fail "not executable: bin/$program"
done
for size in 16 256; do
  png="$usr/share/icons/hicolor/${size}x$size/apps/$app_id.png"
  # Width and height from the PNG header.
  [ "$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }')" = "${size}x$size" ] ||
    fail "$png is not ${size}x$size"
done

echo "== desktop-file-validate"
desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop entry"
grep -qx "Icon=$app_id" "$usr/share/applications/$app_id.desktop" || fail "desktop entry names another icon"

echo "== appstreamcli validate"
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"
grep -q "<release version=\"$version\"" "$usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "metainfo has no release $version"

echo "== manual pages"
for page in "$usr"/share/man/man1/*.1.gz; do
  # As lintian checks them: every warning of groff counts.
  warnings="$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
  [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
gen_help="$("$usr/bin/kuiretto-gen" --help)"
gen_page="$(MANWIDTH=200 man -l "$usr/share/man/man1/kuiretto-gen.1.gz" 2>/dev/null | col -b)"
while read -r option; do
  grep -q -- "$option\\b" <<<"$gen_page" || fail "kuiretto-gen(1) does not describe $option"
done < <(grep -o -- '--[a-z-]*' <<<"$gen_help" | sort -u)

echo "== versions"
[ "$("$usr/bin/kuiretto-gen" --version)" = "kuiretto-gen $version" ] || fail "kuiretto-gen --version"
# Answered without a display.
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/kuiretto" --version)" = "kuiretto $version" ] ||
  fail "kuiretto --version"
grep -q "^## \[$version\] - " "$source/CHANGELOG.md" || fail "CHANGELOG.md has no entry for $version"

echo "== bash completion"
# What the completion offers for the words typed so far, the last one unfinished.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
           _kuiretto_gen "$program" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
           echo "${COMPREPLY[*]}"' \
    _ "$usr/share/bash-completion/completions/kuiretto-gen" "$@"
}
export program="$usr/bin/kuiretto-gen"
check_completion() {
  local wanted="$1"
  shift
  local offered
  offered="$(complete_words "$@")"
  [ "$offered" = "$wanted" ] || fail "completing '$*' offers '$offered', not '$wanted'"
}
check_completion "--pad --prefix --preset --presets --preview" kuiretto-gen --p
check_completion "none space zero" kuiretto-gen --pad ""
check_completion "10 16" kuiretto-gen --radix 1
check_completion "1 10" kuiretto-gen --slots a.kvex --slot 1
check_completion "utf-8 utf-8-bom utf-16le" kuiretto-gen --encoding u
check_completion "studio5000" kuiretto-gen --preset s
check_completion "crlf" kuiretto-gen --eol c
check_completion "8 10 16" kuiretto-gen --sub-radix ""
check_completion "" kuiretto-gen --count ""
check_completion "$usr/bin/kuiretto-gen" kuiretto-gen --output "$usr/bin/kuiretto-"
[ "$(complete_words kuiretto-gen -- | tr ' ' '\n' | grep -c .)" = "$(grep -o -- '--[a-z-]*' <<<"$gen_help" | sort -u | wc -l)" ] ||
  fail "completion does not offer every option of --help"

((failures == 0)) || { echo "$failures check(s) failed"; exit 1; }
echo "all installed files check out"
