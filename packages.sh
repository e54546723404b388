# Sourced by run.sh and bench/run: installs the Debian packages named, those missing only.
# Without root it prints the one line to run instead, through sudo where there is one and
# through su where there is not, as on a minimal Debian.
install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  if [[ $(id -u) -ne 0 ]]; then
    local install="apt-get install -y --no-install-recommends ${missing[*]}"
    echo "Some packages are missing. Install them first, then run this again:" >&2
    if command -v sudo >/dev/null; then
      echo "  sudo apt-get update && sudo $install" >&2
    else
      echo "  su -c 'apt-get update && $install'" >&2
    fi
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
