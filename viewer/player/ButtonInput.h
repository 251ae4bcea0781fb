#pragma once

#include "viewer/player/ActionRunner.h"
#include "viewer/player/CharacterDictionary.h"
#include "viewer/player/Timeline.h"

#include <memory>
#include <optional>

namespace player {

// A button on some timeline: the timeline and the depth it is placed at.
struct ButtonRef {
    std::weak_ptr<Timeline> owner;
    uint16_t depth = 0;
    uint16_t characterId = 0;

    bool operator==(const ButtonRef& other) const;
};

// Follows the pointer over the buttons of a movie: finds the top button under
// it by the buttons' hit shapes, sets the states they show, and runs the
// condition actions and sounds of each transition. Actions run this way
// count as a person's doing (GetURL may open an address).
class ButtonInput {
public:
    ButtonInput(CharacterDictionary& dictionary, ActionRunner& actions, FrameRunner& frames);

    // Positions are stage twips.
    void Move(const std::shared_ptr<Timeline>& root, double x, double y);
    void Press();
    void Release();
    // Whether the pointer is over a button, for a pointing-hand cursor.
    bool OverButton() const { return m_hot.has_value(); }

private:
    std::optional<ButtonRef> FindAt(const std::shared_ptr<Timeline>& timeline,
                                    const Matrix2D& parent, double x, double y);
    bool HitsButton(uint16_t characterId, const Matrix2D& matrix, double x, double y);
    bool HitsCharacter(uint16_t characterId, const Matrix2D& matrix, double x, double y);
    void Transition(const ButtonRef& button, uint16_t condition, ButtonState state);
    void PlaySound(const ButtonDefinition& button, uint16_t condition);

    CharacterDictionary& m_dictionary;
    ActionRunner& m_actions;
    FrameRunner& m_frames;
    std::optional<ButtonRef> m_hot;
    std::optional<ButtonRef> m_pressed;
    bool m_down = false;
};

} // namespace player
