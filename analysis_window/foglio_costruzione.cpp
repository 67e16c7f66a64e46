/*
 * Builds an A4 sheet by writing down the page with a pen that remembers how far it has got.
 * PdfFoglio opens a PDF writer on a memory buffer and hands it to DisegnaFoglio, which takes any
 * paged device, sets the margins and lays out heading, schematic, figures, losses and last the
 * plots. Pen and drawing helpers share one painter: text goes through the pen, which moves itself
 * on, while a helper that draws on its own first reserves its height, draws at the pen's Y, then
 * advances it. The order of calls is the order on paper.
 */
#include "analysis_window/foglio_costruzione.h"

#include <QBuffer>
#include <QImage>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>

#include <array>

#include "analysis_window/disegno_grafici.h"
#include "analysis_window/testi_analisi.h"
#include "analysis_window/testi_perdite.h"
#include "analysis_window/testo_numero_qt.h"

namespace finestra_analisi {

namespace {

// Taken off each side of the paper; at 96 dots per inch 15 mm are about 57 pixels, which leaves an
// A4 page about 680 pixels wide and 1009 high.
const QMarginsF MarginiMm(15, 15, 15, 15);
const QColor Inchiostro(16, 16, 16);
const QColor Grigio(90, 90, 90);
const QColor Rosso(190, 0, 0);

// The schematic's own drawing units, and the room kept above and below it
// for the values written on it.
constexpr QSizeF DimensioneSchema{428, 214};
constexpr double SpazioSopra = 38, SpazioSotto = 40;
// Page pixels for one schematic unit: the 428 units of width become 556.4 pixels, within the 680
// or so between the margins.
constexpr double ScalaSchema = 1.3;

// The two plots are 860 pixels high together, so that with their title and captions they go on one
// page, which has about 985 above its foot.
constexpr QSize DimensioneCarta{460, 460};
// As wide as the A4 page between its margins at RisoluzioneFoglio; wider, it would run into them.
constexpr QSize DimensioneGrafico{680, 400};
constexpr int PixelGrafico = 3;

// Sizes are in pixels, not points, so that text keeps its proportion to the fixed pixel sizes of
// the layout. Where the family is not installed, the style hint asks for another sans serif.
QFont Carattere(int pixel, bool grassetto = false)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}

// Writes down the page a paragraph at a time; a paragraph that would pass
// the bottom starts a new page, so nothing is ever cut.
class Penna {
public:
    // The page's width and height are read once, here, so margins, paper and resolution must be
    // set before. The painter must already be active, because the first page's foot is drawn at
    // once.
    Penna(QPainter& pittore, QPagedPaintDevice& pagine)
        : pittore_(pittore), pagine_(pagine), larghezza_(pagine.width()), altezza_(pagine.height())
    {
        Pie();
    }

    double Larghezza() const { return larghezza_; }
    double Y() const { return y_; }

    // Room for alto more pixels on this page, or a new one.
    void Spazio(double alto)
    {
        // A block that ends exactly at the limit still stays: on a page 1009 high with a foot of
        // 24, y_ + alto may reach 985.
        if (y_ + alto > altezza_ - AltezzaPie) {
            NuovaPagina();
        }
    }
    void NuovaPagina()
    {
        pagine_.newPage();
        // Counted before Pie, which prints the number.
        ++pagina_;
        y_ = 0;
        Pie();
    }
    // Moves on without looking at the foot of the page; whoever draws by himself calls Spazio for
    // the same height first.
    void Avanza(double alto) { y_ += alto; }

