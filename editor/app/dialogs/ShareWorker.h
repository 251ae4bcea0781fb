#pragma once

#include "editor/export/ShareJob.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <cstddef>
#include <memory>

namespace joyvane {

// Runs a share on a thread of its own, so the window stays responsive: the
// window polls Progress, may Cancel, and hears Finished on its own thread.
// Destroying a worker cancels its share and waits for the thread.
class ShareWorker : public QObject {
    Q_OBJECT

public:
    explicit ShareWorker(QObject* parent = nullptr);
    ~ShareWorker() override;

    void Start(ShareRequest request);
    void Cancel() { m_cancel = true; }
    bool IsRunning() const { return m_thread && m_thread->isRunning(); }
    // Frames done and frames in all; none in all before the movie is read.
    std::size_t Done() const { return m_done; }
    std::size_t Total() const { return m_total; }

signals:
    // `failure` says why a share failed; `written` names the files made.
    void Finished(ShareOutcome outcome, const QString& failure, const QStringList& written);

private:
    void Run(const ShareRequest& request);
    void Report();

    std::unique_ptr<QThread> m_thread;
    std::atomic<bool> m_cancel{false};
    std::atomic<std::size_t> m_done{0};
    std::atomic<std::size_t> m_total{0};
    // Set by the thread before it ends, read once it has.
    ShareResult m_result;
    QString m_failure;
};

} // namespace joyvane
