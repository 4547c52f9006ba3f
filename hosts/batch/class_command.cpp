// class: a class's data files marked in one go: a CSV row a file with the
// fit each student reports, its distance from a reference value and what to
// look at twice; with --pdf, a summary of them on paper.
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "analysis/class_summary.h"
#include "analysis/fit_status.h"
#include "analysis/further_fits.h"
#include "analysis/reported_fit.h"
#include "analysis/result_text.h"
#include "fit/compute_fit.h"
#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/measured_points.h"
#include "hosts/common/host_policy.h"
#include "hosts/common/messages.h"
#include "labdata/csv_text.h"
#include "platform/host.h"
#include "platform/print_backend.h"
#include "report/class_pages.h"
#include "table/data_set.h"

namespace {

// The words of the CSV's fit column; they do not pass through _(), so they stay the same in every
// language.
const char* fitWord(FitKind kind) {
  switch (kind) {
    case FitKind::york: return "york";
    case FitKind::weighted: return "weighted";
    case FitKind::ordinary: return "ols";
  }
  return "";
}

// The value of an option that takes a number, or why it is none.
bool numberOption(const CommandLine& line, const std::string& name, std::optional<double>& value,
                  std::string& why) {
  if (!line.has(name)) return true;
  const std::string& text = line.options.at(name);
  double number = 0;
  const char* end = text.data() + text.size();
  // from_chars ignores the locale and stops at the first character it cannot use, so read.ptr must
  // reach the end: "9.81x" is refused. It also accepts "inf" and "nan", which isfinite then turns
  // away.
  const std::from_chars_result read = std::from_chars(text.data(), end, number);
  if (text.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) {
    why = fillIn(_("{0} takes a number, as 9.81 or -1.5e-3: {1}"), {name, text});
    return false;
  }
  value = number;
  return true;
}

std::string optionalDigits(std::optional<double> value) { return allDigits(value); }

// The summary as a PDF in `out`: the table, then the plot of the slopes.
bool writeClassPdf(const std::vector<ClassEntry>& entries, std::optional<double> referenceM,
                   std::optional<double> referenceN, const std::string& out, bool force,
                   std::string& why) {
  const pc::PrintBackend* backend = pc::printBackend();
  if (!backend) {
    why = printModuleNotice(pc::printModuleProblem()).logged;
    return false;
  }
  if (!backend->pagesDocument) {
    why = _("the print module makes no report: reinstall ajuste");
    return false;
  }
  std::vector<pc::DocumentPage> pages;
  for (pc::PrintedPage& text : pc::layOutTextJob(classTable(entries, referenceM, referenceN)))
    pages.push_back(pc::textPage(text));
  if (pc::Drawing plot = classDrawing(entries, referenceM); !plot.empty())
    pages.push_back(pc::drawingPage(std::move(plot)));
  std::string document;
  // The PDF is made in memory first; makeNewFile is reached only with a complete document.
  if (!backend->pagesDocument(pages, out, document)) {
    why = out + ": " + _("the PDF cannot be made");
    return false;
  }
  return makeNewFile(
      out, force,
      [&](const std::string& temp, std::string& failure) {
        return writeBytes(temp, document, failure);
      },
      why);
}

}  // namespace

