// A cover to make (--feladat --fajta fedes): functional dependencies drawn
// from the seed until their minimal cover takes every kind of step (an
// extraneous left attribute and a redundant dependency at least), the key the
// block --fedes-lepesek prints, and the Moodle question of each variant.
#pragma once

#include <cstdint>
#include <string>

#include "feladat.h"

// --fajta's value, one of the kinds, into k: "lanc" (the chase, the default),
// "fedes", "peldany" or "felbontas" (whose own refusals are made elsewhere); with
// fedes, the settings that shape a decomposition are refused, at least 3
// attributes are needed, and the dependencies default to one more than the
// attributes. False with a message.
bool fajta_beallitas(const std::string& ertek, feladat_keres& k, std::string& hiba);

// The exercise of seed mag: its input in fa.szoveg, its key in fa.megoldas.
// False with a message when no drawing of probalkozasok meets it. Leaves the
// shared state empty.
bool fedes_keszit(const feladat_keres& k, std::uint64_t mag, kesz_feladat& fa, std::string& hiba);

// Variant sorszam (of seed mag) as a Moodle cloze question: for each
// dependency, whether the others imply it and how many attributes its left
// side's closure has; the key as the feedback.
std::string fedes_kerdes(const feladat_keres& k, int sorszam, std::uint64_t mag, const kesz_feladat& fa);
