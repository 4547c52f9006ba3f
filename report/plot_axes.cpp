/*
 * Turns value ranges into axes with round steps and appends a plot's marks to a drawing. roundAxis
 * comes first: its results fill the two axes of a PlotFrame, and pageX and pageY need them to
 * place values on the page. drawFrame and addClippedLine convert through that frame, while
 * addText, addPath and addDot take page coordinates as they are. Marks go to the end of the
 * caller's drawing, so the order of calls is the order of the marks.
 */
#include "report/plot_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

RoundAxis roundAxis(double low, double high, int most) {
  if (!std::isfinite(low) || !std::isfinite(high)) low = 0, high = 1;
  if (low > high) std::swap(low, high);
  // Equal ends would make the step zero, so the range opens by a tenth of the value on each side:
  // 50 becomes 45 to 55, and 0 becomes -1 to 1.
  if (!(high > low)) {
    const double spread = low != 0 ? std::fabs(low) / 10 : 1;
    low -= spread;
    high += spread;
  }
  // For 0 to 10 with most = 7, rough is 10/6 = 1.67 and decade is 1; the first factor to reach it
  // is 2, giving ticks 0, 2, 4, 6, 8, 10.
  const double rough = (high - low) / std::max(2, most - 1);
  const double decade = std::pow(10.0, std::floor(std::log10(rough)));
  double step = decade;
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * decade >= rough) {
      step = factor * decade;
      break;
    }
  RoundAxis axis;
  axis.step = step;
  // The 1e-9 absorbs rounding in the division: 0.3/0.1 comes out just under 3, and a bare floor
  // would start the axis a whole step early.
  axis.from = std::floor(low / step + 1e-9) * step;
  axis.to = std::ceil(high / step - 1e-9) * step;
  // Repeated addition gathers rounding error; the half step of slack keeps the last tick, and a
  // sum that should be zero is stored as 0.
  for (double v = axis.from; v <= axis.to + step / 2; v += step)
    axis.ticks.push_back(std::fabs(v) < step / 1e6 ? 0 : v);
  const double largest = std::max(std::fabs(axis.from), std::fabs(axis.to));
  if (largest >= 1e5 || largest < 1e-3) {
    axis.power = static_cast<int>(std::floor(std::log10(largest)));
    // Years and the like keep their figures: a step of 1 at 2015 reads best as 2015.
    if (largest >= 1e5 && step >= 1 && largest < 1e7) axis.power = 0;
  }
  return axis;
}

std::string tickLabel(const RoundAxis& axis, double value) {
  const double unit = std::pow(10.0, axis.power);
  // A step of 0.05 has a log10 of about -1.3, floored to -2, hence two decimals. The 1e-9 keeps
  // exact powers of ten from gaining one.
  const int decimals =
      std::max(0, -static_cast<int>(std::floor(std::log10(axis.step / unit) + 1e-9)));
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value / unit);
  std::string s = text;
  // A negative value that rounds to zero would read "-0.00"; the sign goes when no other digit is
  // left.
  if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  return s;
}

std::string powerNote(const RoundAxis& axis) {
  if (axis.power == 0) return "";
  static const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
  std::string digits;
  for (char c : std::to_string(std::abs(axis.power))) digits += superscripts[c - '0'];
  return " (×10" + std::string(axis.power < 0 ? "⁻" : "") + digits + ")";
}

double PlotFrame::pageX(double value) const {
  return left + (value - x.from) / (x.to - x.from) * (right - left);
}

double PlotFrame::pageY(double value) const {
  // Page y grows downwards, so values count up from the bottom edge.
  return bottom - (value - y.from) / (y.to - y.from) * (bottom - top);
}

void addText(pc::Drawing& drawing, double x, double y, const std::string& text, double size,
             double align, std::uint32_t rgb) {
  pc::DrawnMark mark;
  mark.kind = pc::DrawnMark::Kind::text;
  mark.x = x;
  mark.y = y;
  mark.text = text;
  mark.size = size;
  mark.align = align;
  mark.rgb = rgb;
  drawing.push_back(mark);
}

