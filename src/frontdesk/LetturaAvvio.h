#pragma once

#include "shared/GestoreErrori.h"

#include <QString>

#include <exception>
#include <tuple>
#include <functional>

namespace vm::frontdesk {

// A read of the start-up and the login as a step of the shared error routine (locks retried, the
// diagnostics box when it is on), which keeps why it failed when the routine goes on: a read that
// fails is told as such, never taken for an empty table or a row that is not there.
// Empty when the read went through; else the failure's number and text ("3000 database disk
// image is malformed").
inline QString LetturaAvvio(shared::GestoreErrori &errori, const std::function<void()> &lettura)
{
    for (int tentativo = 1;; ++tentativo) {
        int numero = 0;
        QString descrizione;
        try {
            lettura();
            return QString();
        } catch (...) {
            std::tie(numero, descrizione) = shared::GestoreErrori::descrivi(std::current_exception());
        }
        if (!errori.GestioneErrore(numero, descrizione, tentativo))
            return QString::number(numero) + u' ' + descrizione;
    }
}

} // namespace vm::frontdesk
