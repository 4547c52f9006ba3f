// The one data set of the program: the points, the titles and axis ranges, the
// sums and results of the last fit, and the flags by which one screen steers a
// later one. Every screen reads and writes it directly. Every number is a
// single; a flag counts as set only when it equals 1.
#pragma once
#include <array>
#include <string>

constexpr int pointCapacity = 100;

struct DataSet {
  float N;  // as typed or counted from a file; never rounded
  // Slots 1..100; slot 0 is never used. Bounds-checked in the sanitizer build.
  using Points = std::array<float, pointCapacity + 1>;
  Points X;
  Points eX;
  Points Y;
  Points eY;

  std::string ordinateTitle;  // CP437; "." stands for an answer left empty
  std::string abscissaTitle;
  std::string graphTitle;
  float xMin, xMax, yMin, yMax;

  // The last fit's sums and results; only the fit writes them.
  float P, Q, R, S, T;
  float m, n, slopeError, interceptError, r;

  float titlesFirst;             // 1 while the titles are asked before the first listing
  float titlesAsked;             // 1: after the range entry, straight to the graph
  float skipRangeEntry;          // 1: the next range entry is skipped once
  float listingThenFit;          // 1: the listing now shown leads straight to the fit
  float correctionIndex;         // the last number typed at "dato numero:"
  float saveOffered;             // 1 once the save dialogue has been entered
  float saveCaller;              // who opened the save dialogue: saveCallerLeaving, ...
  float printLayout;             // 1 while the graph is drawn in its print layout
  std::string dataFileName;      // last name typed at the load or save dialogue
  float lastShownX, lastShownY;  // last pair shown by the coordinate read-out
  float pointsUnsaved;           // 1: points or titles typed or changed since the last save or load
};

// The values of saveCaller.
constexpr float saveCallerNone = 0;
constexpr float saveCallerLeaving = 1;      // the program ends after the dialogue
constexpr float saveCallerPrinterMenu = 2;  // the graph comes back after it

extern DataSet dataSet;

// Empties the data set (every number 0, every text empty), closes any open file
// and removes any viewport and world window. The text colour and the cursor
// stay as they are.
void clearDataSet();

inline bool isSet(float flag) { return flag == 1; }

// A walk over the points runs i = 1, 2, ... while i <= limit (N, or N − 1 for
// the first point of a pair); it never passes the last slot, whatever N a data
// set brings.
inline bool walksPoint(float i, float limit) { return i <= limit && i <= pointCapacity; }