void addPath(pc::Drawing& drawing, std::vector<double> xy, double width, std::uint32_t rgb,
             double dash) {
  pc::DrawnMark mark;
  mark.xy = std::move(xy);
  mark.width = width;
  mark.rgb = rgb;
  mark.dash = dash;
  drawing.push_back(mark);
}

void addClippedLine(pc::Drawing& drawing, const PlotFrame& frame, double x0, double y0, double x1,
                    double y1, double width, std::uint32_t rgb, double dash) {
  // Liang and Barsky's clipping against the frame's values.
  double from = 0, to = 1;
  const double dx = x1 - x0, dy = y1 - y0;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {x0 - frame.x.from, frame.x.to - x0, y0 - frame.y.from, frame.y.to - y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it lies wholly outside, or the edge cuts nothing.
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    const double r = q[i] / p[i];
    // A negative p means the line enters across this edge, a positive one that it leaves. From x =
    // -5 to 15 in a frame of 0 to 10, from becomes 0.25 and to 0.75.
    if (p[i] < 0)
      from = std::max(from, r);
    else
      to = std::min(to, r);
  }
  if (!(from < to)) return;
  addPath(drawing,
          {frame.pageX(x0 + from * dx), frame.pageY(y0 + from * dy), frame.pageX(x0 + to * dx),
           frame.pageY(y0 + to * dy)},
          width, rgb, dash);
}

void addDot(pc::Drawing& drawing, double x, double y, double radius, std::uint32_t rgb,
            bool square) {
  pc::DrawnMark mark;
  mark.filled = true;
  mark.rgb = rgb;
  if (square) {
    mark.xy = {x - radius, y - radius, x + radius, y - radius,
               x + radius, y + radius, x - radius, y + radius};
  } else {
    for (int i = 0; i < 16; ++i) {
      const double angle = i * 3.141592653589793 / 8;
      mark.xy.push_back(x + radius * std::cos(angle));
      mark.xy.push_back(y + radius * std::sin(angle));
    }
  }
  drawing.push_back(mark);
}

void drawFrame(pc::Drawing& drawing, const PlotFrame& frame, const std::string& xTitle,
               const std::string& yTitle) {
  constexpr std::uint32_t ink = 0x000000, grid = 0xE0E0E0;
  constexpr double tick = 5, labelSize = 9;
  for (double v : frame.x.ticks) {
    const double x = frame.pageX(v);
    addPath(drawing, {x, frame.top, x, frame.bottom}, 0.3, grid);
    addPath(drawing, {x, frame.bottom, x, frame.bottom + tick}, 0.6, ink);
    addText(drawing, x, frame.bottom + tick + labelSize + 2, tickLabel(frame.x, v), labelSize, 0.5);
  }
  for (double v : frame.y.ticks) {
    const double y = frame.pageY(v);
    addPath(drawing, {frame.left, y, frame.right, y}, 0.3, grid);
    addPath(drawing, {frame.left - tick, y, frame.left, y}, 0.6, ink);
    addText(drawing, frame.left - tick - 3, y + labelSize / 3, tickLabel(frame.y, v), labelSize, 1);
  }
  addPath(drawing,
          {frame.left, frame.top, frame.right, frame.top, frame.right, frame.bottom, frame.left,
           frame.bottom, frame.left, frame.top},
          0.8, ink);
  // The tick labels are divided by 10^power, so the title has to carry the factor.
  addText(drawing, (frame.left + frame.right) / 2, frame.bottom + 42, xTitle + powerNote(frame.x),
          11, 0.5);
  pc::DrawnMark title;
  title.kind = pc::DrawnMark::Kind::text;
  title.text = yTitle + powerNote(frame.y);
  title.x = frame.left - 58;
  title.y = (frame.top + frame.bottom) / 2;
  title.size = 11;
  title.align = 0.5;
  title.upright = true;
  drawing.push_back(title);
}
