/*
 * Follows the pointer over the buttons placed anywhere in a timeline tree and turns its moves,
 * presses and releases into button transitions. Move asks FindAt for the top-most button under the
 * point, which walks each display list and tests each button's hit-state records through
 * HitsButton and HitsCharacter, then compares the result with the button remembered in m_hot.
 * Press and Release work from m_hot, so Move must have seen the pointer's latest position first.
 * Transition checks that the referenced button is still placed, sets the state it shows, plays its
 * sound, and runs its matching condition actions followed by any DoAction tags those actions
 * queued.
 */
#include "viewer/player/ButtonInput.h"

#include "viewer/player/HitTest.h"

namespace player {

namespace {

// Bitmap sizes are in pixels while hit tests run in twips, so a 10-pixel-wide bitmap covers local
// x from 0 up to 200.
constexpr double kTwipsPerPixel = 20.0;

// The condition each entry of DefineButtonSound's four sounds plays on.
constexpr uint16_t kSoundConditions[] = {
    swf::ButtonCondition::OverUpToIdle, swf::ButtonCondition::IdleToOverUp,
    swf::ButtonCondition::OverUpToOverDown, swf::ButtonCondition::OverDownToOverUp};

// Every edge is inclusive, so a point lying exactly on xmax or ymax counts as inside.
bool Inside(const swf::Rect& rect, double x, double y) {
    return x >= rect.xmin && x <= rect.xmax && y >= rect.ymin && y <= rect.ymax;
}

} // namespace

// Owners are compared after locking, and the character is compared too, so a depth that now holds
// a different character counts as a different button.
bool ButtonRef::operator==(const ButtonRef& other) const {
    return owner.lock() == other.owner.lock() && depth == other.depth &&
           characterId == other.characterId;
}

ButtonInput::ButtonInput(CharacterDictionary& dictionary, ActionRunner& actions,
                         FrameRunner& frames)
    : m_dictionary(dictionary), m_actions(actions), m_frames(frames) {}

void ButtonInput::Move(const std::shared_ptr<Timeline>& root, double x, double y) {
    // The search starts at the root with the identity matrix, so stage twips pass through every
    // object's matrix on the way down.
    std::optional<ButtonRef> hot = FindAt(root, Matrix2D{}, x, y);
    // If the button under the pointer has not changed, nothing fires, whether or not a press is
    // held.
    if (hot == m_hot) {
        return;
    }
    // While a press is held, only the pressed button reacts. Leaving it reports OverDownToOutDown
    // and shows Over, returning reports OutDownToOverDown and shows Down, and other buttons passed
    // over get no transitions.
    if (m_down && m_pressed) {
        if (m_hot == m_pressed) {
            Transition(*m_pressed, swf::ButtonCondition::OverDownToOutDown, ButtonState::Over);
        } else if (hot == m_pressed) {
            Transition(*m_pressed, swf::ButtonCondition::OutDownToOverDown, ButtonState::Down);
        }
    } else if (!m_down) {
        // The old button's OverUpToIdle actions run before the new button's IdleToOverUp actions.
        if (m_hot) {
            Transition(*m_hot, swf::ButtonCondition::OverUpToIdle, ButtonState::Up);
        }
        if (hot) {
            Transition(*hot, swf::ButtonCondition::IdleToOverUp, ButtonState::Over);
        }
    }
    // m_hot is updated even while a press is held, so Release can tell whether the pointer is
    // still over the pressed button.
    m_hot = hot;
}

void ButtonInput::Press() {
    m_down = true;
    // A press over empty space still sets m_down, which stops hover transitions until Release.
    m_pressed = m_hot;
    if (m_pressed) {
        Transition(*m_pressed, swf::ButtonCondition::OverUpToOverDown, ButtonState::Down);
    }
}

void ButtonInput::Release() {
    m_down = false;
    // Releasing over the pressed button is a click (OverDownToOverUp). Releasing anywhere else
    // reports OutDownToIdle.
    if (m_pressed && m_hot == m_pressed) {
        Transition(*m_pressed, swf::ButtonCondition::OverDownToOverUp, ButtonState::Over);
    } else if (m_pressed) {
        Transition(*m_pressed, swf::ButtonCondition::OutDownToIdle, ButtonState::Up);
    }
    m_pressed.reset();
}

// The top-most button under the point: depths from the top down, sprites
// searched where they stand in their parent's stacking order.
std::optional<ButtonRef> ButtonInput::FindAt(const std::shared_ptr<Timeline>& timeline,
                                             const Matrix2D& parent, double x, double y) {
    // The display list is a map ordered by depth, so reverse iteration visits the highest depth
    // first. A sprite at depth 5 is searched before a button at depth 3 on the same timeline.
    const DisplayList& objects = timeline->Objects();
    for (auto entry = objects.rbegin(); entry != objects.rend(); ++entry) {
        const DisplayObject& object = entry->second;
        const Matrix2D matrix = parent * object.matrix;
        if (object.sprite) {
            if (auto found = FindAt(object.sprite, matrix, x, y)) {
                return found;
            }
        } else if (m_dictionary.KindOf(object.characterId) == CharacterKind::Button &&
                   HitsButton(object.characterId, matrix, x, y)) {
            // The reference keeps the timeline that holds the button, not the root, so its actions
            // run on that sprite's timeline.
            return ButtonRef{timeline, entry->first, object.characterId};
        }
    }
    return std::nullopt;
}

bool ButtonInput::HitsButton(uint16_t characterId, const Matrix2D& matrix, double x, double y) {
    // A button that is missing or could not be decoded is never hit.
    const ButtonDefinition* button = m_dictionary.Button(characterId);
    if (!button) {
        return false;
    }
    // Only records flagged for the HitTest state count, so a button without such records can never
    // be hit.
    for (const swf::ButtonRecord& record : button->button.records) {
        if ((record.states & swf::ButtonState::HitTest) &&
            HitsCharacter(record.characterId, matrix * Matrix2D::FromSwf(record.matrix), x, y)) {
            return true;
        }
    }
    return false;
}

bool ButtonInput::HitsCharacter(uint16_t characterId, const Matrix2D& matrix, double x, double y) {
    // A matrix that cannot be inverted, for example one scaled to zero, gives the object no area,
    // so it is not hit.
    const std::optional<Matrix2D> inverse = matrix.Inverted();
    if (!inverse) {
        return false;
    }
    const double localX = inverse->MapX(x, y);
    const double localY = inverse->MapY(x, y);
    // Each accessor returns null for any other kind, so at most one branch matches. Sprites,
    // morphs and sounds used as hit records never hit.
    if (const swf::ShapeGeometry* shape = m_dictionary.Shape(characterId)) {
        return ShapeContains(*shape, localX, localY);
    }
    if (const swf::StaticText* text = m_dictionary.Text(characterId)) {
        return Inside(text->bounds, localX, localY);
    }
    if (const swf::DefineEditText* edit = m_dictionary.EditText(characterId)) {
        return Inside(edit->bounds, localX, localY);
    }
    if (const swf::DecodedBitmap* bitmap = m_dictionary.Bitmap(characterId)) {
        return localX >= 0 && localY >= 0 && localX < bitmap->width * kTwipsPerPixel &&
               localY < bitmap->height * kTwipsPerPixel;
    }
    return false;
}

void ButtonInput::Transition(const ButtonRef& button, uint16_t condition, ButtonState state) {
    // The button may have been removed since it was found, or its whole timeline may be gone.
    // Either way the transition is dropped.
    std::shared_ptr<Timeline> owner = button.owner.lock();
    if (!owner) {
        return;
    }
    auto object = owner->Objects().find(button.depth);
    if (object == owner->Objects().end() || object->second.characterId != button.characterId) {
        return;
    }
    // The state is set before the sound plays and the actions run.
    object->second.buttonState = state;
    const ButtonDefinition* definition = m_dictionary.Button(button.characterId);
    if (!definition) {
        return;
    }
    PlaySound(*definition, condition);
    // Each transition gets a fresh action budget of its own.
    m_actions.ResetBudget();
    // Every condition entry whose bits include this condition runs, in the order the button lists
    // them.
    for (const swf::ButtonCondition& entry : definition->button.conditions) {
        if (entry.conditions & condition) {
            m_actions.Run(owner, entry.actions, Initiator::User);
        }
    }
    // DoAction tags queued by frames that these actions jumped to run afterwards, still within the
    // same budget.
    m_actions.RunQueued();
}

void ButtonInput::PlaySound(const ButtonDefinition& button, uint16_t condition) {
    SoundSink* sink = m_frames.Sink();
    if (!sink || !button.sounds) {
        return;
    }
    for (size_t index = 0; index < button.sounds->sounds.size(); ++index) {
        const swf::ButtonSound& sound = button.sounds->sounds[index];
        // The entry's index selects its condition: entry 0 plays on OverUpToIdle and entry 3 on
        // OverDownToOverUp. A sound id of 0 means the entry has no sound.
        if (kSoundConditions[index] != condition || sound.soundId == 0) {
            continue;
        }
        // The sound is decoded again each time it plays. A sound that cannot be decoded is logged
        // and skipped.
        if (auto definition = m_dictionary.Sound(sound.soundId)) {
            sink->StartSound(*definition, sound.info);
        }
    }
}

} // namespace player
