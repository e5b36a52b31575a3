#pragma once

// Support of the beach map and layout editor tests: the rooms windows' test services (archive
// copy, scripted dialogs, registry, mouse on grid cells) with the beach map's forms registered and
// a recording stand-in for the beach booking form and its picker.

#include "beach/BeachTestArchive.h"
#include "rooms/forms/RoomsFormsTestSupport.h"

#include "beach/forms/MappaContext.h"
#include "beach/forms/MappaForms.h"

#include <QStringList>

namespace vm::beach::test {

// The booking form and picker as the map sees them: what each was handed, read from the shared
// state as the booking form reads it when it loads.
struct PrenotazioneRegistrata {
    std::int32_t indice = 0;
    QString codiceSelezionato;
    QString numeroSelezionato;
    QList<PostoSpiaggia> posti;
};

class MappaFormsTest : public rooms::test::RoomsFormsTest
{
protected:
    void SetUp() override
    {
        RoomsFormsTest::SetUp();
        mappa.apriForm = [this](const QString &form) {
            formAperti << form;
            return true;
        };
        mappa.VerificaPasswordAmministratore = [this] { return passwordVerificata; };
        auto &stato = archivio.stato;
        mappa.consegna.prenotazioneAperta = [this] { return prenotazioneAperta; };
        mappa.consegna.apriPrenotazione = [this, &stato] {
            if (prenotazioneAperta) {
                ++portatePrenotazioniAvanti;
                return; // brought forward: it takes nothing
            }
            prenotazioneAperta = true;
            PrenotazioneRegistrata p;
            p.indice = std::exchange(stato.consegne.IndicePrenotazioneSpiaggiaDaAprire, 0);
            p.codiceSelezionato = stato.consegne.CodiceArticoloSpiaggiaSelezionato;
            p.numeroSelezionato = stato.consegne.NumeroArticoloSpiaggiaSelezionato;
            p.posti = ConsegnaPrenotazioneSpiaggia::leggiElenco(stato);
            aperte.append(p);
        };
        mappa.consegna.selezionaPrenotazione = [this, &stato](const QString &codice, const QString &numero,
                                                              const vm::DateTime &dal, const vm::DateTime &al) {
            selezioni << codice + u'|' + numero + u'|' + dal.toDateText() + u'|' + al.toDateText();
            stato.consegne.IndicePrenotazioneSpiaggiaDaAprire = sceltaNelSelettore;
            return sceltaNelSelettore;
        };
        MappaForms::registerIn(mappa, commands);
    }

    MappaContext mappa{forms, dialogs, archivio.stato, errori, avvisi};
    RigheSpiaggia spiaggia{archivio};
    QStringList formAperti;
    bool passwordVerificata = true;
    bool prenotazioneAperta = false;
    int portatePrenotazioniAvanti = 0; // the open booking form shown again
    QList<PrenotazioneRegistrata> aperte;
    QStringList selezioni;
    std::int32_t sceltaNelSelettore = 0;
};

} // namespace vm::beach::test
