// A measured point in double precision, as the further fits take it: the
// values of a data file's singles, or the doubles nearest to a table's texts.
#pragma once

struct Measurement {
  double X, eX, Y, eY;
};

// The standard deviations σ the weighted fits take a point's errors for:
// each e is the full width of its interval, X ± eX/2 as the graph draws it,
// so σ = |e|/2.
inline double sigmaX(const Measurement& p) { return (p.eX < 0 ? -p.eX : p.eX) / 2; }
inline double sigmaY(const Measurement& p) { return (p.eY < 0 ? -p.eY : p.eY) / 2; }
