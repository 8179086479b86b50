#!/usr/bin/env bash
# walk-script.sh ROOMS: writes a replay script that visits every room named in the file
# ROOMS (one a line, as `snapshot --rooms` prints them) and presses, moves and releases the
# finger a few times in each, at places drawn from a fixed generator, so that two builds can
# be compared byte for byte on the same walk.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: walk-script.sh ROOMS" >&2; exit 2; }
awk '
  # Park and Miller'"'"'s generator: exact in any awk, whose numbers are doubles.
  function next_random() { state = (state * 16807) % 2147483647; return state }
  function x() { return next_random() % 1920 }
  function y() { return next_random() % 1080 }
  BEGIN { state = 20270102; frame = 1; print "seed 7" }
  NF {
    print "at " frame " goto " $1
    print "at " frame + 3 " press " x() " " y()
    print "at " frame + 5 " move " x() " " y()
    print "at " frame + 8 " move " x() " " y()
    print "at " frame + 10 " release"
    print "at " frame + 20 " press " x() " " y()
    print "at " frame + 22 " release"
    print "at " frame + 30 " press " x() " " y()
    print "at " frame + 33 " move " x() " " y()
    print "at " frame + 35 " release"
    frame += 45
  }
  END { print "run " frame + 60 }
' "$1"
