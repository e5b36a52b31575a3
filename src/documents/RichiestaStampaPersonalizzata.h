#pragma once

#include "documents/ModelloDocumento.h"
#include "documents/OpzioniStampaDocumento.h"

#include "shared/StatoGlobale.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace vm::documents {

// The print request that hands a document to the companion program Quirendal, which lays it out
// with its own page layout named after the document type: QLStampa.ini in the shared folder,
// section "Stampa". The companion reads the request, deletes it and prints.
//
// The request is written whole under a temporary name and then renamed, so that the companion
// never reads half of it. A request still waiting (not read yet, or one whose print failed and
// waits for the companion's next start) is never replaced: the next one queues behind it as
// "QLStampa-<n>.ini", n one more than the last waiting, and the companion prints them once each,
// in that order; "QLStampa.ini" is the request written when none waits. Each request leaves a
// start ticket beside it (".QLStampa-avvio-…"): the start of the companion that follows takes one,
// and so knows it was started for a request even when another start has printed it already. It names the document by the record filter of "Where", whose values
// are written as values (the date dd/mm/yyyy, the number as a number, the type quoted with its
// apostrophes doubled). In multi-company mode the key "Codice Azienda" names the company whose
// letterhead the companion prints; the shared settings row is not rewritten for the print.
class RichiestaStampaPersonalizzata
{
public:
    using Chiavi = QList<QPair<QString, QString>>;

    static constexpr const char *NomeFile = "QLStampa.ini";
    static constexpr const char *PrefissoCoda = "QLStampa-"; // then the number and ".ini"
    static constexpr const char *PrefissoAvvio = ".QLStampa-avvio-"; // a start ticket
    static constexpr const char *Sezione = "Stampa";
    static constexpr const char *ChiaveAzienda = "Codice Azienda";

    // "DataDoc = datevalue('31/12/2024') and nrodoc = 12 and tipodoc = 'Fattura'"; nothing when
    // the date or the number of the key is not valid.
    static std::optional<QString> Where(const ModelloDocumento &doc);

    // The keys in the order written: "Nome Report", "Where", "Numero Copie", "Nome Stampante",
    // "Avviso Fine Stampa", "Anteprima", then, in multi-company mode, "Codice Azienda". A key
    // whose value cannot be had (no valid key, no printer found, no company) is left out.
    static Chiavi chiavi(const ModelloDocumento &doc, const OpzioniStampaDocumento &opzioni,
                         const shared::StatoGlobale::Stampanti &stampanti, bool multiAzienda);

    // The file's bytes: Windows-1252, CR LF.
    static QByteArray contenuto(const Chiavi &chiavi);

    // Writes this request in `cartella`, behind the requests waiting there, and its start ticket.
    // False when it could not be written; nothing half written is left, and no waiting request is
    // touched.
    static bool CreaFileDiStampa(const QString &cartella, const Chiavi &chiavi);
    // The place of the next request: QLStampa.ini when none waits, else behind the last waiting.
    static QString prossimoFile(const QString &cartella);
};

} // namespace vm::documents
