// The document form's sequences: the documents they start from, opening and closing, and the checks.
#include "tools/soak/ScenarioDocumento.h"

#include "tools/soak/Banco.h"

#include "documents/AccontiDocumento.h"
#include "documents/ArchivioDocumento.h"
#include "documents/CalcoloDocumento.h"
#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"
#include "documents/ValoriDocumento.h"
#include "documents/forms/DocumentForms.h"
#include "documents/forms/DocumentoNew_E.h"

#include "ui/FlexGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>

#include <cmath>

namespace vm::soak {

using documents::DocumentoNew_E;

namespace {

// The documents of the seed are stored through the engine, silently.
class Silenzio : public documents::DialoghiDocumento
{
public:
    // A message from the engine while the seed is stored only reaches the log as a warning; it
    // does not stop the seeding.
    void messaggio(const QString &testo, Icona, const QString & = QString()) override { qWarning("%s", qPrintable(testo)); }
    // Questions are declined, so a seed document that raised one would be answered No.
    bool conferma(const QString &, Icona, const QString & = QString()) override { return false; }
    void occupato() override {}
    bool domanda(const QString &, Icona) override { return false; }
    void notifica(const QString &) override {}
};

// Joins type, date and number with bars, as in Fattura|10/01/2025|1. The snapshots, the owner and
// the agreed documents all use this form, and the checks split it again into exactly three parts,
// so its layout cannot change in one place alone.
QString chiave(const QString &tipo, const vm::DateTime &data, std::int64_t numero)
{
    return tipo + u'|' + data.toDateText() + u'|' + QString::number(numero);
}

} // namespace

// Fills the model archive in two ways: types, customers and bookings are inserted directly, while
// the documents go through MotoreDocumento, so their headers, lines and totals are the ones the
// engine itself writes.
void ScenarioDocumento::semina(Banco &banco)
{
    const vm::db::Database db = banco.db();
    for (const auto &[slot, tipo] : {std::pair{0, "Fattura"}, std::pair{1, "Fattura Differita"}})
        db.execute(QStringLiteral("INSERT INTO TabellaDocumenti (Gruppo, IndiceGruppo, TipoDoc) VALUES (?, ?, ?)"),
                   {QStringLiteral("Fatturazione"), slot, QString::fromLatin1(tipo)});
    int codice = 0;
    // A braced list is evaluated left to right, so the ++codice in the address takes effect before
    // codice is read for the last column: Alberti Gino gets Via 1 and C1, Rossi Mario Via 2 and
    // C2.
    for (const char *nome : {"Alberti Gino", "Rossi Mario", "Rossi Maria", "Zeta srl"})
        db.execute(QStringLiteral("INSERT INTO TabellaAnagrafiche (RagSociale, Indirizzo, Cap, Comune, Provincia, CodiceAnagrafica)"
                                  " VALUES (?, ?, ?, ?, ?, ?)"),
                   {QString::fromLatin1(nome), QStringLiteral("Via %1").arg(++codice), QStringLiteral("47921"), QStringLiteral("Rimini"),
                    QStringLiteral("RN"), QStringLiteral("C%1").arg(codice)});
    Silenzio silenzio;
    documents::MotoreDocumento motore(banco.stato, banco.errori, silenzio);
    const struct {
        const char *tipo;
        int giorno, mese, numero;
        const char *cliente;
    } documenti[] = {{"Fattura", 10, 1, 1, "Rossi Mario"}, {"Fattura", 20, 2, 2, "Zeta srl"},   {"Fattura", 5, 3, 3, "Alberti Gino"},
                     {"Fattura", 2, 4, 4, "Rossi Maria"},  {"Fattura", 8, 5, 5, "Zeta srl"},   {"Fattura Differita", 9, 6, 6, "Rossi Mario"},
                     {"Bolla", 3, 2, 1, "Alberti Gino"},   {"Bolla", 4, 6, 2, "Rossi Mario"}, {"Ricevuta Fiscale", 1, 7, 1, "Zeta srl"}};
    int n = 0;
    for (const auto &d : documenti) {
        documents::ModelloDocumento &doc = motore.doc;
        // The engine has one model for all the documents, so each round must empty its fields and
        // lines first, or a document would inherit what the previous one left.
        doc.pulisci_campi();
        doc.TipoDoc = QString::fromLatin1(d.tipo);
        doc.DataDoc = vm::DateTime::fromDate(2025, d.mese, d.giorno).toDateText();
        doc.NroDoc = QString::number(d.numero);
        doc.RagSociale = QString::fromLatin1(d.cliente);
        doc.Indirizzo = QStringLiteral("Via Roma %1").arg(++n);
        doc.RigheFatt.clear();
        // n was raised just above for the address, so the first document (n = 1) gets two lines,
        // the second three and the third one. For the first that means 1 at 10,50 with Iva 20 and
        // 2 at 20,50 with Iva 10.
        for (int r = 0; r <= n % 3; ++r) {
            documents::RigaFatt riga;
            riga[documents::ColDescrizione] = QStringLiteral("Servizio %1").arg(r + 1);
            riga[documents::ColQta] = QString::number(1 + r);
            riga[documents::ColPrezzoIvaInclusa] = QStringLiteral("%1,50").arg(10 * (r + 1));
            riga[documents::ColIva] = r % 2 ? QStringLiteral("10") : QStringLiteral("20");
            riga[documents::ColScontoArt] = QStringLiteral("0");
            doc.RigheFatt.push_back(riga);
        }
        doc.NumeroNuovoDocumento = 0;
        doc.ConMessaggi = false;
        doc.DocumentoModificato = true;
        motore.Registra_Click();
    }
    prenotazioniDaFatturare(db);
}

// Stores one booking each for rooms, halls and the beach. Each header goes in first, because the
// key aggiungiRiga returns is what its lines and customers carry in IndicePrenotazioneAssociata.
// Header totals agree with the charge lines: 300 for the room, 200 for the hall, 90 for the beach.
void ScenarioDocumento::prenotazioniDaFatturare(const vm::db::Database &db)
{
    const auto giorno = [](int g) { return vm::DateTime::fromDate(2025, 7, g); };
    const std::int32_t camere = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioni"),
                                             {{"NumeroPrenotazione", 1}, {"DataPrenotazione", giorno(1)}, {"PrezziACamera", true},
                                              {"PrezziAPersona", false}, {"PrenotazioneChiusa", 0}, {"Abbuono", 0.0}, {"Totale", 300.0},
                                              {"TotaleAcconto", 50.0}});
    aggiungiRiga(db, QStringLiteral("TabellaMovimenti"),
                 {{"IndicePrenotazioneAssociata", camere}, {"Tipo", QStringLiteral("PrenotazioneCamera")}, {"IndiceRiga", 1},
                  {"NroCamera", QStringLiteral("101")}, {"Dal", giorno(10)}, {"Al", giorno(13)}, {"Avere", 300.0}, {"Iva", 10.0},
                  {"PrenotazioneChiusa", 0}});
    // The deposit repeats the header's TotaleAcconto of 50. EffettuataFatturaRicevuta is not
    // given, so the row starts with whatever the table holds by default.
    aggiungiRiga(db, QStringLiteral("TabellaMovimenti"), {{"IndicePrenotazioneAssociata", camere}, {"Tipo", QStringLiteral("Acconto")},
                                                          {"Descrizione", QStringLiteral("Acconto")}, {"Dare", 50.0}, {"Data", giorno(1)}});
    aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioni"),
                 {{"IndicePrenotazioneAssociata", camere}, {"RagSociale", QStringLiteral("Rossi Mario")}, {"ClienteIntestatario", 1},
                  {"NroCameraCliente", QStringLiteral("101")}, {"DataArrivo", giorno(10)}, {"DataPartenza", giorno(13)},
                  {"TotalePrezzoTrattamento", 0.0}, {"IndiceRiga", 1}});
    const std::int32_t sale = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioniSale"),
                                           {{"NumeroPrenotazione", 1}, {"DataPrenotazione", giorno(2)}, {"RagSociale", QStringLiteral("Zeta srl")},
                                            {"Totale", 200.0}, {"Abbuono", 0.0}});
    aggiungiRiga(db, QStringLiteral("TabellaMovimentiSale"),
                 {{"IndicePrenotazioneAssociata", sale}, {"Tipo", QStringLiteral("PrenotazioneSala")}, {"IndiceRiga", 1},
                  {"CodiceTipologia", QStringLiteral("SALA1")}, {"Dal", giorno(20)}, {"Al", giorno(20)}, {"DaOra", vm::DateTime::fromTime(9, 0)},
                  {"AOra", vm::DateTime::fromTime(13, 0)}, {"Avere", 200.0}, {"Iva", 10.0}});
    const std::int32_t spiaggia = aggiungiRiga(db, QStringLiteral("TabellaPrenotazioniSpiaggia"),
                                               {{"NumeroPrenotazione", 1}, {"DataPrenotazione", giorno(3)}, {"Saldato", 0}, {"Abbuono", 0.0},
                                                {"Totale", 90.0}, {"TotaleAcconto", 0.0}});
    aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                 {{"IndicePrenotazioneAssociata", spiaggia}, {"Tipo", QStringLiteral("PrenotazioneArticolo")}, {"IndiceRiga", 1},
                  {"CodiceArticolo", QStringLiteral("01")}, {"Descrizione", QStringLiteral("Ombrellone")}, {"Numero", QStringLiteral("11")},
                  {"Dal", giorno(10)}, {"Al", giorno(15)}});
    // The charge points back to the article line stored just before it: CodiceArticoloRiferimento
    // 01 and NumeroArticoloRiferimento 11 repeat that line's CodiceArticolo and Numero, and the
    // dates are the same.
    aggiungiRiga(db, QStringLiteral("TabellaMovimentiSpiaggia"),
                 {{"IndicePrenotazioneAssociata", spiaggia}, {"Tipo", QStringLiteral("Attrezzature")}, {"IndiceRiga", 1}, {"Dal", giorno(10)},
                  {"Al", giorno(15)}, {"CodiceArticolo", QStringLiteral("01")}, {"Descrizione", QStringLiteral("Ombrellone")}, {"Qta", 1.0},
                  {"PrezzoUnitario", 90.0}, {"Avere", 90.0}, {"Iva", 10.0}, {"CodiceArticoloRiferimento", QStringLiteral("01")},
                  {"NumeroArticoloRiferimento", QStringLiteral("11")}, {"IndiceTab", 1}});
    aggiungiRiga(db, QStringLiteral("TabellaAnagraficheAssociatePrenotazioniSpiaggia"),
                 {{"IndicePrenotazioneAssociata", spiaggia}, {"RagSociale", QStringLiteral("Alberti Gino")}, {"ClienteIntestatario", 1},
                  {"IndiceRiga", 1}});
}

