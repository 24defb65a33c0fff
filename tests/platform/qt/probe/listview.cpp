/*
 * Reads rows through the list view's model and geometry. The view can learn of rows later than the
 * list does, so row_centre pumps messages until the row is there, while the other calls take the
 * view as it stands.
 */
#include "platform/qt/probe/listview.h"

#include "platform/qt/probe/qtwidget.h"
#include "support/windowtesting.h"

#include <QListView>

#include <gtest/gtest.h>

namespace probe {

int view_rows(HWND list)
{
    QListView* view = list_view_of(list);
    return view ? view->model()->rowCount() : -1;
}

std::string view_row_text(HWND list, int row)
{
    QListView* view = list_view_of(list);
    return view ? view->model()->index(row, 0).data().toString().toStdString() : std::string();
}

POINT row_centre(HWND list, int row)
{
    QListView* view = list_view_of(list);
    const bool known = view != nullptr
        && windowtesting::pump_until([&] { return view->model()->rowCount() > row; });
    // EXPECT does not stop the test, so the function still has to return a point, the one outside
    // the viewport.
    EXPECT_TRUE(known) << "row " << row << " never reached the view";
    return known ? row_centre_now(list, row) : POINT{-1, -1};
}

POINT row_centre_now(HWND list, int row)
{
    QListView* view = list_view_of(list);
    if (view == nullptr)
        return POINT{-1, -1};
    const QPoint centre = view->visualRect(view->model()->index(row, 0)).center();
    return POINT{centre.x(), centre.y()};
}

}  // namespace probe
