// The table sale registration dialog, opened as registration and as
// cancellation through its two menu commands.
#include "DialogChecks.h"

#include "dialogs/RegistraVenda.h"

#include <QTest>

#include <memory>

using namespace GuiTest;

namespace {

const QString kRegistro = "Registro de Venda";
const QString kCancelamento = "Cancelamento de Venda";

} // namespace

class TableSaleRegistration : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { designed_ = std::make_unique<DesignedState>(RegistroVenda); }

    void init()
    {
        designed_->Restore();
        RecordingDriver::Reset();
        TakeBoxes();
    }

    void design()
    {
        Run("RegistraVenda1", [&] {
            QCOMPARE(RegistroVenda->centralWidget()->size(), QSize(465, 277));
            QVERIFY(RegistroVenda->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(RegistroVenda->windowFlags() & Qt::WindowMinimizeButtonHint));
            QCOMPARE(TabOrder(RegistroVenda->Edit1),
                     QStringList({"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "RadioButton1", "Edit7",
                                  "Button1", "Button2"}));
        });
    }

    void defaults_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("function");

        QTest::newRow("registration") << "RegistraVenda1" << kRegistro << "Tarvonix_FIR_RegistraVenda";
        QTest::newRow("cancellation") << "CancelaVenda1" << kCancelamento << "Tarvonix_FIR_CancelaVenda";
    }

    // A clean success shows nothing and leaves the dialog open for the next item.
    void defaults()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QString, function);

        bool open = false;
        Run(menuItem, [&] {
            QCOMPARE(RegistroVenda->Caption(), caption);
            Click(RegistroVenda->Button1);
            open = RegistroVenda->isVisible();
        });
        QCOMPARE(RecordingDriver::CommandCalls(),
                 QStringList{function + "(\"0001\", \"1\", \"Coca\", \"FF\", \"1,000\", \"1,00\", \"A\", \"0,00\")"});
        QVERIFY(TakeBoxes().isEmpty());
        QVERIFY(open);
    }

    // Each command writes the caption afresh, in whichever order they come.
    void captionFollowsTheCommand()
    {
        RecordingDriver::SetReturn("Tarvonix_FIR_RegistraVenda", 0);
        RecordingDriver::SetReturn("Tarvonix_FIR_CancelaVenda", 0);
        QStringList captions;
        for (const char* menuItem : {"CancelaVenda1", "RegistraVenda1", "CancelaVenda1"}) {
            Run(menuItem, [&] { Click(RegistroVenda->Button1); });
            captions.append(TakeBoxes().value(0).caption);
        }
        QCOMPARE(captions, QStringList({kCancelamento, kRegistro, kCancelamento}));
        const QStringList calls = RecordingDriver::CommandCalls();
        QCOMPARE(calls.size(), 3);
        QVERIFY(calls[0].startsWith("Tarvonix_FIR_CancelaVenda("));
        QVERIFY(calls[1].startsWith("Tarvonix_FIR_RegistraVenda("));
        QVERIFY(calls[2].startsWith("Tarvonix_FIR_CancelaVenda("));
    }

    void typedTexts_data()
    {
        QTest::addColumn<QStringList>("typed"); // Edit1 to Edit7
        QTest::addColumn<bool>("desconto");
        QTest::addColumn<QString>("arguments");

        QTest::newRow("discount of zero is still a discount")
            << QStringList({"0001", "1", "Coca", "FF", "1,000", "1,00", "0,00"}) << true
            << "\"0001\", \"1\", \"Coca\", \"FF\", \"1,000\", \"1,00\", \"D\", \"0,00\"";
        QTest::newRow("increase, texts as typed")
            << QStringList({" 12", "0", "Açaí ", "I1", "2.5", "-1", "5%"}) << false
            << "\" 12\", \"0\", \"A\\xE7a\\xED \", \"I1\", \"2.5\", \"-1\", \"A\", \"5%\"";
        QTest::newRow("emptied fields") << QStringList({"", "", "", "", "", "", ""}) << false
                                        << "\"\", \"\", \"\", \"\", \"\", \"\", \"A\", \"\"";
        QTest::newRow("longest texts; the value has no limit")
            << QStringList({"123456", "123456789012345678", "Refrigerante Lata 350", "FF123456", "123,456789",
                            "12345,6789012", "1234567890,1234567890,1234567890"})
            << true
            << "\"1234\", \"12345678901234\", \"Refrigerante Lata\", \"FF123\", \"123,456\", \"12345,678\", "
               "\"D\", \"1234567890,1234567890,1234567890\"";
    }

    void typedTexts()
    {
        QFETCH(QStringList, typed);
        QFETCH(bool, desconto);
        QFETCH(QString, arguments);

        Run("RegistraVenda1", [&] {
            const QList<TEdit*> edits = {RegistroVenda->Edit1, RegistroVenda->Edit2, RegistroVenda->Edit3,
                                         RegistroVenda->Edit4, RegistroVenda->Edit5, RegistroVenda->Edit6,
                                         RegistroVenda->Edit7};
            for (int i = 0; i < edits.size(); ++i)
                Retype(edits[i], typed[i]);
            Click(desconto ? RegistroVenda->RadioButton2 : RegistroVenda->RadioButton1);
            Click(RegistroVenda->Button1);
        });
        QCOMPARE(RecordingDriver::CommandCalls(), QStringList{"Tarvonix_FIR_RegistraVenda(" + arguments + ")"});
    }

    void outcomes_data() { AddOutcomeRows(); }

    // Whatever the driver says is reported under the caption; the dialog stays.
    void outcomes()
    {
        CheckOutcome("CancelaVenda1", RegistroVenda->Button1, "Tarvonix_FIR_CancelaVenda", kCancelamento,
                     AfterCall::StaysOpen);
    }

    // No command writes another caption; should one stand there, nothing is called.
    void unknownCaptionCallsNothing()
    {
        Run("RegistraVenda1", [&] {
            RegistroVenda->SetCaption("Registro de venda");
            Click(RegistroVenda->Button1);
        });
        QVERIFY(RecordingDriver::CommandCalls().isEmpty());
        const QList<Box> boxes = TakeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].caption, QString("Registro de venda"));
        QCOMPARE(boxes[0].text, QString("Erro de comunicação com a impressora"));
    }

    void closingKeepsTheTexts_data() { AddClosingRows(); }

    void closingKeepsTheTexts()
    {
        CheckClosingKeepsState(
            "CancelaVenda1", RegistroVenda, RegistroVenda->Button2,
            [] {
                Retype(RegistroVenda->Edit3, "Guaraná");
                Click(RegistroVenda->RadioButton2);
            },
            [] { return RegistroVenda->Edit3->Text() == "Guaraná" && RegistroVenda->RadioButton2->Checked(); });
    }

private:
    std::unique_ptr<DesignedState> designed_;
};

GUI_TEST_MAIN(TableSaleRegistration)
#include "RegistraVenda.moc"
