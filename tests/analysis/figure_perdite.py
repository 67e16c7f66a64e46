#!/usr/bin/env python3
"""Lossy matching network, worked out from the circuit alone, in plain Python.

SI units; each node voltage from a nodal solve (no ladder of impedances); the
lossy match by bracketing and bisection on the shunt trimmer's reactance; the
half-power edges on a linear scan and bisection.  Nothing is shared with the
C++ engine.
"""
import math

PI = 3.14159265358979          # the program's own literal
SQRT2 = math.sqrt(2.0)


def omega(f_mhz):
    return 2 * PI * f_mhz * 1e6


def xl(l_nh, f_mhz):
    return omega(f_mhz) * l_nh * 1e-9


def xc(c_pf, f_mhz):
    return -1.0 / (omega(f_mhz) * c_pf * 1e-12)


def par(a, b):
    return 1 / (1 / a + 1 / b)


class Design:
    def __init__(self, Rs, Ri, Xi, Lpar, f, L1, C):
        self.Rs, self.Ri, self.Xi, self.Lpar, self.f, self.L1 = Rs, Ri, Xi, Lpar, f, L1
        self.C = 1e-5 if C == 0 else C

    def zt(self, fx):
        if self.Xi > 0:
            return complex(self.Ri, self.Xi * fx / self.f)
        if self.Xi < 0:
            return complex(self.Ri, self.Xi * self.f / fx)
        return complex(self.Ri, 0)

    def lossless_match(self):
        """Conjugate match by admittances: shunt branch sets Re Z to Rs."""
        f = self.f
        za = par(self.zt(f), 1j * xc(self.C, f)) + 1j * xl(self.L1, f)
        ya = 1 / za
        g = ya.real
        q = g / self.Rs - g * g
        bt = -math.sqrt(q)
        bp = bt - ya.imag
        xp = -1 / bp
        xs = -(1 / complex(g, bt)).imag
        w = omega(f)
        c1 = -1 / (w * (xs - xl(self.Lpar, f))) * 1e12
        c2 = -1 / (w * (xp - xl(self.Lpar, f))) * 1e12
        return c1, c2


def gauss(a, b):
    """Solve a complex linear system by elimination with partial pivoting."""
    n = len(b)
    a = [row[:] + [b[i]] for i, row in enumerate(a)]
    for k in range(n):
        p = max(range(k, n), key=lambda i: abs(a[i][k]))
        a[k], a[p] = a[p], a[k]
        for i in range(k + 1, n):
            m = a[i][k] / a[k][k]
            for j in range(k, n + 1):
                a[i][j] -= m * a[k][j]
    x = [0j] * n
    for i in reversed(range(n)):
        s = a[i][n] - sum(a[i][j] * x[j] for j in range(i + 1, n))
        x[i] = s / a[i][i]
    return x


class Lossy:
    """The network with C1, C2 and its loss resistances, found at f."""

    def __init__(self, d, c1, c2, QL1, QC, QT):
        self.d, self.c1, self.c2 = d, c1, c2
        f = d.f
        self.rl1 = xl(d.L1, f) / QL1
        self.rc = abs(xc(d.C, f)) / QC
        self.rt1 = abs(xc(c1, f)) / QT
        self.rt2 = abs(xc(c2, f)) / QT

    def parts(self, fx):
        d = self.d
        return {
            "C1": complex(self.rt1, xc(self.c1, fx)),
            "C2": complex(self.rt2, xc(self.c2, fx)),
            "L1": complex(self.rl1, xl(d.L1, fx)),
            "C": complex(self.rc, xc(d.C, fx)),
        }

    def solve(self, fx, P):
        """Node voltages of in, a, b with the EMF E behind Rs (Norton form)."""
        d = self.d
        p = self.parts(fx)
        jlp = 1j * xl(d.Lpar, fx)
        y1 = 1 / (p["C1"] + jlp)          # in - a
        y2 = 1 / (p["C2"] + jlp)          # a - ground
        yl = 1 / p["L1"]                  # a - b
        yc = 1 / p["C"]                   # b - ground
        yt = 1 / d.zt(fx)                 # b - ground
        gs = 1 / d.Rs
        E = 2 * math.sqrt(P * d.Rs)
        a = [[gs + y1, -y1, 0],
             [-y1, y1 + y2 + yl, -yl],
             [0, -yl, yl + yc + yt]]
        vin, va, vb = gauss(a, [E * gs, 0, 0])
        cur = {"C1": (vin - va) * y1, "C2": va * y2, "L1": (va - vb) * yl, "C": vb * yc}
        it = vb * yt
        zin = vin / cur["C1"]
        out = {"Zin": zin, "E": E}
        pt = abs(it) ** 2 * d.Ri
        out["Pt"] = pt
        gam = (zin - d.Rs) / (zin + d.Rs)
        out["IL"] = -10 * math.log10(pt / P)
        out["ML"] = -10 * math.log10(1 - abs(gam) ** 2)
        out["DL"] = out["IL"] - out["ML"]
        out["Prefl"] = P * abs(gam) ** 2
        stress = {}
        for k in ("L1", "C", "C1", "C2"):
            i = cur[k]
            v = abs(i * p[k])     # across the part alone: its loss and its reactance
            stress[k] = (abs(i), v, SQRT2 * v, abs(i) ** 2 * p[k].real)
        out["stress"] = stress
        return out

    def gt(self, fx):
        return self.solve(fx, 1.0)["Pt"]