QList<PesoScrittura> ScenarioDocumento::scrittureAltrove() const
{
    // The weights add up to 11, and the three document writes take 6 of them.
    return {{Scrittura::Documento, Area::Camere, 2}, {Scrittura::Documento, Area::Sale, 2}, {Scrittura::Documento, Area::Spiaggia, 2},
            {Scrittura::Acconto, Area::Camere, 1},   {Scrittura::Acconto, Area::Spiaggia, 1}, {Scrittura::PrezzoCamera, Area::Camere, 1},
            {Scrittura::Servizio, Area::Sale, 1},    {Scrittura::Nota, Area::Spiaggia, 1}};
}

QList<RigaMostrata> ScenarioDocumento::righeMostrate() const
{
    // The owner is the document whose content the form holds, which may differ from the key in its
    // boxes once another number has been typed. An empty owner stands for a new document, which
    // has no stored row to report.
    if (m_proprietario.isEmpty())
        return {};
    return {{QStringLiteral("Testate"), m_proprietario}};
}

bool ScenarioDocumento::consente(const QString &tabella, const QString &chiave, const QString &colonna, const QString &, const Passo &) const
{
    // A deposit's row (or its mark) another workstation wrote: its mark goes with the deleted
    // deposits' document that billed it.
    if (tabella == QLatin1String("TabellaMovimenti") && (colonna.isEmpty() || colonna == QLatin1String("EffettuataFatturaRicevuta")))
        return m_accontiTolti.contains(chiave);
    // For a header, being the document shown is not enough here: a question about it must have
    // been agreed to during this move, since prima() empties both sets. Any other column of
    // TabellaMovimenti also ends here and gets false.
    return tabella == QLatin1String("Testate") && m_consentiti.contains(chiave);
}

