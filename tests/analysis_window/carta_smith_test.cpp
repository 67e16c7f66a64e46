// The Smith chart inside the analysis window: where its labels go, what the
// pointer reads, the markers, the admittance grid and the stale look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QLineF>
#include <QPaintEvent>
#include <QPixmapCache>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <cmath>
#include <complex>
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../analysis/oracolo.h"
#include "../analysis/progetto.h"
#include "../controlli.h"
#include "analysis_window/carta_smith.h"
#include "analysis_window/carta_smith_disposizione.h"
#include "analysis_window/colori_marcatori.h"
#include "analysis_window/finestra_analisi.h"

namespace {

using Z = std::complex<double>;
using finestra_analisi::CartaSmith;

constexpr int Punti = 1001;
constexpr double FMin = 352.5, FMax = 587.5;  // the defaults' sweep, 0.75 and 1.25 of f

// Γ of every sweep point of a design, worked out afresh.
std::vector<Z> GammaSpazzata(const analisi::Rete& rete)
{
    std::vector<Z> gamma;
    for (int i = 0; i < Punti; ++i) {
        const Z zin = oracolo::Stadi(rete, FMin + i * (FMax - FMin) / (Punti - 1)).Ingresso;
        gamma.push_back((zin - rete.Rs) / (zin + rete.Rs));
    }
    return gamma;
}

// Γ against pixels of the chart, with y downward.
struct Mappa {
    QPointF centro;
    double raggio;

    QPointF Punto(Z g) const { return {centro.x() + g.real() * raggio, centro.y() - g.imag() * raggio}; }
    Z Gamma(QPointF p) const { return {(p.x() - centro.x()) / raggio, (centro.y() - p.y()) / raggio}; }
};

// The sweep point nearest a Γ, and how far it is in units of the chart's radius.
std::pair<std::size_t, double> PiuVicino(const std::vector<Z>& gamma, Z g)
{
    std::size_t migliore = 0;
    for (std::size_t i = 1; i < gamma.size(); ++i) {
        if (std::abs(gamma[i] - g) < std::abs(gamma[migliore] - g)) {
            migliore = i;
        }
    }
    return {migliore, std::abs(gamma[migliore] - g)};
}

// The bounding box, in the widget's own pixels, of the pixels of exactly this colour.
std::optional<QRectF> Riquadro(const QImage& immagine, const QColor& colore)
{
    int sinistra = INT_MAX, alto = INT_MAX, destra = -1, basso = -1;
    const QRgb cercato = colore.rgb();
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            if ((immagine.pixel(x, y) | 0xFF000000u) == cercato) {
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
                alto = std::min(alto, y);
                basso = std::max(basso, y);
            }
        }
    }
    if (destra < 0) {
        return std::nullopt;
    }
    const double scala = immagine.devicePixelRatio();
    return QRectF(sinistra / scala, alto / scala, (destra - sinistra + 1) / scala, (basso - alto + 1) / scala);
}

int Colorati(const QImage& immagine)
{
    int colorati = 0;
    for (int y = 0; y < immagine.height(); ++y) {
        for (int x = 0; x < immagine.width(); ++x) {
            colorati += immagine.pixelColor(x, y).saturation() > 60;
        }
    }
    return colorati;
}

class Carta : public testing::Test, protected Controlli {
protected:
    finestra_analisi::FinestraAnalisi finestra;
    CartaSmith* carta = nullptr;

    QWidget& Radice() override { return finestra; }

    void SetUp() override
    {
        finestra.Mostra(progetto::Predefinita());
        finestra.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
        carta = Trova<CartaSmith>("CartaSmith");
    }

    QImage Immagine() { return carta->grab().toImage(); }

    // Through the window, as the platform delivers a real pointer.
    void Muovi(QPoint punto)
    {
        QWindow* superficie = finestra.windowHandle();
        QTest::mouseMove(superficie, superficie->mapFromGlobal(carta->mapToGlobal(punto)));
    }

