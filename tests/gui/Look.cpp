// The platform's look: the font the forms are designed for, the Windows
// style's group box captions and bold, and labels that show '&' as an accelerator.
#include "GuiTest.h"

#include "dialogs/InicializacaoImpressora.h"
#include "gui/Forms.h"
#include "gui/Look.h"
#include "gui/StdCtrls.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

// A label's picture, drawn in the application font on a fixed size.
QImage picture(QLabel& label, const QString& text)
{
    label.setText(text);
    label.setFixedSize(120, QFontMetrics(label.font()).height());
    return label.grab().toImage();
}

} // namespace

class Look : public QObject {
    Q_OBJECT

private slots:
    void theDesignedFontIsUsed()
    {
        const QFontInfo used(Inicializacao->Label1->font());
        if (!QFile::exists(kPlatformFontFile)) {
            QCOMPARE(used.family(), QString(kFallbackFontFamily));
            QCOMPARE(used.pixelSize(), 11);
            QSKIP("fonts-wine is not installed: checked the fallback only");
        }
        QCOMPARE(used.family(), QString(kPlatformFontFamily));
        QVERIFY(used.exactMatch());
        // The original metrics: 13 pixels a line, and the label's designed
        // width is its caption's width.
        const QFontMetrics metrics(Inicializacao->Label1->font());
        QCOMPARE(metrics.height(), 13);
        QCOMPARE(metrics.horizontalAdvance("Número de Espaços:"), 99);
    }

    void groupBoxCaptionOnTheFrameLine()
    {
        auto* platform = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(platform);
        QCOMPARE(platform->baseStyle()->name(), QString("windows"));
        TGroupBox box;
        box.setTitle("Dados");
        box.resize(169, 81);
        QStyleOptionGroupBox option;
        option.initFrom(&box);
        option.text = box.title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.textAlignment = box.alignment();
        const QStyle* style = box.style();
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
        const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
        QVERIFY(label.top() < frame.top() && frame.top() < label.bottom());
    }

    // The '&' is not drawn: the letters stand where they stand without it,
    // with at most an underline below them; "&&" draws one '&'.
    void labelAccelerator_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("drawnAs");
        QTest::newRow("accelerator") << "&Nome:"
                                     << "Nome:";
        QTest::newRow("accelerator inside") << "Val&or"
                                            << "Valor";
        QTest::newRow("double ampersand") << "A && B"
                                          << "A & B";
    }

    void labelAccelerator()
    {
        QFETCH(QString, caption);
        QFETCH(QString, drawnAs);

        TLabel label;
        const QImage shown = picture(label, caption);
        QCOMPARE(label.Caption(), caption);
        QLabel plain; // Qt's label draws its text literally
        plain.setTextFormat(Qt::PlainText);
        const QImage expected = picture(plain, drawnAs);

        const int baseline = QFontMetrics(label.font()).ascent();
        QCOMPARE(shown.copy(0, 0, shown.width(), baseline), expected.copy(0, 0, expected.width(), baseline));
    }

    // A bold caption is drawn bold, even in the bitmap font.
    void boldIsDrawnBold()
    {
        const auto ink = [](const QImage& image) {
            int dark = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    dark += qGray(image.pixel(x, y)) < 128;
            return dark;
        };
        TLabel regular;
        TLabel bold;
        QFont font = bold.font();
        font.setBold(true);
        bold.setFont(font);
        const int regularInk = ink(picture(regular, "Dados do Cliente"));
        QVERIFY(regularInk > 0);
        QVERIFY(ink(picture(bold, "Dados do Cliente")) > regularInk * 5 / 4);
    }

    // As a form designs it: a bold group box caption over plain controls.
    void boldGroupBoxPlainChildren()
    {
        TGroupBox box;
        box.setTitle("Dados");
        QFont bold;
        bold.setBold(true);
        box.setFont(bold);
        auto* label = new TLabel(&box);
        QFont plain;
        plain.setBold(false);
        label->setFont(plain);
        label->SetCaption("Nome:");
        box.ensurePolished();
        label->ensurePolished();
        QVERIFY(!label->font().bold());
        QCOMPARE(QFontMetrics(label->font()).horizontalAdvance("Nome:"),
                 QFontMetrics(QApplication::font()).horizontalAdvance("Nome:"));
        QVERIFY(QFontMetrics(box.font()).horizontalAdvance("Dados") >
                QFontMetrics(QApplication::font()).horizontalAdvance("Dados"));
    }

    // Most forms are first shown long after start-up, and their controls are
    // polished then: each bold control has the overstrike's pixel of letter
    // spacing and each plain one none, a plain control in a bold group box
    // included, as on a form shown at once.
    void formShownLaterHasTheOverstrikeSpacing_data() { GuiTest::FormRows(); }

    void formShownLaterHasTheOverstrikeSpacing()
    {
        QFETCH(TForm*, form);
        QApplication::processEvents(); // start-up's first turn of the event loop is over
        const bool wasUp = form->isVisible();
        if (!wasUp)
            form->Show();
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            const QFont font = widget->font();
            const bool bitmap =
                !QFontDatabase::isSmoothlyScalable(font.family()) && !QFontDatabase::isBitmapScalable(font.family());
            const bool spaced = font.bold() && bitmap;
            QVERIFY2(font.letterSpacing() == (spaced ? 1 : 0), qPrintable(widget->objectName()));
            QVERIFY(!spaced || font.letterSpacingType() == QFont::AbsoluteSpacing);
        }
        if (!wasUp)
            form->Close();
    }

    void labelShowsPlainText()
    {
        TLabel label;
        QCOMPARE(label.textFormat(), Qt::PlainText);
    }
};

GUI_TEST_MAIN(Look)
#include "Look.moc"