    void Paragrafo(const QString& testo, const QFont& carattere, const QColor& colore = Inchiostro,
                   double dopo = 4)
    {
        // boundingRect measures with the painter's current font, so the font is set before the
        // text is wrapped and its height taken.
        pittore_.setFont(carattere);
        const QRectF posto = pittore_.boundingRect(QRectF(0, 0, larghezza_, altezza_), Qt::TextWordWrap, testo);
        Spazio(posto.height());
        pittore_.setPen(colore);
        pittore_.drawText(QRectF(0, y_, larghezza_, posto.height()), Qt::TextWordWrap, testo);
        y_ += posto.height() + dopo;
    }
    // Rows of cells in even columns, the first row a heading; the first
    // column to the left, the figures to the right.
    void Tabella(const QList<QStringList>& righe, const QFont& carattere)
    {
        // Measured for the page's device, whose resolution may differ from the screen's.
        const double riga = QFontMetricsF(carattere, pittore_.device()).height() + 2;
        // The whole table is reserved at once, so its rows stay together on one page.
        Spazio(riga * static_cast<double>(righe.size()));
        // The heading sets the number of columns, so there must be at least one row, and no row
        // may be longer. 680 pixels over five columns give 136 each, 8 of them a gap on the right.
        const double colonna = larghezza_ / static_cast<double>(righe.first().size());
        for (qsizetype r = 0; r < righe.size(); ++r) {
            QFont f = carattere;
            f.setBold(r == 0);
            pittore_.setFont(f);
            pittore_.setPen(Inchiostro);
            for (qsizetype c = 0; c < righe[r].size(); ++c) {
                const Qt::Alignment lato = c == 0 ? Qt::AlignLeft : Qt::AlignRight;
                pittore_.drawText(QRectF(static_cast<double>(c) * colonna, y_, colonna - 8, riga),
                                  lato | Qt::AlignVCenter, righe[r][c]);
            }
            y_ += riga;
        }
        y_ += 4;
    }
    // The 60 pixels cover the 8 above, a heading of about 20 and the first lines of what follows.
    void Titolo(const QString& testo)
    {
        Spazio(60);  // never a heading alone at the foot of a page
        y_ += 8;
        Paragrafo(testo, Carattere(15, true), Inchiostro, 3);
    }

private:
    // The foot's text takes the lowest 14 pixels; the other 10 keep the body clear of it.
    static constexpr double AltezzaPie = 24;

    // Drawn at a fixed place on the page, leaving y_ as it is.
    void Pie()
    {
        pittore_.setFont(Carattere(10));
        pittore_.setPen(Grigio);
        pittore_.drawText(QRectF(0, altezza_ - 14, larghezza_, 14), Qt::AlignRight | Qt::AlignBottom,
                          QStringLiteral("Brelvano \u2014 foglio di costruzione \u2014 pagina ") +
                              QLocale::c().toString(pagina_));
    }

