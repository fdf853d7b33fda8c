#include "platform/ui/TitleBar.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"
#include "platform/ui/detail/UiSystem.h"

int CTitleBar::WidthFor(const std::string& title) {
    CUiSystem::Ensure();
    // The window manager draws with its own font, which we cannot ask:
    // the desktop's title font made bold is at least as wide as the usual
    // themes' title faces.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(QString::fromStdString(title));
    return text + kButtons * GetSystemMetrics(SM_CYCAPTION) + kMargins;
}
