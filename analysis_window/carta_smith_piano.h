#pragma once

#include <QPointF>
#include <QRectF>

#include <array>
#include <cmath>

#include "analysis/rete.h"

namespace finestra_analisi {

// The values the grid draws and labels: circles of constant resistance and
// arcs of constant reactance, both normalised to Rs; the admittance grid
// uses the same values of conductance and susceptance.
inline constexpr std::array<double, 5> ValoriGriglia{0.2, 0.5, 1, 2, 5};

// Γ = −1 … 1 into the square of the chart, and back. Screen y grows
// downward, so the inductive half lies on top.
class PianoCarta {
public:
    explicit PianoCarta(const QRectF& quadrato) : centro_(quadrato.center()), raggio_(quadrato.width() / 2) {}

    QPointF Punto(analisi::Impedenza gamma) const
    {
        return {centro_.x() + gamma.real() * raggio_, centro_.y() - gamma.imag() * raggio_};
    }
    analisi::Impedenza Gamma(QPointF punto) const
    {
        return {(punto.x() - centro_.x()) / raggio_, (centro_.y() - punto.y()) / raggio_};
    }
    QPointF Centro() const { return centro_; }
    double Raggio() const { return raggio_; }

    // The circle with a and b at the ends of a diameter, as a rectangle to draw it in.
    QRectF CerchioTra(analisi::Impedenza a, analisi::Impedenza b) const
    {
        const QPointF c = Punto((a + b) / 2.0);
        const double r = std::abs(a - b) / 2 * raggio_;
        return {c.x() - r, c.y() - r, 2 * r, 2 * r};
    }
    QRectF Cerchio(analisi::Impedenza centro, double raggio) const
    {
        return CerchioTra(centro - raggio, centro + raggio);
    }

    bool operator==(const PianoCarta&) const = default;

private:
    QPointF centro_;
    double raggio_;
};

inline bool Finito(analisi::Impedenza z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

}  // namespace finestra_analisi
