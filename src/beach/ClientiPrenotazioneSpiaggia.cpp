/*
 * Proposes registry customers for a typed text and carries a booking's customers between their
 * cells, the text rows of the shared booking rule and the registry card. The table of fields
 * drives both the card's declaration and its values, so a field added there reaches the two
 * together. Only the search reads the database; the insertion changes the caller's list in place.
 */
#include "beach/ClientiPrenotazioneSpiaggia.h"

#include "db/Database.h"

namespace vm::beach {

ClientiPrenotazioneSpiaggia::Proposte ClientiPrenotazioneSpiaggia::cerca(const vm::db::Database &db, Campo campo, const QString &testo)
{
    // Field names are constants, never data; the typed text is bound.
    const char *campoSql = campo == Campo::Cognome ? "Cognome" : campo == Campo::Nome ? "Nome" : "RagSociale";
    // The second column shown beside the first. A company search reads it too, which keeps the
    // column positions the same, but leaves it out of the text.
    const char *altro = campo == Campo::Cognome ? "Nome" : "Cognome";
    // There is a lower bound and no upper one: typing "Ros" can also bring up "Verdi" further
    // down, until the rows or MassimoRighe run out.
    vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT %1, %2, Indice FROM TabellaAnagrafiche WHERE %1 >= ? ORDER BY %1")
                                                .arg(QLatin1String(campoSql), QLatin1String(altro)),
                                            {testo + QStringLiteral(" ")});
    Proposte p;
    for (int n = 0; !rs.eof() && n < MassimoRighe; rs.moveNext(), ++n) {
        const QString primo = rs.value(0).toString(), secondo = rs.value(1).toString();
        p.testi << (campo == Campo::RagSociale ? primo : primo + QStringLiteral(" - ") + secondo);
        p.indici << std::int32_t(rs.value(2).toLong());
    }
    // Without a hit both lists go back empty, with no padding.
    if (p.testi.isEmpty())
        return p;
    // Only the texts are padded: 3 hits give 8 texts but 3 keys, so a position must be checked
    // against indici before its key is read.
    while (p.testi.size() < MinimoProposte)
        p.testi << QString();
    return p;
}

int ClientiPrenotazioneSpiaggia::inserisci(QList<ClienteSpiaggia> &clienti, int riga, const ClienteSpiaggia &cliente, bool intestatario)
{
    // A negative row or one past the end counts as a new one: row 7 in a list of 3 appends and
    // becomes row 4.
    if (riga <= 0 || riga > clienti.size()) {
        clienti.append(ClienteSpiaggia());
        riga = int(clienti.size());
    }
    // Marks are cleared before the row is written, so its own mark can be set afterwards. When the
    // customer is not the holder, the other rows keep theirs.
    if (intestatario)
        for (ClienteSpiaggia &c : clienti)
            c[ClienteSpiaggia::ClienteIntestatario].clear();
    ClienteSpiaggia &c = clienti[riga - 1];
    // The loop depends on the order of the column enumerators. Cells outside this range keep what
    // the row held, apart from the two set below.
    for (int col = ClienteSpiaggia::CodiceAnagrafica; col <= ClienteSpiaggia::IndiceCliente; ++col)
        c[col] = cliente[col];
    c[ClienteSpiaggia::ClienteIntestatario] = intestatario ? QStringLiteral("1") : QStringLiteral("0");
    c[ClienteSpiaggia::MaschioFemmina] = cliente[ClienteSpiaggia::MaschioFemmina];
    return riga;
}

std::optional<bookings::ClientiDaRegistrare::Scelta>
ClientiPrenotazioneSpiaggia::daRegistrare(const QList<ClienteSpiaggia> &clienti, const std::function<bool()> &conferma)
{
    return bookings::ClientiDaRegistrare::scegli(righe(clienti), ClienteSpiaggia::RagSociale, conferma);
}

