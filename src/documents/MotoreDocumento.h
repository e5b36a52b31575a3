#pragma once

#include "documents/EsitoDocumento.h"
#include "documents/ModelloDocumento.h"
#include "documents/PagamentiDocumentoLetti.h"
#include "documents/RighePagamenti.h"
#include "documents/RigheRicordate.h"

#include "shared/AltraPostazione.h"
#include "shared/Avvisi.h"
#include "shared/RecordLetto.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace vm::db {
class Database;
}

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

class DialoghiDocumento;
struct PagamentiDocumentoDopoScrittura;

// The document engine: the procedures of the document form that load, total, check, save and
// delete the document it shows, and serve the other forms' requests. It works on its model
// (`doc`), which the form binds its controls to; the invoices, receipts and credit notes made by
// the booking, hall and beach documents and the statistics go through the same procedures.
//
// Each save and each delete is one transaction: on any failure nothing of it stays and the
// operator is told. The questions come before the transaction, and the checks they answered are
// repeated inside it: a document number is given inside the save, so that two workstations never
// store the same number. A save that stores nothing leaves the document unsaved.
class MotoreDocumento
{
public:
    // What a caller may add to a save: `soloNuovo` refuses a document whose key, or whose number
    // of its type in the year, is already stored (the documents handed over by the bookings);
    // `controllo` repeats the caller's own check inside the save's transaction, before anything is
    // written (a text refuses the save with that reason: the deposits billed changed meanwhile);
    // `nellaTransazione` writes what must go with the document (deposits marked billed) in the
    // save's own transaction, given the key the document was stored under. `confronto` runs
    // first inside the transaction: whether the record the document bills (the booking a form
    // loaded) stands as loaded; a clash stores nothing and the engine says nothing, for the caller,
    // which keeps the clash its hook found, tells the operator and offers the reload.
    struct OpzioniRegistrazione {
        bool soloNuovo = false;
        std::function<std::optional<shared::AltraPostazione::Conflitto>(const vm::db::Database &db)> confronto;
        std::function<QString(const vm::db::Database &db)> controllo;
        std::function<void(const vm::db::Database &db, const ChiaveDocumento &chiave)> nellaTransazione;
    };

    // What the form's activation did with the open-document request.
    struct EsitoRichiesta {
        bool servita = false; // false: no request, or the shown document could not be left
        EsitoCaricamento caricamento = EsitoCaricamento::NonRegistrato;
        std::optional<EsitoRegistrazione> registrazione; // the silent save asked by the sender
        QString rifiutata; // the document asked for, when the shown one could not be left
    };

    MotoreDocumento(shared::StatoGlobale &stato, shared::GestoreErrori &errori, DialoghiDocumento &dialoghi);

    // Multi-company mode: the company code is stored with the document.
    void setMultiAzienda(bool multiAzienda) { m_multiAzienda = multiAzienda; }

    // The totals and the VAT summary of the lines (CalcoloDocumento), with the VAT table and the
    // tax label as they stand now.
    void CalcolaFatt();
    void AggiornaTabellaIva();
    // The body check (ControlloCorpo).
    void Controlla_Corpo_Fattura();

