// Connects a control's click to a form's handler, VCL style: the handler
// receives the control as its sender, and an exception it raises is shown by
// the application's default handler instead of reaching Qt's event loop.
#pragma once

#include "Forms.h"

#include <QAbstractButton>
#include <QAction>

template <typename Receiver>
void OnClick(QAbstractButton* button, Receiver* receiver, void (Receiver::*handler)(TObject*))
{
    QObject::connect(button, &QAbstractButton::clicked, receiver,
                     [=] { Application->Guard([=] { (receiver->*handler)(button); }); });
}

template <typename Receiver>
void OnClick(QAction* item, Receiver* receiver, void (Receiver::*handler)(TObject*))
{
    QObject::connect(item, &QAction::triggered, receiver,
                     [=] { Application->Guard([=] { (receiver->*handler)(item); }); });
}
