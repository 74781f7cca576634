# Sourced by ./play and ./check: the Debian packages that each needs, and how to get them.

GAME_PACKAGES=(
  g++ cmake ninja-build ccache mold pkg-config
  libsdl2-dev libsdl2-image-dev libgles-dev libegl1 libgl1-mesa-dri
  libfreetype-dev libharfbuzz-dev fonts-quicksand fonts-dosis
  libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libutfcpp-dev
  libcurl4-openssl-dev ca-certificates
)
CHECK_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev clang-format xvfb xauth xdotool
)

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
}

# Installs those of the named packages that are missing, or says which they are where it cannot.
install_packages() {
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian. The build needs your system's counterparts of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    is_installed "$package" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Install these packages as root, then try again: ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "Installing ${missing[*]}" >&2
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