void ScenarioDocumento::apri(Banco &banco, Caso &)
{
    // The lambda runs when printers are asked for, so it reads m_banco at that time; each call
    // builds a new Printers that writes its PDF files into the bench's own folder.
    contesto(banco).printers = [this] {
        reports::Printers p({}, QString());
        p.setPdfFolder(m_banco->cartella.path());
        return p;
    };
    documents::DocumentForms::registerIn(*m_ctx);
    // A question is about what the engine's model holds while it is up: its key is the one the
    // operator agrees to change.
    banco.dialogs.osservatore = [this](const RisposteCasuali::Domanda &d) {
        // Only a Yes adds to the agreed sets. After a No, a change to a document other than the
        // owner is reported by controlla().
        if (d.risposta != vm::ui::Answer::Yes)
            return;
        if (d.testo.contains(QLatin1String("aggiornando un Documento")) || d.testo.contains(QLatin1String("Cancella in modo definitivo")))
            m_consentiti.insert(chiaveDelModello());
        // A deposits' document deleted takes its deposits' mark with it.
        if (d.testo.contains(QLatin1String("Cancella in modo definitivo")))
            if (DocumentoNew_E *f = modulo()) {
                // The deposits are looked up while the question is still up, because the deletion
                // can start only once the answer is returned; afterwards the document would no
                // longer be there to lead to them.
                const documents::ModelloDocumento &m = f->doc();
                const auto data = documents::DataDocumento(m.DataDoc);
                const auto numero = documents::NumeroDocumento(m.NroDoc);
                if (data && numero)
                    for (const std::int32_t acconto : documents::AccontiDocumento::Fatturati(m_banco->db(), {m.TipoDoc, *data, *numero}))
                        m_accontiTolti.insert(QString::number(acconto));
            }
        // Takes the document to be replaced from the question's own text, as it need not be the
        // one in the model: "(Fattura Differita del 09/06/2025 n.ro 6)" gives Fattura
        // Differita|09/06/2025|6. The captured date and number go into the key as written, so they
        // must match what chiave() produces.
        static const QRegularExpression sostituito(QStringLiteral("\\((.+) del (\\d\\d/\\d\\d/\\d\\d\\d\\d) n\\.ro (\\d+)\\)"));
        const QRegularExpressionMatch m = sostituito.match(d.testo);
        if (d.testo.contains(QLatin1String("sostituendo")) && m.hasMatch())
            m_consentiti.insert(m.captured(1) + u'|' + m.captured(2) + u'|' + m.captured(3));
    };
    // The observer is in place before the form is shown, so a question raised while it opens is
    // seen too.
    mostra();
    // Right after opening, boxes and content belong together, so the boxes' key names the owner.
    // If they hold no valid key the owner is empty, and controlla() describes the content as a new
    // document.
    m_proprietario = chiaveMostrata();
}

