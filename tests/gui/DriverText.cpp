// Texts to and from the driver in Windows-1252.
#include "GuiTest.h"

#include "gui/DriverText.h"

#include <QTest>

#include <vector>

class DriverTextEncoding : public QObject {
    Q_OBJECT

private slots:
    void toDriver_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("ASCII") << "R$ 1,00" << QByteArray("R$ 1,00");
        QTest::newRow("Latin-1 letters") << "çãé" << QByteArray("\xE7\xE3\xE9");
        QTest::newRow("euro") << "€" << QByteArray("\x80");
        QTest::newRow("quotes, dash, ellipsis") << "“–…”" << QByteArray("\x93\x96\x85\x94");
        QTest::newRow("Š Ž Ÿ œ") << "ŠŽŸœ" << QByteArray("\x8A\x8E\x9F\x9C");
        QTest::newRow("not in the code page") << "Ł" << QByteArray("?");
        QTest::newRow("beyond the BMP: one '?'") << "a😀b" << QByteArray("a?b");
        QTest::newRow("a lone surrogate: one '?'") << QString(QChar(0xD83D)) + "a" << QByteArray("?a");
        QTest::newRow("a combining accent apart") << QString::fromUtf8("e\xCC\x81") << QByteArray("e?");
        QTest::newRow("control of an unassigned byte") << QString(QChar(0x81)) << QByteArray("?");
        QTest::newRow("empty") << "" << QByteArray("");
    }

    void toDriver()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        const QByteArray encoded = ToDriverText(text);
        QCOMPARE(encoded, bytes);
        QCOMPARE(encoded.constData()[encoded.size()], '\0');
        // What a field's MaxLength counts is what the driver receives.
        QCOMPARE(DriverLength(text), bytes.size());
    }

    void fromDriver_data()
    {
        QTest::addColumn<QByteArray>("buffer"); // the whole buffer, its size included
        QTest::addColumn<QString>("text");

        QTest::newRow("up to the terminator") << QByteArray("12\0"
                                                            "34",
                                                            5)
                                              << "12";
        QTest::newRow("code page letters") << QByteArray("\xE7\x80\x93\x9F", 4) << "ç€“Ÿ";
        QTest::newRow("unassigned bytes") << QByteArray("\x81\x8D\x8F\x90\x9D", 5) << "?????";
        QTest::newRow("full buffer without terminator") << QByteArray("ABC", 3) << "ABC";
        QTest::newRow("empty") << QByteArray(4, '\0') << "";
    }

    void fromDriver()
    {
        QFETCH(QByteArray, buffer);
        QFETCH(QString, text);
        // A buffer of exactly that size: reading past it would be caught.
        const std::vector<char> exact(buffer.begin(), buffer.end());
        QCOMPARE(FromDriverText(exact.data(), exact.size()), text);
    }

    // Every byte read and written back: Latin-1 outside 0x80-0x9F, the five
    // bytes that hold no character read as '?', every other byte back as it was.
    void everyByteBothWays()
    {
        const QByteArray unassigned("\x81\x8D\x8F\x90\x9D");
        for (int byte = 1; byte < 256; ++byte) {
            const char c = char(byte);
            const QString read = FromDriverText(&c, 1);
            QCOMPARE(read.size(), 1);
            if (byte < 0x80 || byte >= 0xA0)
                QCOMPARE(read[0].unicode(), char16_t(byte));
            else if (unassigned.contains(c))
                QCOMPARE(read, QString("?"));
            else
                QVERIFY2(read[0].unicode() > 0xFF, qPrintable(QString::number(byte, 16)));
            QCOMPARE(ToDriverText(read), unassigned.contains(c) ? QByteArray("?") : QByteArray(1, c));
        }
    }
};

GUI_TEST_MAIN(DriverTextEncoding)
#include "DriverText.moc"
