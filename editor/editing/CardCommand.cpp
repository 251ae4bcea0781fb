#include "editor/editing/CardCommand.h"

#include <algorithm>

namespace joyvane {

namespace {

// Commands that may merge share one id; whether two do is their gesture's.
constexpr int kGestureCommandId = 1;

} // namespace

CardCommand::CardCommand(const QString& text, CardState before, CardState after, Apply apply,
                         MovieChange movie, int gesture)
    : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)),
      m_apply(std::move(apply)), m_movie(movie), m_gesture(gesture) {}

void CardCommand::undo() {
    m_apply(m_before, m_movie);
    m_done = false;
}

void CardCommand::redo() {
    if (!m_done)
        m_apply(m_after, m_movie);
    m_done = true;
}

int CardCommand::id() const { return m_gesture ? kGestureCommandId : -1; }

// The merged step goes from the first edit's state before to the last
// one's state after; a media file keeps the state it had before the first
// edit that touched it.
bool CardCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const CardCommand*>(other);
    if (!next || next->m_gesture != m_gesture || next->text() != text())
        return false;
    for (const MediaState& state : next->m_before.media)
        if (std::ranges::none_of(m_before.media, [&](const MediaState& kept) {
                return kept.File() == state.File();
            }))
            m_before.media.push_back(state);
    std::vector<MediaState> after = next->m_after.media;
    for (const MediaState& state : m_after.media)
        if (std::ranges::none_of(
                after, [&](const MediaState& newer) { return newer.File() == state.File(); }))
            after.push_back(state);
    m_after = {next->m_after.document, std::move(after)};
    return true;
}

qsizetype CardCommand::Bytes() const {
    return m_before.document->size() + m_after.document->size();
}

} // namespace joyvane
