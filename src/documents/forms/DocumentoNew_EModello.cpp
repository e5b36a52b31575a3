// The document form and the engine's model: the controls are read into the model before every
// engine call and show it again afterwards. Whether the document has changes is what the controls
// show against what they showed when it was last loaded, saved or emptied; the engine is handed
// that answer with the model.
#include "documents/forms/DocumentoNew_E.h"

#include "documents/LayoutDocumento.h"

#include "guests/forms/CampiModulo.h"
#include "guests/forms/RicercaComune.h"

#include "ui/Colours.h"
#include "ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace vm::documents {

namespace {

struct Testi {
    QLineEdit *box;
    QString ModelloDocumento::*campo;
};
struct Combo {
    QComboBox *box;
    QString ModelloDocumento::*campo;
};
struct Spunte {
    QCheckBox *box;
    bool ModelloDocumento::*campo;
};

// The controls that show a field of the model, and the field.
struct Legami {
    std::vector<Testi> testi;
    std::vector<Combo> combo;
    std::vector<Spunte> spunte;
};

Legami legami(const DocumentoNew_E &f)
{
    Legami l;
    l.testi = {{f.DataDoc, &ModelloDocumento::DataDoc},
               {f.NroDoc, &ModelloDocumento::NroDoc},
               {f.CodiceAzienda, &ModelloDocumento::CodiceAzienda},
               {f.CodCliFor, &ModelloDocumento::CodCliFor},
               {f.Indirizzo, &ModelloDocumento::Indirizzo},
               {f.Cap, &ModelloDocumento::Cap},
               {f.Citta, &ModelloDocumento::Citta},
               {f.Provincia, &ModelloDocumento::Provincia},
               {f.Piva, &ModelloDocumento::Piva},
               {f.CliForVar1, &ModelloDocumento::CliForVar1},
               {f.CodFis, &ModelloDocumento::CodFis},
               {f.Banca, &ModelloDocumento::Banca},
               {f.Agenzia, &ModelloDocumento::Agenzia},
               {f.Cab, &ModelloDocumento::Cab},
               {f.abi, &ModelloDocumento::Abi},
               {f.Cin, &ModelloDocumento::Cin},
               {f.NroCC, &ModelloDocumento::NroCC},
               {f.Iban, &ModelloDocumento::Iban},
               {f.Annotazioni, &ModelloDocumento::Annotazioni},
               {f.RifDataDoc, &ModelloDocumento::RifDataDoc},
               {f.RifNroDoc, &ModelloDocumento::RifNroDoc},
               {f.BoDataTrasporto, &ModelloDocumento::BoDataTrasporto},
               {f.BoOraTrasporto, &ModelloDocumento::BoOraTrasporto},
               {f.BoCausale, &ModelloDocumento::BoCausale},
               {f.BoDestCap, &ModelloDocumento::BoDestCap},
               {f.BoDestCitta, &ModelloDocumento::BoDestCitta},
               {f.BoDestPr, &ModelloDocumento::BoDestPr},
               {f.BoVettIndirizzo, &ModelloDocumento::BoVettIndirizzo},
               {f.BoVettCap, &ModelloDocumento::BoVettCap},
               {f.BoVettCitta, &ModelloDocumento::BoVettCitta},
               {f.BoVettPr, &ModelloDocumento::BoVettPr},
               {f.BoAspetto, &ModelloDocumento::BoAspetto},
               {f.BoNrColli, &ModelloDocumento::BoNrColli},
               {f.BoPeso, &ModelloDocumento::BoPeso},
               {f.BoPorto, &ModelloDocumento::BoPorto},
               {f.ScontoMerceVal, &ModelloDocumento::ScontoMerceVal},
               {f.ScontoPerc, &ModelloDocumento::ScontoPerc},
               {f.ScontoPerc2, &ModelloDocumento::ScontoPerc2},
               {f.editor, &ModelloDocumento::editor}};
    l.combo = {{f.TipoDoc, &ModelloDocumento::TipoDoc},
               {f.CodiceCliente, &ModelloDocumento::CodiceCliente},
               {f.Titolo, &ModelloDocumento::Titolo},
               {f.RagSociale, &ModelloDocumento::RagSociale},
               {f.Pagamento, &ModelloDocumento::Pagamento},
               {f.RifTipoDoc, &ModelloDocumento::RifTipoDoc},
               {f.BoTrasportoaMezzo, &ModelloDocumento::BoTrasportoaMezzo},
               {f.BoDestRagSociale, &ModelloDocumento::BoDestRagSociale},
               {f.BoDestIndirizzo, &ModelloDocumento::BoDestIndirizzo},
               {f.BoVettRagSociale, &ModelloDocumento::BoVettRagSociale},
               {f.ScontoMerceDes, &ModelloDocumento::ScontoMerceDes}};
    l.spunte = {{f.NonStamparePrezziDoc, &ModelloDocumento::NonStamparePrezziDoc},
                {f.StampaTotaleSuDDT, &ModelloDocumento::StampaTotaleSuDDT},
                {f.StampaPrezziSuDDT, &ModelloDocumento::StampaPrezziSuDDT},
                {f.NonStampareQuantitaDoc, &ModelloDocumento::NonStampareQuantitaDoc},
                {f.StampaTotaleQta, &ModelloDocumento::StampaTotaleQta},
                {f.Pagato, &ModelloDocumento::Pagato},
                {f.StampaStatoPagamento, &ModelloDocumento::StampaStatoPagamento}};
    return l;
}

} // namespace

