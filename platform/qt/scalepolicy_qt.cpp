/*
 * Makes Qt round fractional screen scales, mostly down, unless the environment already names a
 * rounding policy.
 */
#include "platform/qt/scalepolicy.h"

#include <QGuiApplication>

namespace screen {

void choose_scale_rounding()
{
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR_ROUNDING_POLICY"))
        return;
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

}  // namespace screen
