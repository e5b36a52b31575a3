#pragma once

// The document rules' forms on a test archive: the program's registry with their factories, the
// scripted dialogs, and the way a test picks an entry of a combo as the operator does.

#include "documents/DocumentsTestArchive.h"
#include "documents/forms/DocumentForms.h"

#include "support/GtestScriptedDialogs.h"

#include "ui/FormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>

#include <gtest/gtest.h>

namespace vm::documents::test {

class DocumentFormsTest : public ::testing::Test
{
protected:
    DocumentFormsTest() { DocumentForms::registerIn(forms, archivio.stato, archivio.errori, dialogs); }
    ~DocumentFormsTest() override
    {
        forms.unloadAll();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The operator picks the entry with that text from the combo's list.
    static void scegli(QComboBox &combo, const QString &testo)
    {
        const int indice = combo.findText(testo);
        ASSERT_GE(indice, 0) << testo.toStdString() << " is not in the list of " << combo.objectName().toStdString();
        combo.setCurrentIndex(indice);
        emit combo.activated(indice);
    }
    // The operator types into an editable combo.
    static void scrivi(QComboBox &combo, const QString &testo) { combo.setEditText(testo); }
    // The focus enters or leaves a control.
    static void fuoco(QWidget &control, QEvent::Type type)
    {
        QFocusEvent evento(type, Qt::TabFocusReason);
        QApplication::sendEvent(&control, &evento);
    }

    DocumentsTestArchive archivio;
    vm::ui::GtestScriptedDialogs dialogs;
    vm::ui::FormRegistry forms;
};

} // namespace vm::documents::test
