#pragma once
// Dialogs shown modally over a dimmed layer that covers the desktop work area; up to
// five nested levels, each with its own layer.

class QDialog;

namespace tcmce {

// Returns the dialog's result; 0 and nothing shown when all five layers are taken.
int MostraComFundo(QDialog &janela);

// Layers currently shown (for tests and for nested dialogs).
int CamadasDeFundoOcupadas();

} // namespace tcmce
