// The longer item description, opened through "Au&menta Descrição do Item".
#include "DialogTest.h"

#include "dialogs/AumentaDescricaoItem.h"

using namespace GuiTest;

namespace {

// The quotation marks are part of the pattern, so callers pass the bare description; an empty one
// still gives one empty argument.
QString aumenta(const QString& descricao)
{
    return QStringLiteral(R"(Tarvonix_FI_AumentaDescricaoItem("%1"))").arg(descricao);
}

Dialog aumentaDescricaoItemDialog()
{
    return Dialog{"AumentaDescriodoItem1",
                  AumentaDescItem,
                  AumentaDescItem->Button1,
                  AumentaDescItem->Button2,
                  "Tarvonix_FI_AumentaDescricaoItem",
                  "Aumentando a Descrição do Item",
                  OnSuccess::Closes};
}

// Its rows in the contracts every dialog keeps (Contracts.cpp).
const bool kAumentaDescricaoItemContract =
    AddContract({"AumentaDescricaoItem", aumentaDescricaoItemDialog, aumenta("")});

} // namespace

class ItemDescriptionDialog : public QObject {
    Q_OBJECT

    const Dialog dialog_ = aumentaDescricaoItemDialog();

private slots:
    void init() { dialog_.Restart(); }

    void tabOrder() { QCOMPARE(TabOrder(AumentaDescItem->Memo1), (QStringList{"Memo1", "Button1", "Button2"})); }

    // The whole text goes, its lines separated by CR LF.
    void ok_data()
    {
        OkColumns();
        const QString longo(197, QLatin1Char('d'));
        QTest::newRow("designed empty line") << ""
                                             << "" << QStringList() << aumenta("");
        QTest::newRow("two lines, accents in Windows-1252")
            << "Memo1"
            << "Café torrado\nmoído" << QStringList() << aumenta(R"(Caf\xE9 torrado\r\nmo\xEDdo)");
        QTest::newRow("stops at 200") << "Memo1" << QString(201, QLatin1Char('d')) << QStringList()
                                      << aumenta(QString(200, QLatin1Char('d')));
        QTest::newRow("a line break counts two")
            << "Memo1" << longo + "\nxyz" << QStringList() << aumenta(longo + R"(\r\nx)");
    }

    void ok() { dialog_.CheckOk(); }

    void cancelKeepsWhatWasTyped()
    {
        // The draft is expected in the call as it was typed, although the dialog was closed in
        // between.
        dialog_.CheckCloseKeepsWhatWasTyped("Memo1", "Rascunho", {}, aumenta("Rascunho"));
    }
};

GUI_TEST_MAIN(ItemDescriptionDialog)
#include "AumentaDescricaoItem.moc"
