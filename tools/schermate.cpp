// Makes the README's and the software centre's pictures: opens the windows on
// the offscreen platform, presses the buttons a user would, and saves what the
// windows draw. Usage: schermate FOLDER
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <iostream>
#include <string_view>

#include "app/aspetto.h"
#include "app/programma.h"

namespace {

// Lets queued layout and paint events run, as a shown window gets them.
void LasciaDisegnare()
{
    QEventLoop attesa;
    QTimer::singleShot(300, &attesa, &QEventLoop::quit);
    attesa.exec();
}

bool Salva(QWidget& finestra, const QDir& cartella, const char* nome)
{
    const QString percorso = cartella.filePath(QString::fromLatin1(nome));
    if (!finestra.grab().save(percorso, "PNG")) {
        std::cerr << "schermate: cannot write " << percorso.toStdString() << "\n";
        return false;
    }
    std::cout << percorso.toStdString() << "\n";
    return true;
}

QWidget* FinestraDiPrimoLivello(const QString& nome)
{
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (finestra->objectName() == nome) {
            return finestra;
        }
    }
    return nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: schermate FOLDER\n";
        return 2;
    }
    // The same pixels on any machine, and no window flashing on a desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    programma::PreparaAspetto();
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    if (!cartella.mkpath(QStringLiteral("."))) {
        std::cerr << "schermate: cannot make the folder " << argv[1] << "\n";
        return 1;
    }

    // A message box would be modal and wait for a click that never comes.
    bool messaggio = false;
    programma::Programma programma([&messaggio](std::string_view testo) {
        std::cerr << "schermate: the window said: " << testo << "\n";
        messaggio = true;
    });
    QWidget& form = programma.Principale();
    form.show();
    LasciaDisegnare();

    auto* calcola = form.findChild<QPushButton*>(QStringLiteral("Command2"));
    auto* C1 = form.findChild<QLabel*>(QStringLiteral("Label31"));
    auto* analisi = form.findChild<QPushButton*>(QStringLiteral("Command5"));
    if (calcola == nullptr || C1 == nullptr || analisi == nullptr) {
        std::cerr << "schermate: Form1 has no Command2, Label31 or Command5\n";
        return 1;
    }
    calcola->click();
    LasciaDisegnare();
    if (messaggio || C1->text().isEmpty()) {
        std::cerr << "schermate: \"Calcola C1 e C2\" computed nothing on the defaults\n";
        return 1;
    }
    if (!Salva(form, cartella, "finestra-principale.png")) {
        return 1;
    }

    analisi->click();
    LasciaDisegnare();
    QWidget* finestraAnalisi = FinestraDiPrimoLivello(QStringLiteral("FinestraAnalisi"));
    if (finestraAnalisi == nullptr) {
        std::cerr << "schermate: Command5 opened no window named FinestraAnalisi\n";
        return 1;
    }
    // The size it opens at on a screen with room: the offscreen one has little.
    QSize dimensione(1000, 760);
    if (const QWidget* contenuto = finestraAnalisi->findChild<QWidget*>(QStringLiteral("Contenuto"))) {
        dimensione = dimensione.expandedTo(contenuto->minimumSizeHint());
    }
    finestraAnalisi->resize(dimensione);
    finestraAnalisi->show();
    LasciaDisegnare();
    if (messaggio) {
        std::cerr << "schermate: the analysis window complained instead of drawing\n";
        return 1;
    }
    return Salva(*finestraAnalisi, cartella, "finestra-analisi.png") ? 0 : 1;
}