    // The disc as drawn, found from its white inside against a tinted
    // background: the top, the bottom and the left of the white. The right
    // is left alone, where every resistance circle meets the rim. The white
    // stops short of the rim's middle by up to its width: half a pixel
    // less than a pixel and a half, taken as one.
    Mappa Disegnata()
    {
        QPalette tinta = carta->palette();
        tinta.setColor(QPalette::Base, QColor(200, 220, 240));
        carta->setPalette(tinta);
        const QImage immagine = Immagine();
        int alto = INT_MAX, basso = -1, sinistra = INT_MAX;
        for (int y = 0; y < immagine.height(); ++y) {
            for (int x = 0; x < immagine.width(); ++x) {
                if (immagine.pixel(x, y) == 0xFFFFFFFFu) {
                    alto = std::min(alto, y);
                    basso = std::max(basso, y);
                    sinistra = std::min(sinistra, x);
                }
            }
        }
        EXPECT_GT(basso, alto);
        const double scala = immagine.devicePixelRatio();
        const double mezzo = (basso - alto + 1) / 2.0;
        return {{(sinistra + mezzo) / scala, (alto + mezzo) / scala}, mezzo / scala + 1};
    }
};

// What the pointer signals said, in order, for as long as it lives.
struct Ascolto {
    QObject contesto;
    std::vector<std::size_t> spazzata;
    std::vector<Z> impedenze;
    int uscite = 0;
    std::vector<std::size_t> clic;
    std::vector<std::size_t> rimozioni;

    explicit Ascolto(CartaSmith* carta)
    {
        QObject::connect(carta, &CartaSmith::PuntatoSpazzata, &contesto, [this](std::size_t i) { spazzata.push_back(i); });
        QObject::connect(carta, &CartaSmith::PuntatoImpedenza, &contesto, [this](Z z) { impedenze.push_back(z); });
        QObject::connect(carta, &CartaSmith::PuntatoreUscito, &contesto, [this] { ++uscite; });
        QObject::connect(carta, &CartaSmith::Cliccato, &contesto, [this](std::size_t i) { clic.push_back(i); });
        QObject::connect(carta, &CartaSmith::RimozioneChiesta, &contesto, [this](std::size_t n) { rimozioni.push_back(n); });
    }
};

// A point of the disc at least `lontano` pixels from every sweep point.
std::optional<QPoint> LontanoDalLuogo(const Mappa& m, const std::vector<Z>& gamma, double lontano)
{
    for (const Z g : {Z(-0.45, 0.55), Z(0.35, 0.6), Z(-0.6, -0.1), Z(0.6, 0.1), Z(0.1, -0.75)}) {
        const QPoint p = m.Punto(g).toPoint();
        if (PiuVicino(gamma, m.Gamma(p)).second * m.raggio > lontano) {
            return p;
        }
    }
    return std::nullopt;
}

TEST_F(Carta, OffTheLocusThePointerReadsTheImpedanceUnderItInOhm)
{
    const std::vector<Z> gamma = GammaSpazzata(progetto::Predefinita());
    const Mappa m = Disegnata();
    const auto punto = LontanoDalLuogo(m, gamma, 25);
    ASSERT_TRUE(punto);
    Ascolto ascolto(carta);
    Muovi(*punto);
    ASSERT_EQ(ascolto.impedenze.size(), 1U);
    EXPECT_TRUE(ascolto.spazzata.empty());
    // Back from ohm to Γ with Rs 50: within a pixel and a half of the point as drawn.
    const Z z = ascolto.impedenze.back();
    EXPECT_LT(std::abs((z - 50.0) / (z + 50.0) - m.Gamma(*punto)) * m.raggio, 1.5)
        << "z " << z << " at " << punto->x() << "," << punto->y();

    // Outside the disc nothing is under the pointer; leaving says so too.
    Muovi(QPoint(1, carta->height() / 2));
    EXPECT_EQ(ascolto.uscite, 1);
    Muovi(*punto);
    QEvent uscita(QEvent::Leave);
    QApplication::sendEvent(carta, &uscita);
    EXPECT_EQ(ascolto.uscite, 2);
}

