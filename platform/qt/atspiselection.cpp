/*
 * Puts a message handler in front of the one Qt's accessibility bridge registers on D-Bus.
 * serve_atspi_selection makes one BridgeWatch, whose queued take_over swaps the handlers once the
 * bridge's is registered. A call then goes through SelectionHandler: answer finds the object from
 * the path and builds a reply, or gives an empty optional, and the call goes on to the bridge.
 * Qt's accessibility events take another way, through the static update, which hands them on first
 * and then adds a signal of its own. object_at and path_of must stay inverses, since clients send
 * back the paths they were given.
 */
#include "platform/qt/atspiselection.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>

#include <optional>

namespace screen {
namespace {

const QString objects_path = QStringLiteral("/org/a11y/atspi/accessible");
const QString null_path = QStringLiteral("/org/a11y/atspi/null");
const QString selection_name = QStringLiteral("org.a11y.atspi.Selection");

// What AT-SPI calls a reference to an object: the bus name that serves it and its path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

// Writes one D-Bus structure of signature (so). The field order must match the reading operator
// below and the out argument that selection_xml declares for GetSelectedChild.
QDBusArgument& operator<<(QDBusArgument& out, const ObjectReference& reference)
{
    out.beginStructure();
    out << reference.service << reference.path;
    out.endStructure();
    return out;
}

// qDBusRegisterMetaType needs the reading operator as well as the writing one, though the methods
// here only send references.
const QDBusArgument& operator>>(const QDBusArgument& in, ObjectReference& reference)
{
    in.beginStructure();
    in >> reference.service >> reference.path;
    in.endStructure();
    return in;
}

}  // namespace
}  // namespace screen

// The macro specialises a Qt template and so must stand outside the namespaces, which are closed
// and opened again around it. It has to come before the first QVariant::fromValue of an
// ObjectReference.
Q_DECLARE_METATYPE(screen::ObjectReference)

