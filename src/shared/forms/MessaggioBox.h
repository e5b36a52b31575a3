#pragma once

#include "ui/Form.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace vm::shared {

// The timed notice "Velmora": a text beside the icon of its kind that closes itself after the time
// in Tempo (0: when clicked). Any click on it, its frame, text, pictures or buttons only closes it;
// it gives no answer. MostraMessaggio (DialoghiCondivisi.h) fills and shows it.
class MessaggioBox : public vm::ui::Form
{
    Q_OBJECT

public:
    explicit MessaggioBox(QWidget *parent = nullptr);

    // Each arranges the notice for one kind.
    void AbilitaMsgboxConferma();
    void AbilitaMsgboxInformazione();
    void AbilitaMsgboxErrore();
    void AbilitaMsgboxDomanda();
    void AbilitaMsgboxInputBox();

    QFrame *Frame1;
    QFrame *Shape1;
    QPlainTextEdit *Scritta;
    QLineEdit *Tempo;
    QTimer *durata;
    QLabel *Immagineok;
    QLabel *ImmagineInformazione;
    QLabel *ImmagineErrore;
    QLabel *ImmagineDomanda;
    QLabel *ImmagineAttenzione;
    QPushButton *Si;
    QPushButton *No;
    QPushButton *Annulla;
    QPushButton *Ok;
    QLineEdit *CampoInput;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void durata_Timer();
    void chiudi();
    void showPicture(QLabel *picture);
    void placeText(int top, int height);
};

} // namespace vm::shared
