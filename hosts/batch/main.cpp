// ajuste-batch: the program's reader, writer, fit, number text and drawing for
// a folder of files at once, without a screen or keys.
//
// Host checklist (platform/host.h): the batch tool runs steps of the program,
// not the program, so most of the list is not its own.
//   [x] folder     the process's current directory, never changed: the
//                  report's print job writes nothing in it
//   [x] host       ReportHost, installed for each report: printerBytes and
//                  documentMade; nothing to present, no input, no end
//   [x] features   documents only
//   [x] documents  the module ajuste-print.so
//   [ ] run        the steps themselves: readDataFile, computeFit, graphDrawing
//   [ ] keys, text, pointer, paste, close, overlay: no person at a screen
//   [x] picture    screenPixels as a PNG or a screen print (graph_command.cpp)
//   [x] documents  taken (HostFeature::documents): the report makes its own PDF of the
//                  printer's bytes and pictures and writes it to OUT with
//                  makeNewFile (report_command.cpp)
//   [x] notices    its own messages on stderr
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "analysis/fit_table.h"
#include "hosts/batch/commands.h"
#include "hosts/common/messages.h"
#include "version.h"

namespace {

// The usage, a paragraph a message, so that a change to one command leaves
// the others' translations as they are.
// Where the fit table's lists go in the usage (statsColumnsUsage,
// residualColumnsUsage): they are made, not translated.
constexpr char statsColumnsHere[] = "";
constexpr char residualColumnsHere[] = "";

constexpr const char* usageParts[] = {
    N_("usage: ajuste-batch COMMAND ARGUMENTS [OPTIONS]\n"
       "\n"
       "  import IN.csv OUT.dmn [--titles Y,X,G] [--sep ,|;|tab]\n"
       "                        [--decimal-comma|--decimal-point] [--header|--no-header]\n"
       "                        [--encoding E]\n"
       "                        [--ex E] [--ey E] [--round] [--x-offset V]\n"
       "                        [--y-offset V]\n"
       "                        [--errors-are full-width|half-width|sigma]\n"
       "                        [--ranges YMIN,YMAX,XMIN,XMAX] [--force]\n"
       "      A table of 2 columns (X, Y) or 4 (X, eX, Y, eY) as a data file that the\n"
       "      program loads. The separator (comma, semicolon or tab), the decimal\n"
       "      sign and thousands separators (1.000.000 in a semicolon file,\n"
       "      \"1,000,000\" in a comma file) and the encoding (UTF-8, UTF-16 with its\n"
       "      byte order mark, else Windows-1252; or --encoding\n"
       "      utf-8|utf-16|windows-1252|latin-1) are found from the file unless given;\n"
       "      a file they leave in doubt (1.250: 1.25 or 1250) is refused saying which\n"
       "      option settles it. A data file keeps 7 significant digits: a value it\n"
       "      would keep otherwise (1000000.5, 101325.35) is refused by its line\n"
       "      unless --x-offset or --y-offset subtracts V from every X or Y (named in\n"
       "      the title: \"Año - 2015\") or --round takes the 7 digits; values of two\n"
       "      rows that differ are never made one. Each e is the full width of its\n"
       "      interval, as the graph draws X +- eX/2: --errors-are half-width or\n"
       "      sigma doubles the table's errors (and --ex, --ey) into full widths. A\n"
       "      negative error is refused. A first row of names gives the titles\n"
       "      of the X and Y axes unless --titles gives them (an empty one stays as\n"
       "      the file or \".\" has it); it is a header when none of its fields reads\n"
       "      as a number, unless --header or --no-header says what it is. --ex and\n"
       "      --ey give every point of a table of two columns the error E: a constant\n"
       "      (0.05) or a share of each value (2%). The ranges take in every point\n"
       "      with its error rectangle and 0, the upper ends rounded up to 1, 2 or 5\n"
       "      times a power of ten; values far from 0 on one side (years, pressures\n"
       "      in Pa) get ends close round them instead. IN is a file or - (standard\n"
       "      input), of at most 16 MiB.\n"),
    N_("  import IN.ods|IN.xlsx OUT.dmn [--sheet NAME] [the options above but\n"
       "                        --sep, --decimal-*, --encoding]\n"
       "  import IN OUT.dmn [--columns X,EX,Y,EY] [--transform-x F] [--transform-y F]\n"
       "      A spreadsheet (.ods or .xlsx, told by its content) is read as its CSV\n"
       "      export is: its first sheet, or the one --sheet names, each number cell\n"
       "      by its value. --columns chooses the columns of a table of any number of\n"
       "      them: each a number from 1 or a header's name, - for no error column\n"
       "      (--ex or --ey may give it): --columns \"Time (s),-,Acceleration x\n"
       "      (m/s^2),-\". --transform-x and --transform-y put X or Y through F: ln,\n"
       "      log10, inv (1/v), sq, sqrt or pow:K (v to the power K); each error e\n"
       "      becomes |f'(v)|·e and a title from the header says F (T (s) becomes\n"
       "      T² (s²)); a value outside F's domain is refused by its line. fit,\n"
       "      residuals, graph, report and class take a spreadsheet (its first sheet)\n"
       "      wherever they take a CSV table.\n"),
    N_("  export IN.dmn OUT.csv|- [--decimal-comma] [--force]\n"
       "      The table as CSV under a header of the X title, eX, the Y title and eY,\n"
       "      each value in plain decimal with the digits that read back the same\n"
       "      single; - writes to standard output. --decimal-comma writes semicolons\n"
       "      and decimal commas.\n"),
    N_("  fit FILE.dmn|FILE.csv... [--stats] [--decimal-comma]\n"
       "      One CSV row a file on standard output: file,N,m,n,m_error,n_error,r,status\n"
       "      as the results screen shows them (a CSV table read as import reads\n"
       "      it, its values stored as singles). The status says whether to trust\n"
       "      them: ok, the figures hold; rounding, the program's single-precision\n"
       "      sums lost digits (large X of small spread: years, pressures in Pa), so\n"
       "      that m or n lies further from the same points fitted in double\n"
       "      precision than its stated error, or r differs from the double r by more\n"
       "      than 1E-6 or is beyond 1 (fit --stats gives the double figures); no\n"
       "      line (rounding), every X is the same, yet the single sums gave a line;\n"
       "      r not computable (rounding), the screen shows no r for rounding; and as\n"
       "      the screen says: no line (every X the same), no correlation, beyond a\n"
       "      single; N not whole, the data file lacks a record of a point, so that\n"
       "      N is a fraction (3.75) that the program's sums take; N < 2, a file the\n"
       "      program takes no fit of.\n"
       "      --decimal-comma writes semicolons and decimal commas.\n"
       "      --stats adds the further fits, in double precision (a CSV table's\n"
       "      values as the doubles nearest to their texts), with all digits:\n"),
    statsColumnsHere,
    N_("      Each eX and eY is the full width of its interval, as the graph draws\n"
       "      X +- eX/2, Y +- eY/2: the weighted fits take half of it as the standard\n"
       "      deviation, sX = eX/2 and sY = eY/2, in every sigma, chi2 and p-value.\n"),
    N_("  residuals FILE.dmn|FILE.csv...\n"
       "      One CSV row a point: file,i,X,eX,Y,eY and\n"),
    residualColumnsHere,
    N_("      the residual Y - (mX + n) about each fit, and that divided by the\n"
       "      sigma the fit weighs the point by (sY = eY/2; sqrt(sY^2 + m^2 sX^2)\n"
       "      for York's fit).\n"),
    N_("  graph IN.dmn|IN.csv OUT.png|OUT.pdf [--ranges YMIN,YMAX,XMIN,XMAX]\n"
       "                        [--force]\n"
       "      The graph screen for that file (PNG), or its screen print (PDF).\n"),
    N_("  report IN.dmn|IN.csv OUT.pdf [--footnote TEXT] [--force]\n"
       "      The printed report as the printer gives it, the graph's screen print,\n"
       "      \"Resultado para el informe\": the fit to report by a stated rule\n"
       "      (York's with errors of X and Y, the weighted one with errors of Y\n"
       "      only, least squares without errors) and why, m and n rounded with\n"
       "      the units of the titles (\"Presion (Pa)\" over \"Temperatura (K)\"\n"
       "      gives Pa/K), their 95 per cent intervals by Student's t, what chi2/ndf\n"
       "      and p say of the errors; \"Ajustes complementarios\": what the errors\n"
       "      mean, whether the program's figures hold, the further fits with each\n"
       "      sigma said for what it is, the lines of greatest and least slope;\n"
       "      then, drawn as vector graphics, the points with their bars and the\n"
       "      fits (the reported one with its 1-sigma band), and the reported\n"
       "      fit's normalised residuals. The further fits take a data file's\n"
       "      stored values (7 digits), a CSV table's own (as fit --stats does).\n"),
    N_("  class FILE.dmn|FILE.csv... [--reference-m M] [--reference-n N]\n"
       "                             [--pdf OUT.pdf] [--force]\n"
       "      A class's files in one go: one CSV row a file on standard output,\n"
       "        file,N,fit,m,m_sigma,n,n_sigma,chi2_ndf,p_value,z_m,z_n,flags\n"
       "      with the fit the report names (york, weighted or ols) and its\n"
       "      figures; z_m = (m - M)/m_sigma and z_n = (n - N)/n_sigma against the\n"
       "      references given; flags, separated by \"; \": rounding (the\n"
       "      program's own figures lose digits), N not whole (a data file that\n"
       "      lacks a record of a point), N < 3, no fit, p < 0.01,\n"
       "      |z| > 3, and outlier (a slope whose modified z-score by the class's\n"
       "      median and MAD passes 3.5, with four files or more). --pdf writes a\n"
       "      summary: the table and every file's m with its bar against the\n"
       "      reference.\n"),
    N_("\n"
       "  Files are never replaced unless --force is given, and only a regular\n"
       "  file ever is (never a link, a device, a FIFO or a folder); each appears\n"
       "  whole or not at all.\n"
       "  --help     prints this usage\n"
       "  --version  prints the version\n"
       "\n"
       "Exit status: 0 done; 1 refused (the reason, with its line, on standard\n"
       "error), a fit row that is not ok, or a table standard output did not take\n"
       "whole; 2 a bad command line.\n"),
};

// The columns a terminal shows of the usage.
constexpr std::size_t usageWidth = 78;

// The names after `indent` spaces, broken after a comma into lines of at most
// usageWidth columns; each line ends in a line break.
std::string nameLines(const std::vector<std::string>& names, std::size_t indent) {
  std::string text, line(indent, ' ');
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string piece = names[i] + (i + 1 < names.size() ? "," : "");
    if (line.size() > indent && line.size() + piece.size() > usageWidth) {
      text += line + "\n";
      line = std::string(indent, ' ');
    }
    line += piece;
  }
  return text + line + "\n";
}

