#pragma once

#include "documents/ModelloDocumento.h"
#include "documents/OpzioniStampaDocumento.h"

#include "shared/AltraPostazione.h"

#include "reports/ReportEngine.h"

#include <QString>

#include <functional>

class QWidget;

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::documents {

class DialoghiDocumento;
class MotoreDocumento;

// The print of the document form's "Stampa" button: the stored version of the shown document on
// a preset form through a report template ("GenericaFatt-E.rpt", "GenericaFatt-EA5.rpt" or the
// customised one), or on a custom layout by a print request to the companion program Quirendal.
//
// Every part of a print on a preset form comes from one reading of what is stored: the lines, the
// totals, the VAT and taxable summaries, the payment state and the instalments. The print is of
// the document the form shows as it loaded it: a key typed into the boxes and not loaded is loaded
// first, and a document changed or deleted by another workstation since its load is not printed
// (nor handed to the companion): the operator is told and offered the reload, and prints again.
//
// In multi-company mode the print carries the document company's letterhead to the report layer,
// and the request to the companion names the company: the shared settings row is never rewritten
// for a print. A customised template that is missing gives way to the standard one for this print
// and the later ones, until the configuration is loaded again.
class StampaDocumento
{
public:
    enum class Esito {
        Stampato,         // printed, shown in the preview or written as a PDF
        RichiestaInviata, // the request is written and the companion started
        Fermato,          // the unsaved changes could not be saved, or the document not reloaded
        CopieMancanti,    // no copies asked: the form puts the focus on NumeroCopie
        ModuloMancante,   // no form option chosen
        NonEseguita,      // a failure: the operator has been told
        AltraPostazione,  // changed elsewhere since the load: nothing printed, the reload offered
    };
    // Starts the companion program (its file, its folder); true when it started.
    using AvvioProgramma = std::function<bool(const QString &programma, const QString &cartella)>;

    StampaDocumento(MotoreDocumento &motore, shared::StatoGlobale &stato, shared::GestoreErrori &errori,
                    DialoghiDocumento &dialoghi, reports::ReportEngine engine);

    void setMultiAzienda(bool multiAzienda) { m_multiAzienda = multiAzienda; }
    // By default the companion starts detached, minimised, with no arguments.
    void setAvvioProgramma(AvvioProgramma avvio) { m_avvio = std::move(avvio); }

    // The print button: unsaved changes are offered for saving and the stored version is loaded
    // again (a key typed and not loaded, loaded); then the copies and the form option are checked
    // and the print dispatched.
    Esito Anteprima_Click(const OpzioniStampaDocumento &opzioni, QWidget *finestra = nullptr);

    // The shown document on its preset form: to the preview window for a single copy with
    // ConAnteprima, else to the printer (the PDF printer when its box is ticked, else the documents
    // printer when it was found, else the one this print used last), all copies in one job.
    Esito StampaModuloPreimpostato(const OpzioniStampaDocumento &opzioni, QWidget *finestra = nullptr);
    // The custom layout: the request in the shared folder, then the companion started.
    Esito StampaModuloPersonalizzato(const OpzioniStampaDocumento &opzioni);

    // What the refusal says the print was to do: "…ricaricarlo prima di stamparlo."
    static QString Azione() { return QStringLiteral("stamparlo"); }

    const reports::ReportResult &risultato() const { return m_risultato; }
    const QString &modello() const { return m_modello; } // the template of the last print
    const QString &stampanteCorrente() const { return m_stampante; }

    static QString NonEseguita() { return QStringLiteral("La stampa non è stata eseguita."); }

private:
    bool fallita(int numero, const QString &descrizione);
    // The refusal of a document changed elsewhere, and the reload when the operator asks for it.
    Esito rifiutata(const shared::AltraPostazione::Conflitto &conflitto);
    // The document of the shown key as stored, read on `db` (the print's reading): its header, its
    // VAT summary and its payment state; the print options of the form.
    ModelloDocumento archiviato(const vm::db::Database &db) const;

    MotoreDocumento &m_motore;
    shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
    DialoghiDocumento &m_dialoghi;
    reports::ReportEngine m_engine;
    AvvioProgramma m_avvio;
    bool m_multiAzienda = false;
    QString m_stampante; // the printer the preset forms print to, once one has been taken
    QString m_modello;
    reports::ReportResult m_risultato;
};

} // namespace vm::documents
