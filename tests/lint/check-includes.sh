#!/usr/bin/env bash
# Checks every #include of the sources against HACKING.md's layers: a project header
# is named by its path from the project's root; series/ includes nothing of another
# folder and storage/ only series/, neither a Qt header; app/ and cli/ do not include
# each other; the generator's internal headers are included only by series/ and the
# tests, which reach them on purpose. Prints each breach and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../.."
internal='^series/(ListWriter|BlockCopies|FieldCopies|CopyRun|LineAssembly|ValueBlockLayout|OutputBuffer|ListLayout|LengthBands|DigitStores|NumberCursor|CountCursor|SeriesTerms|SaturatingMath|Invariant)\.h$'
# What each layer may include of the project; tests/ and bench/ may include anything.
declare -A may_include=([series]='^series/' [storage]='^(series|storage)/' [app]='^(series|storage|app)/'
  [cli]='^(series|storage|cli)/')
breaches=0
breach() {
  echo "$1: $2" >&2
  breaches=$((breaches + 1))
}
while IFS= read -r file; do
  folder="${file%%/*}"
  while IFS= read -r directive; do
    if [[ "$directive" =~ \<(Q[A-Za-z]*|Qt[A-Za-z]*/[A-Za-z]*)\> ]]; then
      case "$folder" in
      series | storage) breach "$file" "includes the Qt header <${BASH_REMATCH[1]}>" ;;
      esac
      continue
    fi
    [[ "$directive" =~ \"([^\"]+)\" ]] || continue
    header="${BASH_REMATCH[1]}"
    # Made by the build: uic's headers of the window's layout.
    [[ "$header" == ui_* ]] && continue
    [ -f "$header" ] || breach "$file" "\"$header\" names no file from the project's root"
    allowed="${may_include[$folder]:-}"
    if [ -n "$allowed" ] && ! [[ "$header" =~ $allowed ]]; then
      breach "$file" "\"$header\" lies outside what $folder/ may include"
    fi
    if [[ "$header" =~ $internal ]] && ! [[ "$file" =~ ^(series|tests)/ ]]; then
      breach "$file" "\"$header\" is internal to series/"
    fi
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(find series storage app cli tests bench \( -name '*.cpp' -o -name '*.h' \) -print | sort)
if ((breaches > 0)); then
  echo "$breaches includes break the layers" >&2
  exit 1
fi
echo "every include keeps the layers"
