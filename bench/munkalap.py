#!/usr/bin/env python3
"""Times --munkalap on a worksheet of 2,000 participants (run from the project folder).

    python3 bench/munkalap.py [program] [participants]

The worksheet is Moodle's English one with a BOM; every participant handed
in: half a right answer in the folder layout, half a wrong one side by side.
Timed: the unpacked folder, the same submissions as a deflated zip, and
per-student exercises (--feladat-opciok; each participant's answer key made
with --feladat --hallgato beforehand, not timed). Prints the wall and CPU time
and the peak memory of each run; reports, never fails.
"""
import os
import subprocess
import sys
import tempfile
import time
import zipfile

program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/veszt")
n = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
alap = "tests/munkalap/angol"
jo = open(alap + "/beadasok/Kiss Anna_2100_assignsubmission_file/valasz.txt", "rb").read()
rossz = open(alap + "/beadasok/Nagy B\u00e9la_2101_assignsubmission_file_valasz.txt", "rb").read()
feladat = open(alap + "/feladat.txt", "rb").read()
d = tempfile.mkdtemp(prefix="veszt-munkalap-")
os.chdir(d)
open("feladat.txt", "wb").write(feladat)
sorok = ["\ufeffIdentifier,\"Full name\",\"Email address\",Status,Grade,\"Maximum grade\",\"Grade can be changed\","
         "\"Last modified (submission)\",\"Last modified (grade)\",\"Feedback comments\""]
os.mkdir("beadasok")
os.mkdir("hallgatonkent")
fajlok = []
for i in range(n):
    azon = 10000 + i
    nev = "Hallgato %d" % i
    email = "h%d@example.edu" % i
    sorok.append('"Participant %d","%s",%s,"Submitted for grading",,100.00,Yes,"Monday, 8 January 2024, 10:15 AM",-,'
                 % (azon, nev, email))
    if i % 2 == 0:
        utvonal = "%s_%d_assignsubmission_file/valasz.txt" % (nev, azon)
        os.makedirs(os.path.dirname("beadasok/" + utvonal), exist_ok=True)
        tartalom = jo
    else:
        utvonal = "%s_%d_assignsubmission_file_valasz.txt" % (nev, azon)
        tartalom = rossz
    open("beadasok/" + utvonal, "wb").write(tartalom)
    fajlok.append((utvonal, tartalom))
open("Grades.csv", "w", encoding="utf-8", newline="").write("\n".join(sorok) + "\n")
with zipfile.ZipFile("beadasok.zip", "w", zipfile.ZIP_DEFLATED) as z:
    for utvonal, tartalom in fajlok:
        z.writestr(utvonal, tartalom)
# Per-student: each one hands in the key of their own exercise.
for i in range(n):
    azon, nev = 10000 + i, "Hallgato %d" % i
    subprocess.run([program, "--feladat", "--hallgato", "h%d@example.edu" % i, "--attributumok", "5", "--megoldas",
                    "hallgatonkent/%s_%d_assignsubmission_file_valasz.txt" % (nev, azon), "hallgatonkent/f.txt"],
                   check=True)
os.remove("hallgatonkent/f.txt")


def meres(nev, argumentumok):
    eleje = time.perf_counter()
    with open("hiba.txt", "wb") as hiba:
        f = subprocess.Popen([program, "--ellenoriz", "--munkalap", "Grades.csv", "--ki", "k.csv"] + argumentumok,
                             stdout=subprocess.DEVNULL, stderr=hiba)
        _, _, hasznalat = os.wait4(f.pid, 0)
    ido = time.perf_counter() - eleje
    osszegzes = open("hiba.txt", "rb").read().decode("utf-8", "replace").strip().splitlines()[-1]
    cpu = hasznalat.ru_utime + hasznalat.ru_stime
    print("%-26s %6.2f s wall  %6.2f s CPU  %4.0f MB  %s" % (nev, ido, cpu, hasznalat.ru_maxrss / 1024, osszegzes))


print("%d participants, in %s" % (n, d))
meres("folder", ["feladat.txt", "beadasok"])
meres("zip (%d KB)" % (os.path.getsize("beadasok.zip") // 1024), ["feladat.txt", "beadasok.zip"])
meres("per-student exercises", ["--feladat-opciok", "--attributumok 5", "--azonosito-oszlop", "Email address",
                                "hallgatonkent"])
