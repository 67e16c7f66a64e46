#pragma once

#include <string_view>

class QWidget;

namespace programma {

// The one message box of the program: modal, caption "brelvano", a single OK
// button and no icon. Returns when the user has closed it.
void MostraFinestraMessaggio(QWidget* genitore, std::string_view messaggio);

}  // namespace programma
