// A second, deliberately plain implementation of the transcript: cells as
// strings, groups by comparing every pair of rows, every replacement by a scan
// of the whole column. Slow, but easy to check against the rules by eye; the
// fast program must print exactly what it prints.
#pragma once

#include <string>

struct referencia_eredmeny {
  std::string atirat;   // from the initial tableau to the last step
  bool elutasitva;      // a dependency line without an arrow, or an unknown name
  bool vesztesegmentes;
};

referencia_eredmeny referencia(const std::string& bemenet);

// The run of the library on bemenet, in memory: the same part of the
// transcript, and the same outcome.
referencia_eredmeny program(const std::string& bemenet);
