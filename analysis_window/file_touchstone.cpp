/*
 * Turns a Touchstone file into a FileTouchstone, or into a finished sentence saying why it can't
 * be used. ApriTouchstone reads the bytes and hands them to LeggiTouchstone, which parses them, so
 * a text kept elsewhere goes through the same checks as a file on disk. The file dialog only picks
 * a path and reads nothing.
 */
#include "analysis_window/file_touchstone.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include <utility>

namespace finestra_analisi {

namespace {

// A byte past the reader's own limit, so that it refuses a larger file with
// its sentence without the whole of it ever being read.
constexpr qint64 MassimoLetto = 64 * 1024 * 1024 + 1;

QString Rifiuto(const QString& nome, const QString& perche)
{
    // Both texts go in with one call to arg, so a %2 inside the file's name stays as it is.
    return QStringLiteral("Il file \u00AB%1\u00BB non si pu\u00F2 usare: %2").arg(nome, perche);
}

}  // namespace

std::variant<FileTouchstone, QString> LeggiTouchstone(const QString& nome, std::string testo)
{
    auto letti = touchstone::Leggi(testo, touchstone::PorteDalNome(nome.toStdString()));
    if (const auto* errore = std::get_if<touchstone::Errore>(&letti)) {
        return Rifiuto(nome, QString::fromStdString(errore->Frase));
    }
    return FileTouchstone{nome, std::move(testo),
                          std::make_shared<const touchstone::Dati>(std::get<touchstone::Dati>(std::move(letti)))};
}

std::variant<FileTouchstone, QString> ApriTouchstone(const QString& percorso)
{
    const QString nome = QFileInfo(percorso).fileName();
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return Rifiuto(nome, QStringLiteral("non si riesce ad aprirlo"));
    }
    const QByteArray byte = file.read(MassimoLetto);
    // A failed read can look like an empty file; only error() tells them apart.
    if (file.error() != QFileDevice::NoError) {
        return Rifiuto(nome, QStringLiteral("non si riesce a leggerlo"));
    }
    return LeggiTouchstone(nome, byte.toStdString());
}

QString ScegliFileTouchstone(QWidget* genitore, const QString& titolo)
{
    return QFileDialog::getOpenFileName(
        genitore, titolo, QString(),
        QStringLiteral("Parametri S (*.s1p *.s2p *.ts *.S1P *.S2P *.TS);;Tutti i file (*)"));
}

}  // namespace finestra_analisi