class Luogo : public Carta {
protected:
    std::vector<Z> gamma = GammaSpazzata(progetto::Predefinita());
    Mappa m{};

    // The chart's own pixels ↔ Γ, from two readings of the impedance under
    // the pointer: the check above holds them to the disc as drawn.
    void SetUp() override
    {
        Carta::SetUp();
        const Mappa disegnata = Disegnata();
        Ascolto ascolto(carta);
        std::vector<std::pair<QPoint, Z>> letture;
        for (const Z g : {Z(-0.5, 0.5), Z(0.5, -0.6), Z(0.3, 0.7), Z(-0.6, -0.5)}) {
            const QPoint p = disegnata.Punto(g).toPoint();
            if (PiuVicino(gamma, disegnata.Gamma(p)).second * disegnata.raggio > 25) {
                Muovi(p);
                ASSERT_FALSE(ascolto.impedenze.empty());
                const Z z = ascolto.impedenze.back();
                letture.emplace_back(p, (z - 50.0) / (z + 50.0));
            }
        }
        ASSERT_GE(letture.size(), 2U);
        const auto& [p1, g1] = letture[0];
        const auto& [p2, g2] = letture[1];
        m.raggio = (p2.x() - p1.x()) / (g2.real() - g1.real());
        m.centro = QPointF(p1.x() - g1.real() * m.raggio, p1.y() + g1.imag() * m.raggio);
        ASSERT_NEAR(m.raggio, disegnata.raggio, 1.5);
        ASSERT_LT(QLineF(m.centro, disegnata.centro).length(), 1.5);
    }

    // A sweep point's pixel, and the sweep point nearest that pixel.
    std::pair<QPoint, std::size_t> Su(std::size_t indice)
    {
        const QPoint p = m.Punto(gamma[indice]).toPoint();
        const auto [vicino, distanza] = PiuVicino(gamma, m.Gamma(p));
        EXPECT_LE(distanza * m.raggio, 12);
        return {p, vicino};
    }
};

TEST_F(Luogo, OnTheLocusThePointerNamesTheNearestSweepPointAndCrossesIt)
{
    const QImage senza = Immagine();
    Ascolto ascolto(carta);
    // Below the band, at its lower edge, and near f where the locus runs fastest.
    for (const std::size_t indice : {std::size_t{120}, std::size_t{435}, std::size_t{497}, std::size_t{880}}) {
        const auto [p, atteso] = Su(indice);
        Muovi(p);
        ASSERT_FALSE(ascolto.spazzata.empty()) << indice;
        EXPECT_EQ(ascolto.spazzata.back(), atteso) << "pointer at " << p.x() << "," << p.y();
    }
    EXPECT_TRUE(ascolto.impedenze.empty());
    EXPECT_NE(Immagine(), senza);

    // Away from every point: the impedance again, and no cross.
    const QPoint lontano = LontanoDalLuogo(m, gamma, 14).value_or(QPoint());
    Muovi(lontano);
    EXPECT_EQ(ascolto.impedenze.size(), 1U);
    EXPECT_EQ(Immagine(), senza);
}

TEST_F(Luogo, TwelvePixelsFromTheLocusIsTheEdgeOfIt)
{
    // Out from a sweep point, square to the locus, a pixel at a time.
    const std::size_t k = 120;
    const QPointF da = m.Punto(gamma[k]);
    const QPointF tangente = m.Punto(gamma[k + 1]) - m.Punto(gamma[k - 1]);
    const QPointF normale = QPointF(-tangente.y(), tangente.x()) / std::hypot(tangente.x(), tangente.y());
    std::optional<QPoint> dentro, fuori;
    for (int passo = 1; passo < 40 && !fuori; ++passo) {
        const QPoint p = (da + normale * passo).toPoint();
        const double distanza = PiuVicino(gamma, m.Gamma(p)).second * m.raggio;
        if (distanza < 11.5) {
            dentro = p;
        } else if (distanza > 12.5) {
            fuori = p;
        }
    }
    ASSERT_TRUE(dentro && fuori);
    Ascolto ascolto(carta);
    Muovi(*dentro);
    ASSERT_EQ(ascolto.spazzata.size(), 1U);
    EXPECT_EQ(ascolto.spazzata[0], PiuVicino(gamma, m.Gamma(*dentro)).first);
    Muovi(*fuori);
    EXPECT_EQ(ascolto.impedenze.size(), 1U);
    EXPECT_EQ(ascolto.spazzata.size(), 1U);
}

