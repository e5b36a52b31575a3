#pragma once

#include "guests/RicercaComuni.h"

#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QWidget;

namespace vm::guests {

// The town search of an address, as one component for every form that keeps an address (the
// guest record, the guests of a booking, the document form, the beach booking). While the
// operator types a postal code, a town or a province code in one of the three fields (the other
// two empty), the matching town is proposed in three boxes over the fields, or several towns in
// a list beside the town field; Enter or a choice from the list copies the proposal into the
// fields. Towns sharing a name are listed with their province, and the one picked is copied.
class RicercaComune : public QObject
{
    Q_OBJECT

public:
    struct Campi {
        QLineEdit *cap = nullptr;
        QLineEdit *citta = nullptr;
        QLineEdit *provincia = nullptr;
        // Read by the capitals rule.
        std::function<QString()> indirizzo;
        std::function<QString()> nome;
        // Where Enter in the province field goes ("Nazione").
        QWidget *dopoProvincia = nullptr;
        // Where the focus goes after a town is picked from the list, and from the list on Escape
        // when it was not entered from a field ("DataNascita" on the guest record).
        QWidget *dopoScelta = nullptr;
        // Where the focus goes once a proposal is copied (the document form's "Piva"); none: it
        // stays where the key that confirmed it puts it.
        QWidget *dopoConferma = nullptr;
        // Whether the search is switched on (the document form's switch); none: always.
        std::function<bool()> attiva;
    };

    // The fields of an address as the guest forms lay them out: the postal code, the town and the
    // province, with the address and the first name read by the capitals rule. Where the focus
    // goes after them is each form's own.
    static Campi campiIndirizzo(QLineEdit *cap, QLineEdit *citta, QLineEdit *provincia, const QLineEdit *indirizzo,
                                const QComboBox *nome);

    // The proposal boxes are made as children of `contenitore`, the fields' parent.
    RicercaComune(const Campi &campi, QWidget *contenitore, const vm::shared::StatoGlobale &stato,
                  vm::shared::GestoreErrori &errori);

    // The proposal boxes over the fields at `yProposte` (pixels in the fields' parent), the list at
    // `elenco`.
    void posiziona(int yProposte, const QRect &elenco);
    // The same, with the list `altezzaElenco` pixels high right over the town field.
    void posizionaSopraCitta(int yProposte, int altezzaElenco);

    QLineEdit *CapV = nullptr;
    QLineEdit *CittaV = nullptr;
    QLineEdit *ProvinciaV = nullptr;
    QListWidget *CittaVL = nullptr;
    // The field from which the list was last entered with an arrow: 1 Cap, 2 Citta, 3 Provincia.
    int CampoRicercaComune = 0;

    // Key code 13 (Enter) does nothing, 27 (Escape) hides, 255 searches past the guard.
    void COMUNE_Ricerca(const QString &cap, const QString &citta, const QString &provincia, int codice);
    void COMUNE_ConfermaSelezionato();
    void COMUNE_NascondiProposti();
    // The town selected in the list: copied, then the focus to the field after a pick.
    void CittaVL_DblClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int campoDi(const QObject *watched) const; // 1, 2, 3, or 0
    void ricercaDa(int campo, int codice);
    bool tastiCampo(int campo, QEvent *event);
    bool tastiElenco(QEvent *event);

    Campi m_campi;
    RicercaComuni m_ricerca;
    QList<RicercaComuni::Comune> m_trovati; // the rows of the list
};

} // namespace vm::guests
