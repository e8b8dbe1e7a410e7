/*
 * Stands in for the user by installing a callback in JoMessageBox that logs each request and takes
 * a reply from a queue. The destructor puts the saved answerer back, so nested objects must end in
 * reverse order of creation.
 */
#include "framework/joscriptedmessageanswerer.h"

JoScriptedMessageAnswerer::JoScriptedMessageAnswerer()
{
    // The callback holds this object's address, which is why the class must not be copied.
    m_previous = JoMessageBox::setAnswerer(
        [this](const JoMessageBoxRequest& request) { return answer(request); });
}

JoScriptedMessageAnswerer::JoScriptedMessageAnswerer(
    std::initializer_list<QDialogButtonBox::StandardButton> answers)
    : JoScriptedMessageAnswerer()
{
    for (QDialogButtonBox::StandardButton button : answers) {
        m_answers.enqueue(button);
    }
}

JoScriptedMessageAnswerer::~JoScriptedMessageAnswerer()
{
    JoMessageBox::setAnswerer(std::move(m_previous));
}

void JoScriptedMessageAnswerer::enqueue(QDialogButtonBox::StandardButton answer)
{
    m_answers.enqueue(answer);
}

int JoScriptedMessageAnswerer::pendingAnswers() const
{
    return m_answers.size();
}

const QList<JoMessageBoxRequest>& JoScriptedMessageAnswerer::requests() const
{
    return m_requests;
}

int JoScriptedMessageAnswerer::count() const
{
    return m_requests.size();
}

JoMessageBoxRequest JoScriptedMessageAnswerer::last() const
{
    return m_requests.isEmpty() ? JoMessageBoxRequest() : m_requests.constLast();
}

void JoScriptedMessageAnswerer::clear()
{
    m_requests.clear();
    m_answers.clear();
}

QDialogButtonBox::StandardButton JoScriptedMessageAnswerer::answer(const JoMessageBoxRequest& request)
{
    m_requests.append(request);
    if (m_answers.isEmpty()) {
        return JoMessageBox::escapeAnswer(request);
    }
    // The button is not checked against those the request offers.
    return m_answers.dequeue();
}
