// The main menu and its items. A command is a QAction named after its menu
// item ("LeituraX1"); a menu with items is a QMenu of the same name.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using TMainMenu = QMenuBar;
using TMenuItem = QAction;
