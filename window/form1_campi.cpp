// The entry fields as a whole, for the project files.
#include <QLineEdit>

#include "window/form1.h"

namespace finestra_principale {

using file_progetto::CampiForm1;

std::array<Form1::Casella, 7> Form1::Caselle() const
{
    return {{{Text1, &CampiForm1::Rs},
             {Text2, &CampiForm1::Ri},
             {Text5, &CampiForm1::Xi},
             {Text9, &CampiForm1::f},
             {Text6, &CampiForm1::Lpar},
             {Text13, &CampiForm1::L1},
             {Text3, &CampiForm1::C}}};
}

CampiForm1 Form1::Campi() const
{
    CampiForm1 campi;
    for (const Casella& c : Caselle()) {
        campi.*c.testo = c.campo->text().toStdString();
    }
    return campi;
}

void Form1::ImpostaCampi(const CampiForm1& campi)
{
    for (const Casella& c : Caselle()) {
        c.campo->setText(QString::fromStdString(campi.*c.testo));
    }
    // Should a field be at fault, no result of another design may stay beside it.
    SvuotaRisultati();
    emit ProgettoAssente(Assenza::Azzerato);
    Command2_Click();
}

}  // namespace finestra_principale
