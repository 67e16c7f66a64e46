/*
 * Carries a saved project through to an export file with no window: read, parse, match the
 * network, read the analysis settings, analyse, format, write. Each stage needs the result of the
 * one before, and the first that fails ends the run with a sentence for the user. Writing comes
 * last, so a refusal at an earlier stage leaves the output path untouched.
 */
#include "app/esporta_progetto.h"

#include <QFileInfo>

#include "analysis_window/impostazioni_campi.h"
#include "app/file_su_disco.h"
#include "app/formati_esportazione.h"
#include "progetto/leggi_progetto.h"
#include "window/adattamento_campi.h"

namespace programma {

std::string EsportaProgetto(const FormatoEsportazione& formato, const QString& progetto, const QString& uscita)
{
    // The text can be one byte longer than the limit, which lets the parser tell an oversized file
    // from one that just fits.
    const FileLetto letto = LeggiFile(progetto, file_progetto::LimiteByte);
    if (!letto.Testo) {
        return "Non si può aprire " + Citato(progetto) + ": " + letto.Difetto + ".";
    }
    const file_progetto::Lettura lettura = file_progetto::Leggi(*letto.Testo);
    if (!lettura.Letto) {
        return "Non si può aprire " + Citato(progetto) + ". " + lettura.Errore;
    }
    const file_progetto::Progetto& p = *lettura.Letto;
    const std::string nonSiEsporta = "Il progetto " + Citato(progetto) + " non si può esportare. ";

    std::string frase;
    // The callback stores the message in frase, which is used only when Adatta returns nothing.
    const auto adattamento = finestra_principale::Adatta(p.Campi, [&frase](std::string_view messaggio) {
        frase = messaggio;
    });
    if (!adattamento) {
        return nonSiEsporta + frase;
    }
    // A separate failure from the one above: the fields were readable, but no match exists for
    // them.
    if (!adattamento->Esito.Riuscito) {
        return nonSiEsporta + std::string(finestra_principale::FraseSenzaAdattamento(adattamento->Esito));
    }
    const analisi::Rete& rete = adattamento->Rete;
    const auto impostazioni = finestra_analisi::ImpostazioniDaTesti(finestra_analisi::TestiCompleti(p.Analisi, rete.f));
    if (!impostazioni.Impostazioni) {
        return nonSiEsporta + impostazioni.Frase;
    }
    // This must outlive the Scrivi call below, because DatiEsportazione holds it by reference.
    const analisi::AnalisiProgetto analisi = analisi::AnalizzaProgetto(rete, *impostazioni.Impostazioni);
    // The lossy parts as opening the project would fill their fields.
    const esportazione::Esportazione esportata = formato.Scrivi(
        {.Analisi = analisi,
         .Perdite = finestra_analisi::PerditeDaTesti(finestra_analisi::TestiPerditeCompleti(p.Analisi)),
         .NomeProgetto = QFileInfo(progetto).fileName(),
         .Data = QDate::currentDate()});
    if (!esportata.Testo) {
        return nonSiEsporta + esportata.Errore;
    }
    if (const std::string difetto = ScriviFile(uscita, *esportata.Testo); !difetto.empty()) {
        return "L'esportazione non è stata scritta in " + Citato(uscita) + ": " + difetto + ".";
    }
    return "";
}

}  // namespace programma
