/*
 * Polls every 20 ms for a visible modal message box, notes its caption and text and presses Return
 * in it, which works while the caller is blocked in the box's own loop.
 */
#include "platform/qt/messageboxanswer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

struct MessageBoxAnswerer::Poll {
    QTimer timer;
    // QPointer turns null when the box is destroyed, so a new box at the same address is still
    // answered.
    QPointer<QMessageBox> answered;  // pressed already: Enter closes it on its next turn
};

MessageBoxAnswerer::MessageBoxAnswerer() : m_poll(std::make_unique<Poll>())
{
    QObject::connect(&m_poll->timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == m_poll->answered)
            return;
        m_boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
        m_poll->answered = box;
        QTest::keyClick(box, Qt::Key_Return);
    });
    m_poll->timer.start(20);
}

MessageBoxAnswerer::~MessageBoxAnswerer() = default;
