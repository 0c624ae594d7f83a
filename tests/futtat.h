// Runs the built program as a user would, in a folder of its own.
#pragma once

#include <string>

struct futas_eredmeny {
  int kod = -1;       // exit status
  std::string ki;     // standard output, byte for byte
  std::string hiba;   // standard error
};

// Runs veszt (or the program that VESZT_PROGRAM names) in folder mappa with the given shell-quoted arguments and with
// bemenet as its standard input (or /dev/null when nullptr). elotag, when
// given, is a command that starts the program (such as one that drops rights).
futas_eredmeny futtat(const std::string& mappa, const std::string& argumentumok,
                      const std::string* bemenet = nullptr, const std::string& elotag = "");

// The path of the program under test.
std::string program();

#ifndef _WIN32
// In a child made by fork, with its standard streams set: runs the program on
// be.txt and jelentes.txt in folder mappa. Never returns.
[[noreturn]] void gyerekben_fut(const std::string& mappa);
#endif

std::string beolvas_fajl(const std::string& utvonal);
void kiir_fajl(const std::string& utvonal, const std::string& tartalom);
// A fresh empty folder under the system's temporary folder.
std::string uj_mappa(const std::string& nev);

// The text of the wait for a key press (on Linux; on Windows the command
// processor prints its own, in the language of the system).
extern const std::string szunet;
// The same in English (--nyelv en).
extern const std::string szunet_en;

// The console text without the wait that ends it, with Windows line ends made
// LF. A run that should have waited and did not keeps a marker that no
// expected text has.
std::string atirat(const std::string& ki, bool szunettel = true);

// Windows text files end lines in CR LF: the same text with LF only (on
// other systems the text as it is).
std::string lf(const std::string& s);
