#pragma once

#include <QList>
#include <QString>

#include <cstdint>

namespace vm::halls {

// A hall booking as its window shows it, saved or not: the texts of its boxes and of its grids'
// cells, as the document made from it and its printout read them.
struct SchedaPrenotazioneSale {
    struct Sala {
        QString codice; // the hall type booked
        QString evento;
        QString dal;
        QString al;
        QString daOra;
        QString aOra;
        QString persone;
        QString avere; // the row's amount, VAT included
        QString iva;
    };
    struct Accessorio {
        QString data;
        QString tipo;
        QString descrizione;
        QString qta;
        QString avere; // quantity times unit price, VAT included
        QString iva;
    };
    struct Contatto {
        QString contatto;
        QString telefono;
    };

    std::int32_t indice = 0; // 0: never saved
    QString numeroPrenotazione;
    QString ragSociale;
    QString indirizzo;
    QString cap;
    QString citta;
    QString provincia;
    QString piva;
    QString codiceFiscale;
    QString abbuono;
    QString codiceAzienda;
    QList<Sala> sale;
    QList<Accessorio> accessori;
    QList<Contatto> contatti;
};

} // namespace vm::halls
