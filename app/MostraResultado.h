// The result report that every command ends in, as the dialogs see the main
// window: the main window implements it, so a dialog needs nothing more of it.
#pragma once

#include <QString>

#include <cstdint>

class TResultado {
public:
    // Tells the operator what a driver call did: the message of a failed
    // return code, or after a call that returned 1 the printer's decoded
    // status and the two texts. Shows nothing when there is nothing to say.
    virtual void MostraResultado(int32_t retorno, const QString& titulo, const QString& texto1,
                                 const QString& texto2) = 0;

protected:
    ~TResultado() = default;
};

// The main window's report, from the moment the main window is made.
extern TResultado* Resultado;
