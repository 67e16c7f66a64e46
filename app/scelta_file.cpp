/*
 * Asks for a single file with a modal QFileDialog set up from the request, and gives no value when
 * it is cancelled.
 */
#include "app/scelta_file.h"

#include <QFileDialog>

namespace programma {

std::optional<QString> ChiediConDialogo(QWidget* sopra, const RichiestaFile& r)
{
    QFileDialog dialogo(sopra, r.Titolo, QString(), r.Filtro);
    const bool salva = r.Scopo == RichiestaFile::Scopo::Salva;
    dialogo.setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo.setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt adds this to a name typed without a suffix: with "brelvano", "filtro" comes back as
    // "filtro.brelvano".
    dialogo.setDefaultSuffix(r.Suffisso);
    if (!r.Proposto.isEmpty()) {
        dialogo.selectFile(r.Proposto);
    }
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialogo.selectedFiles().constFirst();
}

}  // namespace programma