void DocumentoNew_E::leggiDocumento()
{
    const Legami l = legami(*this);
    ModelloDocumento &d = doc();
    for (const Testi &t : l.testi)
        d.*t.campo = t.box->text();
    for (const Combo &c : l.combo)
        d.*c.campo = c.box->currentText();
    for (const Spunte &s : l.spunte)
        d.*s.campo = s.box->isChecked();
    d.TotalePagato = TotalePagato->text();
    d.TotaleNonPagato = TotaleNonPagato->text();
    d.Messaggio = Messaggio->text();
    d.RigheFatt = righeCorpo();
    d.DocumentoModificato = documentoCambiato();
}

QStringList DocumentoNew_E::mostrato() const
{
    const Legami l = legami(*this);
    QStringList valori;
    for (const Testi &t : l.testi)
        if (t.box != DataDoc && t.box != NroDoc && t.box != CodiceAzienda)
            valori << t.box->text();
    for (const Combo &c : l.combo)
        if (c.box != TipoDoc)
            valori << c.box->currentText();
    for (const Spunte &s : l.spunte)
        if (s.box != StampaStatoPagamento) // the form's print option, kept for the next opening
            valori << QString::number(int(s.box->isChecked()));
    valori << TotalePagato->text();
    for (const RigaFatt &riga : righeCorpo())
        for (const QString &cella : riga)
            valori << cella;
    return valori;
}

void DocumentoNew_E::fissaDocumento(bool comeArchiviato)
{
    if (comeArchiviato)
        m_fissato = mostrato();
    else
        m_fissato.reset();
}

