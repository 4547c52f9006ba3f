// report: the printed report as the printer gives it, the graph's screen print,
// the pages of further fits and the plot of the residuals, as one PDF.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/fit_status.h"
#include "analysis/reported_fit.h"
#include "fit/compute_fit.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/graph_picture.h"
#include "hosts/batch/measured_points.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "platform/cp437.h"
#include "platform/display.h"
#include "platform/errors.h"
#include "platform/host.h"
#include "platform/line_input.h"
#include "platform/paper_picture.h"
#include "platform/print_backend.h"
#include "platform/printed_page.h"
#include "platform/printer.h"
#include "printing/print_layout.h"
#include "printing/printed_report.h"
#include "report/fit_plot.h"
#include "report/further_fits_page.h"
#include "report/result_page.h"
#include "table/data_set.h"

namespace {

// The host of the report's print job: it keeps the printer's bytes, and
// drops the printer's own document, a text document only: the report makes
// its document of these pages and its pictures. Nobody types, nothing is
// shown.
class ReportHost final : public pc::Host {
 public:
  void inputWanted(bool) override {}
  void present() override {}
  void showNotice(const pc::Notice& notice) override {
    std::fprintf(stderr, "ajuste-batch: %s\n", notice.logged.c_str());
  }
  void beforeExit(bool) override {}
  bool has(pc::HostFeature feature) const override { return feature == pc::HostFeature::documents; }
  void printerBytes(std::string_view bytes) override { printed.append(bytes); }
  bool documentMade(std::string_view, std::string_view) override { return true; }

  std::string printed;
};

ReportHost reportHost;

// The footnote as the line input would give it, were it typed at the prompt.
bool footnoteOption(const CommandLine& line, std::string& footnote, std::string& why) {
  const std::string given = line.has("--footnote") ? line.options.at("--footnote") : "";
  std::string cp437;
  if (!pcNameOf(given, cp437)) {
    why = _("--footnote has a character the PC's character set lacks");
    return false;
  }
  switch (pc::typedLineText(cp437, footnote)) {
    case pc::TypedLine::taken: return true;
    case pc::TypedLine::untypable:
      why = _("--footnote holds a line break or a control character");
      return false;
    case pc::TypedLine::tooLong:
      why = fillIn(_("--footnote is longer than the {0} characters the line input takes"),
                   {std::to_string(pc::longestInputLine)});
      return false;
    case pc::TypedLine::notOneItem:
      why =
          _("--footnote holds a comma, which the report's footnote cannot (\"no utilice las "
            "comas\"), or text after a closing quote");
      return false;
  }
  return false;
}

// The bytes the report sends to the printer. The printer hands its document
// to the batch tool instead of writing one in the program's folder, so the
// report leaves no file but OUT and needs no folder of its own.
bool reportBytes(const std::string& footnote, std::string& bytes, std::string& why) {
  reportHost.printed.clear();
  pc::installHost(reportHost);
  bool ok = true;
  try {
    printReportLines(footnote);
    pc::endPrintJob();
  } catch (const pc::Failure& failure) {
    why = fillIn(_("the report cannot be printed: {0}"), {pc::errorText(failure.number)});
    ok = false;
  }
  bytes = reportHost.printed;
  return ok;
}

}  // namespace

int reportCommand(const CommandLine& line) {
  const std::string& in = line.files[0];
  const std::string& out = line.files[1];
  std::string footnote, why;
  if (!footnoteOption(line, footnote, why)) return badUsage(why);
  if (!hasEnding(out, ".pdf")) return badUsage(_("report: OUT ends in .pdf"));
  // The report is reached from the graph: a file the program draws no graph
  // for has none.
  std::vector<Measurement> points;
  if (!drawGraphOf(in, std::nullopt, points, why)) return refuse(in + ": " + why);
  // A table's further fits take its own digits; a data file's, the seven it
  // stores.
  const FittedValues values = isTableFile(in) ? FittedValues::table : FittedValues::stored;

  // The printer loads the module for the report's first bytes, and finds only
  // that it is not ready; the module is loaded first so as to say what ails it.
  const pc::PrintBackend* backend = pc::printBackend();
  if (!backend) return refuse(printModuleNotice(pc::printModuleProblem()).logged);
  if (!backend->pagesDocument)
    return refuse(_("the print module makes no report: reinstall ajuste"));

  std::vector<pc::DocumentPage> pages;
  std::string bytes;
  if (!reportBytes(footnote, bytes, why)) return refuse(in + ": " + why);
  for (pc::PrintedPage& text : pc::layOutTextJob(bytes)) pages.push_back(pc::textPage(text));

  drawPrintLayout();
  pages.push_back(pc::picturePage({pc::paperPicture(pc::screenPixels())}));
  dataSet.printLayout = 0;
  pc::resetViewport();

  // The fit again, as Esc from the graph runs it: the same figures, and the
  // outcome that tells whether they hold.
  const FitFigures faithful = shownFigures(computeFit());
  const FurtherFits fits = furtherFits(points);
  for (pc::PrintedPage& text : pc::layOutTextJob(resultPage(fits)))
    pages.push_back(pc::textPage(text));
  for (pc::PrintedPage& text : pc::layOutTextJob(furtherFitsPage(faithful, points, values)))
    pages.push_back(pc::textPage(text));
  if (const std::optional<ReportedFit> reported = reportedFit(fits)) {
    pages.push_back(pc::drawingPage(fitDrawing(fits, *reported)));
    if (pc::Drawing residuals = residualDrawing(fits, *reported); !residuals.empty())
      pages.push_back(pc::drawingPage(std::move(residuals)));
  }

  std::string document;
  if (!backend->pagesDocument(pages, in, document))
    return refuse(in + ": " + _("the PDF cannot be made"));
  const bool made = makeNewFile(
      out, line.has("--force"),
      [&](const std::string& temp, std::string& failure) {
        return writeBytes(temp, document, failure);
      },
      why);
  return made ? 0 : refuse(why);
}
