// Answers the message boxes a test's code opens, from inside their own loops, and tells what
// they said: for tests outside this folder, which may not include Qt.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct AnsweredBox {
    std::string caption;
    std::string text;
};

// While one lives, each message box that opens is recorded and answered with Enter.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer();
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    const std::vector<AnsweredBox>& boxes() const { return m_boxes; }

private:
    struct Poll;
    std::unique_ptr<Poll> m_poll;
    std::vector<AnsweredBox> m_boxes;
};
