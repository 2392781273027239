// The fiscal memory reading dialog, opened through the four commands of
// "Leitura da Memória &Fiscal".
#include "DialogTest.h"

#include "dialogs/LeituraMemFiscal.h"

using namespace GuiTest;

namespace {

// Checks one form that serves four reading commands. The menu command sets the caption and shows
// either the date pair or the reduction pair of fields; OK then chooses both the function and the
// pair to read from the caption, not from what is visible. Most tests go through Press, whose
// callback runs while the form is open and before the button is pressed, so it can look at the
// form, type or change the caption. The form is shared, so init() restarts it before each row.
const QString kPorData = QStringLiteral("Leitura da Memória Fiscal por Data");
const QString kPorReducao = QStringLiteral("Leitura da Memória Fiscal por Redução");
const QString kPorDataSerial = QStringLiteral("Leitura da Memória Fiscal por Data pela Serial");
const QString kPorReducaoSerial = QStringLiteral("Leitura da Memória Fiscal por Redução pela Serial");
const QString kErroComunicacao = QStringLiteral("Erro de comunicação com a impressora");

QString data(const QString& inicio, const QString& fim)
{
    return QStringLiteral("Tarvonix_FI_LeituraMemoriaFiscalData(\"%1\", \"%2\")").arg(inicio, fim);
}

QString reducao(const QString& inicio, const QString& fim)
{
    return QStringLiteral("Tarvonix_FI_LeituraMemoriaFiscalReducao(\"%1\", \"%2\")").arg(inicio, fim);
}

// The names stand in the order in which shownFields() meets the controls, since the lists are
// compared element by element.
const QStringList kDates{"Label1", "Label2", "MaskEdit1", "MaskEdit2"};
const QStringList kReductions{"Label3", "Label4", "Edit1", "Edit2"};

// The labels and fields of the range on show, in the designer's order.
QStringList shownFields()
{
    QStringList shown;
    // Looking at direct children keeps widgets nested inside a field out of the list. isHidden()
    // tells whether the control itself was hidden, while isVisible() would also be false when a
    // parent is not on screen.
    for (QWidget* control : LeituraMemoriaFiscal->GroupBox1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isHidden())
            shown << control->objectName();
    return shown;
}

// Types a range into the pair of fields that is shown.
void typeRange(const QStringList& range)
{
    // One field speaks for its pair, because the pairs are shown and hidden as a whole. The choice
    // is right only once the command has opened the form; before that it would follow the previous
    // command.
    const bool porData = LeituraMemoriaFiscal->MaskEdit1->Visible();
    // Both entries are read without a check, so a range needs two texts; commands() skips the call
    // for an empty list.
    Fill(LeituraMemoriaFiscal, porData ? "MaskEdit1" : "Edit1", range[0]);
    Fill(LeituraMemoriaFiscal, porData ? "MaskEdit2" : "Edit2", range[1]);
}

Dialog leituraMemFiscalDialog()
{
    return Dialog{LeituraMemoriaFiscal,
                  LeituraMemoriaFiscal->Button1,
                  LeituraMemoriaFiscal->Button2,
                  OnSuccess::StaysOpen,
                  {{"LeituraMemData1", "Tarvonix_FI_LeituraMemoriaFiscalData", kPorData},
                   {"LeituraMemReducao1", "Tarvonix_FI_LeituraMemoriaFiscalReducao", kPorReducao},
                   {"LeituraMemDataSerial1", "Tarvonix_FI_LeituraMemoriaFiscalSerialData", kPorDataSerial},
                   {"LeituraMemReducaoSerial1", "Tarvonix_FI_LeituraMemoriaFiscalReducao", kPorReducaoSerial}}};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp): the outcomes
// on the reading by reduction by serial, which reports under its own caption;
// untouched date fields pass empty texts.
const bool kLeituraMemFiscalContract = AddContract({"LeituraMemFiscal",
                                                    leituraMemFiscalDialog,
                                                    reducao("0001", "0002"),
                                                    {},
                                                    {},
                                                    {},
                                                    data("", ""),
                                                    "LeituraMemReducaoSerial1"});

} // namespace

class FiscalMemoryReadingDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = leituraMemFiscalDialog();