// The columns of fit --stats, fit by fit, with what each fit is, and which
// are measured in units of X and Y.
std::string statsColumnsUsage() {
  std::string text;
  std::vector<std::string> slopes, ordinates, covariances;
  for (const FitEntry& fit : fitTable()) {
    std::vector<std::string> names;
    for (const StatsColumn& column : fit.columns) {
      names.push_back(column.name);
      if (column.unit == Unit::slope) slopes.push_back(column.name);
      if (column.unit == Unit::ordinate) ordinates.push_back(column.name);
      if (column.unit == Unit::covariance) covariances.push_back(column.name);
    }
    text += nameLines(names, 8) + _(fit.help);
  }
  return text + _("        in units of Y per unit of X:\n") + nameLines(slopes, 10) +
         _("        in units of Y:\n") + nameLines(ordinates, 10) +
         _("        in units of Y^2 per unit of X:\n") + nameLines(covariances, 10) +
         _("        the others without units.\n");
}

// The columns of residuals.
std::string residualColumnsUsage() {
  std::vector<std::string> names;
  for (const FitEntry& fit : fitTable())
    for (const ResidualColumn& column : fit.residuals) names.push_back(column.name);
  return nameLines(names, 8);
}

void printUsage() {
  for (const char* part : usageParts) {
    if (part == statsColumnsHere)
      std::cout << statsColumnsUsage();
    else if (part == residualColumnsHere)
      std::cout << residualColumnsUsage();
    else
      std::cout << _(part);
  }
}

