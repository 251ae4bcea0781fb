#include "editor/generation/TFlashSound.h"

#include "editor/generation/GenerationHost.h"
#include "editor/generation/PlacementSpan.h"
#include "editor/generation/WriterPool.h"

#include "editor/document/CardDocument.h"
#include "editor/document/MediaFileAccess.h"

namespace joyvane {

void TFlashSound::Load(TXMLObj object) {
    m_objName = object.ObjName();
    m_startTime = object.StartTime();
    m_endTime = object.EndTime();
    m_content = object.ObjType().ObjSound().Content();
    m_soundFile = MediaFile();
}

void TFlashSound::CompileStep() {
    if (m_content.empty())
        return;
    try {
        StartSound();
    } catch (const std::exception& error) {
        m_context.host.ReportObjectError(m_objName, kErrorMessage, error.what());
    }
}

// A missing media file (the object was renamed, or the file deleted) is
// reported like an unusable one, so the user learns to choose the sound
// again instead of hearing silence; so is one that is no regular file or
// lies outside the card's folder. The removal at the end frame does not stop
// the sound.
void TFlashSound::StartSound() {
    CheckSoundFile(m_context.document.DocumentFolder(), m_soundFile);
    m_context.pool.MakeSound(kSoundObject, m_soundFile);
    PlaceBetween(m_context.pool, kSoundObject, m_startTime, m_endTime);
}

} // namespace joyvane
