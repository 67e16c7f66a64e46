"""What scikit-rf reads in each Touchstone file named on the command line.

For FILE it writes FILE.skrf: a line per frequency, with the frequency in Hz
and then the real and imaginary part of every S-parameter, row by row, each
number as repr gives it (the shortest text that reads back the same double).
Exits with 77, which the test takes as skipped, when scikit-rf is missing.
"""
import sys

try:
    import skrf
except ImportError:
    sys.exit(77)

for nome in sys.argv[1:]:
    rete = skrf.Network(nome)
    with open(nome + ".skrf", "w", encoding="ascii") as uscita:
        for frequenza, matrice in zip(rete.f, rete.s):
            numeri = [repr(float(frequenza))]
            for valore in matrice.flatten():
                numeri += [repr(float(valore.real)), repr(float(valore.imag))]
            uscita.write(" ".join(numeri) + "\n")
