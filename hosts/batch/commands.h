// The batch tool's commands. Each gets what followed its name on the command
// line, already split into file arguments and options, and returns the exit
// status: 0 done, 1 refused or not every file fitted (the reason on standard
// error), 2 a command line it cannot take.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "labdata/axis_ranges.h"

struct CommandLine {
  std::vector<std::string> files;
  std::map<std::string, std::string> options;  // "--force" -> "", "--sep" -> ";"
  bool has(const std::string& option) const { return options.count(option) != 0; }
};

int importCommand(const CommandLine& line);
int exportCommand(const CommandLine& line);
int fitCommand(const CommandLine& line);
int classCommand(const CommandLine& line);
int graphCommand(const CommandLine& line);
int reportCommand(const CommandLine& line);
int residualsCommand(const CommandLine& line);

// Tells `message` on standard error after "ajuste-batch: " and gives 1.
int refuse(const std::string& message);
// The same for a command line that cannot be taken: gives 2.
int badUsage(const std::string& message);
