// The printer's window at any width it is given down to its least, on the
// real widgets: the paper keeps its 48 columns, and the state panel shows
// the last call whole, wrapped, with no horizontal scroll; side by side
// again once it widens. Widths come from the widgets' own sizes.
#include "EmulatedPrinter.h"
#include "driver/Ondrixal.h"
#include "PaperStrip.h"
#include "PrinterWindow.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void lastCallWholeAtAnyWidth()
    {
        EmulatedPrinter printer;
        PrinterWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A refusal whose reason takes more than a line at any of the widths.
        QCOMPARE(Tarvonix_FI_ReducaoZ("", ""), 1);
        QCOMPARE(Tarvonix_FI_AbreCupom(""), 1);
        QLabel* last = window.findChild<QLabel*>("lastCallValue");
        QTRY_VERIFY(last->text().contains(QLatin1Char('\n')));

        const PaperStrip* paper = window.findChild<PaperStrip*>("paper");
        const QWidget* paperPane = window.findChild<QWidget*>("paperPane");
        const QTabWidget* tabs = window.findChild<QTabWidget*>("tabs");
        const int paperWidth = paperPane->minimumSizeHint().width();
        const int panelWidth = tabs->minimumSizeHint().width();
        // Tall enough for the paper above the whole panel.
        const int height = paperPane->sizeHint().height() + tabs->sizeHint().height();
        const struct {
            const char* name;
            int width;
            bool sideBySide;
        } widths[] = {
            {"lado a lado", paperWidth + 2 * panelWidth, true},
            {"a menor largura", window.minimumSizeHint().width(), false},
            {"o painel com um terço da sua largura", paperWidth + panelWidth / 3, false},
            {"lado a lado de novo", paperWidth + panelWidth + panelWidth / 2, true},
        };
        for (const auto& w : widths) {
            window.resize(w.width, height);
            QTest::qWait(10);
            QApplication::processEvents();
            // Each scroll area the label is in scrolled to it, and no more
            // than up and down.
            for (QWidget* up = last->parentWidget(); up != nullptr; up = up->parentWidget())
                if (auto* area = qobject_cast<QScrollArea*>(up)) {
                    area->ensureWidgetVisible(last, 0, 0);
                    QVERIFY2(!area->horizontalScrollBar()->isVisible(), w.name);
                }
            QVERIFY2(last->visibleRegion() == QRegion(last->rect()),
                     qPrintable(QStringLiteral("%1: %2 of %3 px at the window's %4")
                                    .arg(w.name)
                                    .arg(last->visibleRegion().boundingRect().width())
                                    .arg(last->width())
                                    .arg(window.width())));
            QVERIFY2(last->height() >= last->heightForWidth(last->width()), w.name);
            QVERIFY2(!paper->horizontalScrollBar()->isVisible(), w.name);
            const QPoint paperAt = paper->mapTo(&window, QPoint());
            const QPoint panelAt = tabs->mapTo(&window, QPoint());
            QCOMPARE(paperAt.x() + paper->width() <= panelAt.x(), w.sideBySide);
        }
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
