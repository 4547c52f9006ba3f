// The graph screen: plot area, axes, fitted line, tick points, error rectangles,
// point marks and the labels around them.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "graph/graph_labels.h"
#include "graph/plot_area.h"
#include "graph/plot_contents.h"
#include "platform/display.h"
#include "platform/extended.h"
#include "platform/number_text.h"
#include "platform/print.h"
#include "screens.h"
#include "table/data_set.h"
#include "table/single.h"

using pc::Extended;
using pc::locate;
using pc::printNumber;
using pc::printText;
using pc::Then;

namespace {

constexpr int axisColour = 0;
constexpr int lineColour = 0;
constexpr int tickColour = 15;
constexpr int rectangleColour = 0;
constexpr int markColour = 12;

// The fitted line Y = m·X + n as separate points, t running from xMin to xMax in
// steps of a seven-hundredth of the range. Once t + s rounds back to t the loop
// would draw the same point for ever, so it stops there. Otherwise every step
// moves t by at least half of s, except once where t crosses a power of two, so
// the loop visits at most about 1 400 values plus one per binade crossed.
void drawFittedLine() {
  const float xMin = dataSet.xMin;
  const float xMax = dataSet.xMax;
  const float s = single((Extended(xMax) - Extended(xMin)) / 700);
  const bool falling = s < 0;
  float t = xMin;
  while (falling ? t >= xMax : t <= xMax) {
    pc::point(t, single(Extended(dataSet.m) * Extended(t) + Extended(dataSet.n)), lineColour);
    const float next = single(Extended(t) + Extended(s));
    if (next == t) break;
    t = next;
  }
}

// --- tick points ---
//
// A tick loop runs k from the lower end while k <= the upper end, putting a
// point at k·upper/10 on its axis. Drawn point by point that costs one step per
// unit of the range and never ends once k + 1 rounds back to k. The pixels it
// leaves are found here directly instead:
// - k moves in runs where every k + 1 is exact (until k reaches 0 from below, or
//   the next power of two from above); only between runs does the addition
//   round, so the runs are few (one per binade) and each is an arithmetic
//   progression k0, k0 + 1, ..., k0 + J;
// - along a run the tick's position along its axis, and so its pixel, moves
//   monotonically with k, so the run's ticks inside the viewport form one
//   stretch found by bisection, and each distinct pixel of it is drawn once,
//   bisecting for where the next pixel begins;
// - the loop ends where the plain loop's condition fails, or where k + 1 rounds
//   back to k (the plain loop would then draw that same point for ever), or
//   once the ticks have passed the far side of the viewport.

struct TickAxis {
  bool alongX;  // ticks on the X axis (y = 0); otherwise on the Y axis (x = 0)
  float upper;  // xMax or yMax: the ticks sit at k·upper/10
  float low;    // the smaller end of the world range along the axis
};

constexpr long long farBelow = LLONG_MIN;
constexpr long long farAbove = LLONG_MAX;

float tickPosition(float k, float upper) { return single(Extended(k) * Extended(upper) / 10); }

void tickPoint(const TickAxis& axis, float position, float& x, float& y) {
  x = axis.alongX ? position : 0;
  y = axis.alongX ? 0 : position;
}

// Where a tick lands along its axis, ordered as the world coordinate grows:
// the pixel column on the X axis, the pixel row negated on the Y axis. A point
// too far away to be mapped gets the extreme on its side.
long long tickKey(const TickAxis& axis, float position) {
  float x, y;
  tickPoint(axis, position, x, y);
  long long px, py;
  if (!pc::mapToPixel(x, y, px, py)) return position < axis.low ? farBelow : farAbove;
  return axis.alongX ? px : -py;
}

// The smallest i in [from, to) for which `holds` is true, or `to`; `holds` must
// be false up to some i and true from there on.
template <typename Predicate>
long long firstWhere(long long from, long long to, Predicate holds) {
  while (from < to) {
    const long long middle = from + (to - from) / 2;
    if (holds(middle)) {
      to = middle;
    } else {
      from = middle + 1;
    }
  }
  return from;
}

// The same, searching outwards from `guess` in doubling steps first: two tests
// when the guess is right, a few more when it is near.
template <typename Predicate>
long long firstWhereNear(long long from, long long to, long long guess, Predicate holds) {
  guess = std::clamp(guess, from, to);
  long long lo, hi;  // the answer lies in [lo, hi]; holds(hi) unless hi == to
  long long step = 1;
  if (guess == to || holds(guess)) {  // the answer is at most the guess
    hi = guess;
    for (;;) {
      const long long probe = hi - step;
      if (probe < from) {
        lo = from;
        break;
      }
      if (!holds(probe)) {
        lo = probe + 1;
        break;
      }
      hi = probe;
      step *= 2;
    }
  } else {  // beyond it
    lo = guess + 1;
    for (;;) {
      const long long probe = guess + step;
      if (probe >= to) {
        hi = to;
        break;
      }
      if (holds(probe)) {
        hi = probe;
        break;
      }
      lo = probe + 1;
      step *= 2;
    }
  }
  return firstWhere(lo, hi, holds);
}

// How many times 1 can be added to k exactly, one step after the other.
long long exactSteps(float k) {
  if (!(std::fabs(k) < 0x1p24f)) return 0;  // steps of 1 are below the resolution of k
  if (k < 0) return static_cast<long long>(pc::floor(-Extended(k)));  // up to 0
  if (k == 0) return 0;
  int exponent;
  std::frexp(k, &exponent);  // k lies in [2^(exponent-1), 2^exponent)
  return static_cast<long long>(pc::floor(Extended(std::ldexp(1.0f, exponent)) - Extended(k)));
}

// Keys grow with k when the upper end is positive (or zero: every tick at 0),
// and fall with k when it is negative.
bool keysRise(const TickAxis& axis) { return !(axis.upper < 0); }

// Draws the ticks of k0, k0 + 1, ..., k0 + J whose pixel keys lie in [lo, hi].
void drawTickRun(const TickAxis& axis, float k0, long long J, long long lo, long long hi) {
  // Walk the run in the order of growing keys.
  const bool rising = keysRise(axis);
  auto positionAt = [&](long long i) {
    const long long j = rising ? i : J - i;
    return tickPosition(single(Extended(k0) + Extended(j)), axis.upper);
  };
  auto keyAt = [&](long long i) { return tickKey(axis, positionAt(i)); };
  long long i = firstWhere(0, J + 1, [&](long long c) { return keyAt(c) >= lo; });
  long long span = 0;  // how many counter values the last pixel took
  while (i <= J) {
    const float position = positionAt(i);
    const long long key = tickKey(axis, position);
    if (key > hi) break;
    float x, y;
    tickPoint(axis, position, x, y);
    pc::point(x, y, tickColour);
    // The ticks spread evenly over the pixels, so the next pixel most likely
    // begins as far on as this one did.
    auto beyond = [&](long long c) { return keyAt(c) > key; };
    const long long next = span > 0 ? firstWhereNear(i + 1, J + 1, i + span, beyond)
                                    : firstWhere(i + 1, J + 1, beyond);
    span = next - i;
    i = next;
  }
}

void drawTicks(const TickAxis& axis, float lower) {
  int left, top, right, bottom;
  pc::viewportRect(left, top, right, bottom);
  // All ticks of an axis share one row (X axis) or one column (Y axis); when it
  // lies outside the viewport none of them shows.
  long long px, py;
  if (!pc::mapToPixel(axis.alongX ? axis.low : 0, axis.alongX ? 0 : axis.low, px, py)) return;
  const long long across = axis.alongX ? py : px;
  if (across < (axis.alongX ? top : left) || across > (axis.alongX ? bottom : right)) return;
  const long long lo = axis.alongX ? left : -bottom;
  const long long hi = axis.alongX ? right : -top;

  const float upper = axis.upper;
  const bool rising = keysRise(axis);
  float k = lower;
  while (k <= upper) {
    // k only grows, and the keys move one way with it: once a tick lies beyond
    // the far side of the viewport, so do all later ones.
    const long long first = tickKey(axis, tickPosition(k, upper));
    if (rising ? first > hi : first < lo) break;
    const long long exact = exactSteps(k);
    // The last step the loop's condition lets through within this run.
    const long long J =
        firstWhere(1, exact + 1,
                   [&](long long j) { return !(Extended(k) + Extended(j) <= Extended(upper)); }) -
        1;
    drawTickRun(axis, k, J, lo, hi);
    if (J < exact) break;
    const float last = single(Extended(k) + Extended(J));
    const float next = single(Extended(last) + 1);
    if (next == last) break;
    k = next;
  }
}

void printScreenLabels() {
  printLabel(4, 6, dataSet.yMax);
  printLabel(17, 7, dataSet.yMin);
  printXMaxLabel(18);
  printLabel(18, 12, dataSet.xMin);
  printScreenTitles();
  printLabel(20, 45, "Puntos de corte con los ejes:");
  locate(21, 45);
  printText("x=0,y=", Then::nothing);
  printNumber(dataSet.n);
  locate(22, 45);
  printAxisCrossing("y=0,x=");
  printLabel(1, 1, dataSet.dataFileName);
}

}  // namespace

