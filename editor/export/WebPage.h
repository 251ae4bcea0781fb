#pragma once

#include <QSize>

#include <string>

namespace joyvane {

// What the shared page shows and offers; file names are relative to the
// page, so that it works from the disk without a server.
struct WebPageFiles {
    std::string title;
    std::string video;
    std::string poster;
    std::string movie;
    std::string selfRunningCard;
    QSize stage;
    bool loops = false;
    // Without sound the page offers no button for it.
    bool sound = false;
};

// The page plays the video muted, as browsers allow without a click, and a
// button turns the sound on; the poster shows until the video plays.
std::string WebPage(const WebPageFiles& files);

// Text as it may stand in an HTML text or attribute value.
std::string HtmlEscaped(const std::string& text);
// A relative file name as a URL path: every byte outside the unreserved set
// percent-encoded.
std::string UrlEscaped(const std::string& name);

} // namespace joyvane
