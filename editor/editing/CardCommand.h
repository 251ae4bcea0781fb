#pragma once

#include "editor/editing/MediaState.h"

#include <QUndoCommand>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace joyvane {

// Whether a step changes the movie the card makes: the loop setting, say,
// is the player's and leaves the movie as it is.
enum class MovieChange { Remade, Kept };

// The card as a step of its history leaves it: the document's text, kept
// compressed, and the media files the step touched.
struct CardState {
    std::shared_ptr<const QByteArray> document;
    std::vector<MediaState> media;
};

// One edit of a card, undone and redone by putting the card back into the
// state before or after it. The edit has been made when the command is
// pushed, so its first redo does nothing. Edits of one continued gesture
// (a slider held and moved) carry the same gesture number and merge into
// one step.
class CardCommand : public QUndoCommand {
public:
    using Apply = std::function<void(const CardState& state, MovieChange movie)>;

    CardCommand(const QString& text, CardState before, CardState after, Apply apply,
                MovieChange movie, int gesture = 0);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

    // The bytes of the two card texts the command holds; a step shares its
    // text before with the step before it, so this counts them twice.
    qsizetype Bytes() const;

private:
    CardState m_before;
    CardState m_after;
    Apply m_apply;
    MovieChange m_movie;
    int m_gesture;
    bool m_done = true;
};

} // namespace joyvane