private slots:
    void init() { dialog_.Restart(); }

    // The rows run in this order, so each command follows one of the other
    // kind: the fields of the previous command are hidden again. Each reading
    // fails, so that its report shows under the caption.
    void commands_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("range"); // typed; empty keeps the fields
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("arguments");

        QTest::newRow("by date: first and last day of a month")
            << "LeituraMemData1" << kPorData << kDates << QStringList{"01122026", "31122026"}
            << "Tarvonix_FI_LeituraMemoriaFiscalData"
            << "(\"01122026\", \"31122026\")";
        QTest::newRow("by reduction, after by date: the designed range")
            << "LeituraMemReducao1" << kPorReducao << kReductions << QStringList{}
            << "Tarvonix_FI_LeituraMemoriaFiscalReducao"
            << "(\"0001\", \"0002\")";
        QTest::newRow("by date by serial, after by reduction")
            << "LeituraMemDataSerial1" << kPorDataSerial << kDates << QStringList{"01012026", "31012026"}
            << "Tarvonix_FI_LeituraMemoriaFiscalSerialData"
            << "(\"01012026\", \"31012026\")";
        QTest::newRow("by reduction by serial: the plain reading by reduction")
            << "LeituraMemReducaoSerial1" << kPorReducaoSerial << kReductions << QStringList{}
            << "Tarvonix_FI_LeituraMemoriaFiscalReducao"
            << "(\"0001\", \"0002\")";
        QTest::newRow("by date again, after by reduction by serial")
            << "LeituraMemData1" << kPorData << kDates << QStringList{"15062026", "16062026"}
            << "Tarvonix_FI_LeituraMemoriaFiscalData"
            << "(\"15062026\", \"16062026\")";
        QTest::newRow("reductions as typed") << "LeituraMemReducao1" << kPorReducao << kReductions
                                             << QStringList{" 12", "x"} << "Tarvonix_FI_LeituraMemoriaFiscalReducao"
                                             << "(\" 12\", \"x\")";
    }

    void commands()
    {
        QFETCH(QString, menuItem);
        QFETCH(QString, caption);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, range);
        QFETCH(QString, function);
        QFETCH(QString, arguments);

        RecordingDriver::SetReturn(function.toLatin1().constData(), 0);
        QString shownCaption;
        QStringList shownWithIt;
        const Outcome outcome = dialog_.Via(menuItem).PressOk([&] {
            shownCaption = LeituraMemoriaFiscal->Caption();
            shownWithIt = shownFields();
            if (!range.isEmpty())
                typeRange(range);
        });
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownWithIt, shown);
        QCOMPARE(outcome.calls, QStringList{function + arguments});
        QCOMPARE(outcome.boxes, (QList<Box>{{caption, kErroComunicacao}}));
        QVERIFY(outcome.open);
    }

    // A reading takes the pair of its caption, even while the other pair is
    // the one on show.
    void readsThePairOfItsCaption_data()
    {
        QTest::addColumn<QString>("typedIn"); // the command whose fields are typed
        QTest::addColumn<QString>("shownWith"); // the command shown before the caption changes
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("call");

        QTest::newRow("dates while the reductions show")
            << "LeituraMemData1"
            << "LeituraMemReducao1" << kPorData << data("01022026", "28022026");
        QTest::newRow("reductions while the dates show")
            << "LeituraMemReducao1"
            << "LeituraMemDataSerial1" << kPorReducaoSerial << reducao("0007", "0009");
    }

    void readsThePairOfItsCaption()
    {
        QFETCH(QString, typedIn);
        QFETCH(QString, shownWith);
        QFETCH(QString, caption);
        QFETCH(QString, call);

        dialog_.Via(typedIn).Open([] {
            typeRange(LeituraMemoriaFiscal->MaskEdit1->Visible() ? QStringList{"01022026", "28022026"}
                                                                 : QStringList{"0007", "0009"});
            Click(LeituraMemoriaFiscal->Button2);
        });
        const Outcome outcome = dialog_.Via(shownWith).PressOk([&] { LeituraMemoriaFiscal->SetCaption(caption); });
        QCOMPARE(outcome.calls, QStringList{call});
        QVERIFY(outcome.boxes.isEmpty());
    }

    // Only an exact caption chooses a reading; any other starts none and is
    // reported under itself with return code 0.
    void unknownCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::newRow("another case") << "Leitura da Memória Fiscal por data";
        QTest::newRow("a trailing blank") << "Leitura da Memória Fiscal por Redução ";
        QTest::newRow("without its accent") << "Leitura da Memoria Fiscal por Data pela Serial";
        QTest::newRow("the designed caption") << "Leitura da Memória fiscal";
    }

    void unknownCaption()
    {
        QFETCH(QString, caption);
        dialog_.CheckUnknownCaption(caption);
    }

    void cancelarKeepsWhatWasTyped()
    {
        QCOMPARE(LeituraMemoriaFiscal->Button2->text(), QString("&Cancelar"));
        dialog_.CheckCloseKeepsWhatWasTyped("MaskEdit1", "01012026", {}, data("01012026", ""));
    }

    // The mask takes digits only, in its places; a reduction at most four
    // characters.
    void typingLimits_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QString>("call");

        QTest::newRow("reductions stop at four characters")
            << "LeituraMemReducao1" << QStringList{"12345", "000099"} << reducao("1234", "0000");
        QTest::newRow("dates take digits only")
            << "LeituraMemData1" << QStringList{"0a1b1c2d2026", "31.12.2026"} << data("01122026", "31122026");
    }

    void typingLimits()
    {
        QFETCH(QString, menuItem);
        QFETCH(QStringList, range);
        QFETCH(QString, call);
        const Outcome outcome = dialog_.Via(menuItem).PressOk([&] { typeRange(range); });
        QCOMPARE(outcome.calls, QStringList{call});
    }

    // Tab walks the pair on show, then the buttons.
    void tabOrder_data()
    {
        QTest::addColumn<QString>("menuItem");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("dates") << "LeituraMemData1" << QStringList{"MaskEdit1", "MaskEdit2", "Button1", "Button2"};
        QTest::newRow("reductions") << "LeituraMemReducaoSerial1"
                                    << QStringList{"Edit1", "Edit2", "Button1", "Button2"};
    }

    void tabOrder()
    {
        QFETCH(QString, menuItem);
        QFETCH(QStringList, order);
        QStringList walked;
        Run(menuItem, [&] {
            QWidget* first = LeituraMemoriaFiscal->MaskEdit1->Visible()
                ? static_cast<QWidget*>(LeituraMemoriaFiscal->MaskEdit1)
                : LeituraMemoriaFiscal->Edit1;
            walked = TabOrder(first);
        });
        QCOMPARE(walked, order);
    }
};

GUI_TEST_MAIN(FiscalMemoryReadingDialog)
#include "LeituraMemFiscal.moc"
