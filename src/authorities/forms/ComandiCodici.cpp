/*
 * Runs two maintenance jobs on the codes archive in the program folder, each opening the archive
 * for itself. The import asks once, walks the steps of kPassi in order and ends with the towns'
 * postal codes; a table that is declined or cancelled is passed over and the next one is asked
 * about. The title-casing is a single write. Both announce their end only when that last write
 * reports success.
 */
#include "authorities/forms/ComandiCodici.h"

#include "authorities/ImportazioneFogli.h"
#include "authorities/ManutenzioneCodici.h"
#include "authorities/forms/AuthoritiesContext.h"

#include "shared/CodesImport.h"
#include "shared/GestoreErrori.h"
#include "shared/StatoGlobale.h"

#include "core/Paths.h"
#include "db/Database.h"
#include "db/DbError.h"
#include "ui/Dialogs.h"

namespace vm::authorities {

namespace {

QString archivioCodici(const AuthoritiesContext &ctx)
{
    return core::Paths::join(ctx.stato.programma.PercorsoProgramma, QString::fromLatin1(shared::CodesImport::FileName));
}

// The texts that go with one table: the question, the title of the file dialog and the sheet name
// proposed in the input box.
struct Passo {
    ImportazioneFogli::Tabella tabella;
    const char *domanda, *titolo, *foglio;
};

// The order here is the order in which the operator is asked. The sheet names are read as Latin-1
// and the other texts as UTF-8, so an accented letter in a sheet name would come out wrong.
const Passo kPassi[] = {
    {ImportazioneFogli::Tabella::Documenti, "Attenzione, reimportare la tabella delle tipologie dei documenti?",
     "Selezionare il file xls contenente la tabella dei documenti", "T_TIPO_DOC"},
    {ImportazioneFogli::Tabella::Stati, "Attenzione, reimportare la tabella degli stati?",
     "Selezionare il file xls contenente la tabella degli stati", "V_STATI"},
    {ImportazioneFogli::Tabella::Comuni, "Attenzione, reimportare la tabella dei comuni?",
     "Selezionare il file xls contenente la tabella dei comuni", "V_COMUNI"},
    {ImportazioneFogli::Tabella::TipoAlloggiato, "Attenzione, reimportare la tabella delle tipologie dei tipi di alloggiato?",
     "Selezionare il file xls contenente la tabella dei tipi di alloggiato", "Foglio1"},
};

} // namespace

void ComandiCodici::mImportazioneTabelle_Click(AuthoritiesContext &ctx)
{
    ui::Dialogs &d = ctx.dialogs;
    if (d.message(QStringLiteral("Attenzione, procedere con l'importazione?"), ui::Buttons::YesNo, ui::Icon::None, QString(),
                  ui::Answer::No)
        != ui::Answer::Yes)
        return;
    const std::optional<vm::db::Database> codici = ctx.errori.open(archivioCodici(ctx));
    if (!codici)
        return;
    QString cartellaDiLavoro; // one for the whole run: a cancelled dialog keeps the earlier one
    for (const Passo &p : kPassi) {
        if (d.message(QString::fromUtf8(p.domanda), ui::Buttons::YesNo, ui::Icon::None, QString(), ui::Answer::Yes) != ui::Answer::Yes)
            continue;
        d.message(QStringLiteral("Selezionare il file xls..."), ui::Buttons::Ok, ui::Icon::Information);
        const QString scelto = d.openFile(QString::fromUtf8(p.titolo), QStringLiteral("dBase Files (*.xls)|*.xls"));
        // The path of the chosen workbook is kept, so one workbook can serve several tables:
        // picked for T_TIPO_DOC, it is also read for V_STATI when the second file dialog is
        // cancelled.
        if (!scelto.isEmpty())
            cartellaDiLavoro = scelto;
        // A cancelled box and an emptied one both give an empty name, which skips this table only.
        const QString foglio = d.inputBox(QStringLiteral("Digitare il nome del foglio da importare:"), QString(),
                                          QString::fromLatin1(p.foglio))
                                   .value_or(QString());
        if (foglio.isEmpty()) {
            d.message(QStringLiteral("Importazione annullata"), ui::Buttons::Ok, ui::Icon::Information);
            continue;
        }
        QString errore;
        // importa gives its complaint back as text; `errore` is declared inside the loop, so one
        // table's message cannot show up again for the next.
        ctx.errori.step([&] { errore = ImportazioneFogli::importa(*codici, p.tabella, cartellaDiLavoro, foglio); });
        if (!errore.isEmpty())
            d.message(errore, ui::Buttons::Ok);
    }
    // Done once after the loop, whichever tables were imported.
    if (ctx.errori.write(*codici, QStringLiteral("Attenzione, i codici postali dei comuni non sono stati aggiornati."),
                         [&] { ImportazioneFogli::AggiornaCapComuni(*codici); }))
        d.message(QStringLiteral("Importazione Terminata"), ui::Buttons::Ok, ui::Icon::Information);
}

void ComandiCodici::TrasformaInMaiuscole(AuthoritiesContext &ctx, const std::function<void(int)> &contatore)
{
    // Declared outside the try block because the write below still needs it.
    vm::db::Database codici;
    try {
        // Opened directly and not through ctx.errori, so that the failure is told in this
        // command's own words.
        codici = vm::db::Database::open(archivioCodici(ctx));
    } catch (const vm::db::DbError &e) {
        ctx.dialogs.message(QStringLiteral("Attenzione, l'archivio dei codici non si può aprire: ") + e.description(), ui::Buttons::Ok,
                            ui::Icon::Critical);
        return;
    }
    if (ctx.errori.write(codici, QStringLiteral("Attenzione, i nomi dei comuni non sono stati trasformati."),
                         [&] { ManutenzioneCodici::TrasformaInMaiuscole(codici, contatore); }))
        ctx.dialogs.message(QStringLiteral("PROCEDURA TERMINATA"), ui::Buttons::Ok, ui::Icon::Information);
}

} // namespace vm::authorities
