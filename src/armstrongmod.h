// --armstrong in.txt: a table that shows exactly the functional dependencies
// the input implies (an Armstrong relation), as CSV on standard output.
#pragma once

#include <string>
#include <vector>

// The mode on the input file named in nevek. Returns the exit status: 0 the
// table was printed, 1 refused (the message is on standard error): the file
// cannot be read, it holds a multivalued dependency, or the table would pass
// its bounds (peldany.h).
int armstrong_fut(const std::vector<std::string>& nevek);