def lossy_match(d, QL1, QC, QT):
    """C1', C2' with Zin(f) = Rs, each trimmer carrying the loss of its value.

    For a shunt reactance u (C2 alone, < 0) the series trimmer's reactance v
    follows from Im Zin = 0; the real part left over is bracketed near the
    lossless u and bisected."""
    f = d.f
    w = omega(f)
    c1_0, c2_0 = d.lossless_match()
    xlp = xl(d.Lpar, f)

    def z3(u):
        c2 = -1 / (w * u) * 1e12
        net = Lossy(d, 1.0, c2, QL1, QC, QT)
        p = net.parts(f)
        z2 = par(d.zt(f), p["C"]) + p["L1"]
        return par(z2, p["C2"] + 1j * xlp)

    def h(u):
        z = z3(u)
        v = -xlp - z.imag            # C1's reactance that clears Im Zin
        return z.real + abs(v) / QT - d.Rs, v

    u0 = xc(c2_0, f)
    r0 = h(u0)[0]
    # step outward from u0 both ways until the residual changes sign
    for k in range(1, 200000):
        for s in (+1, -1):
            u = u0 * (1 + s * 1e-5 * k)
            if u >= 0:
                continue
            if (h(u)[0] > 0) != (r0 > 0):
                lo, hi = u0 * (1 + s * 1e-5 * (k - 1)), u
                for _ in range(200):
                    mid = (lo + hi) / 2
                    if mid in (lo, hi):
                        break
                    if (h(mid)[0] > 0) == (h(lo)[0] > 0):
                        lo = mid
                    else:
                        hi = mid
                u = lo if abs(h(lo)[0]) < abs(h(hi)[0]) else hi
                v = h(u)[1]
                if v >= 0:
                    return None
                return -1 / (w * v) * 1e12, -1 / (w * u) * 1e12
    return None


def half_power_edges(net):
    f = net.d.f
    g0 = net.gt(f)
    edges = []
    for s in (-1, +1):
        step = 1e-5
        k = 1
        while True:
            fx = f * (1 + s * step * k)
            if net.gt(fx) <= g0 / 2:
                inside, outside = f * (1 + s * step * (k - 1)), fx
                for _ in range(200):
                    mid = (inside + outside) / 2
                    if mid in (inside, outside):
                        break
                    if net.gt(mid) <= g0 / 2:
                        outside = mid
                    else:
                        inside = mid
                edges.append((inside + outside) / 2)
                break
            k += 1
    return edges


def show(title, net, P):
    r = net.solve(net.d.f, P)
    print(f"{title}: Zin {r['Zin'].real!r} {r['Zin'].imag!r}")
    print(f"  Pt {r['Pt']!r} W, IL {r['IL']!r} dB, ML {r['ML']!r} dB, DL {r['DL']!r} dB")
    diss = 0
    for k in ("L1", "C", "C1", "C2"):
        i, v, vp, p = r["stress"][k]
        diss += p
        print(f"  {k:2}: I {i!r} A, V {v!r} V rms, {vp!r} V peak, P {p!r} W")
    bal = r["Pt"] + diss + r["Prefl"]
    print(f"  balance: Pt + dissipated + reflected = {bal!r} (P = {P})")


def main():
    d = Design(50, 2.71, 5.9, 6, 470, 4.58, 0)
    QL1, QC, QT = 100, 500, 300
    c1, c2 = d.lossless_match()
    print(f"lossless C1 {c1!r} pF, C2 {c2!r} pF")
    design = Lossy(d, c1, c2, QL1, QC, QT)
    print(f"RL1 {design.rl1!r}, RC {design.rc!r}, RT1 {design.rt1!r}, RT2 {design.rt2!r} ohm")
    show("with the design's C1, C2 at 1 W", design, 1.0)
    m = lossy_match(d, QL1, QC, QT)
    c1r, c2r = m
    print(f"re-solved C1' {c1r!r} pF ({(c1r / c1 - 1) * 100!r} %), C2' {c2r!r} pF ({(c2r / c2 - 1) * 100!r} %)")
    net = Lossy(d, c1r, c2r, QL1, QC, QT)
    z = net.solve(d.f, 1.0)["Zin"]
    print(f"  |Zin - Rs| / Rs = {abs(z - d.Rs) / d.Rs!r}")
    show("re-solved at 1 W", net, 1.0)
    show("re-solved at 10 W", net, 10.0)
    lo, hi = half_power_edges(net)
    print(f"-3 dB band {lo!r} .. {hi!r} MHz, width {hi - lo!r} MHz, {(hi - lo) / d.f * 100!r} %, "
          f"loaded Q {d.f / (hi - lo)!r}")
    # The node at the top of C2: the voltage across its whole branch, Lpar included.
    for title, n in (("lossless", Lossy(d, c1, c2, 1e300, 1e300, 1e300)), ("design's C1, C2", design),
                     ("re-solved", net)):
        r = n.solve(d.f, 10.0)
        va = abs(r["Zin"] - (n.parts(d.f)["C1"] + 1j * xl(d.Lpar, d.f))) * r["stress"]["C1"][0]
        print(f"at 10 W, {title}: L1 current {r['stress']['L1'][0]!r} A, "
              f"C2 alone {r['stress']['C2'][1]!r} V, C2 branch with Lpar {va!r} V rms")
    lo, hi = half_power_edges(design)
    print(f"-3 dB band with the design's C1, C2: {lo!r} .. {hi!r} MHz, loaded Q {d.f / (hi - lo)!r}")


if __name__ == "__main__":
    main()