struct CommandShape {
  const char* name;
  int (*run)(const CommandLine&);
  std::size_t leastFiles, mostFiles;
  std::set<std::string> flags;         // options without a value
  std::set<std::string> valueOptions;  // options with one
};

const CommandShape commandShapes[] = {
    {"import",
     importCommand,
     2,
     2,
     {"--decimal-comma", "--decimal-point", "--header", "--no-header", "--round", "--force"},
     {"--titles", "--sep", "--ranges", "--encoding", "--ex", "--ey", "--errors-are", "--x-offset",
      "--y-offset", "--sheet", "--columns", "--transform-x", "--transform-y"}},
    {"export", exportCommand, 2, 2, {"--decimal-comma", "--force"}, {}},
    {"fit", fitCommand, 1, SIZE_MAX, {"--stats", "--decimal-comma"}, {}},
    {"class", classCommand, 1, SIZE_MAX, {"--force"}, {"--reference-m", "--reference-n", "--pdf"}},
    {"graph", graphCommand, 2, 2, {"--force"}, {"--ranges"}},
    {"report", reportCommand, 2, 2, {"--force"}, {"--footnote"}},
    {"residuals", residualsCommand, 1, SIZE_MAX, {}, {}},
};

}  // namespace

int refuse(const std::string& message) {
  std::cerr << "ajuste-batch: " << message << "\n";
  return 1;
}