    // Both are only referred to and must outlive the pen.
    QPainter& pittore_;
    QPagedPaintDevice& pagine_;
    double larghezza_, altezza_;
    // Where the next block's top goes, in pixels below the top margin.
    double y_ = 0;
    int pagina_ = 1;
};

QString Intervallo(std::optional<double> da, std::optional<double> a)
{
    // Both ends are needed for a range; with either one missing the text says that no case can be
    // matched.
    if (!da || !a) {
        return QStringLiteral("nessun caso si adatta");
    }
    return TestoCifre(*da) + QStringLiteral(" \u2013 ") + TestoCifre(*a) + QStringLiteral(" pF");
}

// The schematic with each part's values beside its name: above the upper
// wire for C1 and L1, under the lower wire for C2 and C.
void DisegnaSchema(QPainter& pittore, Penna& penna, const analisi::AnalisiProgetto& a)
{
    const analisi::Rete& r = a.Progetto;
    const analisi::Dispersione& d = a.EsitoDispersione;
    const double alto = (SpazioSopra + DimensioneSchema.height() + SpazioSotto) * ScalaSchema;
    // Before penna.Y() is read, since a new page puts it back to 0. The block is (38 + 214 + 40) ×
    // 1.3 = 379.6 pixels high.
    penna.Spazio(alto);
    const double x0 = (penna.Larghezza() - DimensioneSchema.width() * ScalaSchema) / 2;
    const double y0 = penna.Y() + SpazioSopra * ScalaSchema;
    // From the schematic's units to page pixels. A negative y falls in the room above the drawing:
    // −26 lands (38 − 26) × 1.3 = 15.6 pixels below the top of the reserved block.
    const auto punto = [&](double x, double y) { return QPointF(x0 + x * ScalaSchema, y0 + y * ScalaSchema); };

    QSvgRenderer schema(QStringLiteral(":/assets/schema.svg"));
    schema.render(&pittore, QRectF(punto(0, 0), DimensioneSchema * ScalaSchema));

    struct Cartellino {
        double x, y;  // the centre of its first line, in the schematic's units
        QString righe[2];
    };
    const std::array<Cartellino, 4> cartellini{{
        {108, -26, {QStringLiteral("C1 ") + TestoCifre(r.C1) + QStringLiteral(" pF"),
                    QStringLiteral("trimmer ") + Intervallo(d.C1Min, d.C1Max)}},
        {204, -26, {QStringLiteral("L1 ") + TestoCifre(r.L1) + QStringLiteral(" nH"),
                    QStringLiteral("E12: ") + TestoDecimale(a.L1Normalizzata) + QStringLiteral(" nH")}},
        {128, 194, {QStringLiteral("C2 ") + TestoCifre(r.C2) + QStringLiteral(" pF"),
                    QStringLiteral("trimmer ") + Intervallo(d.C2Min, d.C2Max)}},
        {246, 194, {QStringLiteral("C ") + TestoCifre(r.C) + QStringLiteral(" pF"),
                    QStringLiteral("E24: ") + TestoDecimale(a.CNormalizzata) + QStringLiteral(" pF")}},
    }};
    const QFont carattere = Carattere(12, true);
    pittore.setFont(carattere);
    pittore.setPen(QColor(0, 70, 160));
    const double riga = QFontMetricsF(carattere, pittore.device()).height();
    for (const Cartellino& c : cartellini) {
        for (int i = 0; i < 2; ++i) {
            // The second line is one font height lower in page pixels, outside punto's scale, so a
            // change of ScalaSchema does not pull the two lines apart or together.
            const QPointF centro = punto(c.x, c.y) + QPointF(0, i * riga);
            pittore.drawText(QRectF(centro.x() - 150, centro.y(), 300, riga), Qt::AlignHCenter | Qt::AlignTop,
                             c.righe[i]);
        }
    }
    // The labels and the drawing were placed by hand, so the pen has not moved yet; it goes on by
    // just what was reserved.
    penna.Avanza(alto);
}

// What the lossy tab shows, in its own words: the design built with lossy
// parts, C1', C2', the band and the loaded Q, then the stress table.
void SezionePerdite(Penna& penna, const analisi::Rete& r, const LetturaPerdite& perdite, const QFont& testo)
{
    // Without valid fields there is nothing to work out: the sheet gives the fault's own sentence
    // as the reason and leaves out the table.
    if (!perdite.Valori) {
        penna.Paragrafo(QStringLiteral("Le perdite dei componenti e le sollecitazioni non sono calcolate. ") +
                            QString::fromStdString(perdite.Frase) + QStringLiteral("."),
                        testo);
        return;
    }
    const analisi::Perdite& q = perdite.Valori->Parti;
    // The lossy analysis is run here, from the fields' Q values and power, so the caller passes
    // only what was typed.
    const analisi::AnalisiConPerdite a = analisi::AnalizzaConPerdite(r, q, perdite.Valori->Potenza);
    penna.Paragrafo(QStringLiteral("Q a vuoto a f: L1 ") + TestoDecimale(q.QL1) + QStringLiteral(", C ") +
                        TestoDecimale(q.QC) + QStringLiteral(", trimmer ") + TestoDecimale(q.QTrimmer) +
                        QStringLiteral("; ogni resistenza di perdita \u00E8 fissa in frequenza"),
                    testo);
    // Two sentences a line where they go together, so that the first page holds it all.
    const QString insieme = QStringLiteral("; ");
    for (const QString& frase : {FraseIngressoPerdite(a), FraseInserzione(a),
                                 FraseRiadattamento(a) + insieme + FraseInserzioneRiadattata(a),
                                 FraseBandaMezzaPotenza(a) + insieme + FraseQCaricato(a)}) {
        penna.Paragrafo(frase, testo);
    }
    penna.Paragrafo(FraseSollecitazioni(a) + QStringLiteral(" \u2014 ") + FrasePotenzaDisponibile(a), testo);
    const analisi::TabellaSollecitazioni& t = a.Sollecitazioni;
    // This first row fixes the table's columns, so CelleSollecitazione must give as many cells as
    // IntestazioniSollecitazioni has headings.
    QList<QStringList> righe{QStringList{QStringLiteral("Parte")} + IntestazioniSollecitazioni()};
    // Only t.C is optional in itself; the others are wrapped so that the pairs have one type, as
    // the list needs. An absent C still gets its row.
    for (const auto& [nome, riga] : {std::pair{"L1", std::optional(t.L1)}, std::pair{"C", t.C},
                                     std::pair{"C1", std::optional(t.C1)}, std::pair{"C2", std::optional(t.C2)}}) {
        righe.append(QStringList{QString::fromLatin1(nome)} + CelleSollecitazione(riga));
    }
    penna.Tabella(righe, testo);
}

void PaginaGrafici(QPainter& pittore, Penna& penna, const analisi::AnalisiProgetto& a)
{
    // A page of its own, whatever room is left on the last one, keeps both plots together.
    penna.NuovaPagina();
    penna.Titolo(QStringLiteral("Grafici"));
    penna.Paragrafo(QStringLiteral("Zin da ") + TestoDecimale(a.Scelte.FMin) + QStringLiteral(" a ") +
                        TestoDecimale(a.Scelte.FMax) +
                        QStringLiteral(" MHz sulla carta di Smith, con il cerchio del VSWR limite"),
                    Carattere(12));
    // Reserved before the chart's corner is worked out from penna.Y(), which a page change would
    // move.
    penna.Spazio(DimensioneCarta.height());
    DisegnaCartaSmith(pittore,
                      QPoint(static_cast<int>((penna.Larghezza() - DimensioneCarta.width()) / 2),
                             static_cast<int>(penna.Y())),
                      DimensioneCarta, a);
    penna.Avanza(DimensioneCarta.height() + 8);
    penna.Paragrafo(QStringLiteral("Perdita di ritorno da ") + TestoDecimale(a.Scelte.FMin) + QStringLiteral(" a ") +
                        TestoDecimale(a.Scelte.FMax) + QStringLiteral(" MHz, con il limite e i bordi della banda"),
                    Carattere(12));
    penna.Spazio(DimensioneGrafico.height());
    // As pixels, three to a point: drawn straight onto a PDF page, the
    // chart's legend is clipped away.
    QImage grafico(DimensioneGrafico * PixelGrafico, QImage::Format_RGB32);
    // The painter below then works in 680 × 400 units while the image holds 2040 × 1200 pixels.
    grafico.setDevicePixelRatio(PixelGrafico);
    // A new QImage holds undefined pixels until it is filled.
    grafico.fill(Qt::white);
    {
        // In a block of its own, so that painting on the image has ended before the image is drawn
        // on the page.
        QPainter suGrafico(&grafico);
        DisegnaGraficoPerdita(suGrafico, QPoint(), DimensioneGrafico, a);
    }
    // The 2040 pixels are drawn into 680 of the page's, which at 96 dots per inch makes 288 to the
    // inch.
    pittore.drawImage(QRectF(QPointF((penna.Larghezza() - DimensioneGrafico.width()) / 2, penna.Y()),
                             QSizeF(DimensioneGrafico)),
                      grafico);
    penna.Avanza(DimensioneGrafico.height());
}

}  // namespace

