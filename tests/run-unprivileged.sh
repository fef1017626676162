#!/usr/bin/env bash
# Runs one test command as an unprivileged user. Root may write anywhere, which would hide every
# "read-only program folder" case, so CTest runs as root start their tests through this script.
#
# Usage: run-unprivileged.sh SOURCE_DIR BUILD_DIR COMMAND [ARGUMENT...]
#
# The unprivileged user must reach the test executable, the staged program folder and the test
# data. When the checkout lies where only root can enter (root's own home folder, mode 700), what
# the test needs is copied into a fresh folder that user can read: the executable and every other
# argument under SOURCE_DIR or BUILD_DIR, the staged program folder, tests/data, the artwork and the
# sanitizer suppressions, each at its place relative to the copied source and build folders. The
# environment variables that name a path under either folder, and the working directory, are
# pointed at the copy.
set -euo pipefail

source_dir=$1
build_dir=$2
shift 2

user=65534
drop=(setpriv --reuid="$user" --regid="$user" --clear-groups)

# Everything the test may read, as paths relative to the source folder or to the build folder.
source_needs=(tests/data assets tests/sanitizers)
build_needs=(stage)

reachable() {
  "${drop[@]}" test -r "$1"
}

needs_copy=false
for arg in "$@"; do
  case $arg in
    "$source_dir"/* | "$build_dir"/*) reachable "$arg" || needs_copy=true ;;
  esac
done
reachable "$source_dir/tests/data" || needs_copy=true
reachable "$build_dir/stage" || needs_copy=true

if ! $needs_copy; then
  exec "${drop[@]}" "$@"
fi

copy=$(mktemp -d /tmp/lievitora-test.XXXXXX)
trap 'rm -rf "$copy"' EXIT
chmod 755 "$copy"

# copy_under ROOT RELATIVE TARGET_ROOT [FIND_TEST...]: ROOT/RELATIVE to TARGET_ROOT/RELATIVE,
# only the files that pass the find tests.
copy_under() {
  local root=$1 relative=$2 target=$3
  shift 3
  [ -e "$root/$relative" ] || return 0
  mkdir -p "$target"
  (cd "$root" && find "$relative" -type f "$@" -print0 |
    xargs -0 -r cp --parents --preserve=mode,timestamps -t "$target")
}

for need in "${source_needs[@]}"; do copy_under "$source_dir" "$need" "$copy/source"; done
# The staged program folder without its executables: a test that runs one names it.
for need in "${build_needs[@]}"; do copy_under "$build_dir" "$need" "$copy/build" ! -perm -u+x; done

# A path under either folder, seen from the copy.
moved() {
  local text=$1
  text=${text//"$build_dir"/"$copy/build"}
  text=${text//"$source_dir"/"$copy/source"}
  printf '%s' "$text"
}

command=()
for arg in "$@"; do
  case $arg in
    "$build_dir"/*) copy_under "$build_dir" "${arg#"$build_dir"/}" "$copy/build" ;;
    "$source_dir"/*) copy_under "$source_dir" "${arg#"$source_dir"/}" "$copy/source" ;;
  esac
  command+=("$(moved "$arg")")
done

for var in LIEVITORA_TEST_DATA ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!var:-}" ] && export "$var=$(moved "${!var}")"
done

# The working directory too: a test may leave it and must be able to come back.
workdir=$(moved "$PWD")
case $workdir in
  "$copy"/*) mkdir -p "$workdir" ;;
  *) "${drop[@]}" test -x "$workdir" || workdir=/tmp ;;
esac

chmod -R a+rX "$copy"
cd "$workdir"
status=0
"${drop[@]}" "${command[@]}" || status=$?
exit "$status"
