/*
 * Declares which tables and columns make up a beach booking and turns the form's texts into typed
 * rows of that declaration. The declaration is built once, and each row made here is tied to one
 * of its tables. The loaded booking and the present one go through the same conversions, so a
 * difference between them comes from their data and not from the way it was read. Columns are set
 * by name, while the parts are found by their place in the declaration, which must therefore
 * follow the order of the enum.
 */
#include "beach/RecordPrenotazioneSpiaggia.h"

#include "beach/ClientiPrenotazioneSpiaggia.h"

#include "bookings/CampiScheda.h"

namespace vm::beach {

namespace {

using bookings::CampiScheda;
using shared::RigaRecord;
using shared::RuoloColonna;
using shared::TabellaRecord;
using shared::TipoValore;

// Gives the whole-number columns one value type, long long, whatever integer type
// CampiScheda::numero returns.
vm::db::Value numero(const QString &testo)
{
    return static_cast<long long>(CampiScheda::numero(testo));
}

} // namespace

const shared::RecordDichiarato &RecordPrenotazioneSpiaggia::dichiarato()
{
    // Built on the first call and kept for the life of the program, so the references handed out
    // stay valid.
    static const shared::RecordDichiarato record(
        TabellaRecord(QStringLiteral("TabellaPrenotazioniSpiaggia"))
            .proprie(TipoValore::Intero, {"NumeroPrenotazione"})
            .proprie(TipoValore::Data, {"DataPrenotazione"})
            .proprie(TipoValore::Testo, {"Stato", "NotePrenotazione"})
            .proprie(TipoValore::Numero, {"Abbuono"})
            // What a document made from the booking, or its charge to a room, leaves on it.
            .colonne(RuoloColonna::DalForm, TipoValore::Intero, {"Saldato"})
            .colonne(RuoloColonna::DalForm, TipoValore::Testo, {"Riferimento"})
            .colonne(RuoloColonna::Calcolata, TipoValore::Numero, {"TotaleAcconto", "Totale"}),
        {TabellaRecord(QStringLiteral("TabellaMovimentiSpiaggia"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QString::fromLatin1(PrenotazioneSpiaggia::TipoPosto))
             .posizione(QStringLiteral("IndiceRiga"))
             .proprie(TipoValore::Testo, {"CodiceArticolo", "Descrizione", "Numero"})
             .proprie(TipoValore::Data, {"Dal", "Al"}),
         TabellaRecord(QStringLiteral("TabellaMovimentiSpiaggia"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QString::fromLatin1(PrenotazioneSpiaggia::TipoRiga))
             .posizione(QStringLiteral("IndiceRiga"))
             .proprie(TipoValore::Data, {"Dal", "Al", "DalRiferimento", "AlRiferimento"})
             .proprie(TipoValore::Testo, {"Listino", "CodiceArticolo", "Descrizione", "Settore", "CodiceArticoloRiferimento",
                                          "NumeroArticoloRiferimento"})
             .proprie(TipoValore::Numero, {"Qta", "PrezzoUnitario", "Avere", "Iva"})
             .proprie(TipoValore::Intero, {"IndiceTab"}),
         TabellaRecord(QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .posizione(QStringLiteral("IndiceRiga"))
             .proprie(TipoValore::Testo, {"CodiceAnagrafica", "RagSociale", "Nome", "Cognome", "Indirizzo", "Cap", "Comune", "Provincia",
                                          "Piva", "CodiceFiscale", "Cellulare", "Telefono", "Fax", "NoteCliente", "MaschioFemmina"})
             .proprie(TipoValore::Intero, {"IndiceCliente", "ClienteIntestatario"}),
         // The deposits window's: never written by the save, part of what a delete compares.
         TabellaRecord(QStringLiteral("TabellaMovimentiSpiaggia"))
             .legata(QStringLiteral("IndicePrenotazioneAssociata"))
             .dove(QStringLiteral("Tipo"), QString::fromLatin1(PrenotazioneSpiaggia::TipoAcconto))});
    return record;
}

// Serves both the present and the loaded header. TotaleAcconto and Totale are left unset: they are
// declared Calcolata, and the save works them out from the stored rows.
RigaRecord RecordPrenotazioneSpiaggia::testata(const TestataPrenotazioneSpiaggia &t)
{
    RigaRecord r(dichiarato().testata(), CampiScheda::numero(t.indice));
    // Stato is cut to 50 characters and Riferimento to 250, while the notes go in whole. As the
    // cut is made here, a reference of 260 characters is shortened alike on the loaded and the
    // present side and does not look changed.
    r.imposta(QStringLiteral("NumeroPrenotazione"), numero(t.numeroPrenotazione))
        .imposta(QStringLiteral("DataPrenotazione"), CampiScheda::dataONull(t.dataPrenotazione))
        .imposta(QStringLiteral("Stato"), t.stato.left(50))
        .imposta(QStringLiteral("Abbuono"), CampiScheda::importo(t.abbuono))
        .imposta(QStringLiteral("NotePrenotazione"), t.notePrenotazione)
        .imposta(QStringLiteral("Saldato"), t.saldato ? 1 : 0)
        .imposta(QStringLiteral("Riferimento"), t.riferimento.left(250));
    return r;
}

// Lays the loaded and the present booking side by side, header and parts, for the comparison and
// the write that follow. Both sides pass through the same three lambdas; a conversion added to one
// side alone would make untouched rows differ.
shared::RecordDelForm RecordPrenotazioneSpiaggia::delForm(const PrenotazioneSpiaggia &p, const PrenotazioneSpiaggiaCaricata &caricata)
{
    const auto &parti = dichiarato().parti();
    const auto perPosti = [&](const QList<PostoPrenotazioneSpiaggia> &posti) {
        QList<RigaRecord> out;
        for (int k = 0; k < posti.size(); ++k) {
            const PostoPrenotazioneSpiaggia &x = posti[k];
            RigaRecord r(parti[Posti], CampiScheda::numero(x.indice));
            // The position is the place's rank in the list, from 1, so the order of the list is
            // what gets stored; removing the second of four places gives the last two positions 2
            // and 3.
            r.imposta(QStringLiteral("IndiceRiga"), k + 1)
                .imposta(QStringLiteral("CodiceArticolo"), x.codice.left(50))
                .imposta(QStringLiteral("Descrizione"), x.descrizione)
                .imposta(QStringLiteral("Numero"), x.numero.left(50))
                .imposta(QStringLiteral("Dal"), CampiScheda::dataONull(x.dal))
                .imposta(QStringLiteral("Al"), CampiScheda::dataONull(x.al));
            out << r;
        }
        return out;
    };
    const auto perRighe = [&](const QList<RigaSpiaggia> &righe) {
        QList<RigaRecord> out;
        using S = RigaSpiaggia;
        for (int i = 0; i < righe.size(); ++i) {
            const RigaSpiaggia &x = righe[i];
            // The row keeps the key of its own Indice cell, so a line that has moved in the grid
            // is still tied to its stored row.
            RigaRecord r(parti[Righe], CampiScheda::numero(x[S::Indice]));
            // Position comes from the list order again and the cell IndiceRiga is not read. Codes,
            // list, sector and place number are cut to 50 characters, but Descrizione is not.
            r.imposta(QStringLiteral("IndiceRiga"), i + 1)
                .imposta(QStringLiteral("Dal"), CampiScheda::dataONull(x[S::Dal]))
                .imposta(QStringLiteral("Al"), CampiScheda::dataONull(x[S::Al]))
                .imposta(QStringLiteral("Listino"), x[S::Listino].left(50))
                .imposta(QStringLiteral("CodiceArticolo"), x[S::CodiceArticolo].left(50))
                .imposta(QStringLiteral("Descrizione"), x[S::Descrizione])
                .imposta(QStringLiteral("Settore"), x[S::Settore].left(50))
                .imposta(QStringLiteral("Qta"), CampiScheda::importo(x[S::Qta]))
                .imposta(QStringLiteral("PrezzoUnitario"), CampiScheda::importo(x[S::PrezzoUnitario]))
                .imposta(QStringLiteral("Avere"), CampiScheda::importo(x[S::Avere]))
                .imposta(QStringLiteral("Iva"), CampiScheda::importo(x[S::Iva]))
                .imposta(QStringLiteral("CodiceArticoloRiferimento"), x[S::CodiceArticoloRiferimento].left(50))
                .imposta(QStringLiteral("NumeroArticoloRiferimento"), x[S::NumeroArticoloRiferimento].left(50))
                .imposta(QStringLiteral("DalRiferimento"), CampiScheda::dataONull(x[S::DalRiferimento]))
                .imposta(QStringLiteral("AlRiferimento"), CampiScheda::dataONull(x[S::AlRiferimento]))
                .imposta(QStringLiteral("IndiceTab"), numero(x[S::IndiceTab]));
            out << r;
        }
        return out;
    };
    const auto perClienti = [&](const QList<ClienteSpiaggia> &clienti) {
        QList<RigaRecord> out;
        for (int i = 0; i < clienti.size(); ++i) {
            const ClienteSpiaggia &x = clienti[i];
            RigaRecord r(parti[Clienti], CampiScheda::numero(x[ClienteSpiaggia::Indice]));
            // These two are set apart from the loop below because they are whole numbers, while
            // the loop copies cells as text.
            r.imposta(QStringLiteral("IndiceRiga"), i + 1)
                .imposta(QStringLiteral("IndiceCliente"), numero(x[ClienteSpiaggia::IndiceCliente]))
                .imposta(QStringLiteral("ClienteIntestatario"), numero(x[ClienteSpiaggia::ClienteIntestatario]));
            // campi() pairs a column name with a cell, so a customer text column must be in that
            // table as well as in the declaration to reach the row. The texts are not cut here.
            for (const ClientiPrenotazioneSpiaggia::CampoCliente &c : ClientiPrenotazioneSpiaggia::campi())
                r.imposta(QString::fromLatin1(c.riga), x[c.cella]);
            out << r;
        }
        return out;
    };
    shared::RecordDelForm f;
    f.testata = testata(p.testata);
    f.testataCaricata = testata(caricata.valori.testata);
    // Sized to the declaration, four parts, before any is filled. The Acconti entry keeps its
    // default value, because the booking form holds no deposits.
    f.parti.resize(parti.size());
    // The loaded rows come before the present ones in each entry; swapped, an added row would pass
    // for a removed one.
    f.parti[Posti] = {true, perPosti(caricata.valori.posti), perPosti(p.posti)};
    f.parti[Righe] = {true, perRighe(caricata.valori.righe), perRighe(p.righe)};
    f.parti[Clienti] = {true, perClienti(caricata.valori.clienti), perClienti(p.clienti)};
    return f;
}

} // namespace vm::beach
