/*
 * Reads and writes whole files, reporting faults as Italian clauses that fit inside a caller's
 * sentence. Both directions test the path first, to give a precise reason where opening would only
 * fail, and then check the transfer itself. Writing goes to a temporary file that replaces the
 * target only at commit, so the old content survives a failure.
 */
#include "app/file_su_disco.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace programma {

FileLetto LeggiFile(const QString& percorso, std::size_t limite)
{
    const auto difetto = [](const char* perche) { return FileLetto{std::nullopt, perche}; };
    const QFileInfo info(percorso);
    if (!info.exists()) {
        return difetto("il file non esiste");
    }
    if (info.isDir()) {
        return difetto("è una cartella, non un file");
    }
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        return difetto(file.error() == QFileDevice::PermissionsError ? "non c'è il permesso di leggerlo"
                                                                     : "non si riesce ad aprirlo");
    }
    // One byte past the limit is enough to show excess: with a limit of 1000, a file of 5000 bytes
    // yields 1001 and one of 1000 yields 1000.
    const QByteArray byte = file.read(static_cast<qint64>(limite) + 1);
    // A failed read can return an empty array, just as an empty file does; only the error state
    // tells them apart.
    if (file.error() != QFileDevice::NoError) {
        return difetto("la lettura non è riuscita");
    }
    // The explicit length keeps zero bytes that a C string would stop at.
    return {std::string(byte.constData(), static_cast<std::size_t>(byte.size())), {}};
}

std::string ScriviFile(const QString& percorso, std::string_view testo)
{
    const QFileInfo info(percorso);
    if (info.isDir()) {
        return "al suo posto c'è una cartella";
    }
    const QDir cartella = info.absoluteDir();
    if (!cartella.exists()) {
        return "la cartella " + Citato(cartella.path()) + " non esiste";
    }
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        // The clause names the folder because the temporary file is created there, beside the
        // target.
        return file.error() == QFileDevice::PermissionsError
                   ? "non c'è il permesso di scrivere nella cartella " + Citato(cartella.path())
                   : "non si riesce a creare il file";
    }
    const auto quanti = static_cast<qint64>(testo.size());
    // Flushed here, not left to commit(): a buffer that fails to reach the
    // disk there still lets commit() put a cut-short file in place.
    if (file.write(testo.data(), quanti) != quanti || !file.flush()) {
        file.cancelWriting();
        return "la scrittura non è riuscita: il disco potrebbe essere pieno";
    }
    if (!file.commit()) {
        return "la scrittura non si è potuta completare";
    }
    return "";
}

std::string Citato(const QString& percorso)
{
    return "«" + QDir::toNativeSeparators(percorso).toStdString() + "»";
}

}  // namespace programma
