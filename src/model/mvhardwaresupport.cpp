/*
 * Reports whether each of two kinds of hardware support is present, asking an installed function
 * first and the media engine when none is set.
 */
#include "model/mvhardwaresupport.h"

#include "engine/mediaengine.h"

#include <utility>

namespace {

// A function-local static is built on first use, so it exists whichever caller comes first.
MvHardwareSupport::Answer& cudaAnswer()
{
    static MvHardwareSupport::Answer answer;
    return answer;
}

MvHardwareSupport::Answer& atiAnswer()
{
    static MvHardwareSupport::Answer answer;
    return answer;
}

} // namespace

bool MvHardwareSupport::isCUDASystemSupported()
{
    const Answer& answer = cudaAnswer();
    return answer ? answer() : MediaEngine::isCUDASystemSupported();
}

bool MvHardwareSupport::isATISystemSupported()
{
    const Answer& answer = atiAnswer();
    return answer ? answer() : MediaEngine::isATISystemSupported();
}

void MvHardwareSupport::setAnswers(Answer cuda, Answer ati)
{
    cudaAnswer() = std::move(cuda);
    atiAnswer() = std::move(ati);
}
