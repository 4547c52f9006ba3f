// The axes of the report's drawn plots: round ticks for a range, their
// labels, and the frame that maps values to the page.
#pragma once
#include <string>
#include <vector>

#include "platform/printed_page.h"

// An axis from `from` to `to` with ticks every `step` (1, 2 or 5 times a power
// of ten), its labels in units of 10^power where the values are large or
// small (power 0 otherwise), each with the decimals the step needs.
struct RoundAxis {
  double from = 0, to = 1, step = 1;
  std::vector<double> ticks;
  int power = 0;
};

// About `most` ticks over [low, high] (widened where empty or not finite),
// the ends moved out to ticks.
RoundAxis roundAxis(double low, double high, int most = 7);

// "2.5", "2015", "-0.04": the tick in units of 10^power, to the step's place.
std::string tickLabel(const RoundAxis& axis, double value);

// " (×10⁵)" for an axis in units of 10^5, "" for power 0.
std::string powerNote(const RoundAxis& axis);

// The plot area on the page, in points, and the axes drawn in it.
struct PlotFrame {
  double left, top, right, bottom;
  RoundAxis x, y;
  double pageX(double value) const;
  double pageY(double value) const;
};

// The frame, its ticks and labels, and the axes' titles (the Y one read
// upwards), into `drawing`.
void drawFrame(pc::Drawing& drawing, const PlotFrame& frame, const std::string& xTitle,
               const std::string& yTitle);

// Marks, for every plot alike.
void addText(pc::Drawing& drawing, double x, double y, const std::string& text, double size,
             double align = 0, std::uint32_t rgb = 0);
void addPath(pc::Drawing& drawing, std::vector<double> xy, double width, std::uint32_t rgb,
             double dash = 0);
// The segment from (x0, y0) to (x1, y1) in values, the part of it inside the frame.
void addClippedLine(pc::Drawing& drawing, const PlotFrame& frame, double x0, double y0, double x1,
                    double y1, double width, std::uint32_t rgb, double dash = 0);
// A filled dot or square of `radius` points at (x, y) on the page.
void addDot(pc::Drawing& drawing, double x, double y, double radius, std::uint32_t rgb,
            bool square = false);
