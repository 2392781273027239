// The naming dialog, opened through its two menu commands; each writes the
// caption, which picks the register to name. OK leaves it open for the next
// register.
#include "DialogTest.h"

#include "dialogs/NomeiaTotalizadorDepto.h"

using namespace GuiTest;

namespace {

QString departamento(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_NomeiaDepartamento(%1)").arg(arguments);
}

QString totalizador(const QString& arguments)
{
    return QStringLiteral("Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms(%1)").arg(arguments);
}

Dialog nomeiaTotalizadorDeptoDialog()
{
    return Dialog{NomeiaTotDepto,
                  NomeiaTotDepto->Button1,
                  NomeiaTotDepto->Button2,
                  OnSuccess::StaysOpen,
                  {{"NomeiaDepartamento1", "Tarvonix_FI_NomeiaDepartamento", "Nomeia Departamento"},
                   {"NomeiaTotnaoSujeitoICMS1", "Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms",
                    "Nomeia Totalizador não Sujeito ao ICMS"}}};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kNomeiaTotalizadorDeptoContract =
    AddContract({"NomeiaTotalizadorDepto", nomeiaTotalizadorDeptoDialog, departamento("1, \"Calcados\"")});

} // namespace

class NamingDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = nomeiaTotalizadorDeptoDialog();
    const Dialog totalizador_ = dialog_.Via("NomeiaTotnaoSujeitoICMS1");

private slots:
    void init() { dialog_.Restart(); }

    // Each command sets the caption, the name's label and the name; OK with
    // the defaults names register 1.
    void setUp_data()
    {
        SetUpColumns();
        QTest::newRow("department") << "NomeiaDepartamento1"
                                    << "Departamento:"
                                    << "Calcados"
                                    << "" << departamento("1, \"Calcados\"");
        QTest::newRow("totaliser") << "NomeiaTotnaoSujeitoICMS1"
                                   << "Totalizador:"
                                   << "Recebimentos"
                                   << "" << totalizador("1, \"Recebimentos\"");
    }

    void setUp() { dialog_.CheckSetUpOk(NomeiaTotDepto->Label2, NomeiaTotDepto->Edit2); }

    void commands_data()
    {
        CommandColumn();
        QTest::addColumn<QString>("call");
        QTest::newRow("department") << "NomeiaDepartamento1" << departamento("1, \"Calcados\"");
        QTest::newRow("totaliser") << "NomeiaTotnaoSujeitoICMS1" << totalizador("1, \"Recebimentos\"");
    }

    // Either command shows the index as designed, and a second OK names again.
    void commands()
    {
        QFETCH(QString, call);
        const Dialog dialog = dialog_.RowCommand();
        QCOMPARE(dialog.Shown([] { return NomeiaTotDepto->Label1->Caption(); }), QString("Índice:"));
        QCOMPARE(dialog.Shown([] { return NomeiaTotDepto->Edit1->Text(); }), QString("01"));
        dialog.CheckSecondOkRepeats(call);
    }

    // The index typed, then Tab to the name.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("leading zero") << "Edit1"
                                      << "05\tBebidas" << QStringList() << departamento("5, \"Bebidas\"");
        QTest::newRow("negative index") << "Edit1"
                                        << "-1\tBebidas" << QStringList() << departamento("-1, \"Bebidas\"");
        QTest::newRow("name untrimmed") << "Edit1"
                                        << "2\t Frios " << QStringList() << departamento("2, \" Frios \"");
        QTest::newRow("empty name") << "Edit1"
                                    << "3\t" << QStringList() << departamento("3, \"\"");
        QTest::newRow("accented name") << "Edit1"
                                       << "4\tAçúcar" << QStringList() << departamento("4, \"A\\xE7\\xFAcar\"");
        QTest::newRow("index stops at two characters")
            << "Edit1"
            << "123\tBebidas" << QStringList() << departamento("12, \"Bebidas\"");
        QTest::newRow("name stops at nineteen characters")
            << "Edit1"
            << "1\tFrutas Verduras Ovos" << QStringList() << departamento("1, \"Frutas Verduras Ovo\"");
    }

    void ok() { dialog_.CheckOk(); }

    void notANumber_data()
    {
        QTest::addColumn<QString>("index");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "1a";
        QTest::newRow("sign alone") << "-";
    }

    void notANumber()
    {
        QFETCH(QString, index);
        totalizador_.CheckConversionError("Edit1", index);
    }

    // With no caption matched, nothing is converted either: the index is
    // read only for a call.
    void unknownCaptionReportsCommunicationError()
    {
        dialog_.CheckUnknownCaption("Nomeia departamento", "Edit1", "1a");
    }

    // The index is never reset, across both commands; the name always is.
    void indexIsKeptNameIsReset()
    {
        dialog_.CheckCloseCallsNothing("Edit1", "05\tBebidas");
        QCOMPARE(totalizador_.Shown([] { return NomeiaTotDepto->Edit1->Text(); }), QString("05"));
        QCOMPARE(totalizador_.Shown([] { return NomeiaTotDepto->Edit2->Text(); }), QString("Recebimentos"));
        QCOMPARE(totalizador_.PressOk().calls, QStringList{totalizador("5, \"Recebimentos\"")});
    }

    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(NomeiaTotDepto->Edit1), (QStringList{"Edit1", "Edit2", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling() { dialog_.CheckCloseCallsNothing(); }
};

GUI_TEST_MAIN(NamingDialog)
#include "NomeiaTotalizadorDepto.moc"