namespace screen {
namespace {

// The object at `path` as the bridge names objects: by their unique id under objects_path.
QAccessibleInterface* object_at(const QString& path)
{
    // The slash belongs to the test: objects_path itself, or a longer name that merely begins with
    // the same text, is no object here.
    if (!path.startsWith(objects_path + QLatin1Char('/')))
        return nullptr;
    bool number = false;
    // The rest of the path must be a plain unsigned number: ".../accessible/42" gives id 42, while
    // ".../accessible/root" fails to convert, gives null and so is left to the bridge.
    const QAccessible::Id id = path.mid(objects_path.size() + 1).toUInt(&number);
    QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
    // An id can outlast what it named, so the interface is checked before a caller uses it.
    return object != nullptr && object->isValid() ? object : nullptr;
}

AccessibleSelection* selection_at(const QString& path)
{
    // AccessibleSelection does not derive from QAccessibleInterface, so this is a cast across to
    // the other base of a class that has both. It needs the dynamic type, and a null object stays
    // null.
    return dynamic_cast<AccessibleSelection*>(object_at(path));
}

// The reverse of object_at. No object, or one no longer valid, becomes null_path, so a reply still
// carries a well-formed object path.
QString path_of(QAccessibleInterface* object)
{
    if (object == nullptr || !object->isValid())
        return null_path;
    return objects_path + QLatin1Char('/') + QString::number(QAccessible::uniqueId(object));
}

// The interfaces the bridge lists for an object of a widget, and Selection.
QStringList interfaces_with_selection(QAccessibleInterface* object)
{
    // The answer replaces the bridge's own GetInterfaces reply instead of adding to it, so an
    // interface left out here is hidden from clients even if the bridge serves it. A visible list
    // with a table interface gives Accessible, Component, Table and Selection.
    QStringList names{QStringLiteral("org.a11y.atspi.Accessible")};
    if (!object->rect().isEmpty() || (object->object() != nullptr && object->object()->isWidgetType()))
        names << QStringLiteral("org.a11y.atspi.Component");
    if (object->actionInterface() != nullptr || object->valueInterface() != nullptr)
        names << QStringLiteral("org.a11y.atspi.Action");
    if (object->textInterface() != nullptr)
        names << QStringLiteral("org.a11y.atspi.Text");
    if (object->editableTextInterface() != nullptr)
        names << QStringLiteral("org.a11y.atspi.EditableText");
    if (object->valueInterface() != nullptr)
        names << QStringLiteral("org.a11y.atspi.Value");
    if (object->tableInterface() != nullptr)
        names << QStringLiteral("org.a11y.atspi.Table");
    names << selection_name;
    return names;
}

bool takes(const QDBusMessage& message, const char* signature)
{
    // The match is exact: for "i", a call with an unsigned number ("u") or a second argument
    // ("ii") is refused, so callers may read the arguments without checking their types again.
    return message.signature() == QLatin1String(signature);
}

QDBusMessage wrong_arguments(const QDBusMessage& message)
{
    return message.createErrorReply(QDBusError::InvalidArgs,
                                    QStringLiteral("%1 does not take (%2)").arg(message.member(), message.signature()));
}

// DeselectSelectedChild: the `nth` selected child, found among all the children.
bool deselect_selected(AccessibleSelection& selection, int nth)
{
    // selected_child counts among the selected but deselect_child among all children, so the index
    // is looked up through the parent. With children 1 and 3 selected, nth 1 finds child 3 and
    // deselects index 3. When fewer are selected the answer is false and nothing changes.
    QAccessibleInterface* chosen = selection.selected_child(nth);
    QAccessibleInterface* parent = chosen != nullptr ? chosen->parent() : nullptr;
    return parent != nullptr && selection.deselect_child(parent->indexOfChild(chosen));
}

// Selection's methods: each takes a child's index (among all, or among the selected), or nothing.
struct SelectionMethod {
    const char* name;
    // Compared as a whole with the message's signature; empty for a method without arguments,
    // whose call is then given index 0 and ignores it.
    const char* signature;
    // The returned QVariant becomes the reply's one argument, so its type must be the out type in
    // selection_xml. The connection serves to name the service in an object reference.
    QVariant (*call)(AccessibleSelection&, int index, const QDBusConnection&);
};

// Names and signatures here must agree with selection_xml, which is what clients see when they
// introspect the object.
const SelectionMethod selection_methods[] = {
    {"SelectChild", "i", [](AccessibleSelection& s, int i, const QDBusConnection&) { return QVariant(s.select_child(i)); }},
    {"DeselectChild", "i", [](AccessibleSelection& s, int i, const QDBusConnection&) { return QVariant(s.deselect_child(i)); }},
    {"IsChildSelected", "i",
     [](AccessibleSelection& s, int i, const QDBusConnection&) { return QVariant(s.is_child_selected(i)); }},
    {"GetSelectedChild", "i",
     [](AccessibleSelection& s, int i, const QDBusConnection& bus) {
         // With too few children selected this is still a normal reply, holding null_path, and not
         // a D-Bus error.
         return QVariant::fromValue(ObjectReference{bus.baseService(), QDBusObjectPath(path_of(s.selected_child(i)))});
     }},
    {"DeselectSelectedChild", "i",
     [](AccessibleSelection& s, int i, const QDBusConnection&) { return QVariant(deselect_selected(s, i)); }},
    {"SelectAll", "", [](AccessibleSelection& s, int, const QDBusConnection&) { return QVariant(s.select_all()); }},
    {"ClearSelection", "", [](AccessibleSelection& s, int, const QDBusConnection&) { return QVariant(s.clear_selection()); }},
};

QDBusMessage selection_call(AccessibleSelection& selection, const QDBusMessage& message, const QDBusConnection& bus)
{
    for (const SelectionMethod& method : selection_methods) {
        if (message.member() != QLatin1String(method.name))
            continue;
        if (!takes(message, method.signature))
            return wrong_arguments(message);
        // takes has passed by now, so an argument that is present is a 32-bit integer.
        const int index = message.arguments().isEmpty() ? 0 : message.arguments().at(0).toInt();
        return message.createReply(method.call(selection, index, bus));
    }
    // The caller named the Selection interface, so an unknown member is answered with an error
    // here and does not go on to the bridge.
    return message.createErrorReply(QDBusError::UnknownMethod, message.member() + QStringLiteral(" is not a Selection method"));
}

std::optional<QDBusMessage> property_call(const AccessibleSelection& selection, const QDBusMessage& message)
{
    const QList<QVariant> arguments = message.arguments();
    // Get, GetAll and Set all carry the interface name as their first argument, and that decides
    // whose call it is. Past this test each path returns a reply.
    if (arguments.isEmpty() || arguments.at(0).toString() != selection_name)
        return std::nullopt;  // another interface's: the bridge's to answer
    const QString& member = message.member();
    const QVariant count = QVariant::fromValue(selection.selected_count());
    if (member == QLatin1String("GetAll") && takes(message, "s"))
        return message.createReply(QVariantMap{{QStringLiteral("NSelectedChildren"), count}});
    if (member == QLatin1String("Get") && takes(message, "ss")) {
        // Get must return a variant, so the count is wrapped in QDBusVariant. GetAll above needs
        // no wrapping, as a QVariantMap is sent with variant values anyway.
        if (arguments.at(1).toString() == QLatin1String("NSelectedChildren"))
            return message.createReply(QVariant::fromValue(QDBusVariant(count)));
        return message.createErrorReply(QDBusError::UnknownProperty, arguments.at(1).toString());
    }
    if (member == QLatin1String("Set"))
        return message.createErrorReply(QDBusError::PropertyReadOnly, QStringLiteral("NSelectedChildren is read only"));
    return wrong_arguments(message);
}

// Takes the bridge's place at objects_path; answers what concerns Selection, passes the rest on.
class SelectionHandler : public QDBusVirtualObject {
public:
    void pass_to(QDBusVirtualObject* bridge_handler) { m_bridge = bridge_handler; }