// Works in passes: the files are loaded and fitted one by one, then the slopes are compared with
// each other, then the rows are printed, and the PDF comes last. A bad option ends the command
// before any file is read, while an unreadable file just leaves its own row without figures and
// makes the status 1.
int classCommand(const CommandLine& line) {
  std::optional<double> referenceM, referenceN;
  std::string why;
  if (!numberOption(line, "--reference-m", referenceM, why) ||
      !numberOption(line, "--reference-n", referenceN, why))
    return badUsage(why);
  const bool pdf = line.has("--pdf");
  if (pdf && !hasEnding(line.options.at("--pdf"), ".pdf"))
    return badUsage(_("class: --pdf names a file ending in .pdf"));

  std::vector<ClassEntry> entries;
  int status = 0;
  for (const std::string& file : line.files) {
    ClassEntry entry;
    entry.file = file;
    std::vector<Measurement> points;
    if (!loadMeasuredPoints(file, points, why)) {
      entry.problem = "not readable: " + why;
      std::cerr << "ajuste-batch: " << file << ": " << why << "\n";
      status = 1;
      entries.push_back(entry);
      continue;
    }
    // dataSet is shared between the files, so what the row needs of it is copied out before the
    // next one is loaded.
    entry.N = static_cast<int>(dataSet.N);
    // Two points still go on to the fit but carry this flag; with fewer no fit is tried.
    entry.flags.fewPoints = entry.N < 3;
    if (entry.N >= 2) {
      const FitFigures shown = shownFigures(computeFit());
      entry.flags.rounding = shown.losesDigits;
      entry.flags.fractionalN = shown.fractionalN;
      entry.fit = reportedFit(furtherFits(points));
    }
    entry.flags.noFit = !entry.fit;
    if (entry.fit) {
      const LineFit& fit = entry.fit->line;
      // Left empty for an ordinary fit, and where ndf is 0, which would divide by zero. With chi2
      // 12 and ndf 8 the column shows 1.5.
      if (entry.fit->kind != FitKind::ordinary && fit.ndf > 0)
        entry.chi2PerNdf = fit.chi2 / fit.ndf;
      entry.flags.lowP = fit.pValue && *fit.pValue < 0.01;
      if (referenceM) entry.zM = zScore(fit.m, entry.fit->mSigma, *referenceM);
      if (referenceN) entry.zN = zScore(fit.n, entry.fit->nSigma, *referenceN);
      // The sign of z does not matter and exactly 3 is still within bounds: -3.2 raises the flag,
      // 3 does not.
      entry.flags.farFromReference =
          (entry.zM && std::fabs(*entry.zM) > 3) || (entry.zN && std::fabs(*entry.zN) > 3);
    }
    entries.push_back(entry);
  }
  // An outlier can be told only once every slope is known, hence a pass of its own.
  std::vector<double> slopes;
  for (const ClassEntry& e : entries)
    if (e.fit) slopes.push_back(e.fit->line.m);
  const std::vector<bool> outliers = robustOutliers(slopes);
  // `slopes` has no entry for a file without a fit, so k advances on fitted ones only: if the
  // second of three files has none, outliers[0] goes to the first and outliers[1] to the third.
  for (std::size_t i = 0, k = 0; i < entries.size(); ++i)
    if (entries[i].fit) entries[i].flags.outlier = outliers[k++];

  std::cout << "file,N,fit,m,m_sigma,n,n_sigma,chi2_ndf,p_value,z_m,z_n,flags\n";
  for (const ClassEntry& e : entries) {
    std::vector<std::string> row{textCell(e.file), e.problem.empty() ? std::to_string(e.N) : ""};
    if (e.fit) {
      row.insert(
          row.end(),
          {fitWord(e.fit->kind), allDigits(e.fit->line.m), optionalDigits(e.fit->mSigma),
           allDigits(e.fit->line.n), optionalDigits(e.fit->nSigma), optionalDigits(e.chi2PerNdf),
           optionalDigits(e.fit->line.pValue), optionalDigits(e.zM), optionalDigits(e.zN)});
    } else {
      // Nine empty cells stand for the columns from fit to z_n, keeping the row at the header's
      // twelve.
      row.insert(row.end(), 9, "");
    }
    // For an unreadable file the last column holds the reason in place of flags; csvField quotes
    // it where needed, as a message may contain commas.
    row.push_back(csvField(e.problem.empty() ? flagsText(e.flags) : e.problem));
    std::string text;
    for (std::size_t i = 0; i < row.size(); ++i) text += (i ? "," : "") + row[i];
    std::cout << text << "\n";
  }
  // The table is out before the PDF is tried, so a failed PDF does not cost the user the CSV.
  std::cout.flush();
  if (pdf) {
    if (!writeClassPdf(entries, referenceM, referenceN, line.options.at("--pdf"),
                       line.has("--force"), why))
      return refuse(why);
  }
  return status;
}
