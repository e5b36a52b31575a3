#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace vm::beach {

// A beach booking as the booking form holds it: the header boxes, the booked places (one tab
// each), the priced lines of all places and the customers, every value the text the form shows.
struct TestataPrenotazioneSpiaggia {
    QString indice; // empty or 0: not stored yet
    QString numeroPrenotazione;
    QString dataPrenotazione;
    QString stato;
    QString notePrenotazione;
    QString riferimento;
    bool saldato = false;
    QString totaleAcconto;
    QString abbuono;
    QString totale;

    bool operator==(const TestataPrenotazioneSpiaggia &) const = default;
};

// One booked place: article code, article-type name, place number, first and last day; and the
// Indice of its stored row, by which the save finds it again (empty for a place added on the form).
struct PostoPrenotazioneSpiaggia {
    QString codice;
    QString descrizione;
    QString numero;
    QString dal;
    QString al;
    QString indice = QString();

    bool operator==(const PostoPrenotazioneSpiaggia &) const = default;
};

// A line of the lines grid, its 17 cells in the grid's order.
struct RigaSpiaggia {
    enum Colonna {
        Indice,
        IndiceRiga,
        Dal,
        Al,
        Listino,
        CodiceArticolo,
        Descrizione,
        Settore,
        Qta,
        PrezzoUnitario,
        Avere,
        Iva,
        CodiceArticoloRiferimento,
        NumeroArticoloRiferimento,
        DalRiferimento,
        AlRiferimento,
        IndiceTab,
        Colonne
    };
    std::array<QString, Colonne> celle;
    QString &operator[](int c) { return celle[std::size_t(c)]; }
    const QString &operator[](int c) const { return celle[std::size_t(c)]; }
    bool operator==(const RigaSpiaggia &) const = default;
};

// A customer of the booking, its 20 cells in the customers grid's order.
struct ClienteSpiaggia {
    enum Colonna {
        Indice,
        IndicePrenotazioneAssociata,
        CodiceAnagrafica,
        RagSociale,
        Nome,
        Cognome,
        Indirizzo,
        Cap,
        Comune,
        Provincia,
        Piva,
        CodiceFiscale,
        Cellulare,
        Telefono,
        Fax,
        NoteCliente,
        IndiceCliente,
        ClienteIntestatario,
        IndiceRiga,
        MaschioFemmina,
        Colonne
    };
    std::array<QString, Colonne> celle;
    QString &operator[](int c) { return celle[std::size_t(c)]; }
    const QString &operator[](int c) const { return celle[std::size_t(c)]; }
    bool operator==(const ClienteSpiaggia &) const = default;
};

struct PrenotazioneSpiaggia {
    static constexpr int MassimoPosti = 100;
    static constexpr const char *TipoPosto = "PrenotazioneArticolo";
    static constexpr const char *TipoRiga = "Attrezzature";
    static constexpr const char *TipoAcconto = "Acconto";

    TestataPrenotazioneSpiaggia testata;
    QList<PostoPrenotazioneSpiaggia> posti;
    QList<RigaSpiaggia> righe;
    QList<ClienteSpiaggia> clienti;

    bool operator==(const PrenotazioneSpiaggia &) const = default;
};

} // namespace vm::beach
