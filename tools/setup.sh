# What ./play and ./check have in common. They source this from the project's root.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

# Prints the packages that the named sections of packages.txt list.
packages_for() {
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length - 2) " "); next } on && /^[^#]/' \
        tools/packages.txt
}

is_installed() {
    case $1 in
        # Node.js often comes from elsewhere, and Debian's would clash with it.
        nodejs) command -v node >/dev/null ;;
        npm) command -v npm >/dev/null ;;
        *) grep -qxF "$1" <<<"$installed" ;;
    esac
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        say "This is not Debian. If the build fails, install what these Debian packages hold:"
        packages_for "$@" | xargs >&2
        return
    fi
    local installed missing=() as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    for package in $(packages_for "$@"); do
        is_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    say "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    [ -f "build/$1/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    cmake --build --preset "$1" --target "${@:2}"
}
