#pragma once

namespace common {

// Where users reach the people who make Joyvane: the About box links to both,
// and the Help menu opens the web site.
inline constexpr char kMakerWebSite[] = "https://www.velmora.example/joyvane/";
inline constexpr char kMakerMailAddress[] = "cards@velmora.example";

} // namespace common
