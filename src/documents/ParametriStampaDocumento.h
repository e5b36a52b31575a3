#pragma once

#include "documents/AliquoteIva.h"
#include "documents/ModelloDocumento.h"
#include "documents/OpzioniStampaDocumento.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vm::documents {

// What a document print on a preset form hands to its template, worked out as text: the five
// parameters of the report slots 0 to 4 (heading, article-code length, VAT summary, taxable
// summary, payment state), the selection of the document's lines and the template's name. Each
// summary line ends with a line feed and a carriage return, as the templates expect.
class ParametriStampaDocumento
{
public:
    static constexpr const char *ModelloA4 = "GenericaFatt-E.rpt";
    static constexpr const char *ModelloA5 = "GenericaFatt-EA5.rpt";
    // The customisation whose template has a VAT summary of its own.
    static constexpr const char *CodiceQOR = "QOR";

    // The VAT table and the long tax label ("Iva" or "Imposta") as they stand for this print.
    ParametriStampaDocumento(const AliquoteIva::Tabella &aliquote, const QString &descrizioneImposta);

    // type + " N.ro " + number + "/" + year + " del " + date: "Fattura N.ro 12/2024 del 31/12/2024".
    // In multi-company mode the type is the one without its company code.
    static QString SiglaFatt(const ModelloDocumento &doc, const OpzioniStampaDocumento &opzioni, bool multiAzienda);
    // "Iva 22%:     18,04": a line per VAT slot 1 to 8 with a VAT amount, rate and amount 12
    // characters together; an empty first line when slot 0 has a taxable amount, so that the
    // lines stand beside those of the taxable summary.
    QString DammiRiepilogoIve(const TabellaAliquote &tabella) const;
    // "Imp.22%:     82,00": a line per slot 0 to 8 with a taxable amount.
    QString DammiRiepilogoImp(const TabellaAliquote &tabella) const;
    // The customised template's summary: "-", the rate right-aligned in 9 characters, "%", the
    // taxable amount in 14 and the VAT in 14, for each slot with a taxable amount.
    QString DammiRiepilogoIve_QOR(const TabellaAliquote &tabella) const;
    // "" unless the payment state is printed; then "CORRISPETTIVO PAGATO" or "CORRISPETTIVO NON PAGATO".
    static QString StatoPagamento(const ModelloDocumento &doc);

    // The texts of slots 0 to 4, each "Nome;valore;TRUE". With the customisation QOR the VAT
    // summary is its own and the taxable summary is empty.
    QStringList parametri(const ModelloDocumento &doc, const OpzioniStampaDocumento &opzioni, bool multiAzienda,
                          const QString &personalizzazione) const;

    // The selection of the document's lines, its values written as values (the date dd/mm/yyyy,
    // the number as a number, the type quoted with its apostrophes doubled); nothing when the
    // date or the number of the key is not valid.
    static std::optional<QString> FormulaSelezione(const ModelloDocumento &doc);

    // The template of the print: the customised one while a customisation code is set, else the
    // full page for ModuloPreimpostato and the A5 page for any other choice.
    static QString NomeModello(const QString &personalizzazione, const OpzioniStampaDocumento &opzioni);
    static QString ModelloStandard(const OpzioniStampaDocumento &opzioni);

private:
    QString aliquota(int slot) const;

    AliquoteIva::Tabella m_aliquote;
    QString m_descrizione;
};

} // namespace vm::documents