TEST_F(Luogo, TheOtherPlotsPointerCrossesTheLocusAndGoes)
{
    const QImage senza = Immagine();
    carta->MostraPuntatore(300);
    const QImage con = Immagine();
    ASSERT_NE(con, senza);
    // The cross sits at the sweep point: every changed pixel lies near it.
    const QPointF centro = m.Punto(gamma[300]);
    const double scala = con.devicePixelRatio();
    for (int y = 0; y < con.height(); ++y) {
        for (int x = 0; x < con.width(); ++x) {
            if (con.pixel(x, y) != senza.pixel(x, y)) {
                ASSERT_LT(std::hypot(x / scala - centro.x(), y / scala - centro.y()), 16) << x << "," << y;
            }
        }
    }
    carta->MostraPuntatore(std::nullopt);
    EXPECT_EQ(Immagine(), senza);
    // A point beyond the sweep crosses nothing.
    carta->MostraPuntatore(Punti);
    EXPECT_EQ(Immagine(), senza);
}

// The area the paints of a widget cover while azione runs, each paint counted whole.
long AreaDipinta(QWidget* widget, const std::function<void()>& azione)
{
    class Pitture : public QObject {
    public:
        long area = 0;

    protected:
        bool eventFilter(QObject*, QEvent* evento) override
        {
            if (evento->type() == QEvent::Paint) {
                for (const QRect& r : static_cast<QPaintEvent*>(evento)->region()) {
                    area += static_cast<long>(r.width()) * r.height();
                }
            }
            return false;
        }
    } pitture;
    widget->installEventFilter(&pitture);
    azione();
    widget->removeEventFilter(&pitture);
    return pitture.area;
}

TEST_F(Luogo, APointerMoveRepaintsOnlyTheCrossesItMoves)
{
    Muovi(Su(200).first);
    QApplication::processEvents();
    const long area = AreaDipinta(carta, [this] {
        Muovi(Su(700).first);
        QApplication::processEvents();
    });
    // Two small squares, where the cross was and where it is: a sliver of the chart.
    ASSERT_GT(area, 0);
    EXPECT_LT(area, 2 * 32 * 32);
    EXPECT_LT(area * 50, static_cast<long>(carta->width()) * carta->height());
}

QImage Parte(const QImage& immagine, QRect parte)
{
    const double scala = immagine.devicePixelRatio();
    return immagine.copy(QRect(parte.topLeft() * scala, parte.size() * scala)).convertToFormat(QImage::Format_RGB32);
}

// What the window really shows of the chart, from its surface, beside the
// same part of a whole new picture. Where points are two pixels the
// platform hands back only the surface's first pixels: the chart's part in
// them is compared.
std::pair<QImage, QImage> SchermoEDisegno(QWidget* carta)
{
    QWidget* finestra = carta->window();
    const QImage superficie = finestra->screen()->grabWindow(finestra->winId()).toImage();
    const QRect coperta(QPoint(), superficie.size() / superficie.devicePixelRatio());
    const QPoint origine = carta->mapTo(finestra, QPoint());
    const QRect parte = QRect(origine, carta->size()) & coperta;
    EXPECT_GT(parte.height(), carta->height() / 2);
    return {Parte(superficie, parte), Parte(carta->grab().toImage(), parte.translated(-origine))};
}