// Null when the form is not open. comeRegistrato() and controllaMostrato() use the result without
// a test, so they may be called only after it has been checked, as controlla() does.
DocumentoNew_E *ScenarioDocumento::modulo() const
{
    return m_banco->forms.find<DocumentoNew_E>();
}

DocumentoNew_E &ScenarioDocumento::mostra()
{
    DocumentoNew_E &f = m_banco->forms.show<DocumentoNew_E>();
    Banco::assesta();
    return f;
}

// The key as the boxes read now, whether or not that document is loaded or even stored. Empty when
// the form is closed or when the date or the number does not parse.
QString ScenarioDocumento::chiaveMostrata() const
{
    const DocumentoNew_E *f = modulo();
    if (!f)
        return QString();
    const auto data = documents::DataDocumento(f->DataDoc->text());
    const auto numero = documents::NumeroDocumento(f->NroDoc->text());
    return data && numero ? chiave(f->TipoDoc->currentText(), *data, *numero) : QString();
}

// The same key taken from the engine's model instead of the boxes. The two can differ while a
// typed number has not been loaded yet, and the engine's questions are about the model.
QString ScenarioDocumento::chiaveDelModello() const
{
    DocumentoNew_E *f = modulo();
    if (!f)
        return QString();
    const documents::ModelloDocumento &d = f->doc();
    const auto data = documents::DataDocumento(d.DataDoc);
    const auto numero = documents::NumeroDocumento(d.NroDoc);
    return data && numero ? chiave(d.TipoDoc, *data, *numero) : QString();
}

void ScenarioDocumento::chiudi()
{
    // The observer looks up the form and the database, so it is removed before the form closes; a
    // question raised by the closing is still answered and kept, but no longer adds consent.
    m_banco->dialogs.osservatore = {};
    ScenarioModulo::chiudi();
}

