#!/usr/bin/env bash
# Makes the wine prefix WINEPREFIX for the Windows tests: wine's first start, then
# the Japanese fonts of Windows (MS UI Gothic, MS (P)Gothic, Meiryo, Yu Gothic) drawn
# by IPA's, which wine finds through fontconfig, as a Windows in Japan draws them, so
# that whatever wine draws itself shows Japanese too. (The window draws its texts
# through Qt, which takes IPA's Gothic where the layout's MS P Gothic is missing.)
set -euo pipefail
: "${WINEPREFIX:?}"
export WINEDEBUG=-all WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
wineboot --init >/dev/null 2>&1
reg="$(mktemp --suffix=.reg)"
trap 'rm -f "$reg"' EXIT
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n'
  for pair in "MS UI Gothic=IPAPGothic" "ＭＳ Ｐゴシック=IPAPGothic" "MS PGothic=IPAPGothic" \
    "ＭＳ ゴシック=IPAGothic" "MS Gothic=IPAGothic" "メイリオ=IPAPGothic" "Meiryo=IPAPGothic" \
    "Meiryo UI=IPAPGothic" "Yu Gothic UI=IPAPGothic" "游ゴシック=IPAPGothic"; do
    printf '"%s"="%s"\r\n' "${pair%%=*}" "${pair#*=}"
  done
} | iconv -f UTF-8 -t UTF-16LE | { printf '\xff\xfe'; cat; } >"$reg"
wine regedit /S "$(winepath -w "$reg")" >/dev/null 2>&1
wineserver -w