TEST_F(Luogo, AMarkerRepaintsOnlyWhatItMovesAndTheScreenStaysWhole)
{
    Muovi(Su(200).first);
    QApplication::processEvents();
    const long area = AreaDipinta(carta, [this] {
        carta->MostraMarcatori({500, 700});
        QApplication::processEvents();
    });
    EXPECT_GT(area, 0);
    EXPECT_LT(area * 4, static_cast<long>(carta->width()) * carta->height());
    // Pieces repainted after the cross and the markers moved, yet the same as a whole new picture.
    const auto [schermo, disegno] = SchermoEDisegno(carta);
    EXPECT_EQ(schermo, disegno);
}

// Edits that move only some of the chart, in the window as a user makes them.
void Imposta(QWidget& finestra, const char* campo, const char* testo)
{
    finestra.findChild<QLineEdit*>(QString::fromLatin1(campo))->setText(QString::fromLatin1(testo));
    QApplication::processEvents();
}

// The chart after edits that each move some of it, and markers set between them.
class Modificata : public Luogo {
protected:
    const std::vector<std::size_t> marcati{500, 700, 300};

    void Modifica()
    {
        Muovi(Su(200).first);
        QApplication::processEvents();
        for (const std::size_t i : {marcati[0], marcati[1]}) {
            QTest::mouseClick(carta, Qt::LeftButton, Qt::NoModifier, Su(i).first);
            QApplication::processEvents();
        }
        for (const char* vswr : {"2.1", "1.5", "3"}) {
            Imposta(finestra, "CampoVswr", vswr);
        }
        QTest::mouseClick(carta, Qt::LeftButton, Qt::NoModifier, Su(marcati[2]).first);
        QApplication::processEvents();
        Imposta(finestra, "CampoDispersione", "25");
        Imposta(finestra, "CampoVswr", "1.8");
    }
};

TEST_F(Modificata, AfterEditsAndMarkersTheChartIsThatOfANewWindowInTheSameState)
{
    Modifica();
    finestra_analisi::FinestraAnalisi nuova;
    nuova.Mostra(progetto::Predefinita());
    nuova.resize(finestra.size());
    nuova.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nuova));
    auto* cartaNuova = nuova.findChild<CartaSmith*>(QStringLiteral("CartaSmith"));
    ASSERT_EQ(cartaNuova->size(), carta->size());
    cartaNuova->setPalette(carta->palette());  // the fixture tints the ground to find the disc
    for (const std::size_t i : marcati) {
        QTest::mouseClick(cartaNuova, Qt::LeftButton, Qt::NoModifier, Su(i).first);
    }
    Imposta(nuova, "CampoDispersione", "25");
    Imposta(nuova, "CampoVswr", "1.8");
    QTest::mouseMove(nuova.windowHandle(), QPoint(1, 1));
    QApplication::processEvents();

    const QImage fresca = cartaNuova->grab().toImage();
    ASSERT_TRUE(Riquadro(fresca, finestra_analisi::ColoreMarcatore(3))) << "the new window has not its three markers";
    EXPECT_EQ(Immagine(), fresca);
}

TEST_F(Modificata, AfterEditsAndMarkersTheScreenShowsTheWholeChart)
{
    Modifica();
    const auto [schermo, disegno] = SchermoEDisegno(carta);
    EXPECT_EQ(schermo, disegno);
}

// A new design moves the markers with the sweep and brings its lossy locus:
// all of it reaches the screen, as a chart drawn afresh shows it.
TEST_F(Modificata, ANewDesignMovesTheMarkersAndTheScreenShowsTheWholeChart)
{
    Modifica();
    for (const double f : {480.0, 455.0}) {
        progetto::Campi campi;
        campi.f = f;
        finestra.Mostra(progetto::Risolta(campi));
        QApplication::processEvents();
        const auto [schermo, disegno] = SchermoEDisegno(carta);
        ASSERT_TRUE(Riquadro(disegno, finestra_analisi::ColoreMarcatore(3))) << f << " MHz: no third marker";
        EXPECT_EQ(schermo, disegno) << f << " MHz";
    }
}