// Maps each document's key to its header row followed by its line rows, one text line per row with
// every column. Comparing two such texts shows any change to the document, and lines stored
// without a header still get an entry of their own.
QMap<QString, QString> ScenarioDocumento::istantanea() const
{
    QMap<QString, QString> out;
    const vm::db::Database db = m_banco->db();
    for (const char *tabella : {"Testate", "Righe"}) {
        vm::db::Recordset rs = db.openRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(tabella)
                                                + QStringLiteral(" ORDER BY TipoDoc, DataDoc, NroDoc"));
        for (; !rs.eof(); rs.moveNext()) {
            QStringList valori;
            // A null is written as a word, so a column going from null to empty text still counts
            // as a change.
            for (int c = 0; c < rs.fieldCount(); ++c)
                valori << (rs.value(c).isNull() ? QStringLiteral("NULL") : rs.value(c).toString());
            out[chiave(rs.value(QStringLiteral("TipoDoc")).toString(), rs.value(QStringLiteral("DataDoc")).toDate(),
                       rs.value(QStringLiteral("NroDoc")).toLong())] += valori.join(u'|') + u'\n';
        }
    }
    return out;
}

void ScenarioDocumento::prima()
{
    // The owner is deliberately not reset: it carries over from the move before, like the content
    // of the form. What is cleared here belongs to a single move.
    m_prima = istantanea();
    m_consentiti.clear();
    m_accontiTolti.clear();
    m_caricamento = false;
    m_violazioniMossa.clear();
}

// The order matters: the changes are judged against the owner as it stood before the move, and
// only after the checks does the owner pass to what the form now holds. Updating it earlier would
// let a move excuse its own write to the wrong document.
void ScenarioDocumento::controlla(const Passo &passo, QStringList &violazioni)
{
    const QMap<QString, QString> dopo = istantanea();
    const bool successo = passo.notizia == QLatin1String("Operazione Effettuata!");
    violazioni << m_violazioniMossa;
    if (successo && passo.rifiutato())
        violazioni << QStringLiteral("\"Operazione Effettuata!\" dopo un rifiuto");
    for (const auto &d : passo.domande)
        if (successo && d.risposta == vm::ui::Answer::No && d.testo.contains(QLatin1String("ontinuare?"), Qt::CaseInsensitive))
            violazioni << QStringLiteral("\"Operazione Effettuata!\" dopo No a: ") + d.testo;
    // Only documents that existed before are looked at, so a newly stored one passes. A deleted
    // one reads as an empty string in dopo, which no snapshot entry can equal, and so counts as
    // changed.
    for (auto it = m_prima.cbegin(); it != m_prima.cend(); ++it) {
        if (dopo.value(it.key()) == it.value())
            continue;
        if (it.key() != m_proprietario && !m_consentiti.contains(it.key()))
            violazioni << QStringLiteral("il documento %1 è cambiato: il modulo mostrava il contenuto di %2 e nessuna domanda lo ha"
                                         " consentito")
                              .arg(it.key(), m_proprietario.isEmpty() ? QStringLiteral("un documento nuovo") : m_proprietario);
    }
    // A move may succeed and leave the form closed, in which case there is nothing shown to
    // compare.
    if (successo && modulo())
        controllaMostrato(violazioni);
    controllaTotali(dopo, violazioni);
    DocumentoNew_E *f = modulo();
    // With changes still unsaved, the content goes on belonging to the document it was loaded
    // from, so the owner stays.
    if (!f || f->hasUnsavedChanges())
        return;
    // A move that loaded a document, or saved one: the form holds it as stored, under its key (a
    // step that found no document leaves what was shown, changes and all).
    if ((m_caricamento || successo) && comeRegistrato()) {
        m_proprietario = chiaveMostrata();
        m_daAnagrafica = false;
        return;
    }
    // A silent save, let by its questions, of a document other than the one whose key the boxes
    // show (the number box is entered, and the changes saved, before a number is typed), or as a
    // new document under a number typed: the form holds what it wrote.
    QStringList scritti;
    // Suppose the owner is Fattura|05/03/2025|3 and 4 is typed as the number, which silently saves
    // 3 first. The boxes' key then names no stored document with that customer, so
    // comeRegistrato() fails; the only document written is 3, and it remains the owner.
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it)
        if (it.value() != m_prima.value(it.key())
            && (it.key() == m_proprietario || m_consentiti.contains(it.key()) || !m_prima.contains(it.key())))
            scritti << it.key();
    // With no document written, or more than one, the content cannot be tied to a single key, and
    // the owner is left as it was.
    if (scritti.size() == 1) {
        m_proprietario = scritti.front();
        m_daAnagrafica = false;
    }
}

