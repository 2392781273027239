// The passenger ticket dialog, opened through "Abre Bilhete de &Passagem".
#include "DialogTest.h"

#include "dialogs/BilhetePassagen.h"

using namespace GuiTest;

namespace {

// The call with the designed arguments, but for those given by their
// 1-based position, as the recorder writes them.
QString bilhete(const QHash<int, QString>& trocados = {})
{
    QStringList argumentos = {
        R"("1")",
        R"("1")",
        R"("Curitiba")",
        R"("S\xE3o Paulo")",
        R"("Curitiba x S\xE3o Paulo - Leito")",
        R"("CTB x SPO")",
        R"("")",
        R"("Ag\xEAncia Turismo")",
        R"("")",
        R"("")",
        R"("27")",
        R"("12")",
    };
    for (auto it = trocados.begin(); it != trocados.end(); ++it)
        argumentos[it.key() - 1] = '"' + it.value() + '"';
    return QStringLiteral("Tarvonix_FI_AbreBilhetePassagem(%1)").arg(argumentos.join(", "));
}

Dialog bilhetePassagenDialog()
{
    return Dialog{"AbreBilhetedePassagem1",
                  AbreBilhetePassagem,
                  AbreBilhetePassagem->Button1,
                  AbreBilhetePassagem->Button2,
                  "Tarvonix_FI_AbreBilhetePassagem",
                  "Abertura do Bilhete de Passagem",
                  OnSuccess::StaysOpen};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kBilhetePassagenContract = AddContract({"BilhetePassagen", bilhetePassagenDialog, bilhete()});

} // namespace

class PassengerTicketDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = bilhetePassagenDialog();

private slots:
    void init() { dialog_.Restart(); }

    void tabOrder()
    {
        // On the form the seat, Edit7, lies between the date and the time, while the call sends it
        // after both. The tab order and the argument order therefore have to be kept apart.
        QCOMPARE(TabOrder(AbreBilhetePassagem->CheckBox1),
                 (QStringList{"CheckBox1", "CheckBox2", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6",
                              "MaskEdit1", "Edit7", "MaskEdit2", "Edit8", "Button1", "Button2"}));
    }

    // Each action changes its own argument only; the seat and the platform
    // go after the date and the time.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed values") << ""
                                         << "" << QStringList() << bilhete();
        QTest::newRow("value paid not printed") << ""
                                                << "" << QStringList{"CheckBox1"} << bilhete({{1, "0"}});
        QTest::newRow("no emphasis") << ""
                                     << "" << QStringList{"CheckBox2"} << bilhete({{2, "0"}});
        QTest::newRow("neither") << ""
                                 << "" << QStringList{"CheckBox1", "CheckBox2"} << bilhete({{1, "0"}, {2, "0"}});
        QTest::newRow("agent, accents in Windows-1252") << "Edit5"
                                                        << "João" << QStringList() << bilhete({{7, R"(Jo\xE3o)"}});
        QTest::newRow("emptied boarding place") << "Edit1"
                                                << "" << QStringList() << bilhete({{3, ""}});
        QTest::newRow("boarding place stops at 40") << "Edit1"
                                                    << "Ponta Grossa, rodoviaria, plataforma dez." << QStringList()
                                                    << bilhete({{3, "Ponta Grossa, rodoviaria, plataforma dez"}});
        QTest::newRow("date as its eight digits") << "MaskEdit1"
                                                  << "25122026" << QStringList() << bilhete({{9, "25122026"}});
        QTest::newRow("time as its six digits") << "MaskEdit2"
                                                << "103000" << QStringList() << bilhete({{10, "103000"}});
        QTest::newRow("seat eleventh") << "Edit7"
                                       << "05" << QStringList() << bilhete({{11, "05"}});
        QTest::newRow("seat stops at 2") << "Edit7"
                                         << "123" << QStringList() << bilhete({{11, "12"}});
        QTest::newRow("platform twelfth") << "Edit8"
                                          << "3" << QStringList() << bilhete({{12, "3"}});
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsWhatWasTyped()
    {
        // A typed field and a clicked box are tested together: the platform becomes "9" and the
        // first argument "0", while the rest keeps its designed values.
        dialog_.CheckCloseKeepsWhatWasTyped("Edit8", "9", {"CheckBox1"}, bilhete({{1, "0"}, {12, "9"}}));
    }
};

GUI_TEST_MAIN(PassengerTicketDialog)
#include "BilhetePassagen.moc"
