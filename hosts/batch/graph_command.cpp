// graph: the graph screen of a data file as a picture, without the screen.
#include <optional>
#include <string>
#include <vector>

#include "hosts/batch/batch_files.h"
#include "hosts/batch/commands.h"
#include "hosts/batch/graph_picture.h"
#include "hosts/common/messages.h"
#include "platform/display.h"
#include "platform/snapshot.h"

// The ending of OUT and the ranges are checked before the data file is opened, so a mistake in the
// command line is reported as bad usage and leaves the screen undrawn.
int graphCommand(const CommandLine& line) {
  const std::string& in = line.files[0];
  const std::string& out = line.files[1];
  const bool pdf = hasEnding(out, ".pdf");
  if (!pdf && !hasEnding(out, ".png")) return badUsage(_("graph: OUT ends in .png or .pdf"));
  std::string why;
  std::optional<AxisRanges> ranges;
  if (line.has("--ranges")) {
    ranges = parseRanges(line.options.at("--ranges"), why);
    if (!ranges) return badUsage(why);
  }
  std::vector<Measurement> points;
  // Both kinds of picture are made from the drawn screen and the loaded data set, so this must
  // come first.
  if (!drawGraphOf(in, ranges, points, why)) return refuse(in + ": " + why);
  bool made;
  if (pdf) {
    std::string document;
    // The whole document is made in memory before makeNewFile is called, so a PDF that cannot be
    // made touches no output file.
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
          // Writes the screen just as drawGraphOf left it, without the print layout the PDF uses.
          if (pc::writeScreenPng(temp)) return true;
          failure = _("the picture cannot be written");
          return false;
        },
        why);
  }
  return made ? 0 : refuse(why);
}