TEST_F(Luogo, AVswrEditRepaintsLittleMoreThanTheCircleAndWhatMoves)
{
    const long area = AreaDipinta(carta, [this] { Imposta(finestra, "CampoVswr", "2.1"); });
    EXPECT_GT(area, 0);
    EXPECT_LT(area * 4, static_cast<long>(carta->width()) * carta->height());
}

TEST_F(Luogo, LeftClickOnTheLocusAsksForAMarkerThere)
{
    Ascolto ascolto(carta);
    const auto [p, atteso] = Su(610);
    QTest::mouseClick(carta, Qt::LeftButton, Qt::NoModifier, p);
    ASSERT_EQ(ascolto.clic.size(), 1U);
    EXPECT_EQ(ascolto.clic[0], atteso);
    // Away from the locus a click marks nothing.
    QTest::mouseClick(carta, Qt::LeftButton, Qt::NoModifier, LontanoDalLuogo(m, gamma, 25).value_or(QPoint()));
    EXPECT_EQ(ascolto.clic.size(), 1U);
}

TEST_F(Luogo, RightClickOnADrawnMarkerAsksForItsRemoval)
{
    carta->MostraMarcatori({150, 800});
    const QImage immagine = Immagine();
    const auto secondo = Riquadro(immagine, finestra_analisi::ColoreMarcatore(2));
    ASSERT_TRUE(secondo) << "marker 2 is not drawn";
    const QPointF centro = m.Punto(gamma[800]);
    EXPECT_LT(std::hypot(secondo->center().x() - centro.x(), secondo->center().y() - centro.y()), 2);

    Ascolto ascolto(carta);
    QTest::mouseClick(carta, Qt::RightButton, Qt::NoModifier, centro.toPoint());
    ASSERT_EQ(ascolto.rimozioni.size(), 1U);
    EXPECT_EQ(ascolto.rimozioni[0], 2U);
    // On the locus but on no marker, a right click removes nothing.
    QTest::mouseClick(carta, Qt::RightButton, Qt::NoModifier, Su(450).first);
    EXPECT_EQ(ascolto.rimozioni.size(), 1U);
    EXPECT_TRUE(ascolto.clic.empty());
}

TEST_F(Carta, TheAdmittanceGridIsOffUntilAskedFor)
{
    const QImage iniziale = Immagine();
    carta->MostraGrigliaY(false);
    EXPECT_EQ(Immagine(), iniziale);
    carta->MostraGrigliaY(true);
    const QImage conY = Immagine();
    EXPECT_NE(conY, iniziale);
    carta->MostraGrigliaY(false);
    EXPECT_EQ(Immagine(), iniziale);
}

// Grids drawn for other charts are kept for every chart to find: one drawn
// for another state must never be taken for this one's. Each case keeps
// only the other state's grid, then goes back; the chart must then look as
// a new window's drawn with nothing kept.
struct AltroStato {
    const char* nome;
    std::function<void(CartaSmith&)> vai;
    std::function<void(CartaSmith&)> torna;
};

