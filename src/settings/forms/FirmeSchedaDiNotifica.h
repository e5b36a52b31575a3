#pragma once

#include <QWidget>

class QCheckBox;

namespace vm::settings {

// The two signature switches of the frame "MESSAGGIO SCHEDA DI NOTIFICA": all the signatures
// off the guest card, or all but the declarant's. "Solo firma del dichiarante" is disabled while
// "Nascondi firme" is ticked, and keeps its state. The configuration form embeds them, sets the
// stored values with imposta and saves both boxes as they are.
class FirmeSchedaDiNotifica : public QWidget
{
    Q_OBJECT

public:
    explicit FirmeSchedaDiNotifica(QWidget *parent = nullptr);

    QCheckBox *NascondiFirmeSchedaDiNotifica;
    QCheckBox *NascondiFirmeSchedaDiNotificaDichiarante;

    void imposta(bool nascondiFirme, bool soloDichiarante);
    void NascondiFirmeSchedaDiNotifica_Click();
};

} // namespace vm::settings
