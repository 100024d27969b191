# SPDX-FileCopyrightText: 2026 The Ambrel developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release: its version is the project's, its date AMBREL_RELEASE_DATE (YYYY-MM-DD). From
# them come version.h for the programs, and the dates that the About box ("December 2026"),
# the metainfo, the man pages and the Debian changelog (RFC 2822) write.
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" valid_date
       "${AMBREL_RELEASE_DATE}")
if(NOT valid_date)
  message(FATAL_ERROR "AMBREL_RELEASE_DATE must be YYYY-MM-DD: ${AMBREL_RELEASE_DATE}")
endif()
math(EXPR release_year "${CMAKE_MATCH_1}")
math(EXPR release_month "1${CMAKE_MATCH_2} - 100")
math(EXPR release_day "1${CMAKE_MATCH_3} - 100")

set(month_names January February March April May June July August September October
    November December)
math(EXPR month_index "${release_month} - 1")
list(GET month_names ${month_index} month_name)
string(SUBSTRING "${month_name}" 0 3 month_abbreviation)
set(AMBREL_RELEASE_MONTH "${month_name} ${release_year}")

# The day of the week by Zeller's congruence (0 is Saturday).
set(zeller_month ${release_month})
set(zeller_year ${release_year})
if(release_month LESS 3)
  math(EXPR zeller_month "${release_month} + 12")
  math(EXPR zeller_year "${release_year} - 1")
endif()
math(EXPR weekday "(${release_day} + (13 * (${zeller_month} + 1)) / 5 + ${zeller_year} \
  + ${zeller_year} / 4 - ${zeller_year} / 100 + ${zeller_year} / 400) % 7")
set(weekday_names Sat Sun Mon Tue Wed Thu Fri)
list(GET weekday_names ${weekday} weekday_name)
set(AMBREL_RELEASE_CHANGELOG_DATE
    "${weekday_name}, ${CMAKE_MATCH_3} ${month_abbreviation} ${release_year} 12:00:00 +0000")

configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${PROJECT_BINARY_DIR}/generated/version.h
               @ONLY)
