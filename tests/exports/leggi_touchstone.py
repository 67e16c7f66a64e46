"""Reads a Touchstone file with scikit-rf and writes, one line each, the
reference impedance it found and then every point: frequency in Hz, Re S11,
Im S11. Usage: leggi_touchstone.py FILE.s1p OUT. Exits 77 without scikit-rf.

Debian 12's scikit-rf (0.15.4) cannot turn S into Z under its numpy (1.24:
Network.z asks for the removed numpy.complex), so the caller does that step."""
import sys

try:
    import skrf
except ImportError:
    print("scikit-rf not found: skipped")
    sys.exit(77)

rete = skrf.Network(sys.argv[1])
with open(sys.argv[2], "w", encoding="ascii") as uscita:
    z0 = complex(rete.z0[0, 0])
    uscita.write(f"{z0.real!r} {z0.imag!r}\n")
    for f, s in zip(rete.f, rete.s[:, 0, 0]):
        uscita.write(f"{float(f)!r} {float(s.real)!r} {float(s.imag)!r}\n")
