/*
 * Keeps one action template, which every Make operation replaces through an ActionObject factory.
 * The URL operations go through MakeUrlAction, which refuses over-long text before touching the
 * template.
 */
#include "writer/interactive/swfAction.h"

namespace quillot {

HRESULT swfAction::MakeActionStop() {
    m_template = ActionObject::Stop();
    return S_OK;
}

HRESULT swfAction::MakeActionPlay() {
    m_template = ActionObject::Play();
    return S_OK;
}

HRESULT swfAction::MakeActionGotoFrame(std::int32_t frame) {
    m_template = ActionObject::GotoFrame(frame);
    return S_OK;
}

HRESULT swfAction::MakeActionGotoURL(const std::string& url) {
    return MakeUrlAction(url, {}, ActionObject::Kind::GetUrl);
}

HRESULT swfAction::MakeActionGotoURLTarget(const std::string& url, const std::string& target) {
    return MakeUrlAction(url, target, ActionObject::Kind::GetUrlTarget);
}

HRESULT swfAction::MakeUrlAction(const std::string& url, const std::string& target,
                                 ActionObject::Kind kind) {
    // The limit includes the boundary: 255 bytes are accepted and 256 refused. The count is in
    // bytes, not characters, and a later success leaves m_lastError as it was.
    if (url.size() > ActionObject::kMaxTextBytes || target.size() > ActionObject::kMaxTextBytes) {
        m_lastError = "An address or target is longer than the " +
                      std::to_string(ActionObject::kMaxTextBytes) + " bytes an action can hold.";
        return E_INVALIDARG;
    }
    m_template = ActionObject::GetUrl(url, target, kind);
    return S_OK;
}

} // namespace quillot
