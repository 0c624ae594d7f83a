// Implication by the chase (--kovetkezik): does the input's set of functional
// and multivalued dependencies imply one more, X->Y or X->>Y? The chase of
// the two-row tableau, every step printed as the lossless test prints its
// own, then the verdict and, for a "no", the last tableau as a relation that
// satisfies every dependency of the file and violates the one asked about.
#pragma once

#include <string>

// The mode on the file named by input: prints the transcript and returns the
// exit status (0 a verdict, 1 refused: the file, or the dependency asked
// about, cannot be read). Writes no report and does not wait.
int kovetkezik_fut(const std::string& kerdes);
