#!/usr/bin/env bash
# Sourced by the set-up scripts: install_missing_packages NAME... installs those of the
# named Debian packages that are not installed yet (as root, or through sudo).
install_missing_packages() {
  local -A installed=()
  local package status p
  while read -r package status; do
    # Triggers still pending (another installation running) leave a package usable.
    case $status in installed | triggers-*) installed[$package]=1 ;; esac
  done < <(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  local missing=()
  for p in "$@"; do
    [ -n "${installed[$p]:-}" ] || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  local sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
