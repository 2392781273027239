// The city and payee dialog, opened through "Inclui Cidade e Favorecido";
// it reports under a title of its own, not its caption.
#include "DialogTest.h"

#include "dialogs/IncluiCidadeFavorecido.h"

using namespace GuiTest;

namespace {

QString inclui(const QString& city, const QString& payee)
{
    return QStringLiteral("Tarvonix_FI_IncluiCidadeFavorecido(\"%1\", \"%2\")").arg(city, payee);
}

Dialog incluiCidadeFavorecidoDialog()
{
    return Dialog{"IncluiCidadeFavorecido1",
                  InclusaoCidadeFavorecido,
                  InclusaoCidadeFavorecido->Button1,
                  InclusaoCidadeFavorecido->Button2,
                  "Tarvonix_FI_IncluiCidadeFavorecido",
                  "Inclusão da Cidade e Favorecido",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kIncluiCidadeFavorecidoContract =
    AddContract({"IncluiCidadeFavorecido",
                 incluiCidadeFavorecidoDialog,
                 inclui("Londrina", ""),
                 "Edit1",
                 "Londrina",
                 {{"ini file missing", -4, "O arquivo de inicialização Ondrixal.ini não foi encontrado"}}});

} // namespace

class CityAndPayeeDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = incluiCidadeFavorecidoDialog();

private slots:
    void init() { dialog_.Restart(); }

    void caption() { QCOMPARE(dialog_.CaptionShown(), QString("Inclusão da Cidade e do Favorecido no Arquivo Ini")); }

    // The city typed, then Tab to the payee.
    void ok_data()
    {
        OkColumns();
        QTest::newRow("designed: both empty") << ""
                                              << "" << QStringList() << inclui("", "");
        QTest::newRow("city then payee, untrimmed")
            << "Edit1"
            << "Curitiba \t José da Silva" << QStringList() << inclui("Curitiba ", " Jos\\xE9 da Silva");
        QTest::newRow("city stops at 27, payee at 45") << "Edit1" << QString(28, 'c') + '\t' + QString(46, 'p')
                                                       << QStringList() << inclui(QString(27, 'c'), QString(45, 'p'));
    }

    void ok() { dialog_.CheckOk(); }

    void cancelClosesWithoutCalling() { dialog_.CheckCloseCallsNothing(); }

    // The command sets nothing: the next opening shows what was typed.
    void keepsWhatWasTyped() { dialog_.CheckCloseKeepsWhatWasTyped("Edit2", "Fulano", {}, inclui("", "Fulano")); }

    void tabOrder()
    {
        QCOMPARE(dialog_.TabOrderFrom(InclusaoCidadeFavorecido->Edit1),
                 (QStringList{"Edit1", "Edit2", "Button1", "Button2"}));
    }
};

GUI_TEST_MAIN(CityAndPayeeDialog)
#include "IncluiCidadeFavorecido.moc"