    // Loads the document of the key in TipoDoc, DataDoc and NroDoc, after offering to save the
    // shown one when it has changes. A key without a document gives an empty form for a new one.
    EsitoCaricamento Aggiorna_Click();
    // The key the shown content was last loaded under (stored or started new): a key typed into
    // the boxes and not loaded is not it.
    const std::optional<ChiaveDocumento> &chiaveDelContenuto() const { return m_caricata; }
    // Whether the shown content was loaded from a stored document (not started as a new one).
    bool ContenutoRegistrato() const { return m_caricata && m_letto.trovato(); }
    // Whether the key in TipoDoc, DataDoc and NroDoc is the one the shown content was loaded under.
    bool ChiaveMostrataCaricata() const;
    // Inside the caller's operation (a print's reading, a conversion's write): whether the
    // document the shown content was loaded from stands as loaded, compared as its save compares
    // it; the clash, naming the document, when it was changed or deleted since, or when a document
    // was stored under the key of one that was not stored at the load. Nothing when nothing was loaded.
    std::optional<shared::AltraPostazione::Conflitto> ComeCaricato(const vm::db::Database &db) const;
    // The document as the messages name it: "il documento Fattura del 02/01/2025 n.ro 1".
    static shared::AltraPostazione::Record NomeDocumento(const ChiaveDocumento &chiave);
    // Checks, totals and stores the document with its lines and instalments, then reloads it.
    // With ConMessaggi false it asks nothing and reports no success; a document it may not store
    // (one that would replace another, a wrong VAT code) is refused with a message saying why.
    EsitoRegistrazione Registra_Click();
    EsitoRegistrazione Registra(const OpzioniRegistrazione &opzioni);
    // Deletes the document of the key with its lines and instalments; its recorded settlements
    // stay, open again. True when it was deleted.
    bool Cancella_Click();
    // The question before the shown document is left: true when the caller may go on (saved, or
    // the changes are dropped), false when the operator wanted them saved and the save refused.
    // `registrato`, when given, tells whether the changes were stored.
    bool ModificareDoc(bool *registrato = nullptr);
    // The save that the question's "Sì" makes: silent; true when the document was stored.
    bool SalvaModifiche();

    // A new document of the shown type: today, the next number of its numbering group.
    EsitoCaricamento Nuovo_Click();
    // Loads the document that has the number in NroDoc within the shown type's numbering group
    // and the year of DataDoc, taking its type and date.
    EsitoCaricamento LeggiDaNro_Click();
    // Saves or deletes, silently, the document of the number in NroDoc (as LeggiDaNro_Click
    // finds it).
    EsitoRegistrazione RegistraDocDaEsterno();
    bool CancellaDocDaEsterno();

    // The form's activation: serves the open-document request of the shared state.
    EsitoRichiesta ServiRichiestaApriDocumento();

    // The stored types that the type list lacks, in the order the archive gives them.
    QStringList ClassificaNuoviDocumenti(const QStringList &lista) const;

    ModelloDocumento doc;

    static QString DomandaSalvare() { return QStringLiteral("Salvare Modifiche Documento?"); }

    // Whether the logged-in user may write documents (the documents' right, not read-only): every
    // save and delete of a user who may not is refused, whatever reached it (the form's buttons, a
    // leaving question, a hand-over, a conversion, a document made from a booking, a window opened
    // through the registry), with the shared refusal and before anything is written. A sender
    // that writes a document's rows itself asks first.
    static bool ScritturaConsentita(const shared::StatoGlobale &stato);

private:
    EsitoRegistrazione rifiuta(MotivoRifiuto motivo, const QString &messaggio, shared::Avvisi::Icona icona);
    // Whether the key is the one whose stored document the shown content was loaded from (or
    // started as, for a new one): a silent save writes that key only, and asks as the button
    // does before it updates any other stored document.
    bool chiaveCaricata(const ChiaveDocumento &chiave) const;
    // Aggiorna_Click, the document taken from `letto` (the save's reading of what it stored)
    // instead of read again, with what the save found beside it (`dopo`); nullptr: read.
    EsitoCaricamento carica(shared::RecordLetto *letto, const PagamentiDocumentoDopoScrittura *dopo = nullptr);
    // The grid's lines as the last load made them, for the VAT table and edit mark in use now.
    RigheRicordate &ricordate();

    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    DialoghiDocumento &m_dialoghi;
    bool m_multiAzienda = false;
    std::optional<ChiaveDocumento> m_caricata; // the key of the last load
    shared::RecordLetto m_letto;               // the document as the last load read it
    RigheRicordate m_ricordate;                // its lines as the load made them, while m_letto holds them
    PagamentiDocumentoLetti m_accanto;         // what the last load read beside the document, at its moment
};

} // namespace vm::documents
