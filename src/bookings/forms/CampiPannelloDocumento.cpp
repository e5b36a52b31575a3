/*
 * Builds and drives the boxes from which a booking's invoice or receipt is created. Opening the
 * panel sets today's date and then has a number proposed from the type and date shown. Once
 * creation has been tried, the outcome decides whether the focus goes to a refused box, the panel
 * stays as it is, or the stored document is shown. The functions keep no state of their own: they
 * work on the widgets they are given.
 */
#include "bookings/forms/CampiPannelloDocumento.h"

#include "bookings/CampiScheda.h"

#include "documents/NumerazioneDocumenti.h"

#include "rooms/forms/FormControls.h"

#include "core/Clock.h"

#include <QComboBox>
#include <QLineEdit>

namespace vm::bookings {

CampiPannelloDocumento CampiPannelloDocumento::crea(QWidget *pannello, QObject *filtro, const Posizione &p)
{
    using rooms::controls::make;
    CampiPannelloDocumento campi;
    campi.NewDocumento = make<QComboBox>(pannello, "NewDocumento", p.tipo, p.alto, p.larghezzaTipo, 345);
    // Must come before the filter is installed below: a combo has a line edit only once it is
    // editable. The filter goes on both, as keys can reach either.
    campi.NewDocumento->setEditable(true);
    campi.NewDocumento->setInsertPolicy(QComboBox::NoInsert);
    campi.NewData = make<QLineEdit>(pannello, "NewData", p.data, p.alto, p.larghezzaData, 345);
    campi.NewData->setToolTip(QStringLiteral("Doppio click per il calendario"));
    campi.NewNroDoc = make<QLineEdit>(pannello, "NewNroDoc", p.numero, p.alto, p.larghezzaNumero, 345);
    campi.NewNroDoc->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QObject *o : std::initializer_list<QObject *>{campi.NewDocumento, campi.NewDocumento->lineEdit(), campi.NewData})
        o->installEventFilter(filtro);
    return campi;
}

void CampiPannelloDocumento::proponiNumero(const shared::StatoGlobale &stato, shared::GestoreErrori &errori, const QComboBox *tipo,
                                           const QLineEdit *data, QLineEdit *numero)
{
    // The numbering is that of the whole type, its company included.
    const std::optional<vm::DateTime> giorno = CampiScheda::data(data->text());
    // If the last number of that type is 41, 42 is proposed. The number is only read here, not
    // reserved.
    numero->setText(giorno ? QString::number(
                                 documents::NumerazioneDocumenti(stato, errori).UltimoNumeroDocumento(tipo->currentText(), *giorno) + 1)
                           : QStringLiteral("?"));
}

void CampiPannelloDocumento::tipiDellAzienda(QComboBox *tipo, const QString &azienda, const QString &genere)
{
    tipo->clear();
    tipo->addItems({QStringLiteral("Ricevuta Fiscale\\") + azienda, QStringLiteral("Fattura\\") + azienda});
    // Filling an empty combo selects its first item, and setEditText does not move the index.
    // Without this, "Fattura\02" would be shown while the index still pointed to the receipt.
    tipo->setCurrentIndex(-1);
    tipo->setEditText(genere + u'\\' + azienda);
}

void CampiPannelloDocumento::apriChiudi(QWidget &pannello, QLineEdit *data, const std::function<void()> &proponi)
{
    // isHidden looks at the panel's own state, so a panel opened within a window not currently
    // visible still counts as open.
    if (!pannello.isHidden()) {
        pannello.hide();
        return;
    }
    pannello.show();
    pannello.raise();
    // The date is set before proponi runs, because the proposed number depends on it.
    data->setText(vm::core::Clock::today().toDateText());
    proponi();
}

bool CampiPannelloDocumento::creato(const EsitoDocumentoPrenotazione &esito, QWidget &pannello, const std::function<void()> &apriDocumento)
{
    if (esito.rifiuto) {
        rooms::controls::focusTo(pannello, esito.rifiuto->campo);
        return false;
    }
    if (!esito.registrato)
        return false; // the panel stays open, as it was
    if (apriDocumento)
        apriDocumento();
    return true;
}

} // namespace vm::bookings
