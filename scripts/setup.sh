# shellcheck shell=bash
# Set-up shared by ./run and ./test: the Debian packages the game needs, then
# configure and build. Sourced from the repository root with `set -euo pipefail`.

readonly quintroll_packages=(
  qt6-base-dev qt6-multimedia-dev libgif-dev
  # Qt's media player cannot even be constructed without the base plugins.
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  pulseaudio pulseaudio-utils xvfb xdotool fonts-liberation2 fonts-noto-color-emoji cmake make g++
  # A window manager stacks and focuses the windows of the tests on real X.
  openbox x11-utils
  # The package and its checks: dpkg-shlibdeps and file find its Depends.
  dpkg-dev file lintian desktop-file-utils appstream strace
  # The screen reader's view, read on a private accessibility bus.
  dbus-daemon at-spi2-core python3-pyatspi
  # bench/map_watch.c watches the X server map the windows.
  libxcb1-dev
)

die() {
  echo "$0: $*" >&2
  exit 1
}

is_installed() {
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

missing_packages() {
  local package
  for package in "${quintroll_packages[@]}"; do
    is_installed "$package" || echo "$package"
  done
}

as_root() {
  if ((EUID == 0)); then
    "$@"
  else
    sudo "$@"
  fi
}

apt_install() {
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "$@"
}

install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    die "this set-up needs Debian 12 (dpkg-query and apt-get were not found)"
  fi
  local missing
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]} == 0)) && return
  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    die "missing packages, and sudo is not installed; as root run: apt-get install ${missing[*]}"
  fi
  echo "$0: installing ${missing[*]}" >&2
  as_root apt-get update || die "apt-get update failed"
  apt_install "${missing[@]}" && return
  # One unknown package fails the whole batch; retry one by one to name it.
  local package failed=()
  for package in "${missing[@]}"; do
    is_installed "$package" || apt_install "$package" || failed+=("$package")
  done
  ((${#failed[@]} == 0)) || die "could not install: ${failed[*]}"
}

# Configures only when the tree was never configured or the presets changed;
# the build itself re-runs CMake when a CMakeLists.txt changes.
configure() {
  if [[ ! -f build/Makefile || CMakePresets.json -nt build/Makefile ]]; then
    cmake --preset default || die "configuring failed (see CMake's messages above)"
  fi
}

# Builds the given targets, or everything, one compiler a core.
build() {
  cmake --build --preset default --parallel "$(nproc)" "$@" || die "the build failed (see the compiler's messages above)"
}

# Takes the build's arguments, such as --target.
quintroll_setup() {
  install_packages
  configure
  build "$@"
}
