# Sourced by the tests that need a clean Debian 12 (tests/deb-test,
# tests/deb-source-test). clean_debian NAME unpacks one into a new folder,
# $root, with /proc and /dev of this machine and its resolv.conf, and removes
# it when the caller ends (its EXIT trap); inside COMMAND... runs a command
# there with a clean environment. The clean system is made once by
# debootstrap (minbase) from the mirror of this machine's apt sources
# (DEBIAN_MIRROR overrides it) and kept as a tarball in a cache outside the
# checkout (AJUSTE_CACHE, by default ~/.cache/ajuste). Needs root.
clean_debian() {  # NAME (the caller's, for its messages)
  local name=$1 suite=bookworm mirror=${DEBIAN_MIRROR:-} cache base fresh m
  [ "$(id -u)" -eq 0 ] || { echo "$name: needs root (chroot)" >&2; exit 2; }
  if [ -z "$mirror" ]; then
    # The first Debian archive this machine's apt uses.
    mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
      sed -n 's/^URIs: *\([^ ]*\).*/\1/p' | grep -v security | head -n1)
    [ -n "$mirror" ] ||
      mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null |
        grep -v security | head -n1)
  fi
  [ -n "$mirror" ] || { echo "$name: no Debian mirror in the apt sources; set DEBIAN_MIRROR" >&2; exit 1; }

  cache=${AJUSTE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ajuste}
  base=$cache/debian12-minbase.tar
  mkdir -p "$cache"
  # One debootstrap at a time, when two tests start on a new machine.
  exec 9> "$cache/debootstrap.lock"
  flock 9
  if [ ! -s "$base" ]; then
    echo "making a clean Debian 12 (debootstrap, once; kept in $base)"
    fresh=$(mktemp -d "$cache/debootstrap.XXXXXX")
    debootstrap --variant=minbase "$suite" "$fresh" "$mirror" > "$cache/debootstrap.log" 2>&1 ||
      { tail -n 20 "$cache/debootstrap.log" >&2; rm -rf "$fresh"; exit 1; }
    printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite" \
      > "$fresh/etc/apt/sources.list"
    chroot "$fresh" apt-get clean
    tar -C "$fresh" -cf "$base.new" . && mv "$base.new" "$base"
    rm -rf "$fresh"
  fi
  flock -u 9

  root=$(mktemp -d /tmp/$name-root.XXXXXX)
  mounted=()
  trap clean_debian_cleanup EXIT
  tar -C "$root" -xf "$base"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  for m in proc dev; do
    mount --bind "/$m" "$root/$m"
    mounted+=("$root/$m")
  done
}
clean_debian_cleanup() {
  local m
  for m in "${mounted[@]}"; do umount -l "$m" 2> /dev/null || true; done
  rm -rf --one-file-system "$root"
}
inside() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
