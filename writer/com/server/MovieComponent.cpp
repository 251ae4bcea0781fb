/*
 * Forwards each automation call on a movie to m_movie and returns its result. Strings pass through
 * ToText first, so one with an inner 0 byte fails before the movie sees it. Object arguments must
 * be recognised as this server's own components. Strings and bytes go back through ReturnString
 * and ReturnBytes.
 */
#include "writer/com/server/MovieComponent.h"

#include "writer/com/server/ActionComponent.h"
#include "writer/com/server/ComponentArguments.h"
#include "writer/com/server/ObjectComponent.h"

namespace quillot::com {

HRESULT MovieComponent::WriteMovie(BSTR fname) {
    std::string path;
    const HRESULT status = ToText(fname, path);
    // A failed conversion is returned as it is, and nothing is written.
    return Failed(status) ? status : m_movie.WriteMovie(path);
}

HRESULT MovieComponent::SetSize(std::int32_t cx, std::int32_t cy) {
    return m_movie.SetSize(cx, cy);
}

HRESULT MovieComponent::SetFrameRate(std::int32_t framerate) {
    return m_movie.SetFrameRate(framerate);
}

HRESULT MovieComponent::get_filename(BSTR* pVal) {
    std::string name;
    m_movie.get_filename(name);
    return ReturnString(name, pVal);
}

HRESULT MovieComponent::put_filename(BSTR newVal) {
    std::string name;
    const HRESULT status = ToText(newVal, name);
    return Failed(status) ? status : m_movie.put_filename(name);
}

HRESULT MovieComponent::AddObject(IUnknown* pUnk) {
    // When Recognise gives no ObjectComponent, the call fails with E_POINTER and the movie is
    // untouched.
    ObjectComponent* object = ObjectComponent::Recognise(pUnk);
    return object ? m_movie.AddObject(&object->Object()) : E_POINTER;
}

HRESULT MovieComponent::GotoFrame(std::int32_t index) { return m_movie.GotoFrame(index); }

HRESULT MovieComponent::SetFrameBkColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return m_movie.SetFrameBkColor(red, green, blue);
}

HRESULT MovieComponent::RemoveObject(IUnknown* pUnk) {
    ObjectComponent* object = ObjectComponent::Recognise(pUnk);
    return object ? m_movie.RemoveObject(&object->Object()) : E_POINTER;
}

HRESULT MovieComponent::AddAction(IUnknown* pUnk) {
    ActionComponent* action = ActionComponent::Recognise(pUnk);
    // Actions are recognised the same way, as ActionComponents.
    return action ? m_movie.AddAction(&action->Action()) : E_POINTER;
}

HRESULT MovieComponent::MakeMovie() { return m_movie.MakeMovie(); }

HRESULT MovieComponent::SetTempDir(BSTR tempDir) {
    std::string folder;
    const HRESULT status = ToText(tempDir, folder);
    return Failed(status) ? status : m_movie.SetTempDir(folder);
}

HRESULT MovieComponent::get_Content(VARIANT* pVal) {
    std::vector<std::uint8_t> bytes;
    const HRESULT status = m_movie.get_Content(bytes);
    // The status is passed along with the bytes, so ReturnBytes is given a failure as well as
    // content.
    return ReturnBytes(status, bytes, pVal);
}

HRESULT MovieComponent::DeleteTempFile() { return m_movie.DeleteTempFile(); }

HRESULT MovieComponent::ReadFileContent(BSTR fname, VARIANT* content) {
    std::string path;
    HRESULT status = ToText(fname, path);
    std::vector<std::uint8_t> bytes;
    // After a failed conversion the bytes stay empty, and that failure goes to ReturnBytes just as
    // a failed read would.
    if (Succeeded(status)) {
        status = m_movie.ReadFileContent(path, bytes);
    }
    return ReturnBytes(status, bytes, content);
}

} // namespace quillot::com
