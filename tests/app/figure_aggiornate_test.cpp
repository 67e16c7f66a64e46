// Whatever edits were made, and in whatever order, every figure on screen is
// the one a program started afresh shows for the same inputs: nothing kept
// from an earlier input may linger.
#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QSignalBlocker>

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analysis_window/finestra_analisi.h"
#include "analysis_window/grafico_perdita.h"
#include "programma.h"
#include "window/form1.h"

namespace {

const char* const CampiForm1[] = {"Text1", "Text2", "Text5", "Text3", "Text6", "Text9", "Text13"};
const char* const CampiAnalisi[] = {"CampoFMin", "CampoFMax", "CampoVswr", "CampoDispersione", "CampoTolleranza"};

using TestiForm1 = std::array<QString, std::size(CampiForm1)>;
using TestiAnalisi = std::array<QString, std::size(CampiAnalisi)>;

// One thing a user does: types into a field or presses a button.
struct Passo {
    const char* controllo;        // its object name, in either window
    const char* testo = nullptr;  // typed into it; none: it is pressed
    // False where an analysis field is left at fault: the figures then stay
    // those of the last good input, which a fresh program has no way to show.
    bool confronta = true;
};

struct Modifica {
    const char* nome;
    std::vector<Passo> passi;
};

const Modifica LimiteVswr{"limit", {{"CampoVswr", "2.5"}}};
const Modifica Dispersione{"spread", {{"CampoDispersione", "30"}}};
const Modifica Tolleranza{"tolerance", {{"CampoTolleranza", "10"}}};
const Modifica FMin{"f min", {{"CampoFMin", "400"}}};
const Modifica FMax{"f max", {{"CampoFMax", "520"}}};
const Modifica NuovaF{"f", {{"Text9", "480"}, {"Command2"}}};
const Modifica NuovaL1{"L1", {{"Text13", "4.7"}, {"Command2"}}};
const Modifica Transistor{"Ri and Xi", {{"Text2", "3.1"}, {"Text5", "4.2"}, {"Command2"}}};
const Modifica ParassitaEC{"Lpar and C", {{"Text6", "4"}, {"Text3", "1.5"}, {"Command2"}}};
const Modifica NuovaRs{"Rs by Analisi", {{"Text1", "75"}, {"Command5"}}};
const Modifica Dimensiona{"Dimensiona", {{"Command1"}, {"Command2"}}};
const Modifica UsaValori{"standard values", {{"UsaValori"}}};
const Modifica CampoErrato{
    "design while a field is at fault",
    {{"CampoVswr", "1", false}, {"Text9", "460", false}, {"Command2", nullptr, false}, {"CampoVswr", "1.8"}}};
const Modifica SenzaAdattamento{"no match and back", {{"Text1", "200"}, {"Command2"}, {"Text1", "50"}, {"Command2"}}};
const Modifica Azzera{"Azzera and again",
                      {{"Command3"},
                       {"Text2", "2.71"},
                       {"Text5", "5.9"},
                       {"Text3", "0"},
                       {"Text6", "6"},
                       {"Text9", "470"},
                       {"Text13", "4.58"},
                       {"Command5"}}};

// Every field of both windows and every button but "Esci", which ends the program.
const std::vector<Modifica> Modifiche{LimiteVswr, NuovaF,           Dispersione, UsaValori, FMin,        Transistor,
                                      Tolleranza, Dimensiona,       FMax,        NuovaL1,   CampoErrato, ParassitaEC,
                                      NuovaRs,    SenzaAdattamento, Azzera};

struct Ordine {
    const char* nome;
    std::vector<Modifica> modifiche;
};

void PrintTo(const Ordine& o, std::ostream* uscita) { *uscita << o.nome; }

std::vector<Modifica> AlContrario(const std::vector<Modifica>& m) { return {m.rbegin(), m.rend()}; }

std::vector<Modifica> PrimaIDispari(const std::vector<Modifica>& m)
{
    std::vector<Modifica> dispari, pari;
    for (std::size_t i = 0; i < m.size(); ++i) {
        (i % 2 == 1 ? dispari : pari).push_back(m[i]);
    }
    dispari.insert(dispari.end(), pari.begin(), pari.end());
    return dispari;
}

std::vector<Modifica> DallaMeta(const std::vector<Modifica>& m)
{
    std::vector<Modifica> ruotate(m.begin() + static_cast<std::ptrdiff_t>(m.size() / 2), m.end());
    ruotate.insert(ruotate.end(), m.begin(), m.begin() + static_cast<std::ptrdiff_t>(m.size() / 2));
    return ruotate;
}

const Ordine Ordini[] = {{"AsListed", Modifiche},
                         {"Backwards", AlContrario(Modifiche)},
                         {"OddOnesFirst", PrimaIDispari(Modifiche)},
                         {"FromTheMiddle", DallaMeta(Modifiche)}};

// Runs the event loop until it has nothing left to do: layouts, paints and
// the plots' posted work.
void Quiete()
{
    QCoreApplication::sendPostedEvents();
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
}

QString Numero(double x) { return QLocale::c().toString(x, 'g', 17); }

QStringList Punti(const QList<QPointF>& lista)
{
    QStringList punti;
    for (const QPointF& p : lista) {
        punti.append(Numero(p.x()) + QLatin1Char(' ') + Numero(p.y()));
    }
    return punti;
}

// Every widget of this window, not those of the windows it owns.
QList<QWidget*> Proprie(QWidget& finestra)
{
    QList<QWidget*> proprie{&finestra};
    for (QWidget* w : finestra.findChildren<QWidget*>()) {
        if (w->window() == &finestra) {
            proprie.append(w);
        }
    }
    return proprie;
}

// What a window shows, read back generically: every text, every state a
// control shows, every axis, line and legend entry of the plot, and the
// plots' pixels. Controls are told apart by object name and order.
struct Figure {
    QStringList righe;
    std::vector<std::pair<QString, QImage>> immagini;
};

QString Forse(const std::optional<double>& valore)
{
    return valore ? Numero(*valore) : QStringLiteral("none");
}

void LeggiGrafico(const finestra_analisi::GraficoPerdita& grafico, const QString& nome, QStringList& righe)
{
    const finestra_analisi::DisposizionePerdita& d = grafico.Disposizione();
    for (const finestra_analisi::AsseGrafico* asse : {&d.F, &d.Db, &d.Il}) {
        righe.append(nome + QStringLiteral(" axis ") + asse->Titolo +
                     (asse->Visibile ? QStringLiteral(" shown ") : QStringLiteral(" hidden ")) + Numero(asse->Minimo) +
                     QStringLiteral(" to ") + Numero(asse->Massimo) + QStringLiteral(", ticks ") +
                     asse->Etichette.join(QLatin1Char(' ')));
    }
    // Every text it writes, the legend's entries among them.
    for (const finestra_analisi::TestoPosato& testo : d.Testi) {
        righe.append(nome + QStringLiteral(" text ") + testo.Testo);
    }
    const auto& linee = grafico.LineeMostrate();
    righe.append(nome + QStringLiteral(" lines: limit ") + Forse(linee.Limite) + QStringLiteral(", edges ") +
                 Forse(linee.Bordi[0]) + QLatin1Char(' ') + Forse(linee.Bordi[1]) + QStringLiteral(", half power ") +
                 Forse(linee.BordiMezzaPotenza[0]) + QLatin1Char(' ') + Forse(linee.BordiMezzaPotenza[1]) +
                 QStringLiteral(", pointer ") + Forse(linee.Puntatore));
    righe.append(nome + QStringLiteral(" curve: ") + Punti(grafico.PuntiCurva()).join(QStringLiteral(", ")));
}

Figure Leggi(QWidget& form1, QWidget* analisi)
{
    Figure figure;
    // Form1's results; its fields are inputs, which may run ahead of its last press.
    for (QWidget* w : Proprie(form1)) {
        if (const auto* etichetta = qobject_cast<const QLabel*>(w)) {
            figure.righe.append(QStringLiteral("Form1 ") + w->objectName() + QStringLiteral(": ") + etichetta->text());
        }
    }
    if (analisi == nullptr) {
        return figure;
    }
    int ordine = 0;
    for (QWidget* w : Proprie(*analisi)) {
        const QString nome = w->metaObject()->className() + QLatin1Char(' ') + w->objectName() + QLatin1Char('#') +
                             QString::number(ordine++);
        QString riga = nome + (w->isVisibleTo(analisi) ? QStringLiteral(" shown") : QStringLiteral(" hidden")) +
                       (w->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled")) +
                       QStringLiteral(" description ") + w->accessibleDescription();
        if (const auto* etichetta = qobject_cast<const QLabel*>(w)) {
            riga += QStringLiteral(" text ") + etichetta->text();
        } else if (const auto* campo = qobject_cast<const QLineEdit*>(w)) {
            riga += QStringLiteral(" text ") + campo->text() + QStringLiteral(" style ") + campo->styleSheet();
        } else if (const auto* pulsante = qobject_cast<const QAbstractButton*>(w)) {
            riga += QStringLiteral(" text ") + pulsante->text() +
                    (pulsante->isChecked() ? QStringLiteral(" checked") : QString());
        }
        figure.righe.append(riga);
        const auto* grafico = qobject_cast<const finestra_analisi::GraficoPerdita*>(w);
        if (grafico != nullptr) {
            LeggiGrafico(*grafico, nome, figure.righe);
        }
        if (grafico != nullptr || w->objectName() == QStringLiteral("CartaSmith")) {
            figure.immagini.emplace_back(nome, w->grab().toImage());
        }
    }
    // The summary "Copia" puts on the clipboard.
    if (auto* copia = analisi->findChild<QAbstractButton*>(QStringLiteral("Copia")); copia && copia->isEnabled()) {
        copia->click();
        figure.righe.append(QStringLiteral("clipboard ") + QApplication::clipboard()->text());
    }
    return figure;
}

// The inputs that decide what is on screen: the design last announced by
// Form1, as its seven fields read then (none once lost), and the analysis
// window's own fields as they read now.
using Assenza = finestra_principale::Form1::Assenza;

struct Ingressi {
    std::optional<TestiForm1> progetto;
    TestiAnalisi impostazioni;
    QSize dimensione;
    Assenza perche = Assenza::Azzerato;  // with no design: why, which the status line tells

    // The same key for the same inputs, to meet each of them once.
    QString Chiave() const
    {
        QStringList parti(impostazioni.begin(), impostazioni.end());
        parti.append(progetto ? QStringList(progetto->begin(), progetto->end())
                              : QStringList{QString::number(static_cast<int>(perche))});
        parti.append(QString::number(dimensione.width()) + QLatin1Char('x') + QString::number(dimensione.height()));
        return parti.join(QLatin1Char('\n'));
    }
};

TestiForm1 TestiCampi(QWidget& form1)
{
    TestiForm1 testi;
    for (std::size_t i = 0; i < testi.size(); ++i) {
        testi[i] = form1.findChild<QLineEdit*>(QString::fromLatin1(CampiForm1[i]))->text();
    }
    return testi;
}

// Each update of every field, as it is, in one go.
void ImpostaCampi(QWidget& analisi, const TestiAnalisi& testi)
{
    std::array<QLineEdit*, std::size(CampiAnalisi)> campi{};
    for (std::size_t i = 0; i < campi.size(); ++i) {
        campi[i] = analisi.findChild<QLineEdit*>(QString::fromLatin1(CampiAnalisi[i]));
        ASSERT_NE(campi[i], nullptr) << CampiAnalisi[i];
    }
    for (std::size_t i = 0; i < campi.size(); ++i) {
        const QSignalBlocker blocco(campi[i]);
        campi[i]->setText(i + 1 < campi.size() ? testi[i] : QString());
    }
    campi.back()->setText(testi.back());  // the one change the window hears, with every field already set
}

// The figures a program started now shows for these inputs: the design
// matched by "Analisi…", the analysis fields set, or for no design "Azzera"
// pressed after that, or the window emptied as a press without a match does.
Figure FigureFresche(const Ingressi& ingressi)
{
    MessaggiRegistrati messaggi;
    programma::Programma fresco(messaggi.Mostra());
    QWidget& form1 = fresco.Principale();
    if (ingressi.progetto) {
        for (std::size_t i = 0; i < ingressi.progetto->size(); ++i) {
            form1.findChild<QLineEdit*>(QString::fromLatin1(CampiForm1[i]))->setText((*ingressi.progetto)[i]);
        }
    }
    form1.findChild<QAbstractButton*>(QStringLiteral("Command5"))->click();
    auto* analisi = form1.findChild<QWidget*>(QStringLiteral("FinestraAnalisi"));
    EXPECT_NE(analisi, nullptr);
    if (analisi == nullptr) {
        return {};
    }
    ImpostaCampi(*analisi, ingressi.impostazioni);
    if (!ingressi.progetto) {
        form1.findChild<QAbstractButton*>(QStringLiteral("Command3"))->click();
        if (ingressi.perche == Assenza::SenzaAdattamento) {
            static_cast<finestra_analisi::FinestraAnalisi*>(analisi)->Svuota();
        }
    }
    EXPECT_EQ(messaggi.mostrati, std::vector<std::string>{});
    analisi->resize(ingressi.dimensione);
    Quiete();
    return Leggi(form1, analisi);
}

class FigureAggiornate : public ConProgramma, public testing::WithParamInterface<Ordine> {
protected:
    std::optional<TestiForm1> progetto_;
    Assenza perche_ = Assenza::Azzerato;
    // One fresh program for each inputs met, across the orders.
    static inline std::map<QString, Figure> fresche_;

    static void TearDownTestSuite() { fresche_.clear(); }

    void SetUp() override
    {
        ConProgramma::SetUp();
        auto& form1 = programma.Principale();
        QObject::connect(&form1, &finestra_principale::Form1::ProgettoRisolto, &form1,
                         [this] { progetto_ = TestiCampi(form); });
        QObject::connect(&form1, &finestra_principale::Form1::ProgettoAssente, &form1, [this](Assenza perche) {
            progetto_.reset();
            perche_ = perche;
        });
    }

    QWidget* Analisi() { return form.findChild<QWidget*>(QStringLiteral("FinestraAnalisi")); }

    Ingressi Attuali()
    {
        Ingressi ingressi{progetto_, {}, Analisi()->size(), perche_};
        for (std::size_t i = 0; i < ingressi.impostazioni.size(); ++i) {
            ingressi.impostazioni[i] = Testo(CampiAnalisi[i]);
        }
        return ingressi;
    }

    void Confronta(const std::string& dove)
    {
        const Ingressi ingressi = Attuali();
        Quiete();
        const Figure mostrate = Leggi(form, Analisi());
        auto trovate = fresche_.find(ingressi.Chiave());
        if (trovate == fresche_.end()) {
            trovate = fresche_.emplace(ingressi.Chiave(), FigureFresche(ingressi)).first;
        }
        const Figure& attese = trovate->second;
        ASSERT_EQ(mostrate.righe.size(), attese.righe.size()) << dove;
        for (qsizetype i = 0; i < mostrate.righe.size(); ++i) {
            EXPECT_EQ(mostrate.righe[i].toStdString(), attese.righe[i].toStdString()) << dove;
        }
        ASSERT_EQ(mostrate.immagini.size(), attese.immagini.size()) << dove;
        for (std::size_t i = 0; i < mostrate.immagini.size(); ++i) {
            EXPECT_TRUE(mostrate.immagini[i].second == attese.immagini[i].second)
                << dove << ": " << mostrate.immagini[i].first.toStdString();
        }
    }
};

TEST_P(FigureAggiornate, EveryFigureIsTheOneAFreshProgramShows)
{
    Clic("Command5");
    ASSERT_NE(Analisi(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Analisi()));
    Confronta("at opening");
    for (const Modifica& m : GetParam().modifiche) {
        for (const Passo& p : m.passi) {
            if (p.testo != nullptr) {
                Scrivi(p.controllo, QString::fromLatin1(p.testo));
            } else {
                Clic(p.controllo);
            }
            if (p.confronta) {
                Confronta(std::string(m.nome) + ", " + p.controllo + (p.testo ? std::string(" ") + p.testo : ""));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ordini, FigureAggiornate, testing::ValuesIn(Ordini),
                         [](const testing::TestParamInfo<Ordine>& info) { return std::string(info.param.nome); });

}  // namespace
