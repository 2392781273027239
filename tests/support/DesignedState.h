// What a dialog's fields and choices held when it was created, to put back
// before each test: the forms live for the whole test program, as in the
// program itself, so what one test typed would otherwise reach the next.
#pragma once

#include "gui/StdCtrls.h"

#include <QList>
#include <QPair>

namespace GuiTest {

class DesignedState {
public:
    explicit DesignedState(QWidget* form)
    {
        for (TEdit* edit : form->findChildren<TEdit*>())
            edits_.append({edit, edit->Text()});
        for (TMaskEdit* edit : form->findChildren<TMaskEdit*>())
            maskEdits_.append({edit, edit->Text()});
        for (TRadioButton* button : form->findChildren<TRadioButton*>())
            if (button->Checked())
                checkedRadios_.append(button);
    }

    void Restore() const
    {
        for (const auto& [edit, text] : edits_)
            edit->SetText(text);
        for (const auto& [edit, text] : maskEdits_)
            edit->SetText(text);
        // Checking one radio button of a group unchecks the others.
        for (TRadioButton* button : checkedRadios_)
            button->SetChecked(true);
    }

private:
    QList<QPair<TEdit*, QString>> edits_;
    QList<QPair<TMaskEdit*, QString>> maskEdits_;
    QList<TRadioButton*> checkedRadios_;
};

} // namespace GuiTest
