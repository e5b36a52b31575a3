/*
 * Turns one finished reading of a hall booking into what its window displays: the header becomes a
 * TestataSala with its customer nested inside, and each grid becomes display rows kept beside the
 * table rows they came from. Both functions are handed the RecordLetto and open no database
 * themselves.
 */
#include "halls/CaricamentoSala.h"

#include "shared/Conversioni.h"

namespace vm::halls {

std::optional<TestataSala> CaricamentoSala::testataDa(const shared::RecordLetto &letto)
{
    if (!letto.trovato())
        return std::nullopt;
    const shared::RigaRecord h = letto.testata();
    const auto testo = [&](const char *nome) { return h[QString::fromLatin1(nome)].toString(); };
    const auto chiave = [&](const char *nome) {
        const vm::db::Value v = h[QString::fromLatin1(nome)];
        // A null number gives an empty text while a stored 0 gives "0", so the two stay distinct
        // on the window.
        return v.isNull() ? QString() : QString::number(v.toLong());
    };
    TestataSala s;
    s.indice = QString::number(letto.chiave());
    const vm::db::Value data = h[QStringLiteral("DataPrenotazione")];
    s.dataPrenotazione = data.isNull() ? QString() : data.toDate().toDateText();
    s.numeroPrenotazione = chiave("NumeroPrenotazione");
    s.notePrenotazione = testo("NotePrenotazione");
    s.abbuono = shared::FormattaValuta(h[QStringLiteral("Abbuono")].toDouble());
    s.stato = testo("Stato");
    s.codiceAzienda = testo("CodiceAzienda");
    ClienteSala &c = s.cliente;
    c.indiceCliente = chiave("IndiceCliente");
    c.codiceAnagrafica = testo("CodiceAnagrafica");
    c.ragSociale = testo("RagSociale");
    c.nome = testo("Nome");
    c.cognome = testo("Cognome");
    c.indirizzo = testo("Indirizzo");
    c.cap = testo("Cap");
    c.comune = testo("Comune");
    c.provincia = testo("Provincia");
    c.piva = testo("Piva");
    c.codiceFiscale = testo("CodiceFiscale");
    c.note = testo("NoteCliente");
    return s;
}

RigheGriglia CaricamentoSala::griglia(const shared::RecordLetto &letto, RecordPrenotazioneSala::Parte parte, const QString &tipoSel)
{
    // letto.record() is dereferenced below, so a reading whose letto() is false has to leave here,
    // with the default RigheGriglia.
    RigheGriglia g;
    if (!letto.letto())
        return g;
    // tipoSel narrows only the displayed rows: the rows kept in lette are taken without it.
    g.lette = letto.righeTabella(letto.record()->tabellaDi(parte));
    g.righe = RecordPrenotazioneSala::griglia(letto, parte, tipoSel);
    return g;
}

} // namespace vm::halls
