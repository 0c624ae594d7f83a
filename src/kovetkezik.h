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

// The test on the input in tartalom (as bemenet leaves it): prints the
// transcript and sets igen. False with the message in hiba for a dependency
// asked about or an input that cannot be read.
bool kovetkezik_vizsgal(const std::string& kerdes, bool& igen, std::string& hiba);
