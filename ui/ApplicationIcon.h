#pragma once
// The application's icon (window and task bar button), from the resources
// :/icons/<size>/quorvanel.png: 16, 24, 32 and 48 pixels, the sizes a title bar
// and a task bar show.

#include <QIcon>

QIcon ApplicationIcon();
