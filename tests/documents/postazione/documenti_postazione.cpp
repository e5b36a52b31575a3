// A second workstation for the documents' tests: from its own process, on the archive given,
// starts and silently saves new documents of one type, one after the other, as the document form
// does. Prints how many it saved and how many took a later number than the one proposed.
//
//   documenti_postazione <archive> <type> <count> <today dd/mm/yyyy>
//
// Exit status 0 when every document was saved; 1 with the reason on stderr otherwise.

#include "documents/AliquoteIva.h"
#include "documents/DialoghiDocumento.h"
#include "documents/MotoreDocumento.h"

#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/FixedClock.h"
#include "db/DateTime.h"

#include <QCoreApplication>

#include <cstdio>
#include <optional>

namespace {

using namespace vm;

// Nothing may be asked of a silent save: a question or a message is a failure of the run.
class Silenziosi : public documents::DialoghiDocumento
{
public:
    bool domanda(const QString &testo, Icona) override { return fallisci(testo); }
    void messaggio(const QString &testo, Icona, const QString & = QString()) override { fallisci(testo); }
    bool conferma(const QString &testo, Icona, const QString & = QString()) override { return fallisci(testo); }
    void notifica(const QString &testo) override { fallisci(testo); }
    void occupato() override { ++attese; }

    int attese = 0;
    bool fallito = false;

private:
    bool fallisci(const QString &testo)
    {
        std::fprintf(stderr, "prompt: %s\n", qPrintable(testo));
        fallito = true;
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argomenti = app.arguments();
    const std::optional<vm::DateTime> oggi = argomenti.size() == 5 ? vm::DateTime::parse(argomenti[4]) : std::nullopt;
    bool numero = false;
    const int quanti = argomenti.size() == 5 ? argomenti[3].toInt(&numero) : 0;
    if (!oggi || !numero) {
        std::fprintf(stderr, "usage: documenti_postazione <archive> <type> <count> <today dd/mm/yyyy>\n");
        return 2;
    }
    const vm::core::FixedClock orologio(*oggi);

    shared::StatoGlobale stato;
    stato.programma.PercorsoArchivio = argomenti[1];
    stato.programma.UtenteCorrente = QStringLiteral("Amministratore");
    stato.fattura.AliquoteIva = documents::AliquoteIva::Predefinite;
    stato.configurazione.SiglaImposta = QStringLiteral("Iva");
    stato.configurazione.DescrizioneImposta = QStringLiteral("Iva");
    Silenziosi dialoghi;
    shared::GestoreErrori errori(stato, dialoghi);
    documents::MotoreDocumento motore(stato, errori, dialoghi);

    int ripresi = 0;
    for (int i = 0; i < quanti; ++i) {
        motore.doc.TipoDoc = argomenti[2];
        if (motore.Nuovo_Click() != documents::EsitoCaricamento::NonRegistrato) {
            std::fprintf(stderr, "document %d: the proposed number %s is taken\n", i + 1, qPrintable(motore.doc.NroDoc));
            return 1;
        }
        documents::RigaFatt riga;
        riga[documents::ColDescrizione] = QStringLiteral("Soggiorno %1").arg(i + 1);
        riga[documents::ColQta] = QStringLiteral("1");
        riga[documents::ColPrezzoIvaInclusa] = QStringLiteral("110,00");
        riga[documents::ColIva] = QStringLiteral("10");
        motore.doc.RigheFatt = {riga};
        motore.doc.ConMessaggi = false;
        const documents::EsitoRegistrazione esito = motore.Registra_Click();
        if (!esito.registrato || dialoghi.fallito) {
            std::fprintf(stderr, "document %d not saved (reason %d)\n", i + 1, int(esito.motivo));
            return 1;
        }
        if (motore.doc.NroDocRipreso)
            ++ripresi;
        motore.doc.NroDocRipreso = false;
    }
    std::printf("saved %d retaken %d waits %d\n", quanti, ripresi, dialoghi.attese);
    return 0;
}