// Tells whether the form holds the document its boxes name by comparing customer and address
// alone. That separates the seed's documents even for one customer, as their addresses run from
// Via Roma 1 to Via Roma 9.
bool ScenarioDocumento::comeRegistrato() const
{
    const DocumentoNew_E &f = *modulo();
    // An empty key splits into a single part, so a closed form or an invalid date or number fails
    // the size test below.
    const QStringList parti = chiaveMostrata().split(u'|');
    if (parti.size() != 3)
        return false;
    documents::ModelloDocumento registrato;
    // The date is used without a test because chiaveMostrata() wrote it from a date that had
    // parsed; this holds as long as DataDocumento reads what toDateText writes.
    const documents::ChiaveDocumento c{parti[0], *documents::DataDocumento(parti[1]), parti[2].toInt()};
    documents::ArchivioDocumento::leggiTestata(m_banco->db(), c, registrato); // none: an empty header
    return registrato.RagSociale == f.RagSociale->currentText() && registrato.Indirizzo == f.Indirizzo->text();
}

// After a success, the document under the key in the boxes must be stored and match the form in
// customer, address, total and line descriptions, in the same order. A quantity or price that
// differs is noticed only through the total.
void ScenarioDocumento::controllaMostrato(QStringList &violazioni) const
{
    DocumentoNew_E &f = *modulo();
    const QString k = chiaveMostrata();
    const QStringList parti = k.split(u'|');
    if (parti.size() != 3) {
        violazioni << QStringLiteral("\"Operazione Effettuata!\" con una chiave non valida nel modulo");
        return;
    }
    const auto data = documents::DataDocumento(parti[1]);
    const documents::ChiaveDocumento c{parti[0], *data, parti[2].toInt()};
    documents::ModelloDocumento registrato;
    const vm::db::Database db = m_banco->db();
    if (!documents::ArchivioDocumento::leggiTestata(db, c, registrato)) {
        violazioni << QStringLiteral("\"Operazione Effettuata!\" ma il documento %1 non è registrato").arg(k);
        return;
    }
    QStringList mostrate, registrate;
    for (const auto &r : f.righeCorpo())
        mostrate << r[documents::ColDescrizione];
    for (const auto &r : documents::ArchivioDocumento::leggiRighe(db, c))
        registrate << r[documents::ColDescrizione];
    // The totals are compared as hundredths of the parsed number, so two spellings of one amount,
    // such as 31,5 and 31,50, do not count as a difference.
    const QString mostrato = f.RagSociale->currentText() + u'|' + f.Indirizzo->text() + u'|'
                             + QString::number(centesimi(documents::Numero(f.txtTotale->text()))) + u'|' + mostrate.join(u';');
    const QString archiviato = registrato.RagSociale + u'|' + registrato.Indirizzo + u'|'
                               + QString::number(centesimi(documents::Numero(registrato.txtTotale))) + u'|' + registrate.join(u';');
    if (mostrato != archiviato)
        violazioni << QStringLiteral("documento %1: mostrato [%2], registrato [%3]").arg(k, mostrato, archiviato);
}

// Recomputes the total of each document the move added or changed from its stored lines. Untouched
// documents are skipped, and deleted ones are not in dopo at all.
void ScenarioDocumento::controllaTotali(const QMap<QString, QString> &dopo, QStringList &violazioni) const
{
    const vm::db::Database db = m_banco->db();
    const documents::CalcoloDocumento calcolo(m_banco->stato.fattura.AliquoteIva, m_banco->stato.configurazione.SiglaImposta);
    for (auto it = dopo.cbegin(); it != dopo.cend(); ++it) {
        if (m_prima.value(it.key()) == it.value())
            continue;
        const QStringList parti = it.key().split(u'|');
        const documents::ChiaveDocumento c{parti[0], *documents::DataDocumento(parti[1]), parti[2].toInt()};
        documents::ModelloDocumento doc;
        if (!documents::ArchivioDocumento::leggiTestata(db, c, doc))
            continue; // lines without a header: no total to compare
        // The stored total has to be taken out before CalcolaFatt runs, because the calculation
        // puts its own result into the same txtTotale; read later, the total would be compared
        // with itself.
        const double registrato = documents::Numero(doc.txtTotale);
        // Only the lines are replaced: the stored header stays in doc, so the calculation works on
        // the document as the archive holds it, not as the form shows it.
        doc.RigheFatt = documents::ArchivioDocumento::leggiRighe(db, c);
        calcolo.CalcolaFatt(doc);
        if (centesimi(registrato) != centesimi(documents::Numero(doc.txtTotale)))
            violazioni << QStringLiteral("documento %1: totale registrato %2, righe %3").arg(it.key(), QString::number(registrato, 'f', 2),
                                                                                           doc.txtTotale);
    }
}

} // namespace vm::soak
