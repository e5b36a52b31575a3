#pragma once

#include "settings/PasswordInserita.h"
#include "settings/SchedaUtente.h"

#include "shared/AltraPostazione.h"
#include "shared/RecordDichiarato.h"
#include "shared/RigheCaricate.h"

#include <QList>
#include <QString>

#include <optional>

namespace vm::shared {
class GestoreErrori;
}

namespace vm::settings {

// The users of TabellaUtenti as the users' tab lists, saves and deletes them. Every call opens
// the archive at PercorsoArchivio and closes it again; failures go to the shared error routine,
// and a save or a deletion it gives up on leaves nothing behind and is told to the operator.
// User names are unique without regard to case; the test is made again inside the save, so that
// two workstations cannot both add the same name.
class ArchivioUtenti
{
public:
    using Long = shared::StatoGlobale::Long;

    enum class Esito {
        Registrato,
        NomeVuoto,         // "Attenzione un nome all'utente"
        Amministratore,    // the built-in administrator's name, in any case
        Esistente,         // "Attenzione, utente già esistente"
        PasswordNonValida, // the password rules' message
        NonRegistrato,     // the archive refused; the error routine has told the operator
        AltraPostazione,   // changed or deleted elsewhere since the list read it: nothing written
    };
    struct Risultato {
        Esito esito = Esito::NonRegistrato;
        QString messaggio; // to show with the critical icon; "" when there is none to show
        Long indice = 0;   // the row saved
    };

    // A user as its save writes and compares it: name, password, the switch and every permission.
    static const shared::TabellaRecord &dichiarato();

    ArchivioUtenti(const shared::StatoGlobale &stato, shared::GestoreErrori &errori);

    // AggiornaUtenti: every row with a key above 0, in key order. Inactive users too. `lettura`,
    // when given, takes the rows whole, as read at the same moment, for the save to compare.
    QList<SchedaUtente> elenco(shared::RigheCaricate *lettura = nullptr) const;
    // Whether a row other than `indice` holds the name (compared as the archive compares text).
    bool ControllaEsistenzaUtente(const QString &nome, Long indice) const;
    // Ins_Click without the form: the checks in the designed order, then the row added (key 0, or
    // a row deleted meanwhile) or changed, in one transaction. When `caricata` (the row as the
    // list read it) stands changed or deleted by another workstation, nothing is written:
    // AltraPostazione, the clash in `scontro`.
    Risultato registra(const SchedaUtente &scheda, const PasswordInserita &password, const shared::RigheCaricate &caricata = {},
                       std::optional<shared::AltraPostazione::Scontro> *scontro = nullptr) const;
    // Deletes the row, if it is still there; false when the archive refused. When `caricata` holds
    // the row and another workstation changed it since, nothing is deleted: false, the clash in
    // `conflitto`.
    bool elimina(Long indice, const shared::RigheCaricate &caricata = {},
                 std::optional<shared::AltraPostazione::Conflitto> *conflitto = nullptr) const;

    static QString messaggio(Esito esito);

private:
    const shared::StatoGlobale &m_stato;
    shared::GestoreErrori &m_errori;
};

} // namespace vm::settings
