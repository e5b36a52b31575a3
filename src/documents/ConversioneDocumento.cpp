#include "documents/ConversioneDocumento.h"

#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/RateRifatturate.h"
#include "documents/ValoriDocumento.h"

#include "shared/ControlloPermessi.h"
#include "shared/Conversioni.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "db/Database.h"

namespace vm::documents {

namespace {

using Icona = shared::Avvisi::Icona;

const QString Si = QStringLiteral("si");

} // namespace

ConversioneDocumento::ConversioneDocumento(shared::StatoGlobale &stato, shared::GestoreErrori &errori, DialoghiDocumento &dialoghi,
                                           MotoreDocumento &motore)
    : m_stato(stato), m_errori(errori), m_dialoghi(dialoghi), m_motore(motore)
{
}

std::optional<bool> ConversioneDocumento::Fatturata(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    const vm::db::Recordset rs =
        db.openRecordset(QStringLiteral("SELECT BoFatturata FROM Testate WHERE ") + ChiaveDocumento::condizione(), chiave.parametri());
    if (rs.eof())
        return std::nullopt;
    return rs.value(0).toString() == Si;
}

bool ConversioneDocumento::RegistraComeFatturata(const vm::db::Database &db, const ChiaveDocumento &chiave)
{
    const std::optional<bool> fatturata = Fatturata(db, chiave);
    if (!fatturata || *fatturata)
        return fatturata.value_or(false);
    vm::db::Params p{Si};
    const vm::db::Params k = chiave.parametri();
    p.insert(p.end(), k.begin(), k.end());
    db.execute(QStringLiteral("UPDATE Testate SET BoFatturata = ? WHERE ") + ChiaveDocumento::condizione(), p);
    return false;
}

ConversioneDocumento::Esito ConversioneDocumento::Converti(const QString &nuovoTipo, const QString &nuovaData, const QString &nuovoNro,
                                                          const std::function<void()> &riassegnata)
{
    ModelloDocumento &doc = m_motore.doc;
    // Refused before the content is re-keyed: a user who may only read keeps the source shown.
    if (!MotoreDocumento::ScritturaConsentita(m_stato)) {
        m_dialoghi.messaggio(shared::ControlloPermessi::messaggioNegato(), Icona::Attenzione);
        return Esito::NonRegistrato;
    }
    const bool modificato = doc.DocumentoModificato;
    doc.DocumentoModificato = false;
    if (nuovoTipo.trimmed().isEmpty()) {
        m_dialoghi.messaggio(QStringLiteral("Selezionare un Tipo di Documento"), Icona::Informazione);
        return Esito::TipoMancante;
    }
    if (!shared::LeggiData(nuovaData)) {
        m_dialoghi.messaggio(QStringLiteral("Inserire un Data Valida"), Icona::Attenzione);
        return Esito::DataNonValida;
    }
    if (NumeroIniziale(nuovoNro) <= 0) {
        m_dialoghi.messaggio(QStringLiteral("Inserire un Numero Doc Valido"), Icona::Attenzione);
        return Esito::NumeroNonValido;
    }
    // A number the Long field cannot take as typed ("15bis", "1,5", "1.234,50", beyond it) is
    // refused by the box's name, never converted under another number.
    const shared::NumeroLetto letto = shared::LeggiNumeroCampo(nuovoNro, QStringLiteral("N.ro"), RegolaNumeroDocumento());
    if (!letto) {
        m_dialoghi.messaggio(letto.messaggio, Icona::Attenzione);
        return Esito::NumeroNonValido;
    }
    const auto numero = std::int32_t(*letto.valore);

    // The document converted is the one whose content is shown: its key as loaded, not another
    // typed into the boxes since and not loaded, whose mark and reference would be wrong.
    std::optional<ChiaveDocumento> origine = m_motore.chiaveDelContenuto();
    if (!origine) {
        const std::optional<vm::DateTime> data = DataDocumento(doc.DataDoc);
        const std::optional<std::int32_t> nro = NumeroDocumento(doc.NroDoc);
        if (data && nro)
            origine = ChiaveDocumento{doc.TipoDoc, *data, *nro};
    }
    // Only a stored source has a mark to set or instalments to settle.
    const bool registrata = m_motore.ContenutoRegistrato();

    // The delivery note invoiced by this conversion: its key as stored, when it is one.
    std::optional<ChiaveDocumento> bolla;
    bool giaFatturata = false;
    if (registrata && nuovoTipo == QLatin1String("Fattura") && origine->TipoDoc == QLatin1String("Bolla")) {
        bolla = origine;
        // A mark that cannot be read counts as set: the operator is asked.
        const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
        const std::optional<bool> segnata =
            db ? m_errori.value([&] { return Fatturata(*db, *bolla); }, std::optional<bool>(true)) : std::optional<bool>(true);
        giaFatturata = segnata.value_or(false);
        if (giaFatturata && !m_dialoghi.domanda(DomandaGiaFatturata(), Icona::Nessuna))
            return Esito::GiaFatturata;
    }
    // The source whose sale the new document bills again: what it still owes is owed on the new one.
    const std::optional<ChiaveDocumento> rifatturata =
        registrata && RateRifatturate::RifatturaLaVendita(origine->TipoDoc, nuovoTipo) ? origine : std::nullopt;
    // Converted into the new type already (a receipt invoiced): billed again only as the operator agrees.
    const bool altroTipo = rifatturata && rifatturata->TipoDoc.compare(nuovoTipo, Qt::CaseInsensitive) != 0;
    bool giaConvertita = false;
    if (altroTipo) {
        // A reference that cannot be read counts as found: the operator is asked.
        const std::optional<vm::db::Database> db = m_errori.open(m_stato.programma.PercorsoArchivio);
        giaConvertita =
            !db || m_errori.value([&] { return !RateRifatturate::FattiDa(*db, *rifatturata, nuovoTipo, std::nullopt).empty(); }, true);
        if (giaConvertita && !m_dialoghi.domanda(DomandaGiaFatturata(rifatturata->TipoDoc), Icona::Nessuna))
            return Esito::GiaFatturata;
    }

    // What the form shows, given back when the source turns out changed elsewhere.
    const ModelloDocumento mostrato = doc;
    if (doc.RifTipoDoc.trimmed().isEmpty() && doc.RifDataDoc.trimmed().isEmpty() && doc.RifNroDoc.trimmed().isEmpty()) {
        const QString tipo = origine ? origine->TipoDoc : doc.TipoDoc;
        doc.RifTipoDoc = tipo == QLatin1String("Bolla") ? QStringLiteral("D.D.T.") : tipo;
        doc.RifDataDoc = origine ? origine->DataDoc.toDateText() : doc.DataDoc;
        doc.RifNroDoc = origine ? QString::number(origine->NroDoc) : doc.NroDoc;
    }
    doc.TipoDoc = nuovoTipo;
    doc.DataDoc = nuovaData;
    doc.NroDoc = QString::number(numero);
    doc.NumeroNuovoDocumento = 0;
    if (riassegnata)
        riassegnata();
    doc.Pagato = false;

    MotoreDocumento::OpzioniRegistrazione opzioni;
    // Found again at each run of the save's write, which may run again after a lock.
    std::optional<shared::AltraPostazione::Conflitto> altrove;
    opzioni.confronto = [&](const vm::db::Database &db) {
        altrove = m_motore.ComeCaricato(db);
        return altrove;
    };
    if (bolla || rifatturata) {
        opzioni.nellaTransazione = [&](const vm::db::Database &db, const ChiaveDocumento &nuovo) {
            // Invoiced by another workstation since the question: the operator did not agree to
            // bill it twice.
            if (bolla && RegistraComeFatturata(db, *bolla) && !giaFatturata)
                throw shared::GestoreErrori::Interrotta(
                    0, QStringLiteral("nel frattempo un'altra postazione ha fatturato la Bolla ") + bolla->DataDoc.toDateText()
                           + QStringLiteral(" n.ro ") + QString::number(bolla->NroDoc) + u'.');
            // A conversion onto the source's own key is a save of it, which bills nothing again.
            const bool stesso = rifatturata && nuovo.TipoDoc.compare(rifatturata->TipoDoc, Qt::CaseInsensitive) == 0
                                && nuovo.DataDoc.dayNumber() == rifatturata->DataDoc.dayNumber() && nuovo.NroDoc == rifatturata->NroDoc;
            // Converted by another workstation since the question: the operator did not agree to
            // bill it twice.
            if (altroTipo && !giaConvertita && !RateRifatturate::FattiDa(db, *rifatturata, nuovoTipo, nuovo).empty())
                throw shared::GestoreErrori::Interrotta(
                    0, QStringLiteral("nel frattempo un'altra postazione ha fatturato la ") + rifatturata->TipoDoc + u' '
                           + rifatturata->DataDoc.toDateText() + QStringLiteral(" n.ro ") + QString::number(rifatturata->NroDoc) + u'.');
            if (rifatturata && !stesso)
                RateRifatturate::Rifattura(db, *rifatturata, nuovo);
        };
    }
    const bool conMessaggi = doc.ConMessaggi;
    doc.ConMessaggi = true;
    const EsitoRegistrazione registrazione = m_motore.Registra(opzioni);
    doc.ConMessaggi = conMessaggi;
    if (!registrazione.registrato && altrove && registrazione.motivo == MotivoRifiuto::CambiatoNelFrattempo) {
        // Nothing was written: the source is shown again as it was, typing included.
        doc = mostrato;
        doc.DocumentoModificato = modificato;
        if (!m_dialoghi.rifiutoPrimaDi(*altrove, Azione()))
            return Esito::AltraPostazione;
        // The document whose content was converted, whatever key was typed into the boxes since.
        if (origine) {
            doc.TipoDoc = origine->TipoDoc;
            doc.DataDoc = origine->DataDoc.toDateText();
            doc.NroDoc = QString::number(origine->NroDoc);
        }
        doc.DocumentoModificato = false;
        m_motore.Aggiorna_Click();
        return Esito::Ricaricato;
    }
    if (!registrazione.registrato) {
        // The re-keyed content is not stored: leaving it asks first.
        doc.DocumentoModificato = true;
        return Esito::NonRegistrato;
    }
    return Esito::Registrato;
}

} // namespace vm::documents