void printLabel(int row, int column, std::string_view text) {
  locate(row, column);
  printText(text);
}

void printLabel(int row, int column, float value) {
  locate(row, column);
  printNumber(value);
}

void printXMaxLabel(int row) {
  const int L = static_cast<int>(pc::numberString(dataSet.xMax).size());
  printLabel(row, 75 - L, dataSet.xMax);
}

void printScreenTitles() {
  printLabel(19, 35, dataSet.abscissaTitle);
  printLabel(3, 7, dataSet.ordinateTitle);
  printLabel(2, 35, dataSet.graphTitle);
}

void drawPlotContents() {
  pc::line(0, dataSet.yMin, 0, dataSet.yMax, axisColour);
  pc::line(dataSet.xMin, 0, dataSet.xMax, 0, axisColour);

  drawFittedLine();

  drawTicks({true, dataSet.xMax, std::fmin(dataSet.xMin, dataSet.xMax)}, dataSet.xMin);
  drawTicks({false, dataSet.yMax, std::fmin(dataSet.yMin, dataSet.yMax)}, dataSet.yMin);

  for (float i = 1; walksPoint(i, dataSet.N); i = single(Extended(i) + 1)) {
    const int p = static_cast<int>(i);
    const float X = dataSet.X[p], eX = dataSet.eX[p], Y = dataSet.Y[p], eY = dataSet.eY[p];
    pc::box(single(Extended(X) + Extended(eX) / 2), single(Extended(Y) + Extended(eY) / 2),
            single(Extended(X) - Extended(eX) / 2), single(Extended(Y) - Extended(eY) / 2),
            rectangleColour);
    pc::point(X, Y, markColour);
  }

  locate(21, 2);
  printText(" Intervalo Y=", Then::nothing);
  printNumber(single(Extended(dataSet.yMax) / 10));
  locate(22, 2);
  printText(" Intervalo X=", Then::nothing);
  printNumber(single(Extended(dataSet.xMax) / 10));
}

