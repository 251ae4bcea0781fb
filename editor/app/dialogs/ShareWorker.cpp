/*
 * Start resets the counters and result, then runs Share on a new QThread whose finished signal
 * calls Report back on the worker's own thread. Run stores either the result or a failure message
 * in members that are read only after the thread ends. Progress counts and the cancel flag cross
 * between threads through atomics.
 */
#include "editor/app/dialogs/ShareWorker.h"

#include "viewer/swf/ReadError.h"

namespace joyvane {

ShareWorker::ShareWorker(QObject* parent) : QObject(parent) {}

// The cancel flag is set before waiting, so the running share gets its cue to stop before the
// destructor blocks on it.
ShareWorker::~ShareWorker() {
    if (m_thread) {
        m_cancel = true;
        m_thread->wait();
    }
}

void ShareWorker::Start(ShareRequest request) {
    if (IsRunning()) {
        return;
    }
    m_cancel = false;
    m_done = 0;
    m_total = 0;
    m_result = {};
    m_failure.clear();
    // The request is moved into the thread's closure. Replacing m_thread releases the previous
    // thread, which has already finished because IsRunning was false.
    m_thread.reset(QThread::create([this, request = std::move(request)] { Run(request); }));
    connect(m_thread.get(), &QThread::finished, this, &ShareWorker::Report);
    m_thread->start();
}

// Nothing may leave a thread's function by an exception, so every failure
// becomes the message the window shows.
void ShareWorker::Run(const ShareRequest& request) {
    try {
        m_result = Share(request, {.progress =
                                       [this](std::size_t done, std::size_t total) {
                                           m_total = total;
                                           m_done = done;
                                       },
                                   .cancel = &m_cancel});
    } catch (const swf::ReadError& error) {
        m_failure =
            QString::fromStdString(std::string(error.what()) + " (" + error.details() + ")");
    } catch (const std::exception& error) {
        m_failure = QString::fromStdString(error.what());
    } catch (...) {
        m_failure = tr("The card could not be shared.");
    }
}

void ShareWorker::Report() {
    QStringList written;
    for (const std::string& name : m_result.names) {
        written << QString::fromStdString(name);
    }
    // A failure is reported with the Cancelled outcome, and the message says why it failed.
    const ShareOutcome outcome = m_failure.isEmpty() ? m_result.outcome : ShareOutcome::Cancelled;
    emit Finished(outcome, m_failure, written);
}

} // namespace joyvane
