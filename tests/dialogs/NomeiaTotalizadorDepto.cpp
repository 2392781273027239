// The naming dialog, opened through its two menu commands.
#include "DialogTest.h"

#include "dialogs/NomeiaTotalizadorDepto.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class NamingDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(NomeiaTotDepto); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void commands_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");

        QTest::newRow("department") << "NomeiaDepartamento1" << "Nomeia Departamento" << "Departamento:"
                                    << "Calcados" << "Tarvonix_FI_NomeiaDepartamento(1, \"Calcados\")";
        QTest::newRow("totaliser") << "NomeiaTotnaoSujeitoICMS1" << "Nomeia Totalizador não Sujeito ao ICMS"
                                   << "Totalizador:" << "Recebimentos"
                                   << "Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms(1, \"Recebimentos\")";
    }

    // Each command sets caption, label and name; OK with the defaults names
    // register 1, shows nothing on success and leaves the dialog open, so a
    // second OK names again.
    void commands()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QString, label);
        QFETCH(QString, name);
        QFETCH(QString, call);

        const Outcome outcome = Press(menuItem, NomeiaTotDepto->Button1, [&] {
            QCOMPARE(NomeiaTotDepto->Caption(), caption);
            QCOMPARE(NomeiaTotDepto->Label1->Caption(), QString("Índice:"));
            QCOMPARE(NomeiaTotDepto->Label2->Caption(), label);
            QCOMPARE(NomeiaTotDepto->Edit1->Text(), QString("01"));
            QCOMPARE(NomeiaTotDepto->Edit2->Text(), name);
            Click(NomeiaTotDepto->Button1);
        });
        QVERIFY(outcome.open);
        QCOMPARE(outcome.calls, QStringList({call, call}));
        QVERIFY(outcome.boxes.isEmpty());
    }

    void typed_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("call");

        QTest::newRow("leading zero") << "05" << "Bebidas" << "Tarvonix_FI_NomeiaDepartamento(5, \"Bebidas\")";
        QTest::newRow("negative index") << "-1" << "Bebidas" << "Tarvonix_FI_NomeiaDepartamento(-1, \"Bebidas\")";
        QTest::newRow("name untrimmed") << "2" << " Frios " << "Tarvonix_FI_NomeiaDepartamento(2, \" Frios \")";
        QTest::newRow("empty name") << "3" << "" << "Tarvonix_FI_NomeiaDepartamento(3, \"\")";
        QTest::newRow("accented name") << "4" << "Açúcar" << "Tarvonix_FI_NomeiaDepartamento(4, \"A\\xE7\\xFAcar\")";
        QTest::newRow("index stops at two characters")
            << "123" << "Bebidas" << "Tarvonix_FI_NomeiaDepartamento(12, \"Bebidas\")";
        QTest::newRow("name stops at nineteen characters")
            << "1" << "Frutas Verduras Ovos" << "Tarvonix_FI_NomeiaDepartamento(1, \"Frutas Verduras Ovo\")";
    }

    void typed()
    {
        QFETCH(QString, index);
        QFETCH(QString, name);
        QFETCH(QString, call);

        const Outcome outcome = Press("NomeiaDepartamento1", NomeiaTotDepto->Button1, [&] {
            NomeiaTotDepto->Edit1->clear();
            Type(NomeiaTotDepto->Edit1, index);
            NomeiaTotDepto->Edit2->clear();
            Type(NomeiaTotDepto->Edit2, name);
        });
        QCOMPARE(outcome.calls, QStringList{call});
    }

    void notANumber_data()
    {
        QTest::addColumn<QString>("index");
        QTest::newRow("empty") << "";
        QTest::newRow("letters") << "1a";
        QTest::newRow("sign alone") << "-";
    }

    // The conversion's own message; no call, no report, the dialog stays.
    void notANumber()
    {
        QFETCH(QString, index);
        const Outcome outcome = Press("NomeiaTotnaoSujeitoICMS1", NomeiaTotDepto->Button1, [&] {
            NomeiaTotDepto->Edit1->clear();
            Type(NomeiaTotDepto->Edit1, index);
        });
        QVERIFY(outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QCOMPARE(outcome.boxes.size(), 1);
        QVERIFY(outcome.boxes[0].error);
        QCOMPARE(outcome.boxes[0].text, QString("'%1' não é um valor inteiro válido").arg(index));
    }

    void failureKeepsTheDialogOpen_data()
    {
        QTest::addColumn<int>("retorno");
        QTest::addColumn<QString>("message");
        QTest::newRow("communication error") << 0 << "Erro de comunicação com a impressora";
        QTest::newRow("invalid parameter") << -2 << "Parâmetro inválido na função";
    }

    void failureKeepsTheDialogOpen()
    {
        QFETCH(int, retorno);
        QFETCH(QString, message);
        RecordingDriver::SetReturn("Tarvonix_FI_NomeiaDepartamento", retorno);
        const Outcome outcome = Press("NomeiaDepartamento1", NomeiaTotDepto->Button1);
        QVERIFY(outcome.open);
        QCOMPARE(outcome.boxes, QList<Box>({{"Nomeia Departamento", message}}));
    }

    // With no caption matched, nothing is converted either: the index is
    // read only for a call.
    void unknownCaptionReportsCommunicationError()
    {
        const Outcome outcome = Press("NomeiaDepartamento1", NomeiaTotDepto->Button1, [] {
            NomeiaTotDepto->SetCaption("Nomeia departamento");
            NomeiaTotDepto->Edit1->clear();
            Type(NomeiaTotDepto->Edit1, "1a");
        });
        QVERIFY(outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QCOMPARE(outcome.boxes, QList<Box>({{"Nomeia departamento", "Erro de comunicação com a impressora"}}));
    }

    // The index is never reset, across both commands; the name always is.
    void indexIsKeptNameIsReset()
    {
        Press("NomeiaDepartamento1", NomeiaTotDepto->Button2, [] {
            NomeiaTotDepto->Edit1->clear();
            Type(NomeiaTotDepto->Edit1, "05");
            NomeiaTotDepto->Edit2->clear();
            Type(NomeiaTotDepto->Edit2, "Bebidas");
        });
        const Outcome outcome = Press("NomeiaTotnaoSujeitoICMS1", NomeiaTotDepto->Button1, [] {
            QCOMPARE(NomeiaTotDepto->Edit1->Text(), QString("05"));
            QCOMPARE(NomeiaTotDepto->Edit2->Text(), QString("Recebimentos"));
        });
        QCOMPARE(outcome.calls, QStringList{"Tarvonix_FI_NomeiaTotalizadorNaoSujeitoIcms(5, \"Recebimentos\")"});
    }

    void tabOrder()
    {
        QStringList order;
        Run("NomeiaDepartamento1", [&] { order = TabOrder(NomeiaTotDepto->Edit1); });
        QCOMPARE(order, QStringList({"Edit1", "Edit2", "Button1", "Button2"}));
    }

    void cancelClosesWithoutCalling()
    {
        const Outcome outcome = Press("NomeiaDepartamento1", NomeiaTotDepto->Button2);
        QVERIFY(!outcome.open);
        QVERIFY(outcome.calls.isEmpty());
        QVERIFY(outcome.boxes.isEmpty());
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(NamingDialog)
#include "NomeiaTotalizadorDepto.moc"
