// The points a dense curve is drawn through: as few as keep it within a
// tolerance of every point it was given.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <vector>

#include "plotting/polilinea.h"

namespace {

using grafica::Punto;

// How far p is from the segment a–b, worked out with complex numbers: the
// segment turned onto the real axis.
double Distanza(const Punto& p, const Punto& a, const Punto& b)
{
    const std::complex<double> za(a.X, a.Y), zb(b.X, b.Y), zp(p.X, p.Y);
    if (zb == za) {
        return std::abs(zp - za);
    }
    const std::complex<double> u = (zp - za) / (zb - za);
    const double lunghezza = std::abs(zb - za);
    if (u.real() < 0) {
        return std::abs(zp - za);
    }
    if (u.real() > 1) {
        return std::abs(zp - zb);
    }
    return std::fabs(u.imag()) * lunghezza;
}

// Each given point within tolleranza of the kept polyline's piece across it.
void Vicina(const std::vector<Punto>& punti, const std::vector<std::size_t>& tenuti, double tolleranza)
{
    ASSERT_GE(tenuti.size(), 2U);
    EXPECT_EQ(tenuti.front(), 0U);
    EXPECT_EQ(tenuti.back(), punti.size() - 1);
    EXPECT_TRUE(std::is_sorted(tenuti.begin(), tenuti.end()));
    for (std::size_t k = 1; k < tenuti.size(); ++k) {
        ASSERT_LT(tenuti[k - 1], tenuti[k]);
        for (std::size_t i = tenuti[k - 1]; i <= tenuti[k]; ++i) {
            EXPECT_LE(Distanza(punti[i], punti[tenuti[k - 1]], punti[tenuti[k]]), tolleranza * (1 + 1E-12)) << i;
        }
    }
}

TEST(PuntiEssenziali, AStraightRunKeepsItsEndsOnly)
{
    std::vector<Punto> punti;
    for (int i = 0; i < 100; ++i) {
        punti.push_back({10 + 0.37 * i, 200 - 0.11 * i});
    }
    const auto tenuti = grafica::PuntiEssenziali(punti, 0.05);
    EXPECT_EQ(tenuti, (std::vector<std::size_t>{0, 99}));
}

// A resonance's return loss on a plot 600 px wide: a sharp peak over a flat floor.
TEST(PuntiEssenziali, ASharpPeakKeepsItsShapeWithFewerPoints)
{
    std::vector<Punto> punti;
    for (int i = 0; i <= 1000; ++i) {
        const double x = 0.6 * i;
        const double u = (x - 300) / 4;
        punti.push_back({x, 250 - 240 / (1 + u * u)});
    }
    for (const double tolleranza : {0.05, 0.25, 1.0}) {
        const auto tenuti = grafica::PuntiEssenziali(punti, tolleranza);
        Vicina(punti, tenuti, tolleranza);
        EXPECT_LT(tenuti.size(), punti.size() / 4) << tolleranza;
        // The peak itself stays.
        EXPECT_NE(std::find(tenuti.begin(), tenuti.end(), 500U), tenuti.end()) << tolleranza;
    }
}

TEST(PuntiEssenziali, ACornerOrAZigzagKeepsEveryPoint)
{
    const std::vector<Punto> angolo{{0, 0}, {5, 10}, {10, 0}};
    EXPECT_EQ(grafica::PuntiEssenziali(angolo, 0.05), (std::vector<std::size_t>{0, 1, 2}));
    std::vector<Punto> zigzag;
    for (int i = 0; i < 50; ++i) {
        zigzag.push_back({static_cast<double>(i), i % 2 == 0 ? 0.0 : 1.0});
    }
    EXPECT_EQ(grafica::PuntiEssenziali(zigzag, 0.2).size(), zigzag.size());
}

// A curve that doubles back on itself: a point beyond a segment's end is
// measured from the end, not from the line through it.
TEST(PuntiEssenziali, APointBeyondTheSegmentIsMeasuredFromItsEnd)
{
    const std::vector<Punto> ritorno{{0, 0}, {10, 0}, {20, 0.01}, {5, 0}};
    const auto tenuti = grafica::PuntiEssenziali(ritorno, 0.05);
    Vicina(ritorno, tenuti, 0.05);
    EXPECT_NE(std::find(tenuti.begin(), tenuti.end(), 2U), tenuti.end());
}

// A run that comes back to where it started: its segment is a point.
TEST(PuntiEssenziali, ARunBackToItsStartKeepsItsFarthestPoint)
{
    const std::vector<Punto> giro{{0, 0}, {3, 4}, {6, 0.02}, {3, 0.01}, {0, 0}};
    const auto tenuti = grafica::PuntiEssenziali(giro, 0.05);
    Vicina(giro, tenuti, 0.05);
    EXPECT_NE(std::find(tenuti.begin(), tenuti.end(), 2U), tenuti.end());
}

TEST(PuntiEssenziali, ShortRunsAndNoToleranceKeepEverything)
{
    EXPECT_TRUE(grafica::PuntiEssenziali({}, 0.05).empty());
    const std::vector<Punto> uno{{1, 2}};
    EXPECT_EQ(grafica::PuntiEssenziali(uno, 0.05), (std::vector<std::size_t>{0}));
    const std::vector<Punto> due{{1, 2}, {1, 2}};
    EXPECT_EQ(grafica::PuntiEssenziali(due, 0.05), (std::vector<std::size_t>{0, 1}));
    const std::vector<Punto> retta{{0, 0}, {1, 1}, {2, 2}, {3, 3}};
    for (const double tolleranza : {0.0, -1.0, std::nan("")}) {
        EXPECT_EQ(grafica::PuntiEssenziali(retta, tolleranza).size(), 4U) << tolleranza;
    }
}

}  // namespace
