#!/usr/bin/env python3
"""Makes the fixture zips of the zip reader's tests (run from this folder).

blokkok.zip holds one answer four times, deflated with each kind of block
zlib can be told to write, and once without compression:
  fix.txt     fixed Huffman codes (strategy Z_FIXED)
  dinamikus.txt  dynamic Huffman codes (level 9; checked below)
  tarolt.txt  stored deflate blocks (level 0), several of them (memLevel 1)
  nyers.txt   method 0, stored
kilep.zip holds a file named ../kilep.txt; abszolut.zip one named /etc/x.
The beadasok.zip files beside the worksheets are the `zip` command's
(angol: zip -r -X ../beadasok.zip .) and python's zipfile's (magyar).
"""
import struct
import zlib

VALASZ = open("../angol/beadasok/Kiss Anna_2100_assignsubmission_file/valasz.txt", "rb").read()
NAGY = VALASZ * 8


def nyers(adat, **k):
    c = zlib.compressobj(wbits=-15, **k)
    return c.compress(adat) + c.flush()


def blokktipus(d):
    return (d[0] >> 1) & 3


def zip_ir(nev, fajlok):
    z, kozp = b"", b""
    for fnev, adat, modszer, tomor in fajlok:
        fnev = fnev.encode()
        crc = zlib.crc32(adat)
        hely = len(z)
        z += struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0x800, modszer, 0, 0x21, crc, len(tomor), len(adat), len(fnev), 0) + fnev + tomor
        kozp += struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 0x314, 20, 0x800, modszer, 0, 0x21, crc, len(tomor), len(adat),
                            len(fnev), 0, 0, 0, 0, 0o100644 << 16, hely) + fnev
    z += kozp + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(fajlok), len(fajlok), len(kozp), len(z), 0)
    open(nev, "wb").write(z)


fix = nyers(VALASZ, level=9, strategy=zlib.Z_FIXED)
din = nyers(VALASZ, level=9)
tar = nyers(NAGY, level=0, memLevel=1)
assert blokktipus(fix) == 1 and blokktipus(din) == 2 and blokktipus(tar) == 0
assert tar[0] & 1 == 0  # not the last block: there are several
zip_ir("blokkok.zip", [("fix.txt", VALASZ, 8, fix), ("dinamikus.txt", VALASZ, 8, din), ("tarolt.txt", NAGY, 8, tar),
                       ("nyers.txt", VALASZ, 0, VALASZ)])
zip_ir("kilep.zip", [("a/../../kilep.txt", b"x", 0, b"x")])
zip_ir("abszolut.zip", [("/etc/x", b"x", 0, b"x")])
