/*
 * Builds the HTML page of a share and the two escapes it needs. HtmlEscaped makes text safe to
 * stand in element content or in a quoted attribute. UrlEscaped turns a file name into a relative
 * URL path. WebPage joins the escaped title and links with fixed markup. It adds the sound button
 * and its script only when the movie has sound.
 */
#include "editor/export/WebPage.h"

#include <cctype>
#include <cstdio>

namespace joyvane {

// Covering both quote marks lets the result stand in an attribute quoted either way: a"b becomes
// a&quot;b.
std::string HtmlEscaped(const std::string& text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += character;
        }
    }
    return escaped;
}

std::string UrlEscaped(const std::string& name) {
    std::string escaped;
    for (const char character : name) {
        const auto byte = static_cast<unsigned char>(character);
        // Passing the byte as unsigned char keeps std::isalnum defined for bytes above 0x7F, which
        // are encoded too, one "%XX" per byte.
        if (std::isalnum(byte) != 0 || byte == '-' || byte == '_' || byte == '.' || byte == '~') {
            escaped += character;
        } else {
            // Room for the percent sign, two hex digits and the terminator; "my card.mp4" gives
            // "my%20card.mp4".
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            escaped += code;
        }
    }
    return escaped;
}

namespace {

// Browsers play a video by themselves only while it is muted; a click is
// what lets its sound be heard.
std::string SoundButton() {
    // The script follows the video in the page, so getElementById finds the element when the
    // script runs. A click that unmutes a paused video also starts it, in case the browser has not
    // started it.
    return "<div><button id=\"sound\" type=\"button\">Turn the sound on</button></div>\n"
           "<script>\n"
           "const card = document.getElementById('card');\n"
           "const sound = document.getElementById('sound');\n"
           "sound.addEventListener('click', () => {\n"
           "  card.muted = !card.muted;\n"
           "  sound.textContent = card.muted ? 'Turn the sound on' : 'Turn the sound off';\n"
           "  if (card.paused) card.play();\n"
           "});\n"
           "</script>\n";
}

} // namespace

std::string WebPage(const WebPageFiles& files) {
    const std::string title = HtmlEscaped(files.title);
    const std::string width = std::to_string(files.stage.width());
    const std::string height = std::to_string(files.stage.height());
    // A URL-escaped name holds only unreserved characters and "%", and the HTML escape keeps the
    // attribute well formed whatever it holds.
    auto href = [](const std::string& name) { return HtmlEscaped(UrlEscaped(name)); };
    // Width and height come from the stage, not from the shared size; the style's max-width keeps
    // the video within a narrow window.
    return "<!DOCTYPE html>\n"
           "<html lang=\"en\">\n"
           "<head>\n"
           "<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<title>" +
           title +
           "</title>\n"
           "<style>\n"
           "body { margin: 0; padding: 1em; font-family: sans-serif; text-align: center; "
           "background: #f4f4f4; }\n"
           "video { max-width: 100%; height: auto; background: #fff; }\n"
           "#sound { margin: 0.5em; font-size: 1em; }\n"
           "</style>\n"
           "</head>\n"
           "<body>\n"
           "<video id=\"card\" src=\"" +
           href(files.video) + "\" poster=\"" + href(files.poster) + "\" width=\"" + width +
           "\" height=\"" + height + "\" autoplay muted playsinline" +
           (files.loops ? " loop" : "") + "></video>\n" +
           (files.sound ? SoundButton() : std::string()) + "<p><a id=\"movie\" href=\"" +
           href(files.movie) +
           "\" download>Download the movie (SWF)</a> &middot; "
           "<a id=\"program\" href=\"" +
           href(files.selfRunningCard) +
           "\" download>Download the self-running card</a></p>\n"
           "</body>\n"
           "</html>\n";
}

} // namespace joyvane
