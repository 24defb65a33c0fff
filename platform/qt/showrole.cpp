/*
 * Holds the process-wide role and saver target, which start as own_window and are set together by
 * enter_saver_role().
 */
#include "platform/qt/showrole.h"

namespace screen {
namespace {

ShowRole role = ShowRole::own_window;
SaverTarget target;

}  // namespace

ShowRole show_role() { return role; }

void enter_saver_role(SaverTarget where)
{
    role = ShowRole::saver;
    target = where;
}

const SaverTarget& saver_target() { return target; }

}  // namespace screen
