// The AT-SPI Selection interface, which Qt 6.4's AT-SPI bridge does not serve.
// Provides: AccessibleSelection, serve_atspi_selection, offer_tree_to_every_client.
// Not provided: selection of several children at once; the bridge's other interfaces and
// events, which stay Qt's own.
//
// Qt's bridge answers for every accessible object under one D-Bus handler of its own, at
// /org/a11y/atspi/accessible and the paths below it. Once the bridge has registered that
// handler, a handler of ours takes its place and passes every message on to it, except what
// concerns org.a11y.atspi.Selection on an object whose interface is also an AccessibleSelection:
// its methods, its NSelectedChildren property, and its name added to the object's interfaces.
// Qt's events still reach the bridge; when one selects or deselects a child of such an object,
// the object's object:selection-changed follows, which the bridge would not send.
// Screen readers and pyatspi's querySelection() then find it as they do in other toolkits.
#pragma once

#include <QtGlobal>

// Qt 6.5 serves the interface itself, through QAccessibleSelectionInterface: implement that
// instead on the lists, and drop this file.
static_assert(QT_VERSION < QT_VERSION_CHECK(6, 5, 0), "Qt serves AT-SPI selection itself");

class QAccessibleInterface;

namespace screen {

// The children an accessible object's user selects, counted as its child() counts them.
class AccessibleSelection {
public:
    virtual ~AccessibleSelection() = default;

    virtual int selected_count() const = 0;
    // The `nth` selected child (from 0), or null when fewer are selected.
    virtual QAccessibleInterface* selected_child(int nth) const = 0;
    virtual bool is_child_selected(int child) const = 0;
    // Each answers whether the selection now is as asked: false when it could not be made so.
    virtual bool select_child(int child) = 0;
    virtual bool deselect_child(int child) = 0;
    virtual bool select_all() = 0;
    virtual bool clear_selection() = 0;
};

// Before the screen starts: Qt's bridge offers the tree whenever an accessibility bus runs,
// not only once a screen reader says on the bus that it runs. With nobody listening it sends
// no events.
void offer_tree_to_every_client();

// When a dialog is made (the lists are a dialog's): the first call watches the bridge (making
// it, as Qt would at the first window shown), and takes over its handler as soon as it serves,
// before any reader can have asked it for a list's interfaces.
void serve_atspi_selection();

}  // namespace screen
