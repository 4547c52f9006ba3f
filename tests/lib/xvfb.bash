# Sourced by the scripts that need an X display (the real-window test and the
# window figures). start_xvfb FIRST [LOG] [SIZE] starts Xvfb with a screen of
# SIZE (1400x1100x24 unless given) on the first free display from :FIRST on
# (from :$XVFB_FIRST on when that is set, for a machine whose displays are shared),
# exports DISPLAY, leaves its process in $xvfb (for the caller's trap) and
# returns once the server answers.
start_xvfb() {
  local first=${XVFB_FIRST:-$1} log=${2:-/dev/null} size=${3:-1400x1100x24} n
  for n in $(seq "$first" $((first + 50))); do
    [ -e /tmp/.X$n-lock ] || [ -e /tmp/.X11-unix/X$n ] || { DISPLAY=:$n; break; }
  done
  export DISPLAY
  Xvfb "$DISPLAY" -screen 0 "$size" -nolisten tcp > "$log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do xdotool getmouselocation > /dev/null 2>&1 && break; sleep 0.1; done
}
