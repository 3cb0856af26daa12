# Shared by ./run, ./test, bench/run and .ci/run, which source it from the repository's root.

# Installs what is missing of packages.txt: all of it, or with "game" only what playing needs.
install_packages() {
    local wanted installed missing sudo=()
    if ! command -v dpkg-query > /dev/null; then
        echo "This is not Debian: make sure that the likes of packages.txt are installed." >&2
        return
    fi
    wanted=$(awk -v only="${1:-}" '/^# Checks/ && only == "game" { exit } /^[a-z0-9]/ { print $1 }' packages.txt)
    installed=$(dpkg-query --show --showformat='${Package} ${db:Status-Status}\n' | awk '$2 == "installed" { print $1 }')
    mapfile -t missing < <(comm -23 <(sort -u <<< "$wanted") <(sort -u <<< "$installed"))
    if ((${#missing[@]} == 0)); then
        return
    fi
    echo "Installing missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        if ! command -v sudo > /dev/null; then
            echo "Installing them needs root: run this once as root, or install sudo." >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

folder_of() {
    [[ $1 == default ]] && echo build || echo "build-$1"
}

configure() {
    [[ -f $(folder_of "$1")/build.ninja ]] || cmake --preset "$1" >&2
}

# build PRESET TARGET... It reports on standard error, which leaves standard output to the program that follows.
build() {
    configure "$1"
    cmake --build "$(folder_of "$1")" --target "${@:2}" >&2
}
