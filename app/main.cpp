#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>

#include "app/aspetto.h"
#include "app/esporta_progetto.h"
#include "app/formati_esportazione.h"
#include "app/programma.h"
#include "app/riga_comando.h"

namespace {

constexpr int Riuscito = 0;
constexpr int NonRiuscito = 1;
constexpr int RigaSbagliata = 2;

void Scrivi(std::FILE* dove, const std::string& testo) { std::fwrite(testo.data(), 1, testo.size(), dove); }

QStringList Argomenti(int argc, char* argv[])
{
    QStringList argomenti;
    for (int i = 0; i < argc; ++i) {
        argomenti.append(QString::fromLocal8Bit(argv[i]));
    }
    return argomenti;
}

// The pictures and the sheet are drawn by Qt, which needs an application
// object and so a platform: the offscreen one, unless one is named, so that
// no display is ever needed.
bool Esporta(int& argc, char* argv[], const programma::Comando& comando)
{
    std::optional<QApplication> applicazione;
    if (comando.Formato->DisegnatoDaQt) {
        // Qt's notes on its own set-up (no XDG_RUNTIME_DIR, say) are no
        // news to a script: stderr carries only what went wrong here.
        qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& testo) {
            if (tipo == QtCriticalMsg || tipo == QtFatalMsg) {
                Scrivi(stderr, testo.toStdString() + "\n");
            }
        });
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        applicazione.emplace(argc, argv);
        programma::PreparaAspetto();
    }
    if (const std::string errore = programma::EsportaProgetto(*comando.Formato, comando.Progetto, comando.Uscita);
        !errore.empty()) {
        Scrivi(stderr, errore + "\n");
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    using programma::Comando;
    // Read before any application object: the help, the version and the
    // exports need no display at all.
    const Comando comando = programma::LeggiRigaComando(Argomenti(argc, argv));
    switch (comando.Azione) {
    case Comando::Azione::Aiuto:
        Scrivi(stdout, programma::TestoAiuto());
        return Riuscito;
    case Comando::Azione::Versione:
        Scrivi(stdout, programma::TestoVersione());
        return Riuscito;
    case Comando::Azione::Esporta:
        return Esporta(argc, argv, comando) ? Riuscito : NonRiuscito;
    case Comando::Azione::Errore:
        if (!comando.ForseDiQt) {
            Scrivi(stderr, comando.Errore + "\n");
            return RigaSbagliata;
        }
        break;
    case Comando::Azione::Finestra:
        break;
    }

    QApplication applicazione(argc, argv);
    // Qt has taken its own options out by now; anything else left is wrong.
    const Comando finestra = programma::LeggiRigaComando(QCoreApplication::arguments());
    if (finestra.Azione == Comando::Azione::Errore) {
        Scrivi(stderr, finestra.Errore + "\n");
        return RigaSbagliata;
    }
    programma::PreparaAspetto();
    programma::Programma programma;
    programma.Principale().show();
    if (!finestra.Progetto.isEmpty()) {
        // Once the window is up, so that a message stands over it.
        QTimer::singleShot(0, &programma.Principale(), [&programma, &finestra] { programma.Apri(finestra.Progetto); });
    }
    return QApplication::exec();
}
