// StrToInt: blanks, sign, decimal or hex within 32 bits; anything else raises
// EConvertError with the text as typed.
#include "GuiTest.h"

#include "gui/SysUtils.h"

#include <QTest>

// Runs StrToInt over two tables, one of texts with the number they give and one of texts that must
// raise EConvertError. Together they mark the edges of the accepted form: where blanks and signs
// may stand, and the 32-bit range for decimal and for hex.
class StrToIntConversion : public QObject {
    Q_OBJECT

private slots:
    void valid_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");

        QTest::newRow("digits") << "123" << 123;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("leading blanks") << "  12" << 12;
        QTest::newRow("minus") << "-1" << -1;
        QTest::newRow("plus") << "+8" << 8;
        QTest::newRow("blanks then sign") << " -12" << -12;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // Written as a subtraction because 2147483648 doesn't fit an int, so the minus sign would
        // apply to a wider type.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
        QTest::newRow("hex $") << "$1F" << 31;
        QTest::newRow("hex 0x") << "0x1F" << 31;
        QTest::newRow("hex 0X, small letters") << "0Xff" << 255;
        QTest::newRow("hex negated") << "-$1F" << -31;
        // Hex is taken as a 32-bit pattern, not as a magnitude: all bits set is -1, and the top
        // bit alone is the smallest int.
        QTest::newRow("hex all bits") << "$FFFFFFFF" << -1;
        QTest::newRow("hex top bit") << "$80000000" << int(-2147483647 - 1);
    }

    void valid()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StrToInt(text), value);
    }

    void invalid_data()
    {
        QTest::addColumn<QString>("text");

        QTest::newRow("empty") << "";
        QTest::newRow("blanks only") << "   ";
        // Blanks are accepted in front only.
        QTest::newRow("trailing blank") << "12 ";
        QTest::newRow("sign alone") << "+";
        QTest::newRow("minus alone") << "-";
        QTest::newRow("blank after sign") << "- 1";
        QTest::newRow("letter after digit") << "1a";
        QTest::newRow("decimal comma") << "1,5";
        // A tab doesn't count as a blank.
        QTest::newRow("tab before") << "\t1";
        // The range depends on the sign: these digits are valid after a minus.
        QTest::newRow("one past the largest") << "2147483648";
        QTest::newRow("one past the smallest") << "-2147483649";
        QTest::newRow("far beyond 32 bits") << "99999999999";
        QTest::newRow("far beyond 32 bits, negative") << "-99999999999";
        // Nine hex digits, 2 to the power 32, one more than the largest pattern that fits.
        QTest::newRow("hex beyond 32 bits") << "$100000000";
        QTest::newRow("hex prefix alone") << "$";
        QTest::newRow("0x alone") << "0x";
        QTest::newRow("not a hex digit") << "$1G";
        QTest::newRow("hex digit in decimal") << "1F";
    }

    void invalid()
    {
        QFETCH(QString, text);
        try {
            StrToInt(text);
            // Reached only when nothing was thrown; QFAIL then records the failure and returns.
            QFAIL("no EConvertError");
        } catch (const EConvertError& error) {
            // The message quotes the text untrimmed, so "12 " appears with its blank.
            QCOMPARE(error.Message(), QString("'%1' não é um valor inteiro válido").arg(text));
        }
    }
};

GUI_TEST_MAIN(StrToIntConversion)
#include "StrToInt.moc"
