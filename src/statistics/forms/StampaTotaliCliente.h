#pragma once

#include "bookings/RigaStampa2.h"
#include "settings/MultiAzienda.h"

#include <QList>
#include <QString>

class QWidget;

namespace vm::ui {
class FlexGrid;
}

namespace vm::statistics {

struct StatisticsContext;

// The print of the customer totals ("TotaliCliente.rpt"): the rows of the list as shown go into
// this workstation's rows of Stampa2, a customer's cells in Des1 to Des4, G01A and G01P, a
// document's in Des5 to Des8, G02A and G02P; the template takes the reference of the period and
// the list's title as its parameters Riferimento and Dicitura, and in multi-company mode the
// company's letterhead.
class StampaTotaliCliente
{
public:
    static constexpr const char *Modello = "TotaliCliente.rpt";

    static QList<bookings::RigaStampa2> righe(const vm::ui::FlexGrid &griglia);

    explicit StampaTotaliCliente(StatisticsContext &contesto);
    void azienda(const QString &codice);
    // True when the print was made: nothing is printed when the rows cannot be written, and the
    // operator is told.
    bool stampa(const QList<bookings::RigaStampa2> &righe, const QString &riferimento, const QString &dicitura, bool pdf,
                QWidget *finestra);

private:
    StatisticsContext &m_ctx;
    settings::MultiAzienda m_multiAzienda;
    bool m_azienda = false;
};

} // namespace vm::statistics
