#ifndef JOSCRIPTEDMESSAGEANSWERER_H
#define JOSCRIPTEDMESSAGEANSWERER_H

#include "framework/joframeworkglobal.h"

#include "framework/jomessagebox.h"
#include "framework/jomessageboxrequest.h"

#include <QList>
#include <QQueue>

#include <initializer_list>

// Answers JoMessageBox questions for tests while it lives: records every request and returns
// the queued buttons in order; with the queue empty it answers as Escape would. The answerer
// that was installed before comes back when it is destroyed. Use on the GUI thread.
class JOFRAMEWORK_EXPORT JoScriptedMessageAnswerer
{
public:
    JoScriptedMessageAnswerer();
    explicit JoScriptedMessageAnswerer(std::initializer_list<QDialogButtonBox::StandardButton> answers);
    ~JoScriptedMessageAnswerer();

    void enqueue(QDialogButtonBox::StandardButton answer);
    int pendingAnswers() const;

    const QList<JoMessageBoxRequest>& requests() const;
    int count() const;
    // The latest request; an empty one when there was none.
    JoMessageBoxRequest last() const;
    void clear();

private:
    JoScriptedMessageAnswerer(const JoScriptedMessageAnswerer&) = delete;
    JoScriptedMessageAnswerer& operator=(const JoScriptedMessageAnswerer&) = delete;

    QDialogButtonBox::StandardButton answer(const JoMessageBoxRequest& request);

    JoMessageBox::Answerer m_previous;
    QList<JoMessageBoxRequest> m_requests;
    QQueue<QDialogButtonBox::StandardButton> m_answers;
};

#endif // JOSCRIPTEDMESSAGEANSWERER_H
