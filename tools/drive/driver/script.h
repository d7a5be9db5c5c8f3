// Scripts for the driver: one command a line, names with blanks in double quotes, and comments from a '#'.
#pragma once

#include <iosfwd>
#include <string>

namespace rubble {

class Driver;

/// Runs commands until the script ends. The first that fails throws a `DriveError` with its line's number.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

/// Every command with its arguments and effect, one a line.
std::string ScriptHelp();

}  // namespace rubble
