// The longer item description, opened through "Au&menta Descrição do Item".
#include "DialogTest.h"

#include "dialogs/AumentaDescricaoItem.h"

using namespace GuiTest;
using namespace DialogTest;

namespace {

const QString kComando = QStringLiteral("AumentaDescriodoItem1");

QString aumenta(const QString& descricao)
{
    return QStringLiteral(R"(Tarvonix_FI_AumentaDescricaoItem("%1"))").arg(descricao);
}

} // namespace

class ItemDescriptionDialog : public QObject {
    Q_OBJECT

    FormState designed_;

private slots:
    void initTestCase() { designed_ = FormState(AumentaDescItem); }

    void init()
    {
        RecordingDriver::Reset();
        TakeBoxes();
        designed_.Restore();
    }

    // What the operator types before OK, and the one call it makes: the whole
    // text, lines separated by CR LF. A clean call closes the dialog.
    void ok_data()
    {
        QTest::addColumn<bool>("retype");
        QTest::addColumn<QString>("typed"); // "\n" presses Enter
        QTest::addColumn<QString>("call");

        const QString longo(197, QLatin1Char('d'));
        QTest::newRow("designed empty line") << false << "" << aumenta("");
        QTest::newRow("two lines, accents in Windows-1252")
            << true << "Café torrado\nmoído" << aumenta(R"(Caf\xE9 torrado\r\nmo\xEDdo)");
        QTest::newRow("stops at 200") << true << QString(201, QLatin1Char('d')) << aumenta(QString(200, QLatin1Char('d')));
        QTest::newRow("a line break counts two") << true << longo + "\nxyz" << aumenta(longo + R"(\r\nx)");
    }

    void ok()
    {
        QFETCH(bool, retype);
        QFETCH(QString, typed);
        QFETCH(QString, call);

        const Visit visit = Open(kComando, AumentaDescItem, [&] {
            if (retype)
                Fill(AumentaDescItem, "Memo1", typed);
            Click(AumentaDescItem->Button1);
        });
        QVERIFY(visit.shown);
        QCOMPARE(visit.calls, QStringList{call});
        QCOMPARE(visit.boxes, QStringList());
        QVERIFY(!visit.stillOpen);
    }

    // Closing depends on the return code alone: 1 closes, even with a
    // message shown; anything else keeps the operator's text.
    void outcome_data() { OutcomeRows(); }

    void outcome()
    {
        ScriptOutcome("Tarvonix_FI_AumentaDescricaoItem");
        QFETCH(bool, executed);
        const Visit visit = Open(kComando, AumentaDescItem, [] {
            Fill(AumentaDescItem, "Memo1", "Detalhe", "Button1");
        });
        QCOMPARE(visit.calls, QStringList{aumenta("Detalhe")});
        QCOMPARE(visit.boxes, ExpectedReport("Aumentando a Descrição do Item"));
        QCOMPARE(visit.stillOpen, !executed);
    }

    void cancelClosesAndKeepsWhatWasTyped()
    {
        const Visit cancelled = Open(kComando, AumentaDescItem, [] {
            Fill(AumentaDescItem, "Memo1", "Rascunho", "Button2");
        });
        QVERIFY(!cancelled.stillOpen);
        QCOMPARE(cancelled.calls, QStringList());
        QCOMPARE(cancelled.boxes, QStringList());

        const Visit reopened = Open(kComando, AumentaDescItem, [] { Click(AumentaDescItem->Button1); });
        QCOMPARE(reopened.calls, QStringList{aumenta("Rascunho")});
    }
};

GUI_TEST_MAIN(ItemDescriptionDialog)
#include "AumentaDescricaoItem.moc"
