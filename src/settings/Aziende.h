#pragma once

#include "settings/SchedaAzienda.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::shared {
class GestoreErrori;
struct StatoGlobale;
} // namespace vm::shared

namespace vm::settings {

// The companies of ConfigurazioneMultiAzienda as the companies form keeps them. Codes are
// compared as the archive compares text, without regard to case. The reserved row of the
// installation's own letterhead is no company: it is never listed, and its code is refused.
// Every call opens the archive at PercorsoArchivio; failures go to the shared error routine, and
// a save or deletion it gives up on leaves nothing behind and is told to the operator.
class Aziende
{
public:
    enum class Esito {
        Registrata,
        Riservata,    // the reserved code
        Scomparsa,    // the company to update was deleted meanwhile: nothing written
        ComparsaAltrove, // the new company was saved meanwhile by another workstation: nothing written
        NonRegistrata,   // the archive refused; the error routine has told the operator
        AltraPostazione, // the company shown was changed or deleted meanwhile elsewhere: nothing written
    };

    // A company's row as its save writes and compares it: the code, the letterhead, the switch and the logo.
    static const shared::TabellaRecord &dichiarata();

    Aziende(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // CaricaCombo: every code but the reserved one, active or not, in code order.
    QStringList CaricaCombo() const;
    // The company with this code (its first row); none when there is no such row. The logo is
    // written to img_temp.bin in the program folder. `lettura`, when given, takes the row whole, as
    // read at the same moment, for the save to compare.
    std::optional<SchedaAzienda> carica(const QString &codice, shared::RigheCaricate *lettura = nullptr) const;
    bool esiste(const QString &codice) const;

    // Registra after its question: `aggiornamento` tells whether the operator agreed to update an
    // existing company (true) or adds a new one (false). The row is looked up again and written in
    // one transaction; when it has appeared or gone meanwhile, nothing is written. An existing row
    // takes the code in the case typed. When the row written is the one of `caricata` (as the form
    // read it) and another workstation changed or deleted it since, nothing is written:
    // AltraPostazione, the clash in `scontro`. `scritta`, when given, takes the row as written.
    Esito registra(const SchedaAzienda &scheda, bool aggiornamento, const shared::RigheCaricate &caricata = {},
                   std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr, shared::RigheCaricate *scritta = nullptr) const;
    // Deletes the company's row (nothing of any other table); false when the archive refused. When
    // the row is the one of `caricata` and another workstation changed it since, nothing is
    // deleted: false, the clash in `conflitto`.
    bool elimina(const QString &codice, const shared::RigheCaricate &caricata = {},
                 std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr) const;

    static QString messaggio(Esito esito, const QString &codice);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::settings