bookings::RigheTesto ClientiPrenotazioneSpiaggia::righe(const QList<ClienteSpiaggia> &clienti)
{
    // Cells are copied in index order, so the ClienteSpiaggia column numbers also address the text
    // rows; clienti() relies on this to read them back.
    bookings::RigheTesto out(ClienteSpiaggia::Colonne);
    for (const ClienteSpiaggia &c : clienti)
        out.aggiungi(QStringList(c.celle.begin(), c.celle.end()));
    return out;
}

QList<ClienteSpiaggia> ClientiPrenotazioneSpiaggia::clienti(const bookings::RigheTesto &righe)
{
    QList<ClienteSpiaggia> out;
    for (int r = 0; r < righe.righe(); ++r) {
        ClienteSpiaggia c;
        for (int col = 0; col < ClienteSpiaggia::Colonne; ++col)
            c[col] = righe.cella(r, col);
        out.append(c);
    }
    return out;
}

const std::vector<ClientiPrenotazioneSpiaggia::CampoCliente> &ClientiPrenotazioneSpiaggia::campi()
{
    // Each entry gives the cell, the column of the booking's row and the field of the card. The
    // last two differ only for the notes: "NoteCliente" in the booking, "Note" on the card.
    static const std::vector<CampoCliente> c = {
        {ClienteSpiaggia::CodiceAnagrafica, "CodiceAnagrafica", "CodiceAnagrafica"},
        {ClienteSpiaggia::RagSociale, "RagSociale", "RagSociale"},
        {ClienteSpiaggia::Nome, "Nome", "Nome"},
        {ClienteSpiaggia::Cognome, "Cognome", "Cognome"},
        {ClienteSpiaggia::Indirizzo, "Indirizzo", "Indirizzo"},
        {ClienteSpiaggia::Cap, "Cap", "Cap"},
        {ClienteSpiaggia::Comune, "Comune", "Comune"},
        {ClienteSpiaggia::Provincia, "Provincia", "Provincia"},
        {ClienteSpiaggia::Piva, "Piva", "Piva"},
        {ClienteSpiaggia::CodiceFiscale, "CodiceFiscale", "CodiceFiscale"},
        {ClienteSpiaggia::Cellulare, "Cellulare", "Cellulare"},
        {ClienteSpiaggia::Telefono, "Telefono", "Telefono"},
        {ClienteSpiaggia::Fax, "Fax", "Fax"},
        {ClienteSpiaggia::NoteCliente, "NoteCliente", "Note"},
        {ClienteSpiaggia::MaschioFemmina, "MaschioFemmina", "MaschioFemmina"},
    };
    return c;
}

const shared::TabellaRecord &ClientiPrenotazioneSpiaggia::scheda()
{
    static const shared::TabellaRecord t = [] {
        shared::TabellaRecord s(QStringLiteral("TabellaAnagrafiche"));
        for (const CampoCliente &c : campi())
            s.proprie(shared::TipoValore::Testo, {c.scheda});
        // These two have no cell in the frame, so they are declared apart from the loop.
        s.proprie(shared::TipoValore::Testo, {"Email", "Web"});
        return s;
    }();
    return t;
}

shared::RigaRecord ClientiPrenotazioneSpiaggia::valori(const ClienteSpiaggia &c, std::int32_t indice)
{
    shared::RigaRecord r(scheda(), indice);
    // Only an empty sex is skipped. Other empty cells are still set, so an address cleared in the
    // frame is cleared in the card's values as well.
    for (const CampoCliente &campo : campi())
        if (campo.cella != ClienteSpiaggia::MaschioFemmina || !c[campo.cella].isEmpty())
            r.imposta(QString::fromLatin1(campo.scheda), c[campo.cella]);
    return r;
}

shared::RigaRecord ClientiPrenotazioneSpiaggia::nuova(const ClienteSpiaggia &c)
{
    // Key 0 stands for a card not stored yet. valori() never sets Email and Web, so they are added
    // here for new cards only.
    shared::RigaRecord r = valori(c, 0);
    r.imposta(QStringLiteral("Email"), QString()).imposta(QStringLiteral("Web"), QString());
    return r;
}

} // namespace vm::beach
