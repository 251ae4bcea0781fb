#pragma once

namespace joyvane {

// What the editor shows, which decides the commands that can run: nothing,
// a card being edited, or a plain movie that can only be played.
enum class EditorState { NoCard, Card, PlainMovie };

} // namespace joyvane