TEST_F(Carta, AGridKeptForAnotherStateIsNeverTakenForThisOne)
{
    const QSize dimensione = finestra.size();
    QPalette tinta = carta->palette();
    tinta.setColor(QPalette::Base, QColor(200, 220, 240));
    const QPalette propria = carta->palette();
    const QSize minima = carta->minimumSize(), massima = carta->maximumSize(), propriaDimensione = carta->size();
    const AltroStato casi[] = {
        {"admittance grid", [](CartaSmith& c) { c.MostraGrigliaY(true); },
         [](CartaSmith& c) { c.MostraGrigliaY(false); }},
        {"background", [&](CartaSmith& c) { c.setPalette(tinta); }, [&](CartaSmith& c) { c.setPalette(propria); }},
        {"size", [](CartaSmith& c) { c.setFixedSize(c.size() - QSize(40, 30)); },
         [&](CartaSmith& c) {
             c.setMinimumSize(minima);
             c.setMaximumSize(massima);
         }},
    };
    for (const AltroStato& caso : casi) {
        QPixmapCache::clear();
        caso.vai(*carta);
        QApplication::processEvents();
        const QImage altro = Immagine();  // only the other state's grid is kept now
        caso.torna(*carta);
        QApplication::processEvents();
        ASSERT_EQ(carta->size(), propriaDimensione) << caso.nome;
        const QImage tornata = Immagine();

        QPixmapCache::clear();
        finestra_analisi::FinestraAnalisi nuova;
        nuova.Mostra(progetto::Predefinita());
        nuova.resize(dimensione);
        nuova.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&nuova));
        const QImage attesa = nuova.findChild<CartaSmith*>(QStringLiteral("CartaSmith"))->grab().toImage();
        EXPECT_NE(altro, attesa) << caso.nome;  // the case does change the chart
        EXPECT_EQ(tornata, attesa) << caso.nome;
    }
}

TEST_F(Carta, StaleFiguresAreDrawnGreyAndComeBack)
{
    const QImage vivo = Immagine();
    ASSERT_GT(Colorati(vivo), 1000);
    carta->ImpostaAttenuato(true);
    const QImage grigio = Immagine();
    EXPECT_EQ(Colorati(grigio), 0);
    EXPECT_NE(grigio, vivo);
    carta->ImpostaAttenuato(false);
    EXPECT_EQ(Immagine(), vivo);
}

