// The graph of a data file as the program draws it, for the batch tool's
// pictures: on the screen, and its screen print for paper.
#include "hosts/batch/graph_picture.h"

#include <string>

#include "fit/compute_fit.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/measured_points.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/paper_picture.h"
#include "platform/print_backend.h"
#include "printing/print_layout.h"
#include "screens.h"
#include "table/data_set.h"

bool drawGraphOf(const std::string& in, const std::optional<AxisRanges>& ranges,
                 std::vector<Measurement>& points, std::string& why) {
  if (!loadMeasuredPoints(in, points, why)) return false;
  // The road of a loaded file: the fit (which raises the tops of the ranges to
  // the largest X and Y), then the graph with the ranges as they stand, or as
  // the range entry would set them.
  // The program takes no data set of fewer than two points (its data entry
  // asks N again) and draws no graph for a fit without a line: the same
  // reasons, with its own words.
  if (dataSet.N <= 1) {
    why =
        _("N < 2: the program fits no line to fewer than two points (\"Para hacer los calculos N "
          "tiene que ser > 1\")");
    return false;
  }
  const FitOutcome outcome = computeFit();
  if (outcome == FitOutcome::NoLine) {
    why =
        _("no line: N·R − P² is 0 (every X the same), so the program draws no graph (\"El valor "
          "RN-P² es igual a 0\")");
    return false;
  }
  if (outcome == FitOutcome::BeyondSingle) {
    why =
        _("the data exceed the range of a single, so the program draws no graph (\"Los datos "
          "exceden el rango de la precision simple\")");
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
    why = failure.number == pc::err::illegalFunctionCall
              ? fillIn(_("the graph cannot be drawn: {0} (a range with equal ends)"),
                       {pc::errorText(failure.number)})
              : fillIn(_("the graph cannot be drawn: {0}"), {pc::errorText(failure.number)});
    return false;
  }
  return true;
}

bool graphPrintPdf(const std::string& title, std::string& pdf, std::string& why) {
  drawPrintLayout();
  pc::ScreenPicture picture;
  picture.rgb = pc::paperPicture(pc::screenPixels());
  dataSet.printLayout = 0;
  pc::resetViewport();
  // The printer's own backend makes the document, as it makes a screen print's.
  const pc::PrintBackend* backend = pc::printBackend();
  if (!backend) {
    why = printModuleNotice(pc::printModuleProblem()).logged;
    return false;
  }
  if (!backend->pictureDocument({picture}, title, pdf)) {
    why = _("the PDF cannot be made");
    return false;
  }
  return true;
}
