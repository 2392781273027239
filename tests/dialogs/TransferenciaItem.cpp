// The item transfer dialog: an item moves from the origin table (first
// argument) to the destination table (last argument).
#include "DialogChecks.h"

#include "dialogs/TransferenciaItem.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

class ItemTransfer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(TransferenciaItens); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void design()
    {
        Run("TransferenciaItens1", [&] {
            QCOMPARE(TransferenciaItens->Caption(), QString("Transferência de Itens entre Mesas"));
            QCOMPARE(TransferenciaItens->centralWidget()->size(), QSize(465, 317));
            QVERIFY(!(TransferenciaItens->windowFlags() & Qt::WindowCloseButtonHint));
            QCOMPARE(TabOrder(TransferenciaItens->Edit1),
                     QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "RadioButton1",
                                  "Edit8", "Button1", "Button2"}));
        });
    }

    // A clean success shows nothing and leaves the dialog open for the next item.
    void defaults()
    {
        bool open = false;
        Run("TransferenciaItens1", [&] {
            Click(TransferenciaItens->Button1);
            open = TransferenciaItens->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{"Tarvonix_FIR_TransferenciaItem(\"0001\", \"1\", \"Coca\", \"FF\", \"1,000\", \"1,00\", "
                             "\"A\", \"0,00\", \"0002\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    void typedTexts_data()
    {
        QTest::addColumn<QStringList>("typed"); // Edit1 to Edit8
        QTest::addColumn<bool>("desconto");
        QTest::addColumn<QString>("arguments");

        QTest::newRow("discount of zero, same table both ends")
            << QStringList({"0003", "0003", "7", "Água", "II", "2,000", "3,50", "0,00"}) << true
            << "\"0003\", \"7\", \"\\xC1gua\", \"II\", \"2,000\", \"3,50\", \"D\", \"0,00\", \"0003\"";
        QTest::newRow("emptied fields") << QStringList({"", "", "", "", "", "", "", ""}) << false
                                        << "\"\", \"\", \"\", \"\", \"\", \"\", \"A\", \"\", \"\"";
        QTest::newRow("longest texts; the value has no limit")
            << QStringList({"123456", "987654", "123456789012345678", "Refrigerante Lata 350", "FF123456",
                            "123,456789", "12345,6789012", "1234567890,1234567890,1234567890"})
            << false
            << "\"1234\", \"12345678901234\", \"Refrigerante Lata\", \"FF123\", \"123,456\", \"12345,678\", "
               "\"A\", \"1234567890,1234567890,1234567890\", \"9876\"";
    }

    void typedTexts()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, desconto);
        QFETCH(QString, arguments);

        Run("TransferenciaItens1", [&] {
            const QList<TEdit*> edits = {TransferenciaItens->Edit1, TransferenciaItens->Edit2,
                                         TransferenciaItens->Edit3, TransferenciaItens->Edit4,
                                         TransferenciaItens->Edit5, TransferenciaItens->Edit6,
                                         TransferenciaItens->Edit7, TransferenciaItens->Edit8};
            for (int i = 0; i < edits.size(); ++i)
                Retype(edits[i], typed[i]);
            Click(desconto ? TransferenciaItens->RadioButton2 : TransferenciaItens->RadioButton1);
            Click(TransferenciaItens->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_TransferenciaItem(" + arguments + ")"});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // Whatever the driver says is reported; the dialog stays, and OK again
    // makes the same call.
    void outcomes()
    {
        CheckOutcome("TransferenciaItens1", TransferenciaItens->Button1, "Tarvonix_FIR_TransferenciaItem",
                     "Transferência de Itens", AfterCall::StaysOpen);
    }

    // Without a close box only Cancelar ends the dialog; the texts stay.
    void onlyCancelarCloses()
    {
        bool openAfterCloseRequest = false;
        bool closedByCancelar = false;
        Run("TransferenciaItens1", [&] {
            Retype(TransferenciaItens->Edit2, "0009");
            TransferenciaItens->close();
            openAfterCloseRequest = TransferenciaItens->isVisible();
            Click(TransferenciaItens->Button2);
            closedByCancelar = !TransferenciaItens->isVisible();
        });
        QVERIFY(openAfterCloseRequest);
        QVERIFY(closedByCancelar);
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        QVERIFY(TakeBoxes().isEmpty());

        QString destino;
        Run("TransferenciaItens1", [&] { destino = TransferenciaItens->Edit2->Text(); });
        QCOMPARE(destino, QString("0009"));
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(ItemTransfer)
#include "TransferenciaItem.moc"
