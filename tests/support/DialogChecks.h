// Checks shared by the dialogs' tests, beside DialogTest.h: typing over a
// field, the outcomes of OK for each return code, and closing.
#pragma once

#include "DialogTest.h"

#include "gui/Forms.h"

#include <QAbstractButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>

namespace GuiTest {

// Replaces a field's text as the operator does: select all, delete, type;
// "\n" is the Enter key.
inline void Retype(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int line = 0; line < lines.size(); ++line) {
        if (line > 0)
            QTest::keyClick(field, Qt::Key_Return);
        Type(field, lines[line]);
    }
}

// Return codes and printer states against the text of the box that the
// report shows; an empty text means no box at all.
inline void AddOutcomeRows()
{
    QTest::addColumn<int>("retorno");
    QTest::addColumn<int>("ack");
    QTest::addColumn<QString>("box");

    QTest::newRow("1, clean status") << 1 << 6 << "";
    QTest::newRow("1, command refused") << 1 << 21 << "Status da impressora: 21 \n Comando não executado";
    QTest::newRow("0") << 0 << 6 << "Erro de comunicação com a impressora";
    QTest::newRow("-1") << -1 << 6 << "Erro de execução da função";
    QTest::newRow("-8") << -8 << 6 << "Erro ao criar ou gravar no arquivo 'Status.txt'ou 'Retorno.txt'";
    QTest::newRow("2, nothing to say") << 2 << 6 << "";
}

// What OK does to its dialog after a driver call.
enum class AfterCall {
    ClosesOnOne, // closes when the return code is 1, and only then
    StaysOpen,   // stays open whatever the return code
};

// For the current AddOutcomeRows row: OK, pressed in `menuItem`'s dialog,
// calls `function` once a press and the report shows the row's box under
// `title`; the dialog then closes or stays as `after` says. A dialog that
// stays is pressed twice, to see the same call made again.
inline void CheckOutcome(const QString& menuItem, QAbstractButton* ok, const char* function, const QString& title,
                         AfterCall after)
{
    QFETCH(int, retorno);
    QFETCH(int, ack);
    QFETCH(QString, box);

    RecordingDriver::SetReturn(function, retorno);
    RecordingDriver::SetStatus({ack, 0, 0});
    const int presses = after == AfterCall::StaysOpen ? 2 : 1;
    const Outcome outcome = Press(menuItem, ok, [&] {
        if (presses == 2)
            Click(ok);
    });
    QCOMPARE(outcome.open, after == AfterCall::StaysOpen || retorno != 1);

    QCOMPARE(outcome.calls.size(), presses);
    QVERIFY(outcome.calls.first().startsWith(QLatin1String(function) + QLatin1Char('(')));
    QCOMPARE(outcome.calls.last(), outcome.calls.first());

    const QList<Box> expected(box.isEmpty() ? 0 : presses, Box{title, box, false});
    QCOMPARE(outcome.boxes, expected);
}

// The two ways to close a dialog: the column "closeBox".
inline void AddClosingRows()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("closing button") << false;
    QTest::newRow("close box") << true;
}

// For the current AddClosingRows row: after `change`, closing hides the
// dialog without a driver call or a box, and at its next opening `kept`
// finds the change still there.
inline void CheckClosingKeepsState(const QString& menuItem, TForm* form, QAbstractButton* closeButton,
                                   const std::function<void()>& change, const std::function<bool()>& kept)
{
    QFETCH(bool, closeBox);

    bool closed = false;
    Run(menuItem, [&] {
        change();
        if (closeBox)
            form->close();
        else
            Click(closeButton);
        closed = !form->isVisible();
    });
    QVERIFY(closed);
    QVERIFY(RecordingDriver::CommandCalls().isEmpty());
    QVERIFY(TakeBoxes().isEmpty());

    bool stillThere = false;
    Run(menuItem, [&] { stillThere = kept(); });
    QVERIFY(stillThere);
}

} // namespace GuiTest
