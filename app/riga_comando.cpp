/*
 * Turns the argument list into one Comando and writes the texts for help and version. The parser
 * only sorts the arguments; the decisions follow in a fixed order: help, version, unknown options,
 * export, then the window with at most one project. Nothing here prints or exits: a wrong line
 * comes back as an Errore with its sentence, and the caller picks the stream and the exit code. No
 * application object is needed, so the same function can read the line before and after Qt has
 * taken its options out.
 */
#include "app/riga_comando.h"

#include <QCommandLineParser>
#include <QLocale>

#include <algorithm>

#include "app/formati_esportazione.h"

namespace programma {

namespace {

const QString Aiuto = QStringLiteral("help");
const QString Versione = QStringLiteral("version");
const QString Esporta = QStringLiteral("esporta");

std::string Elenco(const QStringList& nomi)
{
    return nomi.join(QStringLiteral(", ")).toStdString();
}

// Adds the pointer to the help to every sentence, so callers pass theirs complete with its full
// stop. forseDiQt stays false unless the caller has grounds to think that Qt may know the options.
Comando Errore(std::string frase, bool forseDiQt = false)
{
    Comando c;
    c.Azione = Comando::Azione::Errore;
    c.Errore = std::move(frase) + " Per l'aiuto: brelvano --help";
    c.ForseDiQt = forseDiQt;
    return c;
}

}  // namespace

Comando LeggiRigaComando(const QStringList& argomenti)
{
    // The options' own descriptions are never shown: the help is written out
    // whole below, in Italian, since the parser's would be in English.
    QCommandLineParser lettore;
    // In the default mode "-style" would be taken apart into the short options s, t, y, l and e.
    lettore.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);  // "-style", as Qt writes its own
    lettore.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), Aiuto}));
    lettore.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), Versione}));
    lettore.addOption(QCommandLineOption(Esporta, QString(), QStringLiteral("FORMATO")));
    // parse and not process, which would print its own message and end the program on an error.
    // The result is only looked at after help and version, so "--help" wins even beside an unknown
    // option.
    const bool letta = lettore.parse(argomenti);

    Comando c;
    if (lettore.isSet(Aiuto)) {
        c.Azione = Comando::Azione::Aiuto;
        return c;
    }
    if (lettore.isSet(Versione)) {
        c.Azione = Comando::Azione::Versione;
        return c;
    }
    const QStringList posizionali = lettore.positionalArguments();
    // The raw list is searched too, so that an export counts as asked for even where the parser
    // could not make sense of the option.
    const bool esporta = lettore.isSet(Esporta) || argomenti.contains(QStringLiteral("--") + Esporta);
    if (!letta) {
        // Named as typed, with their dashes.
        QStringList ignote;
        // The parser reports unknown names without dashes or value, so each argument is cut down
        // to match: "-platform=offscreen" gives the option "-platform" for the message and the
        // name "platform" for the lookup. mid(1) skips the program's name.
        for (const QString& a : argomenti.mid(1)) {
            const QString opzione = a.section(QLatin1Char('='), 0, 0);
            QString nome = opzione;
            while (nome.startsWith(QLatin1Char('-'))) {
                nome.remove(0, 1);
            }
            if (opzione.startsWith(QLatin1Char('-')) && lettore.unknownOptionNames().contains(nome)) {
                ignote.append(opzione);
            }
        }
        ignote.removeDuplicates();
        if (!ignote.isEmpty()) {
            // Qt's own are written with one dash: "--" before a name it does not know is surely wrong.
            const bool lungheNote = std::ranges::all_of(argomenti, [](const QString& a) {
                return !a.startsWith(QStringLiteral("--")) || a == QStringLiteral("--") ||
                       QStringList{Aiuto, Versione, Esporta}.contains(a.mid(2).section(QLatin1Char('='), 0, 0));
            });
            return Errore((ignote.size() == 1 ? "Opzione sconosciuta: " : "Opzioni sconosciute: ") + Elenco(ignote) +
                              ".",
                          !esporta && lungheNote);
        }
    }
    if (esporta) {
        // The format is the option's own value, so two positional arguments remain: "--esporta png
        // a.brelvano b.png" leaves the project and the output, in that order.
        if (!letta || posizionali.size() != 2) {
            return Errore("Dopo --esporta servono tre argomenti: FORMATO, PROGETTO e USCITA.");
        }
        const std::string nome = lettore.value(Esporta).toStdString();
        c.Formato = FormatoDiNome(nome);
        // A null format means an unknown name. Past this point Formato is set, and the export
        // relies on that when it dereferences it.
        if (c.Formato == nullptr) {
            QStringList nomi;
            for (const FormatoEsportazione& f : Formati()) {
                nomi.append(QString::fromUtf8(f.Nome));
            }
            return Errore("Il formato «" + nome + "» non c'è: i formati sono " + Elenco(nomi) + ".");
        }
        c.Azione = Comando::Azione::Esporta;
        c.Progetto = posizionali[0];
        c.Uscita = posizionali[1];
        return c;
    }
    if (posizionali.size() > 1) {
        return Errore("Si apre un solo progetto alla volta, ma ne sono stati dati " +
                      QLocale::c().toString(posizionali.size()).toStdString() + ".");
    }
    // Without a project Progetto stays empty and Azione keeps its default, Finestra: an empty line
    // just opens the window.
    if (!posizionali.isEmpty()) {
        c.Progetto = posizionali[0];
    }
    return c;
}

std::string TestoAiuto()
{
    // The longest name sets the column. If it has 8 characters, a name of 3 is followed by 8 - 3 +
    // 4 = 9 spaces and the longest by 4, so the descriptions line up.
    std::size_t colonna = 0;
    for (const FormatoEsportazione& f : Formati()) {
        colonna = std::max(colonna, f.Nome.size());
    }
    std::string formati;
    for (const FormatoEsportazione& f : Formati()) {
        formati += "  " + std::string(f.Nome) + std::string(colonna - f.Nome.size() + 4, ' ') +
                   std::string(f.Descrizione) + "\n";
    }
    return "Uso: brelvano [PROGETTO.brelvano]\n"
           "     brelvano --esporta FORMATO PROGETTO USCITA\n"
           "\n"
           "Calcola la rete di adattamento d'ingresso di uno stadio amplificatore RF.\n"
           "Apre la finestra principale e, se è dato, il PROGETTO salvato.\n"
           "\n"
           "Opzioni:\n"
           "  -h, --help         mostra questo aiuto ed esce\n"
           "  -v, --version      mostra la versione ed esce\n"
           "  --esporta FORMATO  scrive nel file USCITA un'esportazione del PROGETTO\n"
           "                     salvato, senza aprire finestre, ed esce\n"
           "\n"
           "Formati di --esporta:\n" +
           formati +
           "\n"
           "Con --esporta esce con 0 se il file è scritto, con 1 se il progetto non si\n"
           "apre, non dà un adattamento o il file non si scrive. Una riga di comando\n"
           "sbagliata esce con 2.\n";
}

// The three pieces are joined as adjacent literals, so BRELVANO_VERSIONE has to be defined as a
// quoted string.
std::string TestoVersione() { return "brelvano " BRELVANO_VERSIONE "\n"; }

}  // namespace programma
