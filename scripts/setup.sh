# shellcheck shell=bash
# Set-up shared by ./run and ./test: the Debian packages the game needs (and,
# for ./test, those its tests need), then configure and build. Sourced from
# the repository root with `set -euo pipefail`.

# What building, playing and packaging the game need.
readonly player_packages=(
  qt6-base-dev qt6-multimedia-dev libgif-dev libpulse-dev pkgconf cmake make g++
  # Qt's CMake files look for it, and say so among the build's lines without it.
  libxkbcommon-dev
  # The card's font, and the emoji a player's name may hold.
  fonts-liberation2 fonts-noto-color-emoji
  # The window on a Wayland desktop.
  qt6-wayland
  # The game's translations built (lupdate, lrelease and their CMake files),
  # and Qt's own texts in the player's language.
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  # The Debian package: dpkg-shlibdeps and file find its Depends.
  dpkg-dev file
)

# What the tests need beside them.
readonly test_packages=(
  # Private X and sound servers, and the hands and eyes on their windows.
  xvfb xdotool x11-utils pulseaudio pulseaudio-utils strace
  # A window manager for stacking and focus, a headless Wayland compositor.
  openbox weston
  # The package's and the desktop files' judges.
  lintian desktop-file-utils appstream
  # The screen reader's view, read on a private accessibility bus.
  dbus-daemon at-spi2-core python3-pyatspi
  # The screen reader itself, whose speech the tests read from its log; the
  # speech server and synthesiser it speaks through in the speech bench.
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  # scripts/screenshot.sh takes the README's picture of the real window.
  scrot
  # The translations' fit check measures Japanese and Chinese text in it.
  fonts-noto-cjk
  # bench/map_watch.c watches the X server map the windows; bench/frame_watch.c
  # presses a key and watches a window's first frame drawn.
  libxcb1-dev libxcb-damage0-dev libxcb-xtest0-dev
  # The bench's profile of a computer turn, and its runs timed from outside.
  linux-perf time
)

die() {
  echo "$0: $*" >&2
  exit 1
}

is_installed() {
  [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) == "install ok installed" ]]
}

# Of the packages given, those not installed.
missing_packages() {
  local package
  for package in "$@"; do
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

# Installs those of the packages given that are missing.
install_packages() {
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    die "this set-up needs Debian 12 (dpkg-query and apt-get were not found)"
  fi
  local missing
  mapfile -t missing < <(missing_packages "$@")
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

# Two compilers more than there are cores, so no core idles while a job
# reads, writes or links.
build_jobs() { echo $(($(nproc) + 2)); }

# Builds the given targets, or everything.
build() {
  cmake --build --preset default --parallel "$(build_jobs)" "$@" || die "the build failed (see the compiler's messages above)"
}

# The player's set-up: the game's packages, then the game alone.
quintroll_player_setup() {
  install_packages "${player_packages[@]}"
  configure
  build --target quintroll
}

# The tester's set-up: the game's and the tests' packages, then everything.
quintroll_test_setup() {
  install_packages "${player_packages[@]}" "${test_packages[@]}"
  configure
  build
}