    QString introspect(const QString& path) const override
    {
        // The bridge's description comes first and Selection is appended to it, so the object
        // keeps the interfaces the bridge describes.
        QString xml = m_bridge ? m_bridge->introspect(path) : QString();
        if (selection_at(path) != nullptr)
            xml += QLatin1String(selection_xml);
        return xml;
    }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override
    {
        // True tells Qt D-Bus that the message is dealt with. A message answered here must not
        // reach the bridge too, or the caller would get two replies.
        if (std::optional<QDBusMessage> reply = answer(message, bus)) {
            bus.send(*reply);
            return true;
        }
        return m_bridge && m_bridge->handleMessage(message, bus);
    }

private:
    static std::optional<QDBusMessage> answer(const QDBusMessage& message, const QDBusConnection& bus)
    {
        if (message.type() != QDBusMessage::MethodCallMessage)
            return std::nullopt;
        // Both views of the object are kept: the calls work on the AccessibleSelection, while
        // GetInterfaces needs the QAccessibleInterface.
        QAccessibleInterface* object = object_at(message.path());
        auto* selection = dynamic_cast<AccessibleSelection*>(object);
        if (selection == nullptr)
            return std::nullopt;
        const QString& interface = message.interface();
        if (interface == selection_name)
            return selection_call(*selection, message, bus);
        if (interface == QLatin1String("org.freedesktop.DBus.Properties"))
            return property_call(*selection, message);
        if (interface == QLatin1String("org.a11y.atspi.Accessible") && message.member() == QLatin1String("GetInterfaces"))
            return message.createReply(interfaces_with_selection(object));
        // Also reached by a call that names no interface, which D-Bus allows; the bridge decides
        // about it.
        return std::nullopt;
    }

    static constexpr const char* selection_xml =
        "  <interface name=\"org.a11y.atspi.Selection\">\n"
        "    <property name=\"NSelectedChildren\" type=\"i\" access=\"read\"/>\n"
        "    <method name=\"GetSelectedChild\"><arg direction=\"in\" name=\"selectedChildIndex\" type=\"i\"/>"
        "<arg direction=\"out\" type=\"(so)\"/></method>\n"
        "    <method name=\"SelectChild\"><arg direction=\"in\" name=\"childIndex\" type=\"i\"/>"
        "<arg direction=\"out\" type=\"b\"/></method>\n"
        "    <method name=\"DeselectSelectedChild\"><arg direction=\"in\" name=\"selectedChildIndex\" type=\"i\"/>"
        "<arg direction=\"out\" type=\"b\"/></method>\n"
        "    <method name=\"IsChildSelected\"><arg direction=\"in\" name=\"childIndex\" type=\"i\"/>"
        "<arg direction=\"out\" type=\"b\"/></method>\n"
        "    <method name=\"SelectAll\"><arg direction=\"out\" type=\"b\"/></method>\n"
        "    <method name=\"ClearSelection\"><arg direction=\"out\" type=\"b\"/></method>\n"
        "    <method name=\"DeselectChild\"><arg direction=\"in\" name=\"childIndex\" type=\"i\"/>"
        "<arg direction=\"out\" type=\"b\"/></method>\n"
        "  </interface>\n";

    // Not owned. It turns null by itself when the bridge's handler is destroyed; introspect and
    // handleMessage then do without it.
    QPointer<QDBusVirtualObject> m_bridge;
};

// The object whose selection an event of Qt's changed, when it is one of ours.
QAccessibleInterface* selection_changed_by(QAccessibleEvent* event)
{
    QAccessibleInterface* source = event->accessibleInterface();
    switch (event->type()) {
    case QAccessible::Selection:
    case QAccessible::SelectionAdd:
    // These three events come from the child that changed, so the object with the selection is its
    // parent: selecting a row reports the row, and the list is wanted. SelectionWithin already
    // comes from the container.
    case QAccessible::SelectionRemove: source = source != nullptr ? source->parent() : nullptr; break;
    case QAccessible::SelectionWithin: break;
    default: return nullptr;
    }
    return dynamic_cast<AccessibleSelection*>(source) != nullptr ? source : nullptr;
}

// Watches the bridge make its objects: its handler is registered right after it is made, and
// the handler of ours is put in its place once that call has returned. Events go to the
// bridge as before; a change of a selection's rows is also told as the selection's change,
// which the bridge does not tell.
class BridgeWatch : public QObject {
public:
    // Being a child of the bridge, the watch is destroyed along with it, so m_bridge needs no null
    // test while events arrive.
    explicit BridgeWatch(QSpiAccessibleBridge* bridge) : QObject(bridge), m_bridge(bridge)
    {
        qDBusRegisterMetaType<ObjectReference>();
        bridge->installEventFilter(this);
        // The bridge may serve already, and may be answering a call to its handler right now.
        QMetaObject::invokeMethod(this, &BridgeWatch::take_over, Qt::QueuedConnection);
        // Set before the handler is installed, because update reads s_watch as soon as an event
        // comes.
        s_watch = this;
        s_earlier_handler = QAccessible::installUpdateHandler(&BridgeWatch::update);
    }