void DocumentoNew_E::mostraDocumento()
{
    const Legami l = legami(*this);
    const ModelloDocumento &d = doc();
    const bool prima = m_mostrando;
    m_mostrando = true;
    for (const Testi &t : l.testi)
        testo(t.box, d.*t.campo);
    for (const Combo &c : l.combo)
        testo(c.box, d.*c.campo);
    for (const Spunte &s : l.spunte)
        segna(s.box, d.*s.campo);
    Messaggio->setText(d.Messaggio);
    mostraTotali();
    mostraCorpo();
    BoTrasportoaMezzo_Click();
    colora(TotalePagato, d.Pagato ? Grigio : Bianco);
    Pagato->setEnabled(d.PagatoAbilitato);
    colora(Pagamento, d.PagamentoInTabella ? ArancioChiaro : Bianco);
    // The type label tells that another type of the numbering group has this number.
    QLabel &etichetta = TipoDocLabel[0];
    etichetta.setText(d.NumeroDoppioNelGruppo ? QStringLiteral("TIPO DI DOCUMENTO!") : QStringLiteral("TIPO DI DOCUMENTO"));
    etichetta.setStyleSheet(d.NumeroDoppioNelGruppo ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(128, 0, 0);"));
    etichetta.setToolTip(d.MessaggioNumeroNelGruppo);
    ApriBolla->setStyleSheet(d.DestinazioneOrdine ? QStringLiteral("background-color: rgb(255, 224, 192);")
                                                  : QStringLiteral("background-color: rgb(213, 205, 202);"));
    if (d.NroDocRipreso) {
        colora(NroDoc, GialloChiaro);
        doc().NroDocRipreso = false;
    }
    RagSociale->setToolTip(d.RagSociale.size() > 40 ? d.RagSociale : QString());
    m_mostrando = prima;
}

void DocumentoNew_E::mostraTotali()
{
    const ModelloDocumento &d = doc();
    const bool prima = m_mostrando;
    m_mostrando = true;
    testo(txtImponibile, d.txtImponibile);
    testo(txtTotale, d.txtTotale);
    testo(TotalePagato, d.TotalePagato);
    testo(TotaleNonPagato, d.TotaleNonPagato);
    testo(ScontoVal, d.ScontoVal);
    testo(ScontoValIvato, d.ScontoValIvato);
    for (int slot = 0; slot < 9; ++slot) {
        testo(&txtIva[slot], d.txtIva[std::size_t(slot)]);
        testo(&txtImp[slot], d.txtImp[std::size_t(slot)]);
    }
    const TabellaAliquote &a = d.Aliquote;
    for (int slot = 0; slot < 9; ++slot) {
        const auto s = std::size_t(slot);
        Aliquote->setColWidth(slot, a.Larghezza[s]);
        Aliquote->setTextMatrix(0, slot, a.Intestazione[s]);
        Aliquote->setTextMatrix(1, slot, a.Iva[s]);
        Aliquote->setTextMatrix(2, slot, a.Imponibile[s]);
        Aliquote->setColAlignment(slot, Qt::AlignRight | Qt::AlignVCenter);
        // A rate's heading: lilac, centred at the bottom of its cell.
        if (!a.Intestazione[s].isEmpty()) {
            Aliquote->setCellBackColor(0, slot, TabellaAliquote::ColoreIntestazione);
            Aliquote->setCellAlignment(0, slot, Qt::AlignHCenter | Qt::AlignBottom);
        }
    }
    // The taxable row is for the print: only the headings and the VAT show.
    Aliquote->setRowHeight(2, 0);
    Aliquote->setGeometry(vm::ui::Twips::rect(a.Left, vm::ui::Twips::fromPixels(Aliquote->y()), a.Width + 60,
                                              Aliquote->rowHeight(0) + Aliquote->rowHeight(1) + 60));
    Aliquote->setVisible(a.Visible);
    m_mostrando = prima;
}

void DocumentoNew_E::mostraCorpo()
{
    const std::vector<RigaFatt> &righe = doc().RigheFatt;
    RigheFatt->setRedraw(false);
    RigheFatt->setRows(1);
    RigheFatt->setRows(int(righe.size()) + 1);
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (int c = 0; c < NumeroColonne; ++c)
            RigheFatt->setTextMatrix(int(r) + 1, c, righe[r][std::size_t(c)]);
    RigheFatt->setRedraw(true);
    DimensionaGriglia_Click();
}

std::vector<RigaFatt> DocumentoNew_E::righeCorpo() const
{
    const QString &marca = m_motore.doc.MarcaCella;
    std::vector<RigaFatt> righe;
    for (int r = 1; r < RigheFatt->rows(); ++r) {
        RigaFatt riga;
        for (int c = 0; c < NumeroColonne; ++c) {
            QString cella = RigheFatt->textMatrix(r, c);
            if (!marca.isEmpty() && cella.endsWith(marca))
                cella.chop(marca.size());
            riga[std::size_t(c)] = cella;
        }
        righe.push_back(riga);
    }
    return righe;
}

void DocumentoNew_E::dopoCaricamento(EsitoCaricamento esito)
{
    // The engine's word on the model it just left, before the form reads its controls again.
    const bool nonArchiviato = doc().DocumentoModificato;
    const bool caricato = esito == EsitoCaricamento::Caricato || esito == EsitoCaricamento::NonRegistrato;
    // Fixed first too: a key box taking the focus while the panels are laid out asks nothing of
    // what the engine has just replaced.
    if (caricato)
        fissaDocumento(!nonArchiviato);
    // The header now is the document's own, whatever filled the one shown before: correcting its
    // name empties nothing.
    if (caricato)
        ClienteDaAnagrafica = false;
    MostraPulsantiAvanzati(VisualizzazioneAvanzata->isChecked() ? 1 : 0, true);
    m_comune->COMUNE_NascondiProposti();
    helpArt->hide();
    CarArtPz->hide();
    mostraDocumento();
    if (esito == EsitoCaricamento::DataNonCorretta)
        DataDoc->setFocus();
    else if (esito == EsitoCaricamento::NumeroNonCorretto)
        NroDoc->setFocus();
    if (esito != EsitoCaricamento::DataNonCorretta && esito != EsitoCaricamento::NumeroNonCorretto)
        CaricaDestinazione();
    // A document loaded or emptied is the record from now on; content the engine made and did not
    // store (its totals worked out) is a change until saved.
    if (caricato)
        fissaDocumento(!nonArchiviato);
}

void DocumentoNew_E::dopoRegistrazione(const EsitoRegistrazione &esito)
{
    if (esito.registrato) {
        dopoCaricamento(EsitoCaricamento::Caricato);
        ClassificaNuoviDocumenti();
    } else {
        mostraDopoMotore();
    }
}

void DocumentoNew_E::mostraDopoMotore()
{
    // Refused, the engine may have read the document again on the operator's request: then what
    // it shows is the document as stored.
    const bool archiviato = !doc().DocumentoModificato;
    mostraDocumento();
    if (archiviato)
        fissaDocumento(true);
}

bool DocumentoNew_E::ModificareDoc()
{
    leggiDocumento();
    bool registrato = false;
    const bool avanti = m_motore.ModificareDoc(&registrato);
    // Stored, the header is the document's own: correcting its name empties nothing.
    if (registrato)
        ClienteDaAnagrafica = false;
    mostraDocumento();
    // Saved, or given up by the operator's "No": the question is not asked again for what is shown.
    if (avanti)
        fissaDocumento(true);
    return avanti;
}

void DocumentoNew_E::testo(QLineEdit *box, const QString &valore)
{
    if (box->text() != valore)
        box->setText(valore);
}

void DocumentoNew_E::testo(QComboBox *box, const QString &valore)
{
    if (box->currentText() != valore) {
        box->setCurrentIndex(-1);
        box->setEditText(valore);
    }
}

void DocumentoNew_E::segna(QCheckBox *box, bool valore)
{
    if (box->isChecked() != valore)
        box->setChecked(valore);
}

} // namespace vm::documents
