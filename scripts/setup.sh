# SPDX-FileCopyrightText: 2026 Trevolin developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts in this folder: installs what the build needs, then configures and
# builds a preset. Sourced, not run.

# The Debian packages that building and testing need.
TREVOLIN_PACKAGES=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev libgl-dev libgtest-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    fonts-comic-neue xvfb xauth xdotool
    desktop-file-utils appstream gettext
    python3-pyatspi at-spi2-core dbus-daemon
    orca speech-dispatcher espeak-ng speech-dispatcher-espeak-ng openbox dbus-x11
)

# Installs the named packages that are missing; runs apt-get update only when it must install.
ensure_packages() {
    local missing=()
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# configure_and_build PRESET: configures the preset's build folder once, then builds it.
configure_and_build() {
    local preset=$1
    cmake --preset "$preset" -G Ninja >/dev/null
    cmake --build --preset "$preset" --parallel
}