    // With the bridge, which is gone but for its QObject part by now: events and calls stop
    // coming here.
    ~BridgeWatch() override
    {
        // The reverse order of the constructor: the update handler goes first, so no event can
        // find s_watch null.
        QAccessible::installUpdateHandler(s_earlier_handler);
        s_watch = nullptr;
        // Uses the stored connection, since the bridge can no longer be asked for its own. The
        // path is given up only if it is still ours, before m_handler is destroyed with the watch.
        if (m_bus.objectRegisteredAt(objects_path) == &m_handler)
            m_bus.unregisterObject(objects_path);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // ChildAdded arrives while the new child is still being constructed, before the bridge can
        // register it, hence the queued call. Several children queue several calls, and the
        // surplus ones return early in take_over.
        if (event->type() == QEvent::ChildAdded)
            QMetaObject::invokeMethod(this, &BridgeWatch::take_over, Qt::QueuedConnection);
        return false;
    }

private:
    void take_over()
    {
        QDBusConnection bus = m_bridge->dBusConnection();
        auto* serving = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(objects_path));
        // Null means the bridge has not registered yet, and a later ChildAdded tries again. If
        // m_handler already serves, going on would make it its own m_bridge and a passed-on
        // message would recurse without end.
        if (serving == nullptr || serving == &m_handler)
            return;
        // The order matters: the bridge's handler is set behind ours before ours can get a call,
        // and the path must be free before it can be registered again.
        m_handler.pass_to(serving);
        bus.unregisterObject(objects_path);
        if (bus.registerVirtualObject(objects_path, &m_handler, QDBusConnection::SubPath))
            m_bus = bus;
        else
            bus.registerVirtualObject(objects_path, serving, QDBusConnection::SubPath);  // as it was
    }

    static void update(QAccessibleEvent* event)
    {
        // An installed update handler takes the place of Qt's direct call to the platform bridge.
        // With no earlier handler to pass the event to, the bridge must therefore be called here,
        // or it would get no events.
        if (s_earlier_handler != nullptr)
            s_earlier_handler(event);
        else
            s_watch->m_bridge->notifyAccessibilityUpdate(event);
        if (QAccessibleInterface* selection = selection_changed_by(event))
            s_watch->tell_selection_changed(selection);
    }

    // AT-SPI's object:selection-changed, in the form the bridge gives its own events.
    void tell_selection_changed(QAccessibleInterface* selection) const
    {
        QDBusConnection bus = m_bridge->dBusConnection();
        if (!bus.isConnected())
            return;
        QDBusMessage signal = QDBusMessage::createSignal(path_of(selection), QStringLiteral("org.a11y.atspi.Event.Object"),
                                                         QStringLiteral("SelectionChanged"));
        const ObjectReference application{bus.baseService(), QDBusObjectPath(objects_path + QStringLiteral("/root"))};
        // The body has the signature siiv(so): a detail text, two numbers, a variant value and the
        // application's reference, here with the first four empty or 0.
        signal << QString() << 0 << 0 << QVariant::fromValue(QDBusVariant(0)) << QVariant::fromValue(application);
        bus.send(signal);
    }

    // Static because Qt's update handler is a plain function pointer with no room for an object.
    static inline BridgeWatch* s_watch = nullptr;
    static inline QAccessible::UpdateHandler s_earlier_handler = nullptr;
    QSpiAccessibleBridge* m_bridge;
    SelectionHandler m_handler;
    QDBusConnection m_bus{QString()};  // where m_handler serves, once it does
};

}  // namespace

void offer_tree_to_every_client()
{
    // Qt's own switch, read once as its bridge starts; a value already set is the user's.
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void serve_atspi_selection()
{
    static bool asked = false;
    if (asked)
        return;
    // Set before the bridge is looked up, so a platform without this bridge is asked once and not
    // again for each dialog.
    asked = true;
    // Only Qt's AT-SPI bridge needs it; other platforms have another bridge, or none.
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    // The watch belongs to the bridge through its QObject parent, so nothing here keeps or deletes
    // it.
    if (auto* bridge = integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr)
        new BridgeWatch(bridge);
}

}  // namespace screen