void printExtendedValue(Extended value) {
  const float shown = single(value);
  if (std::isfinite(shown)) {
    printNumber(shown);
    return;
  }
  printText(shown < 0 ? "-\xEC " : " \xEC ");  // ∞, where the digits would stand
}

void printAxisCrossing(std::string_view label) {
  printText(label, Then::nothing);
  // A horizontal line never meets y = 0 (or lies on it), and a nearly
  // horizontal one meets it beyond the range of a single: the infinity sign
  // stands for the crossing rather than a division by zero or an overflow.
  const float crossing =
      dataSet.m == 0 ? HUGE_VALF : single(-Extended(dataSet.n) / Extended(dataSet.m));
  if (!std::isfinite(crossing)) {
    printText("\xEC");  // ∞
    return;
  }
  printNumber(crossing);
}

Screen graphDrawing() {
  pc::resetViewport();
  pc::clearScreen();
  pc::viewport(0, 24, 610, 279, 0, 0);  // the graph area
  pc::worldWindow(dataSet.xMin, dataSet.yMin, dataSet.xMax, dataSet.yMax);
  pc::viewport(plotLeft, plotTop, plotRight, plotBottom, 1, 3);  // the window mapped onto it
  drawPlotContents();
  // In the print layout the labels for paper follow; the print layout draws
  // its own page and labels.
  if (isSet(dataSet.printLayout)) return {screenPrint};
  printScreenLabels();
  return {coordinateReadout};
}