int badUsage(const std::string& message) {
  std::cerr << "ajuste-batch: " << message << "\n"
            << _("(ajuste-batch --help tells the commands)") << "\n";
  return 2;
}

int main(int argc, char** argv) {
#ifdef SIGXFSZ
  // A file that outgrows the process's size limit is a write that fails and
  // is told (with the file's name), not a signal that ends the tool.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  useUserLanguage();
  if (argc < 2) return badUsage(_("no command"));
  const std::string name = argv[1];
  if (name == "--help" || name == "-h") {
    printUsage();
    return 0;
  }
  if (name == "--version") {
    std::cout << "ajuste-batch " << ajusteVersion << "\n";
    return 0;
  }
  const CommandShape* shape = nullptr;
  for (const CommandShape& c : commandShapes)
    if (name == c.name) shape = &c;
  if (!shape) return badUsage(fillIn(_("unknown command: {0}"), {name}));

  CommandLine line;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help") {
      printUsage();
      return 0;
    }
    if (a.size() > 2 && a.starts_with("--")) {
      if (shape->flags.count(a)) {
        line.options[a] = "";
      } else if (shape->valueOptions.count(a)) {
        if (i + 1 >= argc) return badUsage(fillIn(_("{0} wants a value"), {a}));
        line.options[a] = argv[++i];
      } else {
        return badUsage(fillIn(_("{0} takes no option {1}"), {name, a}));
      }
    } else {
      line.files.push_back(a);
    }
  }
  if (line.files.size() < shape->leastFiles || line.files.size() > shape->mostFiles)
    return badUsage(fillIn(_("{0}: wrong number of files"), {name}));
  const int status = shape->run(line);
  // A table that did not reach standard output whole (a full disk behind a
  // redirection) is a failure, however the files went; the write that failed
  // left its reason in errno.
  std::cout.flush();
  if (!std::cout || std::ferror(stdout)) {
    return refuse(errno ? fillIn(_("cannot write standard output: {0}"), {std::strerror(errno)})
                        : std::string(_("cannot write standard output")));
  }
  return status;
}
