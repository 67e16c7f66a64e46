// The project files and the exports, from either window.
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPrinter>

#include <string>
#include <variant>

#include "analysis_window/finestra_analisi.h"
#include "analysis_window/foglio_costruzione.h"
#include "analysis_window/impostazioni_campi.h"
#include "analysis_window/riquadro_transistor.h"
#include "app/file_su_disco.h"
#include "app/formati_esportazione.h"
#include "app/programma.h"
#include "progetto/chiavi.h"
#include "progetto/leggi_progetto.h"
#include "progetto/scrivi_progetto.h"

namespace programma {

namespace {

const QString FiltroProgetti = QStringLiteral("Progetti Brelvano (*.brelvano)");
const QString SuffissoProgetti = QStringLiteral("brelvano");

// A QLineEdit's own limit: a longer text would be cut, and the project not
// applied whole.
constexpr qsizetype CaratteriCasella = 32767;

// The first text of the project too long for its field, as a sentence.
std::string TestoTroppoLungo(const file_progetto::Progetto& p)
{
    namespace chiavi = file_progetto::chiavi;
    // Gives an empty string when the text fits. The length is counted in QString's UTF-16 units,
    // not in the UTF-8 bytes of the std::string: 32767 units pass, 32768 are refused.
    const auto troppo = [](std::string_view sopra, std::string_view nome, const std::string& testo) -> std::string {
        const qsizetype lunghezza = QString::fromStdString(testo).size();
        if (lunghezza <= CaratteriCasella) {
            return "";
        }
        return "La chiave «" + std::string(sopra) + "." + std::string(nome) + "» ha un testo di " +
               QLocale::c().toString(lunghezza).toStdString() + " caratteri, ma un campo ne tiene al massimo " +
               QLocale::c().toString(CaratteriCasella).toStdString() + ".";
    };
    // The key tables pair each name with a pointer to member, so this loop reaches the fields
    // without naming them and the sentence can quote the key as the file has it.
    for (const auto& chiave : chiavi::DiCampi) {
        if (std::string frase = troppo(chiavi::Campi, chiave.Nome, p.Campi.*chiave.Membro); !frase.empty()) {
            return frase;
        }
    }
    // The analysis texts are optional; an absent one has no length to check.
    for (const auto& chiave : chiavi::DiAnalisi) {
        if (const auto& testo = p.Analisi.*chiave.Membro) {
            if (std::string frase = troppo(chiavi::Analisi, chiave.Nome, *testo); !frase.empty()) {
                return frase;
            }
        }
    }
    return "";
}

// Anything other than AdattamentoSimultaneo becomes the closed-output choice, here and in the
// overload below that goes the other way for saving.
analisi::SceltaZi SceltaDi(file_progetto::ZiScelta scelta)
{
    return scelta == file_progetto::ZiScelta::AdattamentoSimultaneo ? analisi::SceltaZi::AdattamentoSimultaneo
                                                                    : analisi::SceltaZi::UscitaChiusaSuR;
}

file_progetto::ZiScelta SceltaDi(analisi::SceltaZi scelta)
{
    return scelta == analisi::SceltaZi::AdattamentoSimultaneo ? file_progetto::ZiScelta::AdattamentoSimultaneo
                                                              : file_progetto::ZiScelta::UscitaChiusa;
}

// No file loaded stays no file in the project. Otherwise the text is carried along unchanged and
// only the name is converted, to UTF-8.
std::optional<file_progetto::FileIncluso> Incluso(const std::optional<finestra_analisi::FileTouchstone>& file)
{
    if (!file) {
        return std::nullopt;
    }
    return file_progetto::FileIncluso{.Nome = file->Nome.toStdString(), .Testo = file->Testo};
}

// The first file carried that does not read, as a sentence: a project
// applies whole or not at all.
std::string FileIlleggibile(const file_progetto::FileInclusi& file)
{
    namespace chiavi = file_progetto::chiavi;
    // LeggiTouchstone gives a QString holding the reason when it fails. A successful result is
    // dropped, since this is only a trial: ApriDa hands the text itself to the transistor pane
    // later, once nothing can be refused any more.
    for (const auto& chiave : chiavi::DiFile) {
        if (const auto& incluso = file.*chiave.Membro) {
            const auto letto = finestra_analisi::LeggiTouchstone(QString::fromStdString(incluso->Nome), incluso->Testo);
            if (const auto* frase = std::get_if<QString>(&letto)) {
                return "Il file incluso in «" + std::string(chiavi::File) + "." + std::string(chiave.Nome) +
                       "» non si legge. " + frase->toStdString();
            }
        }
    }
    return "";
}

// A plot's logical size in the window on the screen: a PNG has twice its
// pixels. A window never shown has no layout to go by.
QSize SulloSchermo(const QWidget& finestra, const char* nome, QSize altrimenti)
{
    const auto* grafico = finestra.findChild<const QWidget*>(QString::fromLatin1(nome));
    // All three cases fall back to altrimenti: a hidden window, no child of that object name, and
    // a plot with no width or height.
    if (!finestra.isVisible() || grafico == nullptr || grafico->size().isEmpty()) {
        return altrimenti;
    }
    return grafico->size();
}

// The open project's folder and name with another suffix, for a dialog's first offer.
QString Proposto(const std::optional<QString>& progetto, const QString& suffisso)
{
    // With no project open the offer is a bare name, such as "adattamento.png", with no folder.
    if (!progetto) {
        return QStringLiteral("adattamento.") + suffisso;
    }
    // completeBaseName drops only the last suffix: "/lavori/filtro.v2.brelvano" with "png" becomes
    // "/lavori/filtro.v2.png".
    const QFileInfo info(*progetto);
    return info.dir().filePath(info.completeBaseName() + QLatin1Char('.') + suffisso);
}

}  // namespace

bool Programma::Apri(const QString& percorso) { return ApriDa(&form1_, percorso); }

// Works in two halves: everything that can refuse the file comes first and touches no member, then
// the project is applied with no way back. A new check belongs in the first half, or a refused
// file would leave the windows half changed.
bool Programma::ApriDa(QWidget* sopra, const QString& percorso)
{
    const FileLetto letto = LeggiFile(percorso, file_progetto::LimiteByte);
    if (!letto.Testo) {
        Avvisa(sopra, "Non si può aprire " + Citato(percorso) + ": " + letto.Difetto + ".");
        return false;
    }
    const file_progetto::Lettura lettura = file_progetto::Leggi(*letto.Testo);
    // Leggi has to give a non-empty Errore whenever Letto is empty, because an empty difetto is
    // what allows Letto to be dereferenced below.
    std::string difetto = lettura.Letto ? TestoTroppoLungo(*lettura.Letto) : lettura.Errore;
    if (difetto.empty()) {
        difetto = FileIlleggibile(lettura.Letto->File);
    }
    if (!difetto.empty()) {
        Avvisa(sopra, "Non si può aprire " + Citato(percorso) + ". " + difetto);
        return false;
    }
    // A reference into lettura, which therefore has to live until the end of the method.
    const file_progetto::Progetto& progetto = *lettura.Letto;
    // Made absolute so that a later Ctrl+S reaches the same file even if the working directory has
    // changed.
    percorso_ = QFileInfo(percorso).absoluteFilePath();
    // Replaced whole, so that analysis keys kept from the project opened before are not written
    // into this one.
    analisiConservata_ = progetto.Analisi;
    // Its fields must take the project's texts even before it is first shown.
    finestra_analisi::FinestraAnalisi& finestra = Analisi();
    // Analisi() shows the name by itself only when it creates the window; one that already existed
    // still bears the old name.
    finestra.MostraNomeFile(QFileInfo(percorso).fileName());
    // Form1 first: its match brings the design whose f the band follows, and
    // the network a measurement carried was taken on.
    form1_.ImpostaCampi(progetto.Campi);
    finestra.ImpostaTestiCampi(progetto.Analisi);
    finestra_analisi::RiquadroTransistor& transistor = finestra.Transistor();
    // Called for every project, with or without files of its own, and ahead of the loads below.
    transistor.Scollega();
    if (const auto& file = progetto.File.Transistor) {
        transistor.CaricaTransistor(QString::fromStdString(file->Nome), file->Testo);
        // The choice is applied only along with a transistor file, just as ProgettoAttuale writes
        // it only with one. A project that does not state it gets UscitaChiusa.
        transistor.ImpostaScelta(SceltaDi(progetto.File.ZiTransistor.value_or(file_progetto::ZiScelta::UscitaChiusa)));
    }
    if (const auto& file = progetto.File.Misura) {
        transistor.CaricaMisura(QString::fromStdString(file->Nome), file->Testo);
    }
    return true;
}

void Programma::ChiediEApri(QWidget* sopra)
{
    const auto scelto = chiedi_(sopra, {.Scopo = RichiestaFile::Scopo::Apri,
                                        .Titolo = QStringLiteral("Apri un progetto"),
                                        .Filtro = FiltroProgetti,
                                        .Suffisso = SuffissoProgetti,
                                        .Proposto = percorso_.value_or(QString())});
    // No value means the dialog was cancelled. The result of ApriDa can be ignored, since it has
    // already shown its message.
    if (scelto) {
        ApriDa(sopra, *scelto);
    }
}

void Programma::Salva(QWidget* sopra)
{
    if (percorso_) {
        SalvaIn(sopra, *percorso_);
    } else {
        SalvaCome(sopra);
    }
}

void Programma::SalvaCome(QWidget* sopra)
{
    // Offers the open project's full path again, or "adattamento.brelvano" when there is none.
    // Choosing another name makes that file the open project, through SalvaIn.
    const auto scelto = chiedi_(sopra, {.Scopo = RichiestaFile::Scopo::Salva,
                                        .Titolo = QStringLiteral("Salva il progetto"),
                                        .Filtro = FiltroProgetti,
                                        .Suffisso = SuffissoProgetti,
                                        .Proposto = percorso_.value_or(Proposto(percorso_, SuffissoProgetti))});
    if (scelto) {
        SalvaIn(sopra, *scelto);
    }
}

bool Programma::SalvaIn(QWidget* sopra, const QString& percorso)
{
    // percorso_ changes only after the write has succeeded: when a save under a new name fails,
    // Ctrl+S still goes to the previous file.
    const std::string difetto = ScriviFile(percorso, file_progetto::Scrivi(ProgettoAttuale()));
    if (!difetto.empty()) {
        Avvisa(sopra, "Il progetto non è stato salvato in " + Citato(percorso) + ": " + difetto + ".");
        return false;
    }
    percorso_ = QFileInfo(percorso).absoluteFilePath();
    // Without an analysis window there is no name to update; Analisi() reads percorso_ when it
    // makes one.
    if (analisi_ != nullptr) {
        analisi_->MostraNomeFile(QFileInfo(percorso).fileName());
    }
    return true;
}

file_progetto::Progetto Programma::ProgettoAttuale() const
{
    // Starts from the analysis keys kept at opening; the window's own texts are laid over them
    // further down.
    file_progetto::Progetto p{.Campi = form1_.Campi(), .Analisi = analisiConservata_, .File = {}};
    // A window never made holds nothing typed: its fields stay absent, which
    // means their defaults, and it has no file loaded.
    if (analisi_ != nullptr) {
        const finestra_analisi::RiquadroTransistor& transistor = analisi_->Transistor();
        p.File.Transistor = Incluso(transistor.FileTransistor());
        p.File.Misura = Incluso(transistor.FileMisura());
        // The choice goes with the transistor file and stays absent without one.
        if (p.File.Transistor) {
            p.File.ZiTransistor = SceltaDi(transistor.Scelta());
        }
        const file_progetto::CampiAnalisi finestra = analisi_->TestiCampi();
        for (const auto& chiave : file_progetto::chiavi::DiAnalisi) {
            // Only keys the window gives a text for replace the kept ones. A key it leaves absent
            // keeps the value read from the project, so opening and saving does not lose it.
            if (finestra.*chiave.Membro) {
                p.Analisi.*chiave.Membro = finestra.*chiave.Membro;
            }
        }
    }
    return p;
}

void Programma::Esporta(QWidget* sopra, finestra_analisi::FormatoEsportazione quale)
{
    finestra_analisi::FinestraAnalisi& finestra = Analisi();
    // Gives no value when there is nothing fit to export, so dati may be dereferenced only after
    // this test.
    const auto dati = finestra.ReteDaEsportare();
    if (!dati) {
        Avvisa(sopra, "Non c'è niente da esportare: serve un adattamento riuscito, e nessun campo della finestra di "
                      "analisi segnato in rosso.");
        return;
    }
    // All five fields, read by the same rules as the band just read.
    const auto impostazioni = finestra_analisi::ImpostazioniDaTesti(
        finestra_analisi::TestiCompleti(finestra.TestiCampi(), dati->Rete.f));
    // The settings come either as values or as a sentence saying what is wrong, and that sentence
    // is shown as it is.
    if (!impostazioni.Impostazioni) {
        Avvisa(sopra, impostazioni.Frase);
        return;
    }
    // Worked out here from the network and the settings, so the file or the sheet gets its figures
    // from these inputs and not from what the plots have drawn.
    const analisi::AnalisiProgetto analisi = analisi::AnalizzaProgetto(dati->Rete, *impostazioni.Impostazioni);
    // The lossy tab's fields as they stand: valid, they add the losses.
    const DatiEsportazione d{.Analisi = analisi,
                             .Perdite = finestra_analisi::PerditeDaTesti(
                                 finestra_analisi::TestiPerditeCompleti(finestra.TestiCampi())),
                             .NomeProgetto = percorso_ ? QFileInfo(*percorso_).fileName() : QString(),
                             .Data = QDate::currentDate(),
                             .Carta = SulloSchermo(finestra, "CartaSmith", finestra_analisi::DimensioneCartaPredefinita),
                             .Grafico = SulloSchermo(finestra, "GraficoPerdita",
                                                     finestra_analisi::DimensioneGraficoPredefinita)};
    // Printing leaves before FormatoDi and the file dialog: it asks for a printer instead of a
    // file name.
    if (quale == finestra_analisi::FormatoEsportazione::Stampa) {
        Stampa(sopra, d);
        return;
    }
    const FormatoEsportazione& formato = FormatoDi(quale);
    // The content is produced before the name is asked for, so a format that cannot be made is
    // reported without sending the user through the dialog first.
    const esportazione::Esportazione esportata = formato.Scrivi(d);
    if (!esportata.Testo) {
        Avvisa(sopra, esportata.Errore);
        return;
    }
    const QString suffisso = QString::fromUtf8(formato.Suffisso);
    const auto scelto = chiedi_(sopra, {.Scopo = RichiestaFile::Scopo::Salva,
                                        .Titolo = QString::fromUtf8(formato.Titolo),
                                        .Filtro = QString::fromUtf8(formato.Filtro),
                                        .Suffisso = suffisso,
                                        .Proposto = Proposto(percorso_, suffisso)});
    // A cancelled dialog drops the finished content without a message.
    if (!scelto) {
        return;
    }
    if (const std::string difetto = ScriviFile(*scelto, *esportata.Testo); !difetto.empty()) {
        Avvisa(sopra, "L'esportazione non è stata scritta in " + Citato(*scelto) + ": " + difetto + ".");
    }
}

void Programma::Stampa(QWidget* sopra, const DatiEsportazione& d)
{
    // The page size and document name are set before the dialog gets the printer. It is passed by
    // reference, so the choices made there are on the object that then prints.
    QPrinter stampante;
    stampante.setPageSize(QPageSize(QPageSize::A4));
    stampante.setDocName(QStringLiteral("Foglio di costruzione"));
    // False means that the user gave up, which is no error and shows no message.
    if (!stampante_(sopra, stampante)) {
        return;
    }
    // Set after the dialog, so that the sheet is drawn at its own resolution whatever the dialog
    // left on the printer.
    stampante.setResolution(finestra_analisi::RisoluzioneFoglio);
    if (!finestra_analisi::DisegnaFoglio(stampante, d.Analisi, d.Perdite, d.NomeProgetto, d.Data)) {
        Avvisa(sopra, "La stampa del foglio di costruzione non è riuscita: la stampante non ha accettato il lavoro.");
    }
}

}  // namespace programma