// Beside the ideal locus, the lossy network's and a measurement's: each
// drawn where its Γ lies, and gone when taken away.
TEST_F(Carta, TheLossyAndTheMeasuredCurvesAreDrawnBesideTheIdealOne)
{
    carta->MostraPerdite({});
    carta->MostraMisura({});
    const Mappa m = Disegnata();
    const QImage soloIdeale = Immagine();
    const analisi::Rete rete = progetto::Predefinita();
    carta->MostraMisura({Z(30, -20), Z(32, -18), Z(34, -16)});
    const QImage conMisura = Immagine();
    // Purple ink, antialiased, within a few pixels of where each measured Γ lies.
    const auto viola = [](const QImage& immagine, QPointF punto) {
        const double scala = immagine.devicePixelRatio();
        const QPoint centro = (punto * scala).toPoint();
        for (int dy = -3; dy <= 3; ++dy) {
            for (int dx = -3; dx <= 3; ++dx) {
                const QColor c = immagine.pixelColor(centro + QPoint(dx, dy));
                if (c.red() > c.green() + 40 && c.blue() > c.green() + 40) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const Z zin : {Z(30, -20), Z(34, -16)}) {
        const QPointF punto = m.Punto((zin - rete.Rs) / (zin + rete.Rs));
        EXPECT_TRUE(viola(conMisura, punto)) << zin;
        EXPECT_FALSE(viola(soloIdeale, punto)) << zin;
    }
    carta->MostraMisura({});
    EXPECT_EQ(Immagine(), soloIdeale);

    // The lossy locus: the ideal one scaled down, dashed in the locus's colour.
    std::vector<Z> conPerdite;
    for (const Z g : GammaSpazzata(rete)) {
        const Z ridotto = 0.8 * g;
        conPerdite.push_back(rete.Rs * (1.0 + ridotto) / (1.0 - ridotto));
    }
    carta->MostraPerdite(conPerdite);
    const QImage perdite = Immagine();
    EXPECT_NE(perdite, soloIdeale);
    carta->MostraPerdite({});
    EXPECT_EQ(Immagine(), soloIdeale);
}

// The labels at every size and on every design they must fit.
struct ProgettoEtichette {
    const char* nome;
    analisi::Rete (*rete)();
    const char* vswr;
};

void PrintTo(const ProgettoEtichette& p, std::ostream* uscita) { *uscita << p.nome; }

enum class Misura { Minima, Iniziale, Grande };

void PrintTo(Misura m, std::ostream* uscita)
{
    *uscita << (m == Misura::Minima ? "minimum" : m == Misura::Iniziale ? "1000x700" : "1700x1200");
}

// A wide band: the transistor's Ri near Rs/2.5 and a larger L1.
analisi::Rete BassoQ()
{
    progetto::Campi c;
    c.Ri = 20;
    c.L1 = 10;
    return progetto::Risolta(c);
}

class EtichetteCarta : public Carta, public testing::WithParamInterface<std::tuple<ProgettoEtichette, Misura>> {};

TEST_P(EtichetteCarta, NoLabelCoversAnotherOrAMarkerOrLeavesTheChart)
{
    const auto& [progetto, misura] = GetParam();
    finestra.Mostra(progetto.rete());
    Scrivi("CampoVswr", QString::fromLatin1(progetto.vswr));
    finestra.resize(misura == Misura::Minima    ? finestra.minimumSize()
                    : misura == Misura::Iniziale ? QSize(1000, 700)
                                                 : QSize(1700, 1200));
    QApplication::processEvents();

    // Up to six markers where the chart is busiest, about the ends, f and the
    // band's edges, each clear of the others so that none hides another.
    const Mappa m = Disegnata();
    const std::vector<Z> gamma = GammaSpazzata(progetto.rete());
    std::vector<std::size_t> candidati{0, 1000, 500, 435, 563, 462, 537};
    for (std::size_t i = 0; i < gamma.size(); i += 25) {
        candidati.push_back(i);
    }
    std::vector<std::size_t> affollati;
    for (const std::size_t i : candidati) {
        const bool libero = std::all_of(affollati.begin(), affollati.end(), [&](std::size_t j) {
            return std::abs(gamma[i] - gamma[j]) * m.raggio > 2.5 * finestra_analisi::RaggioMarcatore;
        });
        if (libero && affollati.size() < finestra_analisi::MassimoMarcatori) {
            affollati.push_back(i);
        }
    }
    ASSERT_GE(affollati.size(), 4U);
    const std::vector<std::vector<std::size_t>> serie{{}, affollati};
    for (const auto& marcatori : serie) {
        carta->MostraMarcatori(marcatori);
        const QImage immagine = Immagine();
        const std::vector<QRectF> etichette = carta->RettangoliEtichette();
        ASSERT_GE(etichette.size(), 10U) << "labels are missing";
        const QRectF tutta(QPointF(), QSizeF(carta->size()));
        for (std::size_t i = 0; i < etichette.size(); ++i) {
            EXPECT_TRUE(tutta.contains(etichette[i])) << "label " << i << " is cut off";
            for (std::size_t j = i + 1; j < etichette.size(); ++j) {
                EXPECT_FALSE(etichette[i].intersects(etichette[j])) << "labels " << i << " and " << j << " overlap";
            }
        }
        for (std::size_t n = 1; n <= marcatori.size(); ++n) {
            const auto riquadro = Riquadro(immagine, finestra_analisi::ColoreMarcatore(n));
            ASSERT_TRUE(riquadro) << "marker " << n << " is not drawn";
            for (const QRectF& e : etichette) {
                EXPECT_FALSE(e.intersects(*riquadro)) << "a label covers marker " << n;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, EtichetteCarta,
    testing::Combine(testing::Values(ProgettoEtichette{"DefaultsAtVswr1_5", &progetto::Predefinita, "1.5"},
                                     ProgettoEtichette{"SizedWithC", &progetto::Dimensionata, "2"},
                                     ProgettoEtichette{"LowQ", &BassoQ, "2"}),
                     testing::Values(Misura::Minima, Misura::Iniziale, Misura::Grande)),
    [](const testing::TestParamInfo<EtichetteCarta::ParamType>& info) {
        const Misura m = std::get<1>(info.param);
        return std::string(std::get<0>(info.param).nome) +
               (m == Misura::Minima ? "_Minimum" : m == Misura::Iniziale ? "_Initial" : "_Large");
    });

}  // namespace
