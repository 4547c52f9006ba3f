// A measured point in double precision, as the further fits take it: the
// values of a data file's singles, or the doubles nearest to a table's texts.
#pragma once

struct Measurement {
  double X, eX, Y, eY;
};
