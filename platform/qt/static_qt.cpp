#include "platform/qt/control_qt.h"

#include "platform/qt/pathelide.h"
#include "platform/qt/qtstrings.h"
#include "platform/user/controls.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace {

// A one-line static whose text is wider than the control shows it shortened, a path with its
// drive and end (platform/qt/pathelide.h), and offers the whole text as its tooltip and
// accessible description. Its text, and so its accessible name, stays the whole text.
class StaticText : public QLabel {
public:
    using QLabel::QLabel;

    void set_whole_text(const QString& text)
    {
        setText(text);
        offer_whole_text(shown_text() != text);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        const QString shown = shown_text();
        if (shown == text()) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                              isEnabled(), shown, foregroundRole());
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QLabel::resizeEvent(event);
        offer_whole_text(shown_text() != text());
    }

    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            offer_whole_text(shown_text() != text());
    }

private:
    // The text as drawn; blanks at its end take no room ("Delay Time " fits as "Delay Time").
    QString shown_text() const
    {
        if (wordWrap() || text().isEmpty())
            return text();
        const QFontMetrics metrics = fontMetrics();
        const int room = contentsRect().width();
        const auto fits = [&](const QString& candidate) {
            return metrics.horizontalAdvance(candidate) <= room;
        };
        QString visible = text();
        while (!visible.isEmpty() && visible.back().isSpace())
            visible.chop(1);
        return fits(visible) ? text() : elide_path(visible, fits);
    }

    void offer_whole_text(bool cut)
    {
        const QString whole = cut ? text() : QString();
        const QString tip = screen::plain_tooltip(whole);
        if (toolTip() != tip)
            setToolTip(tip);
        if (accessibleDescription() != whole)
            setAccessibleDescription(whole);
    }
};

}  // namespace

QWidget* make_static_text(const port::NativeSpec& spec, QWidget* parent)
{
    auto* label = new StaticText(screen::to_qstring(spec.control->text.c_str()), parent);
    label->setTextFormat(Qt::PlainText);
    Qt::Alignment horizontal = Qt::AlignLeft;
    if ((spec.style & 0x3) == SS_CENTER)
        horizontal = Qt::AlignHCenter;
    else if ((spec.style & 0x3) == SS_RIGHT)
        horizontal = Qt::AlignRight;
    label->setAlignment(horizontal | Qt::AlignTop);
    // A static breaks its text at words when it has room for more than one line; a one-line
    // static too narrow for its text shows it shortened (above).
    label->setWordWrap(spec.rect.bottom - spec.rect.top >= 2 * label->fontMetrics().height());
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

void update_static_text(QWidget* widget, const port::ControlState& state)
{
    if (auto* label = dynamic_cast<StaticText*>(widget))
        label->set_whole_text(screen::to_qstring(state.text.c_str()));
}
