#pragma once

#include <iosfwd>

class Playtest;
class Solver;

/// Carries out a playtest script, one command a line as each arrives; docs/testing.md lists the commands. `tree` writes
/// to `out`. A line that is wrong or cannot be carried out throws a `PlaytestFailure` with its number.
void RunScript(std::istream& script, Playtest& playtest, Solver& solver, std::ostream& out);