QString DataItaliana(QDate data)
{
    static const std::array<const char*, 12> Mesi{"gennaio", "febbraio", "marzo",     "aprile",   "maggio",  "giugno",
                                                  "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
    // The C locale writes the year without a thousands separator. The date must be valid: an
    // invalid QDate has month 0, and at() then throws.
    const QLocale c = QLocale::c();
    return c.toString(data.day()) + QLatin1Char(' ') + QString::fromLatin1(Mesi.at(data.month() - 1)) +
           QLatin1Char(' ') + c.toString(data.year());
}

bool DisegnaFoglio(QPagedPaintDevice& pagine, const analisi::AnalisiProgetto& a, const LetturaPerdite& perdite,
                   const QString& nomeProgetto, QDate data)
{
    // Set before the painter starts and before the pen reads the page's size, both of which depend
    // on it.
    pagine.setPageMargins(MarginiMm, QPageLayout::Millimeter);
    QPainter pittore(&pagine);
    // The painter could not start on the device, for one a file that cannot be opened; nothing has
    // been drawn.
    if (!pittore.isActive()) {
        return false;
    }
    pittore.setRenderHint(QPainter::Antialiasing);
    Penna penna(pittore, pagine);
    const analisi::Rete& r = a.Progetto;

    penna.Paragrafo(QStringLiteral("Foglio di costruzione"), Carattere(22, true), Inchiostro, 2);
    penna.Paragrafo(QStringLiteral("Rete di adattamento d'ingresso dello stadio amplificatore"), Carattere(13),
                    Grigio, 6);
    QString chi = QStringLiteral("Data: ") + DataItaliana(data);
    if (!nomeProgetto.isEmpty()) {
        chi = QStringLiteral("Progetto: ") + nomeProgetto + QStringLiteral("    ") + chi;
    }
    penna.Paragrafo(chi, Carattere(12), Inchiostro, 6);

    DisegnaSchema(pittore, penna, a);

    const QFont testo = Carattere(12);
    penna.Titolo(QStringLiteral("Progetto"));
    penna.Paragrafo(FraseIntestazione(r), testo);
    penna.Paragrafo(FraseValoriNormalizzati(a), testo);
    // The sentence names itself: no heading of its own, and the first page holds the losses too.
    penna.Paragrafo(FraseModello, testo);
    penna.Titolo(QStringLiteral("Banda"));
    penna.Paragrafo(QStringLiteral("Analisi da ") + TestoDecimale(a.Scelte.FMin) + QStringLiteral(" a ") +
                        TestoDecimale(a.Scelte.FMax) + QStringLiteral(" MHz"),
                    testo);
    penna.Paragrafo(FraseBanda(a), testo);
    penna.Titolo(QStringLiteral("Trimmer"));
    // Pointers in the pairs, so that the trimmers' results are not copied into the list.
    for (const auto& [nome, trimmer] : {std::pair{"C1", &a.TrimmerC1}, std::pair{"C2", &a.TrimmerC2}}) {
        penna.Paragrafo(FraseTrimmer(nome, *trimmer, r.f), testo);
        // An empty warning means there is none, and takes up no line.
        if (const QString avviso = FraseAvvisoTrimmer(nome, *trimmer, r.f); !avviso.isEmpty()) {
            penna.Paragrafo(avviso, testo, Rosso);
        }
    }
    penna.Titolo(QStringLiteral("Dispersione del transistor e tolleranze"));
    penna.Paragrafo(FraseRitaratura(a), testo);
    penna.Paragrafo(FraseCasiSenzaAdattamento(a), testo);
    penna.Paragrafo(FrasePerditaPeggiore(a), testo);
    penna.Titolo(QStringLiteral("Perdite"));
    SezionePerdite(penna, r, perdite, testo);

    PaginaGrafici(pittore, penna, a);
    return true;
}

QByteArray PdfFoglio(const analisi::AnalisiProgetto& a, const LetturaPerdite& perdite, const QString& nomeProgetto,
                     QDate data)
{
    QByteArray byte;
    QBuffer buffer(&byte);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only in this block, so it is gone before the bytes are handed back.
        QPdfWriter pdf(&buffer);
        // The sheet's sizes are fixed in pixels and rest on this: at QPdfWriter's own 1200 dots
        // per inch, 12 pixel text would be under a point high.
        pdf.setResolution(RisoluzioneFoglio);
        pdf.setCreator(QStringLiteral("Brelvano"));
        pdf.setTitle(QStringLiteral("Foglio di costruzione"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        if (!DisegnaFoglio(pdf, a, perdite, nomeProgetto, data)) {
            // An empty array tells the caller that no PDF was made.
            return {};
        }
    }
    return byte;
}

}  // namespace finestra_analisi
