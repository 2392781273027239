// What a screen reader announces for each field of the 33 forms: the label
// that names it on screen, or, where none does, the caption of its group box.
#include "GuiTest.h"

#include "gui/Forms.h"
#include "gui/StdCtrls.h"

#include <QAccessible>
#include <QGroupBox>
#include <QTest>

using namespace GuiTest;

namespace {

// The label that names `field` on screen, found by where it stands: in the
// same container, on the field's row and ending left of it, or just above
// it and aligned with it; the nearest one wins.
TLabel* labelOnScreen(QWidget* field)
{
    TLabel* nearest = nullptr;
    int nearestGap = 0;
    const QRect f = field->geometry();
    for (TLabel* label : field->parentWidget()->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect l = label->geometry();
        int gap = 0;
        if (qAbs(l.center().y() - f.center().y()) <= f.height() / 2 + 2 && l.right() < f.left() + 4)
            gap = f.left() - l.right();
        else if (l.bottom() <= f.top() + 2 && qAbs(l.left() - f.left()) <= 20)
            gap = f.top() - l.bottom();
        else
            continue;
        if (!nearest || gap < nearestGap) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest;
}

QString expectedName(QWidget* field)
{
    if (TLabel* label = labelOnScreen(field))
        return label->Caption();
    auto* group = qobject_cast<QGroupBox*>(field->parentWidget());
    return group ? group->title() : QString();
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class Accessibility : public QObject {
    Q_OBJECT

private slots:
    void fieldsAreNamedByTheirLabels_data()
    {
        FormRows();
        QCOMPARE(Application->Forms().size(), std::size_t(33));
    }

    void fieldsAreNamedByTheirLabels()
    {
        QFETCH(TForm*, form);
        QList<QWidget*> fields;
        for (QWidget* widget : form->findChildren<QWidget*>())
            if (qobject_cast<TEdit*>(widget) || qobject_cast<TMaskEdit*>(widget) || qobject_cast<TMemo*>(widget))
                fields.append(widget);
        for (QWidget* field : fields) {
            const QString expected = expectedName(field);
            QVERIFY2(!expected.isEmpty(), qPrintable(field->objectName() + " has no label"));
            QCOMPARE(field->objectName() + ": " + accessibleName(field), field->objectName() + ": " + expected);
        }
    }
};

GUI_TEST_MAIN(Accessibility)
#include "Accessibility.moc"
