#pragma once

#include "documents/ModelloDocumento.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

// The articles a document line can be taken from: the extras price list TabellaListinoAccessori
// (Indice, Tipo, Descrizione, Prezzo with VAT, Iva). Texts compare as the archive compares them;
// the operator's text is matched as typed, its wildcard characters literally. Each call opens the
// archive at PercorsoArchivio; failures go to the shared error routine.
class ArticoliDocumento
{
public:
    static constexpr int RigheMassime = 100;

    // The field a search matches.
    enum class Campo { Tipo, Descrizione };

    // A search: the text, the field, the type filter (empty: every type) and whether the text
    // may stand anywhere in the field rather than at its start.
    struct Ricerca {
        QString testo;
        Campo campo = Campo::Descrizione;
        QString tipo;
        bool ovunque = false;
    };

    // An article as a line takes it.
    struct Articolo {
        QString indice;
        QString tipo;
        QString descrizione;
        QString prezzo;
        QString iva;
    };

    ArticoliDocumento(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // The list's rows, each Indice, Tipo, Descrizione, Prezzo with two decimals, Iva, in the
    // order of the field searched; at most 100 rows when the text is not empty.
    QList<QStringList> Cerca(const Ricerca &ricerca) const;
    // The article types, each once, in order; no empty type.
    QStringList Tipi() const;
    // The first article whose description is the text, blanks trimmed.
    std::optional<Articolo> PerDescrizione(const QString &descrizione) const;

    // Whether a stored line carries the serial number.
    bool MatricolaInArchivio(const QString &matricola) const;
    // Whether a line of the body other than `saltata` (counted from 1) carries the serial number,
    // compared exactly.
    static bool MatricolaNelCorpo(const std::vector<RigaFatt> &righe, const QString &matricola, int saltata);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::documents
