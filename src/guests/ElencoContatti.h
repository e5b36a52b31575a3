#pragma once

#include "db/DateTime.h"
#include "db/Value.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::guests {

// The contacts list: the guests of the registry filtered by province and town, in one of four
// orders, and the text lines of its printout.
class ElencoContatti
{
public:
    enum class Ordine { Codice, RagioneSociale, Comune, Provincia };

    struct Filtro {
        QString provincia; // whole text, as the archive compares texts; empty: every province
        QString comune;
        Ordine ordine = Ordine::RagioneSociale;
        bool decrescente = false;
    };

    static constexpr int ColonneElenco = 9;
    static constexpr int VociMinimeFiltri = 7;
    static constexpr int TwipsPerCarattere = 105;
    static constexpr int LunghezzaLinea = 146;

    ElencoContatti(const vm::shared::StatoGlobale &stato, vm::shared::GestoreErrori &errori);

    // "Codice", "Ragione Sociale", "Comune", "Provincia"; any other text orders by company name.
    static Ordine ordineDaTesto(const QString &testo);
    static QStringList testiOrdine();

    // Where a page of the list ended: the values its last row is ordered by, its Indice last.
    struct Posizione {
        std::vector<vm::db::Value> chiave;
    };
    struct Pagina {
        QList<QStringList> righe;
        std::optional<Posizione> ultima; // none when the page is empty
        bool finita = false;             // no contact comes after it
    };

    // The contacts: Indice, CodiceAnagrafica, RagSociale, Indirizzo, Cap, Comune, Provincia,
    // Telefono, Cellulare. "Codice" orders by the code's numeric value, then by its text; equal
    // values by Indice (Null before any value, after every one when descending).
    QList<QStringList> Righe(const Filtro &filtro) const;
    // The same a page at a time: the `quante` contacts after `dopo` (from the first without it;
    // every one left with 0), each page read from the index of the order where the archive has one.
    Pagina Righe(const Filtro &filtro, const std::optional<Posizione> &dopo, int quante) const;
    // How many contacts the filter lists.
    int Conta(const Filtro &filtro) const;
    // The towns and the provinces of the whole registry, ascending, without empty values, and
    // padded with empty entries to 7 when there is any.
    QStringList Comuni() const;
    QStringList Province() const;

    // The lines of "Stampa Visualizzati": heading, the list's rows as the grid shows them (row 0
    // its titles; a column of width 0 left out; each cell in as many characters as its width in
    // twips / 105, then "|") between lines of 146 hyphens, and the count.
    static QStringList righeStampa(const QList<QStringList> &righeGriglia, const QList<int> &larghezze,
                                   const vm::DateTime &oggi, const QString &provincia, const QString &comune,
                                   const QString &totale);
    // One row of the grid as a printed line.
    static QString lineaGriglia(const QStringList &celle, const QList<int> &larghezze);

private:
    QStringList valoriDistinti(const QString &campo) const;

    const vm::shared::StatoGlobale &m_stato;
    vm::shared::GestoreErrori &m_errori;
};

} // namespace vm::guests
