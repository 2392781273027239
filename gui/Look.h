// The platform's look: the forms are designed for "MS Sans Serif" 8 point at
// 96 dpi, with group box captions drawn on the frame line.
#pragma once

class QApplication;

void ApplyPlatformLook(QApplication& app);
