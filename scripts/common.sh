# Shared by the scripts beside it: installs what is missing, and builds.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}

# install_packages GROUP...: installs the Debian packages of those groups in scripts/packages.txt.
install_packages() {
    local group package missing=()
    for group in "$@"; do
        for package in $(sed -n "s/^$group: *//p" scripts/packages.txt); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    ((EUID == 0)) || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds, and leaves the preset's folder in $build_folder.
build() {
    local preset=$1
    shift
    case $preset in
    default) build_folder=build ;;
    fuzz) build_folder=build/fuzz-run ;;
    *) build_folder=build/$preset ;;
    esac
    [[ -f $build_folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "$build_folder" -j "$jobs" ${1:+--target "$@"}
}

# run_tests [CTEST OPTION...]: runs the tests of the last build.
run_tests() {
    ctest --test-dir "$build_folder" -j "$jobs" --output-on-failure --no-tests=error "$@"
}
