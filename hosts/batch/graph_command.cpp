// graph: the graph screen of a data file as a picture, without the screen.
#include <string>

#include "fit/compute_fit.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/graph_picture.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/snapshot.h"
#include "screens.h"
#include "table/data_set.h"

bool drawGraphOf(const std::string& in, const std::optional<AxisRanges>& ranges, std::string& why) {
  if (!loadDataFile(in, why)) return false;
  // The road of a loaded file: the fit (which raises the tops of the ranges to
  // the largest X and Y), then the graph with the ranges as they stand, or as
  // the range entry would set them.
  const FitOutcome outcome = computeFit();
  if (outcome == FitOutcome::NoLine) {
    why = "no line: N·R − P² is 0 (every X the same), so the program draws no graph";
    return false;
  }
  if (outcome == FitOutcome::BeyondSingle) {
    why = "the data exceed the range of a single, so the program draws no graph";
    return false;
  }
  if (ranges) {
    dataSet.yMin = ranges->yMin;
    dataSet.yMax = ranges->yMax;
    dataSet.xMin = ranges->xMin;
    dataSet.xMax = ranges->xMax;
  }
  try {
    pc::setMode();
    graphDrawing();
  } catch (const pc::Failure& failure) {
    why = std::string("the graph cannot be drawn: ") + pc::errorText(failure.number) +
          (failure.number == pc::err::illegalFunctionCall ? " (a range with equal ends)" : "");
    return false;
  }
  return true;
}

int graphCommand(const CommandLine& line) {
  const std::string& in = line.files[0];
  const std::string& out = line.files[1];
  const bool pdf = hasEnding(out, ".pdf");
  if (!pdf && !hasEnding(out, ".png")) return badUsage("graph: OUT ends in .png or .pdf");
  std::string why;
  std::optional<AxisRanges> ranges;
  if (line.has("--ranges")) {
    ranges = parseRanges(line.options.at("--ranges"), why);
    if (!ranges) return badUsage(why);
  }
  if (!drawGraphOf(in, ranges, why)) return refuse(in + ": " + why);
  bool made;
  if (pdf) {
    std::string document;
    if (!graphPrintPdf(in, document, why)) return refuse(in + ": " + why);
    made = makeNewFile(
        out, line.has("--force"),
        [&](const std::string& temp, std::string& failure) {
          return writeBytes(temp, document, failure);
        },
        why);
  } else {
    made = makeNewFile(
        out, line.has("--force"),
        [](const std::string& temp, std::string& failure) {
          if (pc::writeScreenPng(temp)) return true;
          failure = "the picture cannot be written";
          return false;
        },
        why);
  }
  return made ? 0 : refuse(why);
}
