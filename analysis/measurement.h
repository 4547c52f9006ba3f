// A measured point in double precision, as the further fits take it: the
// values of a data file's singles, or the doubles nearest to a table's texts.
#pragma once

struct Measurement {
  double X, eX, Y, eY;
};

// The standard deviations σ the weighted fits take a point's errors for.
inline double sigmaX(const Measurement& p) { return p.eX; }
inline double sigmaY(const Measurement& p) { return p.eY; }
