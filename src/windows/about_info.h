#pragma once

// The maker's details shown in the About window. A build for another maker
// sets them at configure time (src/CMakeLists.txt); these are the defaults.

#ifndef QUINTROLL_WEBSITE
#define QUINTROLL_WEBSITE "https://www.orvandel.example/"
#endif
#ifndef QUINTROLL_SECOND_WEBSITE
#define QUINTROLL_SECOND_WEBSITE "https://games.orvandel.example/"
#endif
#ifndef QUINTROLL_EMAIL
#define QUINTROLL_EMAIL "support@orvandel.example"
#endif
#ifndef QUINTROLL_VERSION_LINE
#define QUINTROLL_VERSION_LINE "v1.0 - Orvandel Software 2026"
#endif

// Only the About window includes this header.
namespace about_info {
constexpr char website[] = QUINTROLL_WEBSITE;
constexpr char secondWebsite[] = QUINTROLL_SECOND_WEBSITE;
constexpr char email[] = QUINTROLL_EMAIL;
constexpr char versionLine[] = QUINTROLL_VERSION_LINE;
} // namespace about_info
